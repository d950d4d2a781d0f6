#pragma once

#include <functional>

#include "widgets/backdrop_dialog.h"

class ClickButton;
class QHBoxLayout;
class QLabel;

// A question, with a note below it when there is something to warn of, and "Cancel" and "OK" at
// the right; a third answer, when given, stands at the left and ends the dialog with `other`.
// The texts are asked for again on every change of language, so they stay in the language shown.
class ConfirmDialog : public BackdropDialog {
    Q_OBJECT

public:
    // The result of the third answer.
    static constexpr int other = 2;

    ConfirmDialog(QWidget* window, std::function<QString()> question,
                  std::function<QString()> note = {});

    ClickButton* okButton() const { return _ok; }
    ClickButton* cancelButton() const { return _cancel; }
    QLabel* question() const { return _question; }
    QLabel* note() const { return _note; }
    // What "OK" says instead, asked for again on every change of language.
    void setOkText(std::function<QString()> text);
    // Adds the third answer, saying `text`.
    ClickButton* addOther(std::function<QString()> text);
    ClickButton* otherButton() const { return _other; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    std::function<QString()> _questionText;
    std::function<QString()> _noteText;
    std::function<QString()> _okText;
    std::function<QString()> _otherText;
    QHBoxLayout* _buttons;
    QLabel* _question;
    QLabel* _note;
    ClickButton* _cancel;
    ClickButton* _ok;
    ClickButton* _other = nullptr;
};
