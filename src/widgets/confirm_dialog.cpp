#include "widgets/confirm_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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
    _cancel->setAutoDefault(false);
    _ok->setAutoDefault(false);
    _cancel->setAction([this] { reject(); });
    _ok->setAction([this] { accept(); });
    _buttons->setContentsMargins(0, 0, 0, 0);
    _buttons->setSpacing(8);
    _buttons->addStretch(1);
    _buttons->addWidget(_cancel);
    _buttons->addWidget(_ok);
    _question->setWordWrap(true);
    _note->setObjectName(QStringLiteral("dialogNote"));
    _note->setWordWrap(true);
    _note->setVisible(static_cast<bool>(_noteText));
    content()->addWidget(_question);
    content()->addWidget(_note);
    content()->addLayout(_buttons);
    _retranslate();
}

void ConfirmDialog::setOkText(std::function<QString()> text) {
    _okText = std::move(text);
    _retranslate();
}

ClickButton* ConfirmDialog::addOther(std::function<QString()> text) {
    _otherText = std::move(text);
    _other = new ClickButton({}, panel());
    _other->setAutoDefault(false);
    _other->setAction([this] { done(other); });
    _buttons->insertWidget(0, _other);
    _retranslate();
    return _other;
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
        _note->setText(_noteText());
    }
    _cancel->setText(tr("Cancel"));
    _ok->setText(_okText ? _okText() : tr("OK"));
    if (_other != nullptr) {
        _other->setText(_otherText());
    }
}
