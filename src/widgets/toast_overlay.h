#pragma once

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

// Short messages over the whole window: centred, on a dark rounded background, fading in and
// out, several at once stacked, never taking a click. One overlay per window.
class ToastOverlay : public QWidget {
    Q_OBJECT

public:
    static constexpr int showMs = 2500;
    static constexpr int fadeMs = 250;

    explicit ToastOverlay(QWidget* window);
    ~ToastOverlay() override;

    // Shows `text` on the overlay of the application's window.
    static void show(const QString& text);
    static ToastOverlay* current() { return _current; }

    void showMessage(const QString& text);
    QStringList messages() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _retire(QWidget* message);

    QVBoxLayout* _stack;
    static inline ToastOverlay* _current = nullptr;
};
