#pragma once

#include <QImage>
#include <QObject>

class QWidget;

// The memory of a backdrop's picture, kept by the window for its next dialog. A picture is about
// the size of the window, and memory new to the process is handed out by the system page by page
// as it is first written: filling a new picture took longer than copying the pixels into it.
class BackdropPicture : public QObject {
    Q_OBJECT

public:
    // `area` of `buffer` dimmed by `dimming`, in the memory `window` kept if it has a picture of
    // that size and format.
    static QImage take(QWidget* window, const QImage& buffer, const QRect& area,
                       const QColor& dimming);
    // Gives the memory of a picture no longer shown back to `window`.
    static void giveBack(QWidget* window, QImage picture);

private:
    explicit BackdropPicture(QWidget* window);
    static BackdropPicture& _of(QWidget* window);

    QImage _spare;
};
