#pragma once

#include <QDialog>

class QVBoxLayout;

// A modal dialog drawn as a panel of fixed size in the middle of a dimmed backdrop that covers
// the main window. A click on the backdrop closes the dialog when it is dismissible.
class BackdropDialog : public QDialog {
    Q_OBJECT

public:
    BackdropDialog(QWidget* window, QSize panelSize, bool dismissible = true);

    bool isDismissible() const { return _dismissible; }
    QWidget* panel() const { return _panel; }
    // Where the subclass puts its contents.
    QVBoxLayout* content() const { return _content; }
    // Opens without blocking: the result arrives through `finished`.
    void present();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _cover();

    QWidget* _panel;
    QVBoxLayout* _content;
    bool _dismissible;
};
