/*
 * Turns a StoreDifference into lines of words. Each mode that differs gives one line listing, in a
 * fixed page order, the groups whose count is not zero, with a count and its unit where the group
 * has one. Processor-wide differences follow, one line each. The group names are only marked with
 * QT_TRANSLATE_NOOP in the DifferenceText context, and tr translates them when a line is built, so
 * the text follows the current language.
 */
#include "ui/common/difference_text.h"

#include <array>

namespace {

using Part = ModeDifference::Part;

using Unit = DifferenceText::Unit;

// One row of the table: `part` picks the count out of a mode's counts, `name` is the untranslated
// label, and `unit` decides how the count is worded.
struct Group {
    Part part;
    const char* name;
    Unit unit;
};

// In the order of the pages, as an installer walks through a tune.
constexpr std::array<Group, ModeDifference::partCount> groupsInOrder = {{
    {Part::equalizer, QT_TRANSLATE_NOOP("DifferenceText", "EQ"), Unit::channel},
    {Part::crossOver, QT_TRANSLATE_NOOP("DifferenceText", "crossovers"), Unit::channel},
    {Part::volume, QT_TRANSLATE_NOOP("DifferenceText", "levels"), Unit::channel},
    {Part::delay, QT_TRANSLATE_NOOP("DifferenceText", "delays"), Unit::channel},
    {Part::phase, QT_TRANSLATE_NOOP("DifferenceText", "polarity"), Unit::channel},
    {Part::masterVolume, QT_TRANSLATE_NOOP("DifferenceText", "master volume"), Unit::none},
    {Part::route, QT_TRANSLATE_NOOP("DifferenceText", "routes"), Unit::cell},
    {Part::inputPhase, QT_TRANSLATE_NOOP("DifferenceText", "input polarity"), Unit::input},
    {Part::mixMap, QT_TRANSLATE_NOOP("DifferenceText", "mix slots"), Unit::none},
    {Part::noiseGates, QT_TRANSLATE_NOOP("DifferenceText", "noise gates"), Unit::none},
    {Part::frequencyMix, QT_TRANSLATE_NOOP("DifferenceText", "frequency mixing"), Unit::none},
    {Part::bass, QT_TRANSLATE_NOOP("DifferenceText", "bass enhancement"), Unit::setting},
    {Part::surround, QT_TRANSLATE_NOOP("DifferenceText", "surround"), Unit::setting},
}};

}  // namespace

// A count of 1 takes the singular text. Every other count, 0 included, takes the plural one, so 3
// channels gives "3 channels". Unit::none returns an empty string; groups never calls it with that
// unit.
QString DifferenceText::_counted(int count, Unit unit) {
    const bool one = count == 1;
    switch (unit) {
        case Unit::channel:
            return one ? tr("1 channel") : tr("%1 channels").arg(count);
        case Unit::cell:
            return one ? tr("1 cell") : tr("%1 cells").arg(count);
        case Unit::input:
            return one ? tr("1 input") : tr("%1 inputs").arg(count);
        case Unit::setting:
            return one ? tr("1 setting") : tr("%1 settings").arg(count);
        case Unit::none:
            break;
    }
    return {};
}

// Example: equalizer 3, delay 2, master volume 1 and every other count 0 give "EQ: 3 channels,
// delays: 2 channels, master volume". A mode whose counts are all zero gives an empty string.
QString DifferenceText::groups(const StoreDifference::ModeCounts& mode) {
    QStringList parts;
    for (const auto& group : groupsInOrder) {
        const int count = mode[group.part];
        if (count == 0) {
            continue;
        }
        const auto name = tr(group.name);
        // Groups without a unit show their name only; their count just tells whether they differ.
        parts << (group.unit == Unit::none ? name
                                           : tr("%1: %2").arg(name, _counted(count, group.unit)));
    }
    return parts.join(tr(", "));
}

QStringList DifferenceText::lines(const StoreDifference& difference) {
    QStringList lines;
    for (const auto& mode : difference.modes()) {
        // Modes are numbered from 0 in the data and from 1 on screen, so mode 0 reads "Mode 1".
        lines << tr("Mode %1: %2").arg(mode.mode + 1).arg(groups(mode));
    }
    if (difference.currentMode()) {
        lines << tr("The mode in use");
    }
    if (difference.source()) {
        lines << tr("The input source");
    }
    if (difference.bluetoothSlave()) {
        lines << tr("Bluetooth slave");
    }
    if (difference.savedModes()) {
        lines << tr("Which modes are written");
    }
    if (difference.names() > 0) {
        // Names are counted in channels, so 2 renamed channels read "Names: 2 channels".
        lines << tr("Names: %1").arg(_counted(difference.names(), Unit::channel));
    }
    return lines;
}
