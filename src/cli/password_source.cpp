#include "cli/password_source.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

std::optional<std::uint32_t> PasswordSource::read() {
    if (const char* value = std::getenv(variable)) {
        return parse(value);
    }
    const auto typed = _prompt();
    return typed ? parse(*typed) : std::nullopt;
}

std::optional<std::uint32_t> PasswordSource::parse(const std::string& text) {
    const bool digits =
        !text.empty() && text.size() <= 6 &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(std::stoul(text));
}

std::optional<std::string> PasswordSource::_prompt() {
    if (isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios silent = saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::cerr << "Password: " << std::flush;
    std::string line;
    std::getline(std::cin, line);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << "\n";
    return line;
}
