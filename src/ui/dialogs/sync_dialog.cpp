/*
 * Presents the choice between settings edited offline and those a connected processor sent, and
 * hands each answer to `OfflineSync`. Cancel and "use the processor's" call it and close the
 * dialog. Send calls `sendMine` and, when that yields an import, opens an `ImportDialog` that
 * shows its progress. A subscription to `OfflineSync` rejects the dialog once the question is no
 * longer being asked. The list of differences is rebuilt along with the other texts in
 * `_retranslate`.
 */
#include "ui/dialogs/sync_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/models/offline_sync.h"
#include "core/models/preset_import.h"
#include "ui/common/difference_text.h"
#include "ui/dialogs/import_dialog.h"
#include "widgets/click_button.h"
#include "widgets/toast_overlay.h"

namespace {

constexpr int panelWidth = 640;

}  // namespace

SyncDialog::SyncDialog(QWidget* window)
    : BackdropDialog(window, QSize(panelWidth, 0), false),
      _title(new QLabel(panel())),
      _question(new QLabel(panel())),
      _differences(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _useProcessors(new ClickButton({}, panel())),
      _send(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("syncDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _question->setWordWrap(true);
    _differences->setObjectName(QStringLiteral("syncDifferences"));
    _differences->setWordWrap(true);
    _differences->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _differences->setTextFormat(Qt::PlainText);
    for (auto* button : {_cancel, _useProcessors, _send}) {
        // No button becomes the default, so pressing Enter alone does not choose an answer.
        button->setAutoDefault(false);
    }
    _cancel->setAction([this] {
        OfflineSync::cancel();
        reject();
    });
    _useProcessors->setAction([this] {
        OfflineSync::useProcessors();
        accept();
    });
    _send->setAction([this] { _sendMine(); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addWidget(_cancel);
    buttons->addStretch(1);
    buttons->addWidget(_useProcessors);
    buttons->addWidget(_send);
    content()->addWidget(_title);
    content()->addWidget(_question);
    content()->addWidget(_differences, 1);
    content()->addLayout(buttons);
    // All texts, the differences included, must be in place before the height is measured from the
    // content below.
    _retranslate();
    // As tall as the differences need: one line for each mode that differs, at most a dozen.
    panel()->setFixedHeight(content()->totalHeightForWidth(panelWidth));
    // Subscribed last, once every widget exists, because `_onSync` may reject the dialog; `_sync`
    // holds the subscription.
    _sync = OfflineSync::instance().listen([this] { _onSync(); });
}

void SyncDialog::_sendMine() {
    auto import = OfflineSync::sendMine();
    // The dialog is accepted before the progress dialog opens. A null import still closes it, with
    // nothing more shown.
    accept();
    if (!import) {
        return;
    }
    // Closing the progress early would leave the processor holding part of the settings.
    auto* dialog = new ImportDialog(parentWidget(), std::move(import), false);
    // The progress dialog is parented to this dialog's parent, not to this dialog, and deletes
    // itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only a dropped link cuts it short; the next connection asks again.
    connect(dialog, &ImportDialog::cut, dialog, [](int slices) {
        // `slices` counts those sent before the cut and `sliceCount` is the total; for example, 3
        // with a `sliceCount` of 8 reads "slice 3 of 8".
        ToastOverlay::show(tr("Sending stopped after slice %1 of %2: the processor holds part "
                              "of your settings. Connect again to send them.")
                               .arg(slices)
                               .arg(PresetImport::sliceCount));
    });
    dialog->present();
}

// The link dropped before an answer: the offline settings are back, nothing is left to choose.
void SyncDialog::_onSync() {
    // `isVisible` skips a dialog that a button has already closed, since the listener stays
    // subscribed after `accept` or `reject`.
    if (!OfflineSync::instance().asking() && isVisible()) {
        reject();
    }
}

void SyncDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void SyncDialog::_retranslate() {
    _title->setText(tr("This processor holds other settings"));
    _question->setText(
        tr("You changed settings without a processor. Which settings should the processor "
           "and the application keep?"));
    const auto& difference = OfflineSync::instance().difference();
    // With no difference known the list is empty; otherwise each difference line is joined by a
    // newline and shown as plain text.
    _differences->setText(difference ? DifferenceText::lines(*difference).join(u'\n') : QString());
    _cancel->setText(tr("Cancel"));
    _useProcessors->setText(tr("Use the processor's settings"));
    _send->setText(tr("Send my settings to the processor"));
}
