#pragma once

class QApplication;

// The application's look: the dark style and its palette.
class Theme {
public:
    Theme() = delete;

    static void apply(QApplication& application);
};
