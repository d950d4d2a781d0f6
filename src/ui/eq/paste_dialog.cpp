/*
 * Lays out one tick box per output in a two-row grid, disables the copied output's box and ticks
 * its partner to begin with; chosen reads the ticks back once the dialog is accepted.
 */
#include "ui/eq/paste_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "widgets/click_button.h"

PasteDialog::PasteDialog(QWidget* window, int copiedChannel)
    : BackdropDialog(window, QSize(800, 190)),
      _copied(copiedChannel),
      _title(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _paste(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("pasteDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* box = new QCheckBox(panel());
        box->setEnabled(channel != copiedChannel);
        box->setChecked(channel == Equalizer::partnerOf(copiedChannel));
        _boxes.at(static_cast<std::size_t>(channel)) = box;
        // The row is channel % 2 and the column channel / 2, so channels 0 and 1 share column 0
        // with 0 above 1, then 2 and 3 share column 1, and so on.
        grid->addWidget(box, channel % 2, channel / 2);
    }
    _cancel->setAction([this] { reject(); });
    _paste->setAction([this] { accept(); });
    for (auto* button : {_cancel, _paste}) {
        // Auto-default is off, so neither button becomes the dialog's default when it takes focus.
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_paste);
    content()->addWidget(_title);
    content()->addLayout(grid);
    content()->addLayout(buttons);
    _retranslate();
}

std::vector<int> PasteDialog::chosen() const {
    std::vector<int> channels;
    for (int channel = 0; channel < outputCount; ++channel) {
        // The copied channel is left out here too, not only through its disabled box.
        if (channel != _copied && box(channel)->isChecked()) {
            channels.push_back(channel);
        }
    }
    return channels;
}

void PasteDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void PasteDialog::_retranslate() {
    const auto& device = Device::instance();
    // Output names are read from the device on each retranslation, so a language change refreshes
    // them as well.
    _title->setText(tr("Paste %1 to…").arg(QString::fromStdString(device.outputName(_copied))));
    for (int channel = 0; channel < outputCount; ++channel) {
        box(channel)->setText(QString::fromStdString(device.outputName(channel)));
    }
    _cancel->setText(tr("Cancel"));
    _paste->setText(tr("Paste"));
}
