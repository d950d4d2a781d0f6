/*
 * Builds a confirmation panel: the question, then Cancel and OK pushed to the right by a stretch,
 * with Cancel rejecting and OK accepting. All three texts are set only in _retranslate, which runs
 * once here and again on every language change.
 */
#include "ui/reset_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/click_button.h"

ResetDialog::ResetDialog(QWidget* window)
    : BackdropDialog(window, QSize(300, 100)),
      _question(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _ok(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("resetDialog"));
    // With auto-default off, neither button takes the dialog's default role when it gets focus.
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

void ResetDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void ResetDialog::_retranslate() {
    _question->setText(tr("Restore to factory configuration?"));
    _cancel->setText(tr("Cancel"));
    _ok->setText(tr("OK"));
}
