/*
 * Offers one button per mode slot, in a grid of two rows. Pressing a button stores its slot index
 * in `_chosen` and accepts the dialog, so a caller reads `chosenSlot()` once it is accepted. If
 * the dialog closes any other way, the slot stays -1. `_retranslate` sets the texts at
 * construction and again on each language change.
 */
#include "ui/dialogs/select_mode_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/click_button.h"

SelectModeDialog::SelectModeDialog(QWidget* window)
    : BackdropDialog(window, QSize(420, 180)), _title(new QLabel(panel())) {
    setObjectName(QStringLiteral("selectModeDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    auto* grid = new QGridLayout;
    for (int slot = 0; slot < modeCount; ++slot) {
        auto* button = new ClickButton({}, panel());
        // The slot is captured by value, so each button reports its own index. `_chosen` is set
        // before `accept()` so it is already in place when the accepted signal goes out.
        button->setAction([this, slot] {
            _chosen = slot;
            accept();
        });
        _buttons[static_cast<std::size_t>(slot)] = button;
        // Modes 1, 3, 5 above, 2, 4, 6 below.
        grid->addWidget(button, slot % 2, slot / 2);
    }
    content()->addWidget(_title);
    content()->addLayout(grid);
    _retranslate();
}

void SelectModeDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void SelectModeDialog::_retranslate() {
    _title->setText(tr("Select mode"));
    for (int slot = 0; slot < modeCount; ++slot) {
        // Slots are shown from 1, so slot 0 reads "Mode 1".
        _buttons[static_cast<std::size_t>(slot)]->setText(tr("Mode %1").arg(slot + 1));
    }
}
