#pragma once

#include <functional>

#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;

// A question with "Cancel" and "OK" at the right. The question is asked again on every change of
// language, so it stays in the language shown.
class ConfirmDialog : public BackdropDialog {
    Q_OBJECT

public:
    ConfirmDialog(QWidget* window, std::function<QString()> question);

    ClickButton* okButton() const { return _ok; }
    ClickButton* cancelButton() const { return _cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    std::function<QString()> _questionText;
    QLabel* _question;
    ClickButton* _cancel;
    ClickButton* _ok;
};
