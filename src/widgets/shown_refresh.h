#pragma once

#include <functional>

#include <QObject>

class QWidget;

// Brings a widget up to date with the store: at once while the widget is on screen (or while its
// window has not been shown yet), otherwise once, when the widget is next shown and before it is
// painted. The pages out of sight then cost nothing when the processor's settings arrive or a
// preset is loaded, and a hidden view does not redo its cards at every route the user draws.
class ShownRefresh : public QObject {
    Q_OBJECT

public:
    ShownRefresh(QWidget* widget, std::function<void()> refresh);

    void request();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _widget;
    std::function<void()> _refresh;
    bool _pending = false;
};
