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

    static std::optional<std::uint32_t> read();
    // A password as typed: one to six decimal digits.
    static std::optional<std::uint32_t> parse(const std::string& text);

private:
    static std::optional<std::string> _prompt();
};
