#pragma once

#include "core/base/subscription.h"
#include "widgets/backdrop_dialog.h"

class QLabel;
class QProgressBar;

// Shows how far the processor's parameter image has come; closes itself a frame after the image
// was applied, and with a short message when the link drops first. An image that cannot be read
// closes it too; the window tells why.
class InitDialog : public BackdropDialog {
    Q_OBJECT

public:
    InitDialog(QWidget* window, bool dismissible);

    QProgressBar* progressBar() const { return _bar; }
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _onDevice();
    void _showProgress();
    void _onFinished();

    QLabel* _title;
    QProgressBar* _bar;
    Subscription _device;
    Subscription _problems;
    Subscription _finished;
    bool _closed = false;
};
