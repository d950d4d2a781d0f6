#pragma once

class QVariant;
class QWidget;

// A property the style sheet selects on: the widget is polished anew only when it changes, since
// the style sheet reads properties only then.
class StyleProperty {
public:
    StyleProperty() = delete;

    static void set(QWidget* widget, const char* name, const QVariant& value);
};
