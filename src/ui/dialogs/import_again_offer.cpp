/*
 * Offers to import a preset again after its import stopped part-way. If `DataCenter` is
 * initialised, the confirm dialog opens at once. Otherwise a toast shows the message and the offer
 * waits in `_pending` until a device notification finds `DataCenter` initialised. Accepting the
 * dialog calls `_importAgain` with the preset's path.
 */
#include "ui/dialogs/import_again_offer.h"

#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "core/models/device.h"
#include "core/models/preset_import.h"
#include "core/store/data_center.h"
#include "widgets/confirm_dialog.h"
#include "widgets/toast_overlay.h"

ImportAgainOffer::ImportAgainOffer(QWidget* owner, ImportAgain importAgain)
    : QObject(owner), _owner(owner), _importAgain(std::move(importAgain)) {
    _device = Device::instance().listenExceptProgress([this] { _onDevice(); });
}

QString ImportAgainOffer::message(int slices) {
    return tr("The import stopped after slice %1 of %2: the processor holds part of the preset. "
              "Import it again.")
        .arg(slices)
        .arg(PresetImport::sliceCount);
}

void ImportAgainOffer::offer(const QString& path, int slices) {
    const Pending pending{path, slices};
    if (DataCenter::initialized) {
        // A dialog shown now makes any older pending offer void.
        _pending.reset();
        _present(pending);
        return;
    }
    ToastOverlay::show(message(slices));
    // Only the latest offer is kept; a new one replaces an earlier pending one.
    _pending = pending;
}

// The device notifies while its initialisation dialog is still open; the offer follows once that
// has closed.
void ImportAgainOffer::_onDevice() {
    if (!_pending || !DataCenter::initialized) {
        return;
    }
    // `_pending` is cleared before presenting, so later notifications do not open the same offer
    // twice.
    const auto pending = *std::exchange(_pending, std::nullopt);
    // The zero-delay timer moves the dialog to a later turn of the event loop, after the
    // notification has been handled.
    QTimer::singleShot(0, this, [this, pending] { _present(pending); });
}

void ImportAgainOffer::_present(const Pending& pending) {
    const auto file = QFileInfo(pending.path).fileName();
    auto* dialog = new ConfirmDialog(
        _owner->window(), [slices = pending.slices] { return message(slices); },
        [file] { return tr("Preset: %1").arg(file); });
    dialog->setObjectName(QStringLiteral("importAgainDialog"));
    dialog->setOkText([] { return tr("Import again"); });
    // The dialog deletes itself when closed, so nothing here keeps a pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With `this` as the context, the callback is not called once the offer object is gone.
    connect(dialog, &QDialog::accepted, this, [this, path = pending.path] { _importAgain(path); });
    dialog->present();
}
