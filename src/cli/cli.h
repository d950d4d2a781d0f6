#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BlePlugin;

// kestovar-cli: preset files, parameter images and import slices from the command line.
// Exit status 0 on success, 1 when a file or image does not decode (the reason on `err`),
// 2 on a usage error.
class Cli {
public:
    enum Status { success = 0, failure = 1, usageError = 2 };

    // What the commands that talk to a processor need from their surroundings.
    struct Environment {
        // The plugin that reaches real processors; none where there is no radio.
        std::function<std::unique_ptr<BlePlugin>()> radio;
        // Runs the event loop until `done` answers true.
        std::function<void(const std::function<bool()>& done)> runUntil;
        // The connection password, asked only when the processor wants one; none, with what is
        // wrong in the argument, when there is no usable one.
        std::function<std::optional<std::uint32_t>(std::string& problem)> password;
        // Whether the user asked to stop (SIGINT, SIGTERM); none where nobody can.
        std::function<bool()> interrupted;
    };

    Cli(std::ostream& out, std::ostream& err, Environment environment = {});
    ~Cli();

    // `arguments` without the program name.
    int run(const std::vector<std::string>& arguments);

private:
    struct Command {
        std::string_view name;
        int (Cli::*run)(const std::vector<std::string>& arguments);
        const char* help;
    };
    static const std::vector<Command>& _commands();
    // The command named `name`; none for a name no command has.
    static const Command* _command(std::string_view name);
    static std::string _overview();

    int dump(const std::vector<std::string>& arguments);
    int convert(const std::vector<std::string>& arguments);
    int fromJson(const std::vector<std::string>& arguments);
    int decodeImage(const std::vector<std::string>& arguments);
    int importSlices(const std::vector<std::string>& arguments);
    int response(const std::vector<std::string>& arguments);
    int eqExport(const std::vector<std::string>& arguments);
    int eqImport(const std::vector<std::string>& arguments);
    int autoEq(const std::vector<std::string>& arguments);
    int align(const std::vector<std::string>& arguments);
    int scan(const std::vector<std::string>& arguments);
    int pull(const std::vector<std::string>& arguments);
    int push(const std::vector<std::string>& arguments);

    // Installs the plugin for `--demo` or `--device`; false (with the reason on `err`) when
    // there is no way to reach a processor.
    bool _usePlugin(bool demo);
    int _runSession(bool push, const std::string& deviceId, const std::string& path);

    // Loads the preset into the store; its version, or none with the reason on `err`. With
    // `warnTrailing`, bytes after the preset's end are reported on `err` (they are ignored).
    std::optional<int> loadPreset(const std::string& path, bool warnTrailing = false);
    bool savePreset(const std::string& path);
    int usage(const std::string& command, const std::string& problem);
    // --mode and --channel among `options`; none, with the usage told, when either is missing or
    // names nothing.
    std::optional<std::pair<int, int>> _modeAndChannel(
        const std::string& command, const std::map<std::string, std::string, std::less<>>& options);

    std::ostream& _out;
    std::ostream& _err;
    Environment _environment;
    std::unique_ptr<BlePlugin> _plugin;
    bool _pluginIsDemo = false;
};
