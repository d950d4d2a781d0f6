#pragma once

#include <functional>
#include <vector>

#include "widgets/backdrop_dialog.h"

class ClickButton;
class QHBoxLayout;
class QLabel;

// A question, with a note below it when there is something to warn of, and "Cancel" and "OK" at
// the right; further answers, when given, stand at the left in the order added and end the
// dialog with `other`, `other + 1`, … The panel widens to show every answer whole. The texts are
// asked for again on every change of language, so they stay in the language shown.
class ConfirmDialog : public BackdropDialog {
    Q_OBJECT

public:
    // The result of the first further answer.
    static constexpr int other = 2;

    ConfirmDialog(QWidget* window, std::function<QString()> question,
                  std::function<QString()> note = {});

    ClickButton* okButton() const { return _ok; }
    ClickButton* cancelButton() const { return _cancel; }
    QLabel* question() const { return _question; }
    QLabel* note() const { return _note; }
    // What "OK" says instead, asked for again on every change of language.
    void setOkText(std::function<QString()> text);
    // Adds a further answer, saying `text`.
    ClickButton* addOther(std::function<QString()> text);
    // The further answer that ends the dialog with `other + index`.
    ClickButton* otherButton(int index = 0) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Answer {
        ClickButton* button;
        std::function<QString()> text;
    };

    void _retranslate();
    void _fitPanel();

    std::function<QString()> _questionText;
    std::function<QString()> _noteText;
    std::function<QString()> _okText;
    QHBoxLayout* _buttons;
    QLabel* _question;
    QLabel* _note;
    ClickButton* _cancel;
    ClickButton* _ok;
    std::vector<Answer> _others;
    QSize _smallestPanel;
};
