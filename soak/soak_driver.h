#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/base/manual_scheduler.h"
#include "core/base/subscription.h"
#include "link/virtual_plugin.h"

class EditHistory;
class MainWindow;

// A long session of random work against the virtual processor on the manual clock: edits on
// every page as the screens make them (some through the undo history), undo and redo, mode
// switches, preset imports, and links that drop at any moment, in the middle of the image or
// of an import, followed by a reconnect. Before every drop and at the end the processor must
// hold exactly what the store holds; nothing may be logged as an error outside the moments a
// drop makes writes fail; memory may not keep growing.
class PresetImport;

class SoakDriver {
public:
    struct Figures {
        std::uint64_t edits = 0;
        std::uint64_t undos = 0;
        std::uint64_t frames = 0;
        std::uint64_t drops = 0;
        std::uint64_t imports = 0;
        std::uint64_t cutImports = 0;
        std::uint64_t checks = 0;
        // Questions of a processor coming back to settings changed without it, answered.
        std::uint64_t syncs = 0;
        double memoryAfterWarmUpMb = 0;
        double memoryAtEndMb = 0;
    };

    // Attempts of one connection; every one but the last may carry an injected drop.
    static constexpr int connectAttempts = 5;

    // `clock` is the scheduler the window was built on; `dropPercent` is the chance that an
    // attempt to connect carries a drop somewhere in the image.
    SoakDriver(ManualScheduler& clock, MainWindow& window, std::uint32_t seed,
               std::filesystem::path folder, int dropPercent = 20);
    ~SoakDriver();
    SoakDriver(const SoakDriver&) = delete;
    SoakDriver& operator=(const SoakDriver&) = delete;

    // Works for `seconds` of wall time; false (with the reasons in `failures`) when a check
    // failed.
    bool run(double seconds);

    const Figures& figures() const { return _figures; }
    const std::vector<std::string>& failures() const { return _failures; }

private:
    void _connect();
    void _step();
    void _edit();
    void _recordedEdit();
    void _import();
    void _answerSync();
    void _waitForImport(PresetImport& import, int dropAfter);
    void _drop();
    void _settle();
    void _checkStoreIsTheProcessors(const std::string& when);
    void _onConsole(const std::string& line);
    void _fail(const std::string& reason);
    void _advance(std::int64_t ms);

    int _pick(int bound);
    int _between(int low, int high);
    bool _chance(int percent);

    static double _residentMb();

    ManualScheduler& _clock;
    VirtualPlugin _plugin;
    Subscription _passwordAsked;
    MainWindow& _window;
    EditHistory& _history;
    std::mt19937 _random;
    std::filesystem::path _preset;
    int _dropPercent;
    Figures _figures;
    std::vector<std::string> _failures;
    // While a drop is under way the radio refuses writes; what that logs is expected.
    bool _dropping = false;
};
