#pragma once

class QLabel;
class QString;
class QWidget;

// Text at its own pixel size, made smaller when it would not fit the width it has.
class FittedText {
public:
    FittedText() = delete;

    // The widget's font at the largest size up to `pixelSize` at which `text` fits `width`.
    static void fit(QWidget* widget, const QString& text, int width, int pixelSize);
    // The same for a widget whose size the style sheet sets, which a font set on the widget
    // cannot override: the size goes into the widget's own style sheet.
    static void fitStyled(QWidget* widget, const QString& text, int width, int pixelSize);
    static void show(QLabel* label, const QString& text, int width, int pixelSize);
};
