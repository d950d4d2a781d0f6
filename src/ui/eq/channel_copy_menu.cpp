/*
 * Shows a context menu for one output that copies its settings into a `ChannelCopy` buffer, pastes
 * the buffer to outputs picked in a `PasteDialog`, or mirrors the output onto its partner. Each
 * paste and mirror runs inside `EditHistory::record`. What the targets could not take comes back
 * as a list of `Left` entries, which `_tell` turns into a single toast. The buffer is a member of
 * this object, so a copy lasts until the next one.
 */
#include "ui/eq/channel_copy_menu.h"

#include <QMenu>
#include <QStringList>
#include <QWidget>

#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "ui/common/edit_history.h"
#include "ui/eq/paste_dialog.h"
#include "widgets/toast_overlay.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

// Band numbers as the page shows them, from 1.
QString bandList(const std::vector<int>& bands) {
    QStringList numbers;
    for (const int band : bands) {
        // Band 0 shows as 1, so {0, 4} reads "1, 5".
        numbers << QString::number(band + 1);
    }
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

ChannelCopyMenu::ChannelCopyMenu(EditHistory& history, QWidget* page)
    : QObject(page), _history(history), _page(page) {}

void ChannelCopyMenu::showFor(int channel, QPoint where) {
    // A new menu is built each time and deleted on close, so its texts and enabled states follow
    // the current copy.
    auto* menu = new QMenu(_page);
    menu->setObjectName(QStringLiteral("channelCopyMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    auto* eq = menu->addAction(tr("Copy EQ and crossover"), this,
                               [this, channel] { copy(channel, false); });
    eq->setToolTip(tr("The 36 bands and both crossover filters of %1").arg(nameOf(channel)));
    auto* all = menu->addAction(tr("Copy EQ, crossover, level, delay and polarity"), this,
                                [this, channel] { copy(channel, true); });
    all->setToolTip(tr("Everything of %1 that a paste can carry").arg(nameOf(channel)));
    auto* paste = menu->addAction(tr("Paste to…"), this, [this] { choosePasteTargets(); });
    // Pasting needs something copied first.
    paste->setEnabled(hasCopy());
    paste->setToolTip(hasCopy() ? tr("Choose the outputs that take what was copied from %1")
                                      .arg(nameOf(_buffer.copiedChannel()))
                                : tr("Copy an output first"));
    auto* mirror = menu->addAction(tr("Mirror to partner"), this,
                                   [this, channel] { mirrorToPartner(channel); });
    mirror->setToolTip(tr("The EQ and crossover of %1 onto %2")
                           .arg(nameOf(channel), nameOf(Equalizer::partnerOf(channel))));
    // `popup` returns at once; the actions run later, in the context of this object.
    menu->popup(where);
}

void ChannelCopyMenu::copy(int channel, bool withLevels) {
    _buffer.copy(channel, withLevels);
    ToastOverlay::show(
        withLevels
            ? tr("Copied EQ, crossover, level, delay and polarity of %1").arg(nameOf(channel))
            : tr("Copied EQ and crossover of %1").arg(nameOf(channel)));
}

void ChannelCopyMenu::choosePasteTargets() {
    // Checked here too, since this public method can run without the menu.
    if (!hasCopy()) {
        ToastOverlay::show(tr("Copy an output first"));
        return;
    }
    // The dialog is parented to the top-level window and deletes itself once closed.
    auto* dialog = new PasteDialog(_page->window(), _buffer.copiedChannel());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { pasteTo(dialog->chosen()); });
    dialog->present();
}

void ChannelCopyMenu::pasteTo(const std::vector<int>& targets) {
    // Nothing is recorded when there is nothing to paste or nowhere to paste it.
    if (!hasCopy() || targets.empty()) {
        return;
    }
    QStringList names;
    for (const int target : targets) {
        names << nameOf(target);
    }
    std::vector<ChannelCopy::Left> left;
    // `left` is captured by reference and read straight after, so `record` has to run the edit
    // before it returns.
    _history.record(tr("paste of %1 to %2").arg(nameOf(_buffer.copiedChannel()), names.join(u',')),
                    [this, &left, &targets] { left = _buffer.pasteTo(targets); });
    _tell(left);
}

void ChannelCopyMenu::mirrorToPartner(int channel) {
    const int partner = Equalizer::partnerOf(channel);
    std::vector<ChannelCopy::Left> left;
    _history.record(tr("mirror of %1 to %2").arg(nameOf(channel), nameOf(partner)),
                    [&left, channel, partner] { left = ChannelCopy::mirror(channel, partner); });
    _tell(left);
}

void ChannelCopyMenu::_tell(const std::vector<ChannelCopy::Left>& left) {
    QStringList parts;
    for (const auto& target : left) {
        const auto name = nameOf(target.channel);
        // The singular or plural text is chosen by count, and an empty list adds nothing.
        if (target.notOffered.size() == 1) {
            parts << tr("%1: band %2 is not offered there and stays as it was")
                         .arg(name, bandList(target.notOffered));
        } else if (!target.notOffered.empty()) {
            parts << tr("%1: bands %2 are not offered there and stay as they were")
                         .arg(name, bandList(target.notOffered));
        }
        if (target.overLimit.size() == 1) {
            parts << tr("%1: band %2 is over its limit of active bands and stays off")
                         .arg(name, bandList(target.overLimit));
        } else if (!target.overLimit.empty()) {
            parts << tr("%1: bands %2 are over its limit of active bands and stay off")
                         .arg(name, bandList(target.overLimit));
        }
    }
    // No toast when every target took everything.
    if (!parts.isEmpty()) {
        ToastOverlay::show(tr("Pasted, except: %1").arg(parts.join(QStringLiteral("; "))));
    }
}
