#pragma once

#include <QLineEdit>

#include "core/base/lifetime.h"

// A channel name that turns into a field on double-click. Enter or a click elsewhere ends the
// edit and reports the text; a second double-click drops it. While not being edited it never
// keeps the keyboard focus, selects no text and takes no drop, and a single click reports a tap
// once the double-click interval has passed without a second click: a double click only edits.
// Its presses, movements and context menu then belong to the card it names, which may be
// dragged or offer a menu of its own.
class EditableLabel : public QLineEdit {
    Q_OBJECT

public:
    explicit EditableLabel(QWidget* parent = nullptr);

    // The text shown while not editing; also what an edit starts from.
    void setLabel(const QString& text);
    // While not editing, the text is shown at `size` within `width`, cut short where it does not
    // fit (its tooltip then says it whole).
    void setFit(int size, int width);
    QString label() const { return _label; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    bool isEditing() const { return !isReadOnly(); }

signals:
    void submitted(const QString& text);
    void tapped(bool selected);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void _setEditing(bool editing);
    void _restyle();
    void _showResting();

    QString _label;
    // The width the resting text is cut to; none until the owner gives one.
    int _width = 0;
    bool _selected = false;
    // Counts presses, so that a waiting tap knows a double click overtook it.
    unsigned _presses = 0;
    Lifetime _lifetime;
};
