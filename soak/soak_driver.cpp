#include "soak/soak_driver.h"

#include <unistd.h>
#include <QApplication>
#include <QString>
#include <QUndoStack>
#include <array>
#include <chrono>
#include <fstream>

#include "core/base/console.h"
#include "core/files/config7.h"
#include "core/models/cross_over.h"
#include "core/models/d_bass.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/mix.h"
#include "core/models/mute.h"
#include "core/models/offline_sync.h"
#include "core/models/phase.h"
#include "core/models/preset_import.h"
#include "core/models/surround.h"
#include "core/models/volume.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "ui/common/edit_history.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"

namespace {

constexpr std::uint32_t password = 123456;
// Long enough for the image of some 18 kB at 20 bytes every 2 ms.
constexpr std::int64_t connectLimitMs = 20000;
// Long enough for eight import slices of some 3 kB at 20 bytes every 10 ms.
constexpr std::int64_t importLimitMs = 30000;
// The longest any edit waits before it goes out, and then some.
constexpr std::int64_t settleMs = 1500;
constexpr std::int64_t settleLimitMs = 120000;
constexpr double warmUpShare = 0.15;

// What only a fault can log; anything else here is an error wherever it appears.
constexpr std::array dropMarks = {"writeValue catchError", "The radio refused a write"};
constexpr std::array errorMarks = {"abandoned", "failed",   "refused",      "Ignored an event",
                                   "could not", "checksum", "Type mismatch"};

// What no command carries stays as the processor has it, so that the rest compares exactly.
ModeModel carried(ModeModel mode, const ModeModel& processor) {
    mode.reserved = processor.reserved;
    for (int kind = 0; kind < routeKindCount; ++kind) {
        const int rows = std::array{highLevelInputCount, lowLevelInputCount, digitalInputCount,
                                    mixSlotCount}[static_cast<std::size_t>(kind)];
        for (int row = 0; row < rows; ++row) {
            mode.input(kind, row).disabled = processor.input(kind, row).disabled;
        }
    }
    mode.panoramic.surround.reserved = processor.panoramic.surround.reserved;
    return mode;
}

// The parts of a mode that differ, by name, so that a failure points at the action to look at.
std::string differingParts(const ModeModel& a, const ModeModel& b) {
    std::string parts;
    const auto note = [&parts](bool same, const char* name) {
        if (!same) {
            parts += parts.empty() ? name : std::string(", ") + name;
        }
    };
    note(a.volumes == b.volumes, "volumes");
    note(a.delays == b.delays, "delays");
    note(a.phases == b.phases, "phases");
    note(a.equalizers == b.equalizers, "equalizers");
    note(a.crossOvers == b.crossOvers, "cross-overs");
    note(a.masterVolume == b.masterVolume, "master volume");
    note(a.highLevelRoutes == b.highLevelRoutes && a.lowLevelRoutes == b.lowLevelRoutes &&
             a.digitalRoutes == b.digitalRoutes && a.mixRoutes == b.mixRoutes,
         "routes");
    note(a.highLevelInputs == b.highLevelInputs && a.lowLevelInputs == b.lowLevelInputs &&
             a.digitalInputs == b.digitalInputs && a.mixInputs == b.mixInputs,
         "inputs");
    note(a.mixMap == b.mixMap, "mix map");
    note(a.noises == b.noises, "noise gates");
    note(a.frequencyMix == b.frequencyMix, "frequency mix");
    note(a.panoramic == b.panoramic, "surround and bass");
    return parts;
}

bool contains(const std::string& line, const char* mark) {
    return line.find(mark) != std::string::npos;
}

}  // namespace

SoakDriver::SoakDriver(ManualScheduler& clock, MainWindow& window, std::uint32_t seed,
                       std::filesystem::path folder, int dropPercent)
    : _clock(clock),
      _window(window),
      _history(window.homePage()->history()),
      _random(seed),
      _preset(std::move(folder) / "soak.tuner"),
      _dropPercent(dropPercent) {
    BluetoothLE::installPlugin(&_plugin);
    Console::setSink([this](const std::string& line) { _onConsole(line); });
    _passwordAsked =
        ProcessorEvents::authentication().listen([](ProcessorEvents::Authentication answer) {
            if (answer == ProcessorEvents::Authentication::passwordNeeded) {
                Device::authenticate(password);
            }
        });
}

SoakDriver::~SoakDriver() {
    _passwordAsked.reset();
    Console::setSink({});
    BluetoothLE::installPlugin(nullptr);
    std::filesystem::remove(_preset);
}

bool SoakDriver::run(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    _connect();
    bool warm = false;
    while (elapsed() < seconds && _failures.size() < 20) {
        _step();
        // Warm once the undo history is full (each step holds two mode states) and the caches
        // filled, or half-way at the latest.
        const bool historyFull = _history.stack()->count() >= EditHistory::stepLimit;
        if (!warm && elapsed() >= seconds * warmUpShare &&
            (historyFull || elapsed() >= seconds / 2)) {
            warm = true;
            _figures.memoryAfterWarmUpMb = _residentMb();
        }
    }
    // A run may end right after a reconnect whose question the next step would have answered;
    // until it is answered the store rightly holds what the processor does not.
    _answerSync();
    _settle();
    _checkStoreIsTheProcessors("at the end");
    _figures.memoryAtEndMb = _residentMb();
    return _failures.empty();
}

// The processor is picked, asks for its password, sends its image; a drop in the middle of the
// image is followed by another attempt, as a user would make. The last attempt carries no
// injected drop: with one in five attempts dropping, five in a row came about once in 3,000
// reconnects, and only the application's own failure to connect should fail the soak.
void SoakDriver::_connect() {
    for (int attempt = 1; attempt <= connectAttempts; ++attempt) {
        if (attempt < connectAttempts && _chance(_dropPercent)) {
            _plugin.processor().faults().dropAfterSent =
                static_cast<std::size_t>(_between(1, 18000));
        }
        BluetoothLECommunicator::instance().connect(_plugin.deviceId());
        for (std::int64_t waited = 0; waited < connectLimitMs && !DataCenter::initialized;
             waited += 100) {
            _advance(100);
        }
        _plugin.processor().faults().dropAfterSent = 0;
        if (DataCenter::initialized) {
            // The surround/bass block follows the image.
            _advance(500);
            _dropping = false;
            return;
        }
        ++_figures.drops;
        _dropping = true;
        _advance(200);
    }
    _fail("no connection after five attempts");
}

void SoakDriver::_step() {
    _answerSync();
    const int roll = _pick(1000);
    if (roll < 8) {
        _settle();
        _checkStoreIsTheProcessors("before a drop");
        _drop();
    } else if (roll < 12) {
        _import();
    } else if (roll < 120) {
        _chance(50) ? _history.undo() : _history.redo();
        ++_figures.undos;
    } else if (roll < 500) {
        _recordedEdit();
    } else {
        _edit();
    }
    _advance(_pick(4) == 0 ? _between(100, 600) : _between(0, 40));
}

void SoakDriver::_recordedEdit() {
    _history.record(QStringLiteral("soak edit"), [this] { _edit(); });
}

// One action of one page, with values within what its controls offer.
void SoakDriver::_edit() {
    ++_figures.edits;
    const int channel = _pick(outputCount);
    switch (_pick(12)) {
        case 0: {
            Equalizer::selectChannel(channel);
            Equalizer::setLinked(_chance(30));
            const int band = _pick(DataCenter::eqBandCount > 0 ? DataCenter::eqBandCount : 1);
            double gain = 0;
            int frequency = Equalizer::minFrequency;
            const int moves = _between(1, 8);
            for (int move = 1; move <= moves; ++move) {
                gain = _between(-120, 40) / 4.0;
                frequency = _between(Equalizer::minFrequency, Equalizer::maxFrequency);
                Equalizer::dragBand(band, gain, frequency, move == moves);
            }
            break;
        }
        case 1:
            Equalizer::setGain({channel}, _pick(36), _between(-120, 40) / 4.0);
            break;
        case 2:
            Equalizer::setFrequency({channel}, _pick(36),
                                    _between(Equalizer::minFrequency, Equalizer::maxFrequency));
            break;
        case 3:
            Equalizer::setQValue({channel}, _pick(36), _between(5, 200) / 10.0);
            break;
        case 4: {
            const auto& slopes = CrossOver::slopes;
            const int slope = slopes[static_cast<std::size_t>(_pick(slopes.size()))];
            _chance(50) ? CrossOver::setLowSlope({channel}, slope)
                        : CrossOver::setHighFrequency({channel}, _between(20, 20000));
            break;
        }
        case 5:
            Mix::setPercentage(0, _pick(highLevelInputCount), channel, _between(0, 100));
            break;
        case 6:
            _chance(70)
                ? Mix::setPercentage(1, _pick(lowLevelInputCount), channel, _between(0, 100))
                : Mix::setPhase(0, _pick(highLevelInputCount), _chance(50));
            break;
        case 7:
            Delay::set({channel}, _between(0, 1000) / 100.0);
            break;
        case 8:
            _chance(50) ? Volume::setOutputHundredths(channel, _between(-80, 0) * 25)
                        : Phase::set({channel}, _chance(50));
            break;
        case 9:
            _chance(50) ? Surround::setStrength(_between(0, 10))
                        : DBass::setStrength(_between(0, 10));
            break;
        case 10:
            _chance(50) ? Surround::setCh(_between(1, 16), _between(0, 4))
                        : Mute::set(channel, _chance(30));
            break;
        default:
            Effect::set(_pick(modeCount));
            break;
    }
}

// A preset saved now, later imported; the link may drop in the middle of it.
void SoakDriver::_import() {
    if (!std::filesystem::exists(_preset) || _chance(30)) {
        if (!Config7::save(_preset.string()).ok()) {
            _fail("the preset could not be saved");
        }
        return;
    }
    ++_figures.imports;
    PresetImport import;
    if (!import.start(_preset.string()).ok()) {
        _fail("the preset could not be loaded");
        return;
    }
    _waitForImport(import, _chance(25) ? _between(0, 6) : -1);
}

void SoakDriver::_waitForImport(PresetImport& import, int dropAfter) {
    for (std::int64_t waited = 0;
         waited < importLimitMs && !import.finished() && !import.interrupted(); waited += 50) {
        if (import.slices() == dropAfter && DataCenter::connected) {
            _drop();
            break;
        }
        _advance(50);
    }
    if (import.interrupted()) {
        ++_figures.cutImports;
    } else if (!import.finished()) {
        _fail("an import neither finished nor was cut off by the link");
    }
}

// A processor that comes back while the store holds what was changed without it asks which
// settings to keep; the user answers one way or the other.
void SoakDriver::_answerSync() {
    if (!OfflineSync::instance().asking()) {
        return;
    }
    ++_figures.syncs;
    if (_chance(60)) {
        OfflineSync::useProcessors();
        return;
    }
    if (auto import = OfflineSync::sendMine()) {
        _waitForImport(*import, -1);
    }
}

void SoakDriver::_drop() {
    ++_figures.drops;
    _dropping = true;
    _plugin.dropLink();
    _advance(_between(20, 500));
    if (DataCenter::connected) {
        _fail("the link did not go down");
    }
    _connect();
}

// Until every edit's timer fired and every frame was written: a large undo can take seconds.
void SoakDriver::_settle() {
    _advance(settleMs);
    for (std::int64_t waited = 0;
         waited < settleLimitMs && BluetoothLECommunicator::instance().busy(); waited += 100) {
        _advance(100);
    }
    _advance(100);
}

void SoakDriver::_checkStoreIsTheProcessors(const std::string& when) {
    ++_figures.checks;
    const auto& state = _plugin.processor().state();
    if (!DataCenter::initialized) {
        _fail(when + ": the device is not initialised");
        return;
    }
    if (state.current != DataCenter::modeIndex) {
        _fail(when + ": the processor is in mode " + std::to_string(state.current) +
              ", the store in " + std::to_string(DataCenter::modeIndex));
        return;
    }
    for (int slot = 0; slot < modeCount; ++slot) {
        const auto& held = state.modes[static_cast<std::size_t>(slot)];
        const auto& stored = slot == DataCenter::modeIndex
                                 ? DataCenter::activeMode
                                 : DataCenter::modes[static_cast<std::size_t>(slot)];
        const auto parts = differingParts(carried(stored, held), held);
        if (!parts.empty()) {
            _fail(when + ": mode " + std::to_string(slot) + " differs in " + parts);
        }
    }
    if (state.mutes != DataCenter::mutes) {
        _fail(when + ": the mutes differ");
    }
    if (state.outputNames != DataCenter::outputNames ||
        state.inputNames != DataCenter::inputNames) {
        _fail(when + ": the channel names differ");
    }
}

void SoakDriver::_onConsole(const std::string& line) {
    if (line.rfind("sendData: ", 0) == 0) {
        ++_figures.frames;
        return;
    }
    for (const auto* mark : dropMarks) {
        if (contains(line, mark)) {
            if (!_dropping) {
                _fail("logged outside a drop: " + line);
            }
            return;
        }
    }
    for (const auto* mark : errorMarks) {
        if (contains(line, mark)) {
            _fail("logged: " + line);
            return;
        }
    }
}

void SoakDriver::_fail(const std::string& reason) {
    _failures.push_back(reason);
}

// The clock in steps of 10 ms, with Qt delivering what each step caused, as a running window.
void SoakDriver::_advance(std::int64_t ms) {
    for (std::int64_t step = 0; step < ms; step += 10) {
        _clock.advance(std::min<std::int64_t>(10, ms - step));
    }
    QApplication::processEvents();
    // No event loop runs here, so what asked to be deleted is deleted as the loop would.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int SoakDriver::_pick(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(_random);
}

int SoakDriver::_between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

bool SoakDriver::_chance(int percent) {
    return _pick(100) < percent;
}

double SoakDriver::_residentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}
