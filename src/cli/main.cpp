#include <iostream>

#include "cli/cli.h"
#include "core/console.h"

int main(int argc, char* argv[]) {
    // The store's console lines are diagnostics for the application; here stdout is the result
    // and stderr the reason for a failure.
    Console::setSink([](const std::string&) {});
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Cli(std::cout, std::cerr).run(arguments);
}
