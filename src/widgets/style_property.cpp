/*
 * Sets a property the style reads and repaints, skipping both when the value is unchanged.
 */
#include "widgets/style_property.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

void StyleProperty::set(QWidget* widget, const char* name, const QVariant& value) {
    if (widget->property(name) == value) {
        return;
    }
    widget->setProperty(name, value);
    widget->update();
}
