#pragma once

class QWidget;

// Where the keyboard focus goes when a box or a dialog lets it go: to the window itself, which
// takes no keys of its own. Cleared instead, the focus would come back to the first box of the
// window the next time the window is activated, and an arrow key would then change a value the
// user never chose.
class KeyboardFocus {
public:
    KeyboardFocus() = delete;

    // Hands the focus to the window when `widget` or one of its children has it.
    static void releaseFrom(QWidget* widget);
};
