#pragma once

#include <optional>

#include <QPoint>
#include <QWidget>

class ConnectionControl;
class QLabel;
class QToolButton;

// Our own title bar: the window is frameless, so this bar carries the logo, the connection
// control, the minimise and close buttons, and moves the window when dragged anywhere that is
// not a control.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(QWidget* parent = nullptr);

    QToolButton* minimiseButton() const { return _minimise; }
    QToolButton* closeButton() const { return _close; }
    ConnectionControl* connectionControl() const { return _connection; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* makeButton(const QString& objectName);

    QLabel* _logo;
    ConnectionControl* _connection;
    QToolButton* _minimise;
    QToolButton* _close;
    // Set while we move the window ourselves (no window manager to hand the move to).
    std::optional<QPoint> _dragOffset;
};
