#pragma once

#include "core/subscription.h"
#include "widgets/backdrop_dialog.h"

class QLabel;
class QProgressBar;

// Shows how far the processor's parameter image has come; closes itself once all of it arrived.
class InitDialog : public BackdropDialog {
    Q_OBJECT

public:
    InitDialog(QWidget* window, bool dismissible);

    QProgressBar* progressBar() const { return _bar; }
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _update();

    QLabel* _title;
    QProgressBar* _bar;
    Subscription _device;
    bool _closed = false;
};
