/*
 * Implements kestovar-cli: run looks a command up in one static table and calls its member
 * function with the remaining arguments. File commands load a preset through loadPreset, read or
 * change the DataCenter store, and write it back with savePreset. Processor commands install a
 * Bluetooth plugin (a virtual one under --demo) with _usePlugin, then let the environment's event
 * loop run until a callback sets a status. Every command returns success, failure or usageError,
 * writing results to the output stream and problems to the error stream.
 */
#include "cli/cli.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "cli/align_arguments.h"
#include "cli/auto_eq_arguments.h"
#include "cli/device_session.h"
#include "cli/selection_argument.h"
#include "cli/store_json.h"
#include "core/base/console.h"
#include "core/base/scheduler.h"
#include "core/files/config.h"
#include "core/files/config7.h"
#include "core/files/preset_file.h"
#include "core/measurements/filter_placement.h"
#include "core/measurements/filter_text.h"
#include "core/measurements/impulse.h"
#include "core/measurements/impulse_alignment.h"
#include "core/measurements/measurement.h"
#include "core/measurements/target_match.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/preset_save.h"
#include "core/models/settings_arrival.h"
#include "core/protocol/message2/import_message.h"
#include "core/protocol/message2/load_message.h"
#include "core/response/eq_response.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "link/virtual_plugin.h"

namespace {

// `text` as a whole decimal number within [low, high], or nothing.
std::optional<int> numberIn(const std::string& text, int low, int high) {
    // stoi throws on text with no number or a value beyond int, and both end up as nothing; used
    // must reach the end, so "12x" is refused, and the range check refuses e.g. "-3" when low is
    // 0.
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size() && value >= low && value <= high) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

bool wantsHelp(const std::vector<std::string>& arguments) {
    // Either spelling anywhere among the arguments counts.
    return std::find(arguments.begin(), arguments.end(), "--help") != arguments.end() ||
           std::find(arguments.begin(), arguments.end(), "-h") != arguments.end();
}

// The arguments of a command that talks to a processor: options with a value, the --demo flag,
// and the rest in order.
struct Arguments {
    // The transparent comparator lets find and contains take string literals and string views
    // without building a std::string.
    std::map<std::string, std::string, std::less<>> options;
    bool demo = false;
    bool verbose = false;
    std::vector<std::string> positional;
    bool valid = true;

    // --demo and --verbose may appear anywhere. A listed option consumes the next argument, and a
    // repeat overwrites its earlier value. A listed option that is the last argument, and any
    // unlisted "--" option, make the arguments invalid; everything else is positional in order.
    Arguments(const std::vector<std::string>& arguments,
              std::initializer_list<std::string_view> withValue) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const auto& argument = arguments[i];
            if (argument == "--demo") {
                demo = true;
            } else if (argument == "--verbose") {
                verbose = true;
            } else if (std::find(withValue.begin(), withValue.end(), argument) != withValue.end() &&
                       i + 1 < arguments.size()) {
                options[argument] = arguments[++i];
            } else if (argument.rfind("--", 0) == 0) {
                valid = false;
            } else {
                positional.push_back(argument);
            }
        }
    }

    // Exactly one of --device ID and --demo.
    bool hasTarget() const { return demo != options.contains("--device"); }
};

// With --verbose, the console lines (frames sent and received; never a password) go to `err`
// while a command talks to a processor.
class VerboseConsole {
public:
    // setSink returns the sink it replaces, which the destructor puts back. The lambda holds err
    // by reference, so err must outlive this object.
    VerboseConsole(bool verbose, std::ostream& err) : _verbose(verbose) {
        if (_verbose) {
            _previous = Console::setSink([&err](const std::string& line) { err << line << "\n"; });
        }
    }
    ~VerboseConsole() {
        if (_verbose) {
            Console::setSink(std::move(_previous));
        }
    }
    // A copy would put the previous sink back a second time in its own destructor.
    VerboseConsole(const VerboseConsole&) = delete;
    VerboseConsole& operator=(const VerboseConsole&) = delete;

private:
    bool _verbose;
    Console::Sink _previous;
};

std::string number(double value) {
    // %g gives six significant digits: 0.25 prints as "0.25" and 1234567 as "1.23457e+06".
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", value);
    return text.data();
}

// What the filter list's placement changed or left out, as a line for stderr.
std::string describe(const FilterPlacement::Note& note) {
    using Note = FilterPlacement::Note;
    // Built once for every kind, though skipped, preampIgnored and othersCleared do not use it.
    const auto where = "line " + std::to_string(note.line) + ": ";
    switch (note.kind) {
        case Note::skipped:
            // One line is worded in the singular, any other count in the plural.
            return note.count == 1
                       ? "1 line that is not a filter was skipped"
                       : std::to_string(note.count) + " lines that are not filters were skipped";
        case Note::noFrequency:
            return where + "not placed: the filter has no frequency: " + note.text;
        case Note::notANumber:
            return where + "not placed: a value is not a number: " + note.text;
        case Note::notPeaking:
            // An empty type text is shown as "none".
            return where + "a filter of type " + (note.text.empty() ? "none" : note.text) +
                   " cannot be placed; only peaking (PK) filters can";
        case Note::noBandLeft:
            return where + "not placed: every band the processor offers is taken";
        case Note::overLimit:
            return where + "not placed: the output takes at most " + number(note.to) +
                   " active bands";
        case Note::frequencyMoved:
            return where + "frequency " + number(note.from) + " Hz placed as " + number(note.to) +
                   " Hz";
        case Note::gainChanged:
            return where + "gain " + number(note.from) + " dB placed as " + number(note.to) + " dB";
        case Note::qChanged:
            return where + "Q " + number(note.from) + " placed as " + number(note.to);
        case Note::preampIgnored:
            return "the preamp of " + number(note.from) +
                   " dB is not applied: the processor has none; set the output's level instead";
        case Note::othersCleared:
            return note.count == 1
                       ? std::string(
                             "1 active band of the output that no filter takes is set to "
                             "0 dB")
                       : std::to_string(note.count) +
                             " active bands of the output that no filter takes are set to 0 dB";
    }
    // Reached only for a kind value outside the enumerators, which gives an empty line.
    return {};
}

}  // namespace

// Every command: its name, what runs it and its help, the one list that dispatch, the overview
// and each command's --help read (in the overview's order).
const std::vector<Cli::Command>& Cli::_commands() {
    // Built on first use and kept for the program's life. The list's order is the overview's, and
    // each help text ends in a newline so they join one after another.
    static const std::vector<Command> commands = {
        {"align", &Cli::align,
         "kestovar-cli align FILE.tuner --mode M --impulse C=PATH [--impulse C=PATH ...]\n"
         "    [--t0 C=SAMPLE ...] OUT.tuner\n"
         "  Reads an impulse response of each output C (a measurement program's text export,\n"
         "  or a mono WAV file whose time zero is at sample SAMPLE, 0 unless --t0 says\n"
         "  otherwise), proposes the delays and polarities that make their sound arrive\n"
         "  together, and writes OUT.tuner with those set in mode M. The impulses were measured\n"
         "  with the delays and polarities in FILE. Prints a table: output, arrival ms,\n"
         "  confidence dB, delay ms, polarity. Status 1 when an impulse cannot be read or is\n"
         "  too close to its noise (12 dB).\n"},
        {"auto-eq", &Cli::autoEq,
         "kestovar-cli auto-eq FILE.tuner --mode M --channel C --measurement MEAS.txt\n"
         "    [--measurement MORE.txt ...] [--target FILE | --target-level DB] [--from HZ]\n"
         "    [--to HZ] [--max-boost DB] [--cuts-only] [--bands N] [--measured-flat] OUT.tuner\n"
         "  Fits the EQ bands of output C in mode M to bring its measured response (the power\n"
         "  average of the measurements given) to the target, flat or a house curve, between\n"
         "  the crossover points unless --from and --to say otherwise, with at most 6 dB of boost\n"
         "  unless --max-boost says otherwise, and writes OUT.tuner with that output's 36 bands\n"
         "  replaced and nothing else changed. The measurement was taken with the settings in\n"
         "  FILE, or with the output flat under --measured-flat. Prints the error before and\n"
         "  after, the bands used and the largest boost; status 1 when a file cannot be read or\n"
         "  no band can be used.\n"},
        {"convert", &Cli::convert,
         "kestovar-cli convert IN.tuner OUT.tuner\n"
         "  Reads a preset file of any readable version and writes it as version 7.\n"},
        {"decode-image", &Cli::decodeImage,
         "kestovar-cli decode-image FILE.bin\n"
         "  FILE holds a parameter-image payload (first byte 0); prints the store\n"
         "  after applying it as JSON.\n"},
        {"dump", &Cli::dump,
         "kestovar-cli dump FILE.tuner\n"
         "  Prints the preset file (version 5, 6 or 7) as JSON.\n"},
        {"eq-export", &Cli::eqExport,
         "kestovar-cli eq-export FILE.tuner --mode M --channel C\n"
         "  Prints the active EQ bands of output C in mode M as a filter list\n"
         "  (\"Filter 1: ON PK Fc 100 Hz Gain -3.5 dB Q 2.5\"), sorted by frequency, after a\n"
         "  comment line naming the output and its crossovers.\n"},
        {"eq-import", &Cli::eqImport,
         "kestovar-cli eq-import FILE.tuner --mode M --channel C FILTERS.txt OUT.tuner\n"
         "  Places the peaking filters of FILTERS.txt on the bands of output C in mode M (each\n"
         "  on the free band nearest in frequency, gains to a quarter dB, gain and Q within the\n"
         "  boxes' limits, every other band at 0 dB) and writes the result to OUT.tuner. What it\n"
         "  changed or could not place is listed on stderr; status 1 when nothing was placed.\n"},
        {"from-json", &Cli::fromJson,
         "kestovar-cli from-json IN.json OUT.tuner\n"
         "  Writes a version-7 preset file from JSON in the schema `dump` prints.\n"
         "  \"version\" is ignored; a missing key keeps its default.\n"},
        {"import-slices", &Cli::importSlices,
         "kestovar-cli import-slices FILE.tuner --protocol N\n"
         "  Prints the eight import frames for protocol version N in hexadecimal,\n"
         "  one per line.\n"},
        {"pull", &Cli::pull,
         "kestovar-cli pull (--device ID | --demo) OUT.tuner [--verbose]\n"
         "  Connects, receives the processor's settings and writes them as a preset file.\n"},
        {"push", &Cli::push,
         "kestovar-cli push (--device ID | --demo) IN.tuner [--pull OUT.tuner] [--verbose]\n"
         "  Connects and imports the preset file into the processor; with --pull it then\n"
         "  reconnects and pulls the settings back into OUT.tuner.\n"},
        {"response", &Cli::response,
         "kestovar-cli response FILE.tuner --mode M --channel C\n"
         "  Prints the EQ curve of output C in mode M as 1024 \"frequency,gainDb\" lines.\n"
         "  M is 0 to 5 or the name the window shows (\"Mode 1\" to \"Mode 6\"), C is 0 to 15,\n"
         "  the output's default name (\"1L\", \"1R\" ... \"8R\") or its own name in the file;\n"
         "  names in any case.\n"},
        {"scan", &Cli::scan,
         "kestovar-cli scan [--seconds N] [--demo] [--verbose]\n"
         "  Lists the processors in range (name and id), scanning for N seconds (default 5).\n"},
    };
    return commands;
}

const Cli::Command* Cli::_command(std::string_view name) {
    const auto& commands = _commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [name](const Command& command) { return command.name == name; });
    // The pointer points into the static list and stays valid for the rest of the program.
    return found != commands.end() ? &*found : nullptr;
}

std::string Cli::_overview() {
    // The overview is every command's help in table order, between a usage line and the notes on
    // help, version, password and --demo.
    std::string text = "Usage: kestovar-cli COMMAND ARGUMENTS...\n\nCommands:\n";
    for (const auto& command : _commands()) {
        text += command.help;
    }
    text +=
        "\nkestovar-cli COMMAND --help describes one command; kestovar-cli --version prints\n"
        "the version.\n"
        "\nThe connection password comes from the environment variable KESTOVAR_PASSWORD or,\n"
        "when that is unset, from a prompt. --demo uses a virtual processor in this process;\n"
        "its password is 123456. --verbose prints the frames sent and received on stderr\n"
        "(never a password).\n";
    return text;
}

Cli::Cli(std::ostream& out, std::ostream& err, Environment environment)
    : _out(out), _err(err), _environment(std::move(environment)) {}

// The plugin is uninstalled before the _plugin member is destroyed, after this body, so
// BluetoothLE is never left holding a pointer to it.
Cli::~Cli() {
    if (_plugin) {
        BluetoothLE::installPlugin(nullptr);
    }
}

int Cli::run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        // Without any arguments the overview goes to the error stream with a usage error; asked
        // for with --help it goes to the output with success.
        _err << _overview();
        return usageError;
    }
    const auto& command = arguments.front();
    if (command == "--help" || command == "-h") {
        _out << _overview();
        return success;
    }
    if (command == "--version") {
        // KESTOVAR_VERSION must expand to a string literal, since it is joined to the text around
        // it at compile time.
        _out << "kestovar-cli " KESTOVAR_VERSION "\n";
        return success;
    }
    const auto* found = _command(command);
    if (found == nullptr) {
        _err << "kestovar-cli: unknown command '" << command << "'\n\n" << _overview();
        return usageError;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // --help anywhere after the command wins, so "dump a.tuner --help" prints dump's help instead
    // of running it.
    if (wantsHelp(rest)) {
        _out << found->help;
        return success;
    }
    // run is a pointer to a member function, called on this Cli.
    return (this->*found->run)(rest);
}

int Cli::usage(const std::string& command, const std::string& problem) {
    // command must be a name in the table, since its help is read through the pointer _command
    // returns.
    _err << "kestovar-cli " << command << ": " << problem << "\n\n" << _command(command)->help;
    return usageError;
}

std::optional<int> Cli::loadPreset(const std::string& path, bool warnTrailing) {
    std::string error;
    // A file that cannot be read reports the message readFile put in error.
    const auto bytes = Config::readFile(path, error);
    if (!bytes) {
        _err << error << "\n";
        return std::nullopt;
    }
    // Loading puts the preset into the store that the commands then read or change.
    const auto result = Config::load(*bytes);
    if (!result.ok()) {
        _err << path << ": " << result.error << "\n";
        return std::nullopt;
    }
    // The version is read again to find the preset's expected size. Extra bytes are reported only
    // when warnTrailing is set (dump and push): a file 10 bytes longer than sizeFor(version) warns
    // of 10 bytes.
    const int version = PresetFile::readVersion(*bytes);
    const auto size = PresetFile::sizeFor(version);
    if (warnTrailing && bytes->size() > size) {
        _err << "warning: " << path << " has " << bytes->size() - size
             << " bytes after the preset's end; they are ignored\n";
    }
    return version;
}

bool Cli::savePreset(const std::string& path) {
    // PresetSave writes what the store now holds; a failure's message goes to the error stream.
    const auto result = PresetSave::save(path);
    if (!result.ok()) {
        _err << result.error << "\n";
    }
    return result.ok();
}

int Cli::dump(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return usage("dump", "expected one preset file");
    }
    const auto version = loadPreset(arguments[0], true);
    if (!version) {
        return failure;
    }
    _out << StoreJson::preset(*version).dump(2) << "\n";
    return success;
}

int Cli::convert(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return usage("convert", "expected an input and an output file");
    }
    // && short-circuits, so nothing is written when the input cannot be loaded.
    return loadPreset(arguments[0]) && savePreset(arguments[1]) ? success : failure;
}

int Cli::fromJson(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return usage("from-json", "expected an input and an output file");
    }
    std::string error;
    const auto bytes = Config::readFile(arguments[0], error);
    if (!bytes) {
        _err << error << "\n";
        return failure;
    }
    try {
        // Errors from parsing and from applying both arrive as exceptions and are reported against
        // the input path; nothing is saved then.
        StoreJson::applyPreset(StoreJson::Json::parse(bytes->begin(), bytes->end()));
    } catch (const std::exception& error) {
        _err << arguments[0] << ": " << error.what() << "\n";
        return failure;
    }
    return savePreset(arguments[1]) ? success : failure;
}

int Cli::decodeImage(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return usage("decode-image", "expected one image file");
    }
    std::string error;
    const auto bytes = Config::readFile(arguments[0], error);
    if (!bytes) {
        _err << error << "\n";
        return failure;
    }
    try {
        // The image is applied to the store, and a payload it cannot decode throws; the JSON
        // printed afterwards is read back from the store.
        SettingsArrival::applyImage(*bytes);
    } catch (const std::exception& decodeError) {
        _err << arguments[0] << ": " << decodeError.what() << "\n";
        return failure;
    }
    _out << StoreJson::image().dump(2) << "\n";
    return success;
}

int Cli::importSlices(const std::vector<std::string>& arguments) {
    // The form is fixed: the preset file, then --protocol, then N.
    if (arguments.size() != 3 || arguments[1] != "--protocol") {
        return usage("import-slices", "expected a preset file and --protocol N");
    }
    const auto protocol = numberIn(arguments[2], 0, 255);
    if (!protocol) {
        return usage("import-slices", "the protocol version is a number from 0 to 255");
    }
    // The range is checked before the file is loaded, so a bad number is a usage error even when
    // the file is fine.
    if (!loadPreset(arguments[0])) {
        return failure;
    }
    // The protocol version is set in the store before any frame is built, and so holds for all the
    // slices.
    DataCenter::protocolVersion = *protocol;
    for (int slice = 0; slice < ImportMessage::sliceCount; ++slice) {
        _out << toHex(ImportMessage(slice).build()) << "\n";
    }
    return success;
}

int Cli::response(const std::vector<std::string>& arguments) {
    std::optional<std::string> modeText;
    std::optional<std::string> channelText;
    // Options are read in pairs from the second argument on, so the preset must come first: "F
    // --mode 1 --channel 1L" reads pairs (--mode, 1) and (--channel, 1L), in either order.
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == "--mode") {
            modeText = arguments[i + 1];
        } else if (arguments[i] == "--channel") {
            channelText = arguments[i + 1];
        }
    }
    // Exactly five arguments, so any extra one is refused, even though the loop above skips
    // unknown pairs.
    if (arguments.size() != 5 || !modeText || !channelText) {
        return usage("response", "expected a preset file, --mode M and --channel C");
    }
    // The outputs' own names, which --channel takes too, are the preset's.
    if (!loadPreset(arguments[0])) {
        return failure;
    }
    const auto mode = SelectionArgument::mode(*modeText);
    if (!mode) {
        return usage("response", "unknown mode '" + *modeText + "': --mode takes " +
                                     SelectionArgument::modeChoices());
    }
    const auto channel = SelectionArgument::channel(*channelText);
    if (!channel) {
        return usage("response", "unknown channel '" + *channelText + "': --channel takes " +
                                     SelectionArgument::channelChoices());
    }
    // The selection is put into the store before EqResponse is built and its filters initialised.
    DataCenter::selectMode(*mode);
    DataCenter::selectedChannel = *channel;
    EqResponse response;
    response.initFilters();
    std::array<char, 64> line{};
    for (const auto& point : response.freqGainPairs()) {
        // %.17g prints each double with enough digits to read it back unchanged; two of them with
        // a comma and a newline fit in 64 bytes.
        std::snprintf(line.data(), line.size(), "%.17g,%.17g\n", point.frequency, point.gain);
        _out << line.data();
    }
    return success;
}

// Resolves --mode and --channel from an option map, printing the usage message itself on failure,
// so callers only return usageError.
std::optional<std::pair<int, int>> Cli::_modeAndChannel(
    const std::string& command, const std::map<std::string, std::string, std::less<>>& options) {
    const auto modeText = options.find("--mode");
    const auto channelText = options.find("--channel");
    if (modeText == options.end() || channelText == options.end()) {
        usage(command, "expected --mode M and --channel C");
        return std::nullopt;
    }
    const auto mode = SelectionArgument::mode(modeText->second);
    if (!mode) {
        usage(command, "unknown mode '" + modeText->second + "': --mode takes " +
                           SelectionArgument::modeChoices());
        return std::nullopt;
    }
    const auto channel = SelectionArgument::channel(channelText->second);
    if (!channel) {
        usage(command, "unknown channel '" + channelText->second + "': --channel takes " +
                           SelectionArgument::channelChoices());
        return std::nullopt;
    }
    return std::pair{*mode, *channel};
}

int Cli::eqExport(const std::vector<std::string>& arguments) {
    const Arguments parsed(arguments, {"--mode", "--channel"});
    // This command does not talk to a processor, so --demo and --verbose are refused.
    if (!parsed.valid || parsed.demo || parsed.verbose || parsed.positional.size() != 1) {
        return usage("eq-export", "expected a preset file, --mode M and --channel C");
    }
    // The preset is loaded first because --channel can name an output by its name in the file.
    if (!loadPreset(parsed.positional[0])) {
        return failure;
    }
    const auto selection = _modeAndChannel("eq-export", parsed.options);
    if (!selection) {
        return usageError;
    }
    const auto [mode, channel] = *selection;
    // at() cannot throw here: the mode and channel were resolved into the processor's range.
    const auto& slot = DataCenter::modes.at(static_cast<std::size_t>(mode));
    // The crossovers are read only for the comment line naming the output.
    const auto& filters = slot.crossOvers.at(static_cast<std::size_t>(channel));
    const auto comment = FilterText::comment(Device::instance().outputName(channel), mode, filters);
    _out << FilterText::write(slot.equalizers.at(static_cast<std::size_t>(channel)), comment);
    return success;
}

int Cli::eqImport(const std::vector<std::string>& arguments) {
    const Arguments parsed(arguments, {"--mode", "--channel"});
    if (!parsed.valid || parsed.demo || parsed.verbose || parsed.positional.size() != 3) {
        return usage("eq-import",
                     "expected a preset file, --mode M, --channel C, a filter "
                     "list and an output file");
    }
    if (!loadPreset(parsed.positional[0])) {
        return failure;
    }
    const auto selection = _modeAndChannel("eq-import", parsed.options);
    if (!selection) {
        return usageError;
    }
    const auto [mode, channel] = *selection;
    std::string error;
    const auto text = Config::readFile(parsed.positional[1], error);
    if (!text) {
        _err << error << "\n";
        return failure;
    }
    // A reference into the store; the bands are replaced only after placement has placed
    // something.
    auto& bands = DataCenter::modes.at(static_cast<std::size_t>(mode))
                      .equalizers.at(static_cast<std::size_t>(channel));
    const auto result = FilterPlacement::place(
        bands,
        FilterText::parse(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size())),
        [](int band) { return Equalizer::isEnabled(band); },
        DataCenter::eqValidNumbers.at(static_cast<std::size_t>(channel)));
    // Notes are printed even when nothing gets placed, so the reasons are shown.
    for (const auto& note : result.notes) {
        _err << describe(note) << "\n";
    }
    // With nothing placed, neither the store nor any file is changed.
    if (result.placed == 0) {
        _err << parsed.positional[1] << ": no filter could be placed; nothing written\n";
        return failure;
    }
    bands = result.bands;
    DataCenter::selectMode(DataCenter::modeIndex);
    if (!savePreset(parsed.positional[2])) {
        return failure;
    }
    // Reported on the error stream, so the output stream stays empty for this command.
    _err << "placed " << result.placed << (result.placed == 1 ? " filter" : " filters") << " on "
         << Device::instance().outputName(channel) << " in Mode " << mode + 1 << "\n";
    return success;
}

int Cli::autoEq(const std::vector<std::string>& arguments) {
    std::string problem;
    const auto asked = AutoEqArguments::parse(arguments, problem);
    if (!asked) {
        return usage("auto-eq", problem);
    }
    if (!loadPreset(asked->preset)) {
        return failure;
    }
    // A small option map is built so that mode and channel go through the same resolution and
    // messages as eq-export and eq-import.
    const auto selection =
        _modeAndChannel("auto-eq", {{"--mode", asked->mode}, {"--channel", asked->channel}});
    if (!selection) {
        return usageError;
    }
    const auto [mode, channel] = *selection;
    std::string error;
    std::vector<Measurement> measurements;
    for (const auto& path : asked->measurements) {
        // The first measurement that cannot be read ends the command, before anything is fitted.
        auto measurement = Measurement::read(path, error);
        if (!measurement) {
            _err << error << "\n";
            return failure;
        }
        measurements.push_back(std::move(*measurement));
    }
    std::optional<Measurement> shape;
    if (asked->targetFile) {
        shape = Measurement::read(*asked->targetFile, error);
        if (!shape) {
            _err << error << "\n";
            return failure;
        }
    }
    auto& slot = DataCenter::modes.at(static_cast<std::size_t>(mode));
    const auto at = static_cast<std::size_t>(channel);
    // A snapshot of the output's current EQ and crossovers: it is the starting point of the fit
    // and, without --measured-flat, what every measurement is taken to have been made with.
    const OutputSettings now{slot.equalizers.at(at), slot.crossOvers.at(at)};
    std::vector<TargetMatch::Position> positions;
    for (const auto& measurement : measurements) {
        // The pointer is into measurements, which is not changed after this, so it stays valid for
        // the fit.
        positions.push_back({&measurement, asked->measuredFlat ? OutputSettings{} : now});
    }
    TargetMatch::Settings settings;
    // Without --target-level the level is 0; the file's shape, when given, is passed by pointer.
    settings.target = {asked->targetLevel.value_or(0), shape ? &*shape : nullptr, false};
    settings.from = asked->from;
    settings.to = asked->to;
    settings.maxBoost = asked->maxBoost;
    settings.cutsOnly = asked->cutsOnly;
    settings.bands = asked->bands;
    const auto proposal = TargetMatch::propose(
        positions, now, [](int band) { return Equalizer::isEnabled(band); },
        DataCenter::eqValidNumbers.at(at), settings, error);
    // A fit that fails, e.g. with no usable band, leaves the store untouched and writes nothing.
    if (!proposal) {
        _err << "kestovar-cli auto-eq: " << error << "\n";
        return failure;
    }
    slot.equalizers.at(at) = proposal->bands;
    DataCenter::selectMode(DataCenter::modeIndex);
    if (!savePreset(asked->output)) {
        return failure;
    }
    std::array<char, 128> line{};
    // The summary is printed only after the file has been saved.
    std::snprintf(line.data(), line.size(),
                  "error before %.2f dB, after %.2f dB; %zu bands; largest boost %.2f dB\n",
                  proposal->fit.errorBefore, proposal->fit.errorAfter, proposal->fit.bands.size(),
                  proposal->fit.largestBoost);
    _out << line.data();
    return success;
}

int Cli::align(const std::vector<std::string>& arguments) {
    std::string problem;
    const auto asked = AlignArguments::parse(arguments, problem);
    if (!asked) {
        return usage("align", problem);
    }
    if (!loadPreset(asked->preset)) {
        return failure;
    }
    // Here the mode is resolved on its own, since align takes several channels.
    const auto mode = SelectionArgument::mode(asked->mode);
    if (!mode) {
        return usage("align", "unknown mode '" + asked->mode + "': --mode takes " +
                                  SelectionArgument::modeChoices());
    }
    std::vector<int> channels;
    for (const auto& [text, path] : asked->impulses) {
        const auto channel = SelectionArgument::channel(text);
        if (!channel) {
            return usage("align", "unknown channel '" + text + "': --impulse takes " +
                                      SelectionArgument::channelChoices());
        }
        channels.push_back(*channel);
    }
    // Every --t0 name is checked before any impulse file is read.
    for (const auto& [text, sample] : asked->timeZeros) {
        if (!SelectionArgument::channel(text)) {
            return usage("align", "unknown channel '" + text + "' in --t0");
        }
    }
    std::vector<Impulse> impulses;
    for (const auto& [text, path] : asked->impulses) {
        // The time zero is matched by the output's text as written, so --t0 must spell the output
        // exactly as its --impulse does.
        const auto timeZero = asked->timeZeros.find(text);
        std::string error;
        auto impulse =
            Impulse::read(path, timeZero == asked->timeZeros.end() ? 0 : timeZero->second, error);
        if (!impulse) {
            _err << error << "\n";
            return failure;
        }
        impulses.push_back(std::move(*impulse));
    }
    auto& slot = DataCenter::modes.at(static_cast<std::size_t>(*mode));
    std::vector<ImpulseAlignment::Output> outputs;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto at = static_cast<std::size_t>(channels[i]);
        // The stored delay is a count of ImpulseAlignment::step, turned into the same unit as the
        // proposal's delay; a phase of 1 means inverted.
        outputs.push_back({channels[i], &impulses[i], slot.crossOvers.at(at),
                           slot.delays.at(at) * ImpulseAlignment::step, slot.phases.at(at) == 1});
    }
    const auto result = ImpulseAlignment::propose(outputs);
    // One output too close to its noise stops the whole command: each is named, and nothing is
    // written.
    if (!result.refused.empty()) {
        for (const int channel : result.refused) {
            _err << "kestovar-cli align: " << Device::instance().outputName(channel)
                 << ": the impulse is within 12 dB of its noise; nothing written\n";
        }
        return failure;
    }
    if (result.held) {
        _err << "kestovar-cli align: a delay over 20 ms was held at 20 ms\n";
    }
    std::array<char, 128> line{};
    std::snprintf(line.data(), line.size(), "%-12s %10s %13s %8s %s\n", "output", "arrival ms",
                  "confidence dB", "delay ms", "polarity");
    std::string table = line.data();
    for (const auto& proposal : result.outputs) {
        const auto at = static_cast<std::size_t>(proposal.channel);
        // The proposed delay goes back to whole steps with lround, which rounds halves away from
        // zero.
        slot.delays.at(at) = static_cast<int>(std::lround(proposal.delay / ImpulseAlignment::step));
        slot.phases.at(at) = proposal.inverted ? 1 : 0;
        std::snprintf(line.data(), line.size(), "%-12s %10.3f %13.1f %8.2f %s\n",
                      Device::instance().outputName(proposal.channel).c_str(),
                      proposal.arrival * 1000, proposal.confidence, proposal.delay * 1000,
                      proposal.inverted ? "inverted" : "normal");
        table += line.data();
    }
    // The mode in use is selected again after the edit, as eq-import and auto-eq also do before
    // saving.
    DataCenter::selectMode(DataCenter::modeIndex);
    if (!savePreset(asked->output)) {
        return failure;
    }
    _out << table;
    return success;
}

bool Cli::_usePlugin(bool demo) {
    // An installed plugin of the same kind is reused, e.g. for the second session of push --pull.
    if (_plugin && _pluginIsDemo == demo) {
        return true;
    }
    // The old plugin is uninstalled before it is replaced and freed, so BluetoothLE never holds a
    // pointer to a freed plugin.
    BluetoothLE::installPlugin(nullptr);
    if (demo) {
        _plugin = std::make_unique<VirtualPlugin>();
    } else if (_environment.radio) {
        // A real radio comes only from the environment's factory, and without one the plugin stays
        // empty.
        _plugin = _environment.radio();
    } else {
        _plugin.reset();
    }
    _pluginIsDemo = demo;
    if (!_plugin) {
        _err << "kestovar-cli: no Bluetooth support in this build\n";
        return false;
    }
    BluetoothLE::installPlugin(_plugin.get());
    // The communicator and device singletons are touched only once the plugin is installed.
    BluetoothLECommunicator::instance();
    Device::instance();
    if (!BluetoothLE::isAvailable()) {
        _err << "kestovar-cli: no usable Bluetooth adapter\n";
        return false;
    }
    return true;
}

int Cli::scan(const std::vector<std::string>& arguments) {
    const Arguments parsed(arguments, {"--seconds"});
    const VerboseConsole console(parsed.verbose, _err);
    // The default is "5", so it passes through the same 1 to 3600 check as a given value.
    const auto seconds = numberIn(
        parsed.options.contains("--seconds") ? parsed.options.at("--seconds") : "5", 1, 3600);
    if (!parsed.valid || !parsed.positional.empty() || parsed.options.contains("--device") ||
        !seconds) {
        return usage("scan", "expected at most --seconds N (1 to 3600) and --demo");
    }
    if (!_usePlugin(parsed.demo)) {
        return failure;
    }
    std::vector<ScanResult> found;
    auto& link = BluetoothLECommunicator::instance();
    link.startScan([&found](const ScanResult& result) {
        // Each processor is listed once, by its id, in the order it was first seen.
        const bool known = std::any_of(found.begin(), found.end(), [&](const ScanResult& r) {
            return r.deviceId == result.deviceId;
        });
        if (!known) {
            found.push_back(result);
        }
    });
    bool over = false;
    // The timeout is in milliseconds: 3600 seconds gives 3,600,000, well within int.
    Scheduler::after(*seconds * 1000, [&over] { over = true; });
    // The event loop runs until the timer fires or, when the environment can tell, the user
    // interrupts.
    _environment.runUntil(
        [&] { return over || (_environment.interrupted && _environment.interrupted()); });
    link.stopListen();
    link.stopScan();
    for (const auto& result : found) {
        _out << result.name.toStdString() << "\t" << result.deviceId.toStdString() << "\n";
    }
    return success;
}

int Cli::pull(const std::vector<std::string>& arguments) {
    const Arguments parsed(arguments, {"--device"});
    const VerboseConsole console(parsed.verbose, _err);
    if (!parsed.valid || !parsed.hasTarget() || parsed.positional.size() != 1) {
        return usage("pull", "expected --device ID or --demo, and an output file");
    }
    if (!_usePlugin(parsed.demo)) {
        return failure;
    }
    // Under --demo the id is the virtual processor's; the cast holds because _usePlugin(true)
    // installed a VirtualPlugin.
    const auto device = parsed.demo ? static_cast<VirtualPlugin&>(*_plugin).deviceId().toStdString()
                                    : parsed.options.at("--device");
    return _runSession(false, device, parsed.positional[0]);
}

int Cli::push(const std::vector<std::string>& arguments) {
    const Arguments parsed(arguments, {"--device", "--pull"});
    const VerboseConsole console(parsed.verbose, _err);
    if (!parsed.valid || !parsed.hasTarget() || parsed.positional.size() != 1) {
        return usage("push", "expected --device ID or --demo, and an input file");
    }
    // A file that cannot be pushed is found before the processor is bothered.
    if (!loadPreset(parsed.positional[0], true) || !_usePlugin(parsed.demo)) {
        return failure;
    }
    const auto device = parsed.demo ? static_cast<VirtualPlugin&>(*_plugin).deviceId().toStdString()
                                    : parsed.options.at("--device");
    const auto status = _runSession(true, device, parsed.positional[0]);
    // Pulling back happens only after a successful push, in a second session that connects again.
    if (status != success || !parsed.options.contains("--pull")) {
        return status;
    }
    return _runSession(false, device, parsed.options.at("--pull"));
}

int Cli::_runSession(bool pushing, const std::string& deviceId, const std::string& path) {
    std::optional<int> status;
    // Without a password source in the environment, the session is given one that always fails
    // with a message.
    const DeviceSession::Password password =
        _environment.password ? _environment.password : [](std::string& problem) {
            problem = "the processor asks for its password, and nobody can give it here";
            return std::optional<std::uint32_t>();
        };
    // The session reports its outcome through the callback, which ends the wait below.
    DeviceSession session(_err, password, [&status](int result) { status = result; });
    const auto id = QString::fromStdString(deviceId);
    pushing ? session.push(id, path) : session.pull(id, path);
    bool interrupting = false;
    _environment.runUntil([&] {
        // interrupting makes sure the session is asked to stop only once, however often the loop
        // checks.
        if (!interrupting && _environment.interrupted && _environment.interrupted()) {
            interrupting = true;
            session.interrupt();
        }
        return status.has_value();
    });
    // A loop that ends without a status counts as a failure.
    return status.value_or(failure);
}
