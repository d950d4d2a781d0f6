#include "widgets/confirm_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/click_button.h"

ConfirmDialog::ConfirmDialog(QWidget* window, std::function<QString()> question)
    : BackdropDialog(window, QSize(300, 100)),
      _questionText(std::move(question)),
      _question(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _ok(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("confirmDialog"));
    _cancel->setAutoDefault(false);
    _ok->setAutoDefault(false);
    _cancel->setAction([this] { reject(); });
    _ok->setAction([this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_ok);
    content()->addWidget(_question);
    content()->addLayout(buttons);
    _retranslate();
}

void ConfirmDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void ConfirmDialog::_retranslate() {
    _question->setText(_questionText());
    _cancel->setText(tr("Cancel"));
    _ok->setText(tr("OK"));
}
