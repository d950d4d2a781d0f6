#pragma once

#include <optional>

#include <QPoint>
#include <QWidget>

#include "ui/common/icons.h"

class ConnectionControl;
class QLabel;
class QToolButton;

// Our own title bar: the window is frameless, so this bar carries the logo, the connection
// control, the minimise, maximise and close buttons, moves the window when dragged anywhere that
// is not a control, and maximises or restores it on a double click.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(QWidget* parent = nullptr);

    QToolButton* minimiseButton() const { return _minimise; }
    QToolButton* maximiseButton() const { return _maximise; }
    QToolButton* closeButton() const { return _close; }
    ConnectionControl* connectionControl() const { return _connection; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QColor iconColour() { return {0xE0, 0xE0, 0xE0}; }
    QToolButton* makeButton(const QString& objectName);
    void _toggleMaximised();
    // The maximise button's icon and tooltip follow the window's state.
    void _updateMaximise();
    void _retranslate();

    QLabel* _logo;
    ConnectionControl* _connection;
    QToolButton* _minimise;
    QToolButton* _maximise;
    QToolButton* _close;
    // Made once: an icon made at every language switch would be drawn and scaled down again.
    const QIcon _maximiseIcon = Icons::maximise(iconColour());
    const QIcon _restoreIcon = Icons::restore(iconColour());
    // Set while we move the window ourselves (no window manager to hand the move to).
    std::optional<QPoint> _dragOffset;
};
