#pragma once

#include <QDialog>
#include <QImage>

#include "core/base/lifetime.h"

class QVBoxLayout;

// A dialog drawn as a panel of fixed size in the middle of a dimmed backdrop that covers the main
// window (below its title bar, when the window says how tall that is in its "backdropTop"
// property). It lives inside the window rather than as a window of its own: a translucent window
// is black on a desktop without a compositor, and the short messages could not show above it.
// The backdrop takes every click, Tab stays inside the panel, the window's shortcuts ask
// `isOpenIn` before acting, and the window's "dialogOpen" property says whether one is open. A
// click on the backdrop, or Esc, closes the dialog when it is dismissible.
//
// The backdrop is painted from a dimmed picture of the window taken as the dialog opens, so that
// opening it, and every change in its panel, does not paint the whole page beneath again. The
// page shows its own changes once the dialog closes: what opens a dialog changes the page first.
// A change of language or of the window's size goes back to dimming the live page. A dialog
// opening as another closes, before the window paints again, keeps the picture of the first.
class BackdropDialog : public QDialog {
    Q_OBJECT

public:
    // How long a dialog stays once what it showed is done: a frame.
    static constexpr int closeDelayMs = 16;

    BackdropDialog(QWidget* window, QSize panelSize, bool dismissible = true);

    bool isDismissible() const { return _dismissible; }
    QWidget* panel() const { return _panel; }
    // Gives the panel another size, kept in the middle.
    void setPanelSize(QSize size);
    // Where the subclass puts its contents.
    QVBoxLayout* content() const { return _content; }
    // Opens without blocking: the result arrives through `finished`.
    void present();

    // Whether a dialog is open over `window`, so that its shortcuts hold still.
    static bool isOpenIn(const QWidget* window);

    void setVisible(bool visible) override;
    // Whether the backdrop is painted from the picture taken as the dialog opened.
    bool paintsPicture() const { return !_picture.isNull(); }

protected:
    // Accepts a frame from now unless the dialog has closed meanwhile. What ended the dialog
    // changed the page beneath, behind the backdrop's picture, in this turn of the loop; closing
    // after the loop has waited paints the page then, rather than in one piece with that work.
    void acceptAfterAFrame();

    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _cover();
    void _announce();
    void _takePicture();
    QRect _coveredArea() const;
    void _centrePanel();
    void _dropPicture(bool toNext);

    QWidget* _panel;
    QVBoxLayout* _content;
    bool _dismissible;
    // The window beneath, dimmed, in the pixels of its back buffer; none when the dialog is closed
    // or dims the live page.
    QImage _picture;
    Lifetime _lifetime;
};
