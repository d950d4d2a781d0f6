#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "core/models/store_difference.h"

// How two sets of settings differ, in words: one line per mode that differs ("Mode 2: EQ: 3
// channels, delays: 2 channels, routes: 1 cell"), then the processor-wide settings that differ.
class DifferenceText {
    Q_DECLARE_TR_FUNCTIONS(DifferenceText)

public:
    static QStringList lines(const StoreDifference& difference);
    // The groups that differ within one mode, separated by commas.
    static QString groups(const StoreDifference::ModeCounts& mode);

    // What the number of a group counts.
    enum class Unit { none, channel, cell, input, setting };

private:
    static QString _counted(int count, Unit unit);
};
