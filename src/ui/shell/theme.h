#pragma once

class QApplication;

// The application's dark look, with the accent blue for selected and active states.
class Theme {
public:
    static constexpr unsigned accent = 0xFF029DE0;

    static void apply(QApplication& application);
};
