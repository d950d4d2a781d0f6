/*
 * Builds the "Filters" button and the menu it pops up, and carries out the two menu actions.
 * Import reads a file, parses it with FilterText, and places the filters onto the selected
 * channel's current bands using only enabled bands and that channel's valid numbers. The result is
 * applied at once when placement left no notes, or after the PlacementDialog is accepted. Applying
 * is one EditHistory step that sets the placed bands on every channel from Equalizer::channels().
 * Export writes the selected channel's active-mode bands, headed by a comment naming the output,
 * mode index and crossover, and reports the outcome in a toast.
 */
#include "ui/eq/filter_list_menu.h"

#include <QFileDialog>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "core/base/disk_file.h"
#include "core/measurements/filter_placement.h"
#include "core/measurements/filter_text.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/common/user_settings.h"
#include "ui/eq/placement_dialog.h"
#include "widgets/click_button.h"
#include "widgets/toast_overlay.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

FilterListMenu::FilterListMenu(EditHistory& history, QWidget* page)
    : QObject(page), _history(history), _page(page), _button(new ClickButton({}, page)) {
    _button->setObjectName(QStringLiteral("filterListButton"));
    _button->setFocusPolicy(Qt::NoFocus);
    // A new menu is built on each click, so its texts and tooltips always follow the current
    // language.
    _button->setAction([this] { _showMenu(); });
    retranslate();
}

QString FilterListMenu::formats() {
    return tr(
        "One filter a line, words in any case, spaces or tabs between them:\n"
        "Filter 1: ON PK Fc 100 Hz Gain -3.5 dB Q 2.5\n"
        "Filter: ON PK Fc 2500 Hz Gain 2 dB Q 1\n"
        "Filter 3: OFF None\n"
        "Preamp: -4 dB\n"
        "Lines starting with # or * are comments. Only peaking (PK) filters are placed.");
}

void FilterListMenu::retranslate() {
    _button->setText(tr("Filters ▾"));
    _button->setToolTip(tr("Import a filter list onto this output, or export its bands as one"));
}

void FilterListMenu::_showMenu() {
    auto* menu = new QMenu(_page);
    menu->setObjectName(QStringLiteral("filterListMenu"));
    // Each click makes a fresh menu parented to the page; deleting it on close keeps repeated
    // clicks from piling up menus.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    // Passing this as the context ties the action to this object's lifetime, so it is not run once
    // the menu object is gone.
    auto* load = menu->addAction(tr("Import filter list…"), this, [this] {
        const auto path = QFileDialog::getOpenFileName(_page->window(), tr("Import a filter list"),
                                                       UserSettings::presetFolder(),
                                                       tr("Filter lists (*.txt);;All files (*)"));
        if (!path.isEmpty()) {
            importFrom(path);
        }
    });
    load->setToolTip(formats());
    menu->addAction(tr("Export filter list…"), this, [this] {
        const auto path =
            QFileDialog::getSaveFileName(_page->window(), tr("Export the bands as a filter list"),
                                         UserSettings::presetFolder(), tr("Filter lists (*.txt)"));
        if (!path.isEmpty()) {
            exportTo(path);
        }
    });
    // Mapping (0, height) to global coordinates opens the menu just under the button's bottom-left
    // corner.
    menu->popup(_button->mapToGlobal(QPoint(0, _button->height())));
}

void FilterListMenu::importFrom(const QString& path) {
    std::string error;
    const auto bytes = DiskFile::read(path.toStdString(), error);
    if (!bytes) {
        ToastOverlay::show(tr("The file could not be read: %1").arg(QString::fromStdString(error)));
        return;
    }
    const auto list = FilterText::parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Placement is worked out before the empty-file check, but its result is only used once that
    // check has passed.
    const int channel = DataCenter::selectedChannel;
    const auto result = FilterPlacement::place(
        DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(channel)), list,
        [](int band) { return Equalizer::isEnabled(band); },
        DataCenter::eqValidNumbers.at(static_cast<std::size_t>(channel)));
    // A file counts as holding a filter if any line was left unread, so the dialog can list it, or
    // if any parsed filter is ON. A file holding only OFF filters and comments ends with the "no
    // filter" toast.
    const bool anyFilter =
        !list.unread.empty() || std::any_of(list.filters.begin(), list.filters.end(),
                                            [](const FilterText::Filter& f) { return f.on; });
    if (!anyFilter) {
        ToastOverlay::show(tr("The file holds no filter"));
        return;
    }
    // Every filter was placed as written, so there is nothing to show and the bands are applied
    // without asking.
    if (result.notes.empty()) {
        _apply(result.bands);
        return;
    }
    auto* dialog = new PlacementDialog(_page->window(), result);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The bands are copied into the lambda because result is local and the dialog outlives this
    // call; nothing is applied if the dialog is rejected.
    connect(dialog, &QDialog::accepted, this, [this, bands = result.bands] { _apply(bands); });
    dialog->present();
}

void FilterListMenu::_apply(const ChannelEqualizers& bands) {
    // The channel list is captured by value, so the recorded step sets the same channels every
    // time it runs.
    const auto channels = Equalizer::channels();
    // The step is named after the selected channel alone, even when a linked partner is set too.
    _history.record(tr("filter list on %1").arg(nameOf(DataCenter::selectedChannel)),
                    [channels, bands] {
                        for (const int channel : channels) {
                            Equalizer::setChannel(channel, bands);
                        }
                    });
}

void FilterListMenu::exportTo(const QString& path) {
    const int channel = DataCenter::selectedChannel;
    const auto at = static_cast<std::size_t>(channel);
    const auto text = FilterText::write(
        DataCenter::activeMode.equalizers.at(at),
        FilterText::comment(Device::instance().outputName(channel), DataCenter::modeIndex,
                            DataCenter::activeMode.crossOvers.at(at)));
    // The error is empty on success, which picks the toast below.
    const auto error = DiskFile::replace(
        path.toStdString(),
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    ToastOverlay::show(
        error.empty()
            ? tr("Filter list saved")
            : tr("The filter list could not be saved: %1").arg(QString::fromStdString(error)));
}
