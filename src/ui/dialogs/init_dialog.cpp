#include "ui/dialogs/init_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/broadcast_receiver.h"
#include "core/data_center/data_center.h"
#include "core/models/device.h"
#include "core/topics.h"

namespace {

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

    Device::clearInitProgress();
    _update();
    _device = Device::instance().listen([this] { _update(); });
    BroadcastReceiver::instance().subscribe<int>(topicInitFinished, [this](int) { accept(); });
}

void InitDialog::done(int result) {
    if (!_closed) {
        _closed = true;
        _device.reset();
        BroadcastReceiver::instance().unsubscribe(topicInitFinished);
    }
    BackdropDialog::done(result);
}

void InitDialog::_update() {
    _bar->setValue(static_cast<int>(DataCenter::initProgress * barSteps));
}

void InitDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _title->setText(tr("Initializing"));
    }
    BackdropDialog::changeEvent(event);
}
