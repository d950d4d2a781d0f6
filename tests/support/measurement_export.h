#pragma once

// The lines a measurement program writes above the filters of its filter export.
inline constexpr const char* measurementExportHeader =
    "Filter Settings file\n"
    "Room EQ V5.31\n"
    "Dated: 12 Mar 2024 14:02:37\n"
    "Notes:\n"
    "Equaliser: Generic\n"
    "Average 1\n"
    "\n";
