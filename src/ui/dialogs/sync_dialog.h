#pragma once

#include "core/base/subscription.h"
#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;

// Asks, once a processor's settings have arrived, whether the settings changed without it or the
// processor's own are to stay, with what differs between them. "Send my settings to the
// processor" starts their import and shows its progress; "Use the processor's settings" keeps
// what it sent; "Cancel" closes the link and puts the offline settings back. The dialog closes by
// itself when the link drops first. Only a button answers it.
class SyncDialog : public BackdropDialog {
    Q_OBJECT

public:
    explicit SyncDialog(QWidget* window);

    ClickButton* sendButton() const { return _send; }
    ClickButton* useProcessorsButton() const { return _useProcessors; }
    ClickButton* cancelButton() const { return _cancel; }
    QLabel* differences() const { return _differences; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    void _sendMine();
    void _onSync();

    QLabel* _title;
    QLabel* _question;
    QLabel* _differences;
    ClickButton* _cancel;
    ClickButton* _useProcessors;
    ClickButton* _send;
    Subscription _sync;
};
