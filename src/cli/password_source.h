#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where the command line gets a processor's connection password: the environment variable
// KESTOVAR_PASSWORD or, when that is unset and standard input is a terminal, a prompt that does
// not echo. Never the command line, where other users could read it.
class PasswordSource {
public:
    PasswordSource() = delete;

    static constexpr const char* variable = "KESTOVAR_PASSWORD";

    // The password, or none with what is wrong in `problem`.
    static std::optional<std::uint32_t> read(std::string& problem);
    // A password as typed: six decimal digits.
    static std::optional<std::uint32_t> parse(const std::string& text);

private:
    // What was typed; none when the prompt was interrupted. A signal during the prompt gives the
    // terminal its echo back before it takes its usual course (a handler of the program's, or
    // the default).
    static std::optional<std::string> _prompt();
};
