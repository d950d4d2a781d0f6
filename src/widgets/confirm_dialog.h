#pragma once

#include <functional>

#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;

// A question, with a note below it when there is something to warn of, and "Cancel" and "OK" at
// the right. The texts are asked for again on every change of language, so they stay in the
// language shown.
class ConfirmDialog : public BackdropDialog {
    Q_OBJECT

public:
    ConfirmDialog(QWidget* window, std::function<QString()> question,
                  std::function<QString()> note = {});

    ClickButton* okButton() const { return _ok; }
    ClickButton* cancelButton() const { return _cancel; }
    QLabel* note() const { return _note; }
    // What "OK" says instead, asked for again on every change of language.
    void setOkText(std::function<QString()> text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    std::function<QString()> _questionText;
    std::function<QString()> _noteText;
    std::function<QString()> _okText;
    QLabel* _question;
    QLabel* _note;
    ClickButton* _cancel;
    ClickButton* _ok;
};
