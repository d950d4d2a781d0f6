/*
 * Counts processor acknowledgements of a preset import that arrive on the topicImport broadcast.
 * Each one advances the bar and sends an ImportMessage carrying the new count. The acknowledgement
 * that brings the count to acknowledgements accepts the dialog and refreshes the device. The
 * subscription made in the constructor is dropped in done, guarded by _closed so that it is
 * unsubscribed only once.
 */
#include "ui/import_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/broadcast_receiver.h"
#include "core/message2/import_message.h"
#include "core/message_center.h"
#include "core/models/device.h"
#include "core/topics.h"

ImportDialog::ImportDialog(QWidget* window)
    : BackdropDialog(window, QSize(360, 120)),
      _title(new QLabel(panel())),
      _bar(new QProgressBar(panel())) {
    setObjectName(QStringLiteral("importDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _title->setText(tr("Importing"));
    _bar->setRange(0, acknowledgements);
    _bar->setValue(0);
    _bar->setTextVisible(false);
    content()->addWidget(_title);
    content()->addWidget(_bar);
    BroadcastReceiver::instance().subscribe<int>(topicImport, [this](int) { _onAcknowledged(); });
}

void ImportDialog::done(int result) {
    if (!_closed) {
        _closed = true;
        BroadcastReceiver::instance().unsubscribe(topicImport);
    }
    BackdropDialog::done(result);
}

void ImportDialog::_onAcknowledged() {
    ++_slices;
    _bar->setValue(_slices);
    MessageCenter::sendMessage(ImportMessage(_slices));
    // With acknowledgements at 7, the seventh call fills the bar at 7 of 7, accepts, and only then
    // refreshes the device.
    if (_slices == acknowledgements) {
        accept();
        Device::refresh();
    }
}

void ImportDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _title->setText(tr("Importing"));
    }
    BackdropDialog::changeEvent(event);
}
