/*
 * Builds a question dialog on a backdrop panel: a question label, a note label shown only when a
 * note text is given, and a row of buttons. Texts are kept as functions and read again in
 * _retranslate, which runs at construction, when the OK text or an answer is added, and on every
 * change of language. Further answers end the dialog with their own results, and _fitPanel widens
 * the panel to fit them, never below the size it had when first laid out.
 */
#include "widgets/confirm_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/click_button.h"

ConfirmDialog::ConfirmDialog(QWidget* window, std::function<QString()> question,
                             std::function<QString()> note)
    : BackdropDialog(window, note ? QSize(380, 150) : QSize(300, 100)),
      _questionText(std::move(question)),
      _noteText(std::move(note)),
      _buttons(new QHBoxLayout),
      _question(new QLabel(panel())),
      _note(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _ok(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("confirmDialog"));
    // Neither button becomes the default when focused, so Enter in the dialog does not press one.
    _cancel->setAutoDefault(false);
    _ok->setAutoDefault(false);
    _cancel->setAction([this] { reject(); });
    _ok->setAction([this] { accept(); });
    _buttons->setContentsMargins(0, 0, 0, 0);
    _buttons->setSpacing(8);
    // The stretch pushes "Cancel" and "OK" to the right; further answers are inserted before it,
    // at the left.
    _buttons->addStretch(1);
    _buttons->addWidget(_cancel);
    _buttons->addWidget(_ok);
    _question->setWordWrap(true);
    _note->setObjectName(QStringLiteral("dialogNote"));
    _note->setWordWrap(true);
    // Without a note function the note label stays hidden and never gets text.
    _note->setVisible(static_cast<bool>(_noteText));
    content()->addWidget(_question);
    content()->addWidget(_note);
    content()->addLayout(_buttons);
    // Taken once the layout is filled, as the floor every later _fitPanel keeps.
    _smallestPanel = panel()->size();
    _retranslate();
}

void ConfirmDialog::setOkText(std::function<QString()> text) {
    _okText = std::move(text);
    _retranslate();
}

ClickButton* ConfirmDialog::addOther(std::function<QString()> text) {
    auto* button = new ClickButton({}, panel());
    // Results count up from `other`: the first answer added ends the dialog with 2, the second
    // with 3.
    const int result = other + static_cast<int>(_others.size());
    button->setAutoDefault(false);
    button->setAction([this, result] { done(result); });
    // Inserting at the count of earlier answers puts each new one just before the stretch: the
    // first at 0, the second at 1, so they stay left in the order added.
    _buttons->insertWidget(static_cast<int>(_others.size()), button);
    _others.push_back({button, std::move(text)});
    _retranslate();
    return button;
}

ClickButton* ConfirmDialog::otherButton(int index) const {
    // An index outside the answers added gives null instead of reading past the list.
    return index >= 0 && index < static_cast<int>(_others.size())
               ? _others[static_cast<std::size_t>(index)].button
               : nullptr;
}

void ConfirmDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void ConfirmDialog::_retranslate() {
    _question->setText(_questionText());
    if (_noteText) {
        // The note label keeps its empty text when no note function was given.
        _note->setText(_noteText());
    }
    _cancel->setText(tr("Cancel"));
    // "OK" is translated here only when no other text was set.
    _ok->setText(_okText ? _okText() : tr("OK"));
    for (const auto& answer : _others) {
        answer.button->setText(answer.text());
    }
    _fitPanel();
}

// Answers in another language or a longer one may not fit the panel's usual size: it grows to
// show every button and the question's lines whole, never below that size.
void ConfirmDialog::_fitPanel() {
    // Without further answers the panel keeps the size the dialog was built with.
    if (_others.empty()) {
        return;
    }
    const auto margins = content()->contentsMargins();
    // Wide enough for the whole button row plus the content's side margins, so no answer is
    // clipped.
    const int width = std::max(_smallestPanel.width(),
                               _buttons->sizeHint().width() + margins.left() + margins.right());
    // The content's height at that width lets the wrapped question take its lines; if the layout
    // reports no height for a width (-1), the smallest height stands.
    const int height = std::max(_smallestPanel.height(), content()->heightForWidth(width));
    setPanelSize({width, height});
}
