/*
 * Shows how far the processor's settings have been read, taken from `DataCenter::initProgress`.
 * The dialog is accepted when `initFinished` fires. It is rejected when a device problem arrives,
 * or when a device update finds the link down. `done` drops all three subscriptions, once.
 */
#include "ui/dialogs/init_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "widgets/toast_overlay.h"

namespace {

// The bar's resolution: a progress fraction of 0.25 shows as 250 of 1000.
constexpr int barSteps = 1000;

}  // namespace

InitDialog::InitDialog(QWidget* window, bool dismissible)
    : BackdropDialog(window, QSize(360, 120), dismissible),
      _title(new QLabel(panel())),
      _bar(new QProgressBar(panel())) {
    setObjectName(QStringLiteral("initDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _title->setText(tr("Initializing"));
    _bar->setRange(0, barSteps);
    _bar->setTextVisible(false);
    content()->addWidget(_title);
    content()->addWidget(_bar);

    // Progress is cleared before the first drawing and before any listener is attached.
    Device::clearInitProgress();
    _showProgress();
    _device = Device::instance().listen([this] { _onDevice(); });
    _finished =
        ProcessorEvents::initFinished().listen([this](const std::monostate&) { _onFinished(); });
    _problems = Device::problems().listen([this](const Device::Problem&) { reject(); });
}

void InitDialog::done(int result) {
    if (!_closed) {
        _closed = true;
        // With the listeners gone, a late problem or update cannot call `reject` on a dialog
        // already closing.
        _device.reset();
        _problems.reset();
        _finished.reset();
    }
    BackdropDialog::done(result);
}

// The settings were applied and every screen told in this turn of the loop.
void InitDialog::_onFinished() {
    acceptAfterAFrame();
}

void InitDialog::_onDevice() {
    if (!DataCenter::connected) {
        ToastOverlay::show(tr("The connection was lost while reading the processor's settings"));
        reject();
        return;
    }
    _showProgress();
}

void InitDialog::_showProgress() {
    // The cast truncates, so 0.9995 shows as 999 and the bar is full only at 1.0.
    _bar->setValue(static_cast<int>(DataCenter::initProgress * barSteps));
}

void InitDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _title->setText(tr("Initializing"));
    }
    BackdropDialog::changeEvent(event);
}
