#include "widgets/check_button.h"

#include <QStyle>

CheckButton::CheckButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setProperty("kind", QStringLiteral("check"));
    setProperty("checkedState", false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (_change) {
            _change(!_checked);
        }
    });
}

void CheckButton::setChecked(bool checked) {
    if (checked == _checked) {
        return;
    }
    _checked = checked;
    setProperty("checkedState", checked);
    // The style sheet selects on the property; it re-reads it only when polished again.
    style()->unpolish(this);
    style()->polish(this);
}
