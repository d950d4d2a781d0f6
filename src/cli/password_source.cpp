#include "cli/password_source.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <iostream>

namespace {

constexpr std::size_t digits = 6;
constexpr std::array promptSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The signal that ended the prompt, 0 while none did; only the prompt's handler writes it.
volatile sig_atomic_t promptSignal = 0;

void notePromptSignal(int signal) {
    promptSignal = signal;
}

// Blocks the prompt's signals, so that they arrive only while the prompt waits for a key; puts
// everything back as it was when it goes.
class PromptSignals {
public:
    PromptSignals() {
        promptSignal = 0;
        sigset_t blocked;
        ::sigemptyset(&blocked);
        struct sigaction note {};
        note.sa_handler = notePromptSignal;
        ::sigemptyset(&note.sa_mask);
        for (std::size_t i = 0; i < promptSignals.size(); ++i) {
            ::sigaddset(&blocked, promptSignals[i]);
            ::sigaction(promptSignals[i], &note, &_before[i]);
        }
        ::sigprocmask(SIG_BLOCK, &blocked, &_mask);
    }
    ~PromptSignals() {
        for (std::size_t i = 0; i < promptSignals.size(); ++i) {
            ::sigaction(promptSignals[i], &_before[i], nullptr);
        }
        ::sigprocmask(SIG_SETMASK, &_mask, nullptr);
    }
    PromptSignals(const PromptSignals&) = delete;
    PromptSignals& operator=(const PromptSignals&) = delete;

    // The mask to wait under: the one from before, with the prompt's signals let through.
    const sigset_t& waitMask() const { return _mask; }

private:
    std::array<struct sigaction, promptSignals.size()> _before{};
    sigset_t _mask{};
};

// Reads one line from the terminal; none when a signal came first.
std::optional<std::string> readLine(const PromptSignals& signals) {
    std::string line;
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::ppoll(&input, 1, nullptr, &signals.waitMask()) < 0) {
            if (errno == EINTR && promptSignal == 0) {
                continue;
            }
            return std::nullopt;
        }
        std::array<char, 64> chunk{};
        const auto count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count <= 0) {
            return count == 0 ? std::optional(line) : std::nullopt;
        }
        line.append(chunk.data(), static_cast<std::size_t>(count));
        if (const auto end = line.find('\n'); end != std::string::npos) {
            line.resize(end);
            return line;
        }
    }
}

}  // namespace

std::optional<std::uint32_t> PasswordSource::read(std::string& problem) {
    if (const char* value = std::getenv(variable)) {
        const auto password = parse(value);
        if (!password) {
            problem = std::string(variable) + " must be six digits";
        }
        return password;
    }
    if (::isatty(STDIN_FILENO) == 0) {
        problem = "the processor asks for its password: set " + std::string(variable);
        return std::nullopt;
    }
    const auto typed = _prompt();
    if (!typed) {
        problem = "interrupted";
        return std::nullopt;
    }
    const auto password = parse(*typed);
    if (!password) {
        problem = "the password must be six digits";
    }
    return password;
}

std::optional<std::uint32_t> PasswordSource::parse(const std::string& text) {
    const bool valid =
        text.size() == digits &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!valid) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(std::stoul(text));
}

// The signals are let through only while the prompt waits, so none can slip in between a check
// and the wait; one that came ends the prompt, and is raised again once the terminal is back, to
// take the course it had before.
std::optional<std::string> PasswordSource::_prompt() {
    termios before{};
    ::tcgetattr(STDIN_FILENO, &before);
    std::optional<std::string> typed;
    {
        const PromptSignals signals;
        termios silent = before;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        std::cerr << "Password: " << std::flush;
        typed = readLine(signals);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
        std::cerr << "\n";
    }
    if (promptSignal != 0) {
        ::raise(promptSignal);
        return std::nullopt;
    }
    return typed;
}
