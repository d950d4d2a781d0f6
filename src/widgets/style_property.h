#pragma once

class QVariant;
class QWidget;

// A property the style reads as it paints the widget ("selected", "live", "unwritten"...): a change
// repaints the widget, and nothing else.
class StyleProperty {
public:
    StyleProperty() = delete;

    static void set(QWidget* widget, const char* name, const QVariant& value);
};
