/*
 * Draws the row of toggle buttons over the EQ curve and their two menus, sends every click on to
 * the EqCurveOverlays or SeatSum it was given, and shows their state back. The constructor places
 * the buttons at the right, gives the three plain toggles their actions and builds both menus.
 * Only then does _retranslate write the texts into the actions the builders made, and _update set
 * the check marks. After that, changes to the overlays or the sum move only check marks through
 * _update, while device and equalizer changes redo the outputs menu through _updateMenu. The
 * "Sum…" menu instead fills itself again each time it is about to open.
 */
#include "ui/eq/curve_overlay_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "core/measurements/seat_sum.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/response/eq_curve_overlays.h"
#include "core/store/data_center.h"
#include "ui/eq/equalizer_overlay_painter.h"
#include "widgets/check_button.h"
#include "widgets/dark_style.h"

namespace {

// Read from the device on each call rather than kept, so a renamed output shows at the next
// _updateMenu or seat menu opening.
QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

// A box in the output's colour, as its curve is drawn: empty, or filled and ticked when the curve
// is drawn. The menu shows the icon's "on" state for a checked entry.
QIcon swatchOf(int channel) {
    const auto colour = EqualizerOverlayPainter::colourOf(channel);
    // Centred in the 16 px pixmap: 2.5 + 11 + 2.5 = 16, and the half pixel puts the 1.5 px pen on
    // whole pixels' edges under antialiasing.
    const QRectF box(2.5, 2.5, 11, 11);
    QIcon icon;
    // One pixmap per state, so a checked action shows the filled box and an unchecked one the
    // empty box without any code to switch them.
    for (const auto state : {QIcon::Off, QIcon::On}) {
        QPixmap swatch(16, 16);
        // Transparent so only the box shows on whatever the menu is painted with.
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(state == QIcon::On ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(box, 2, 2);
        if (state == QIcon::On) {
            // The tick takes the page colour, so it reads as cut out of the filled box.
            painter.setPen(QPen(DarkStyle::colour(DarkStyle::Colour::page), 2, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            // All three points lie inside the box, which runs from 2.5 to 13.5 on both axes.
            painter.drawPolyline(QPolygonF({{5, 8}, {7.2, 10.5}, {11, 5.5}}));
        }
        // Painting is finished before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(swatch, QIcon::Normal, state);
    }
    return icon;
}

// In the order of the menu's entries.
constexpr std::array<SeatSum::Preset, 3> presets = {
    SeatSum::Preset::thisSide, SeatSum::Preset::leftAndRight, SeatSum::Preset::subwooferAndFront};

}  // namespace

// Every child is made with `this` as parent and with empty text: the texts come from _retranslate,
// so a change of language has one place to redo.
CurveOverlayBar::CurveOverlayBar(EqCurveOverlays& overlays, SeatSum& seatSum, QWidget* parent)
    : QWidget(parent),
      _overlays(overlays),
      _seatSum(seatSum),
      _partner(new CheckButton({}, this)),
      _outputs(new CheckButton({}, this)),
      _menu(new QMenu(this)),
      _sum(new CheckButton({}, this)),
      _seat(new CheckButton({}, this)),
      _seatMenu(new QMenu(this)),
      _phase(new CheckButton({}, this)) {
    setObjectName(QStringLiteral("overlayBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The stretch goes before the buttons, so they sit at the right end of the row.
    row->addStretch(1);
    for (auto* button : {_partner, _outputs, _sum, _seat, _phase}) {
        // Clicking a button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    // Only these three toggles forward their state directly; "Outputs" and "Sum…" open menus, and
    // their checked state is set by _update.
    _partner->setChangeAction([this](bool on) { _overlays.setPartnerShown(on); });
    _sum->setChangeAction([this](bool on) { _overlays.setSumShown(on); });
    _phase->setChangeAction([this](bool on) { _overlays.setPhaseShown(on); });
    // The builders must come before _retranslate and _update, which write into _seatTitle,
    // _presets, _clearSeat and the action arrays, all null until built.
    _buildMenu();
    _buildSeatMenu();
    _retranslate();
    _update();
    // The overlays and the seat sum change check marks only; device and equalizer changes can
    // change names and the selected output, which only the outputs menu shows.
    _listeners.push_back(_overlays.listen([this] { _update(); }));
    _listeners.push_back(_seatSum.listen([this] { _update(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([this] { _updateMenu(); }));
    _listeners.push_back(Equalizer::instance().listen([this] { _updateMenu(); }));
}

void CurveOverlayBar::_buildMenu() {
    _menu->setToolTipsVisible(true);
    // Each action is stored at its channel's index, which outputAction and _update rely on.
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* action = _menu->addAction(swatchOf(channel), nameOf(channel));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, channel](bool on) { _overlays.setOutputShown(channel, on); });
        _actions[static_cast<std::size_t>(channel)] = action;
    }
    _outputs->setMenu(_menu);
    // Fills the names and the enabled state before the menu is first shown.
    _updateMenu();
}

void CurveOverlayBar::_buildSeatMenu() {
    _seatMenu->setToolTipsVisible(true);
    // An empty section here; its title is written in _retranslate.
    _seatTitle = _seatMenu->addSection(QString());
    for (std::size_t i = 0; i < presets.size(); ++i) {
        _presets[i] = _seatMenu->addAction(QString());
        connect(_presets[i], &QAction::triggered, this,
                [this, preset = presets[i]] { _seatSum.pick(preset); });
    }
    _seatMenu->addSeparator();
    for (int channel = 0; channel < outputCount; ++channel) {
        // Left without text here; _updateSeatMenu writes the name and the source.
        auto* action = _seatMenu->addAction(swatchOf(channel), QString());
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, channel](bool on) { _seatSum.setPicked(channel, on); });
        _seatActions[static_cast<std::size_t>(channel)] = action;
    }
    _seatMenu->addSeparator();
    _clearSeat = _seatMenu->addAction(QString());
    connect(_clearSeat, &QAction::triggered, this, [this] { _seatSum.clear(); });
    // Refilled on every opening rather than through a subscription, so what each source would be
    // is read fresh.
    connect(_seatMenu, &QMenu::aboutToShow, this, [this] { _updateSeatMenu(); });
    _seat->setMenu(_seatMenu);
    // A first fill, so the entries have texts and tooltips before the menu ever opens.
    _updateSeatMenu();
}

// The source of each output follows its impulse and its distance, the presets the crossovers
// too: all of it is read as the menu opens. What an output is summed from shows where a menu
// shows a shortcut.
void CurveOverlayBar::_updateSeatMenu() {
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* action = _seatActions[static_cast<std::size_t>(channel)];
        QString source;
        QString tip;
        switch (_seatSum.sourceOf(channel)) {
            case SeatSum::Source::impulse:
                source = tr("impulse");
                tip = tr("Summed from the impulse loaded as its measurement");
                break;
            case SeatSum::Source::distance:
                source = tr("distance");
                tip =
                    tr("No impulse: summed from its filters, its sound travelling the distance "
                       "entered under \"Distances…\"");
                break;
            case SeatSum::Source::electrical:
                source = tr("electrical");
                tip =
                    tr("Neither an impulse nor a distance: summed from its filters as they leave "
                       "the processor");
                break;
        }
        // For example "1L", a tab, then "impulse": Qt shows the part after the tab in the column a
        // menu keeps for shortcuts.
        action->setText(nameOf(channel) + QLatin1Char('\t') + source);
        action->setToolTip(tip);
        // The check mark is set again here as well as in _update, so the menu is right as it
        // opens.
        action->setChecked(_seatSum.picked(channel));
    }
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // A preset that would pick no output, for example "Left + right" with nothing to pair, is
        // greyed out instead of picking an empty sum.
        _presets[i]->setEnabled(!_seatSum.presetChannels(presets[i]).empty());
    }
}

// Sets check marks and the enabled state of "Hide the sum" only; texts are left to _updateMenu and
// _updateSeatMenu.
void CurveOverlayBar::_update() {
    _partner->setChecked(_overlays.partnerShown());
    _sum->setChecked(_overlays.sumShown());
    _seat->setChecked(_seatSum.shown());
    // Hiding the sum is offered only while a sum is drawn.
    _clearSeat->setEnabled(_seatSum.shown());
    _phase->setChecked(_overlays.phaseShown());
    for (int channel = 0; channel < outputCount; ++channel) {
        _seatActions[static_cast<std::size_t>(channel)]->setChecked(_seatSum.picked(channel));
    }
    // "Outputs" is checked when at least one output's curve is drawn: with only 2L drawn it is
    // checked, with none it is not.
    bool any = false;
    for (int channel = 0; channel < outputCount; ++channel) {
        const bool shown = _overlays.outputShown(channel);
        _actions[static_cast<std::size_t>(channel)]->setChecked(shown);
        any |= shown;
    }
    _outputs->setChecked(any);
}

// Names, enabled state and tooltips only; the checks are _update's.
void CurveOverlayBar::_updateMenu() {
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* action = _actions[static_cast<std::size_t>(channel)];
        action->setText(nameOf(channel));
        // The selected output's entry cannot be toggled, since its curve is already the main one.
        action->setEnabled(channel != DataCenter::selectedChannel);
        action->setToolTip(
            tr("Draws the curve of %1 behind the selected output's").arg(nameOf(channel)));
    }
}

// Only a change of language redoes the texts; every event still reaches QWidget.
void CurveOverlayBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

// Every text the bar shows is set here, so the constructor and a change of language share one
// path.
void CurveOverlayBar::_retranslate() {
    _partner->setText(tr("Partner"));
    _outputs->setText(tr("Outputs"));
    _sum->setText(tr("Pair sum"));
    _seat->setText(tr("Sum…"));
    _seatTitle->setText(tr("Heard together at the seat"));
    // These indices follow the order of `presets`, which is also the order the entries were added
    // in.
    _presets[0]->setText(tr("This side's drivers"));
    _presets[1]->setText(tr("Left + right"));
    _presets[2]->setText(tr("Subwoofer + front"));
    _presets[0]->setToolTip(
        tr("The selected output and every output of its side (1L, 2L, ... or 1R, 2R, ...) with "
           "an impulse or a distance"));
    _presets[1]->setToolTip(tr("The selected output and its pair partner"));
    _presets[2]->setToolTip(
        tr("The outputs that play nothing above 250 Hz with the outputs whose passband reaches "
           "down into theirs, each with an impulse or a distance"));
    _clearSeat->setText(tr("Hide the sum"));
    _seat->setToolTip(
        tr("Draws the outputs picked heard together at the seat, as they play now: each from the "
           "impulse loaded as its measurement, with its EQ, crossovers, level, delay and polarity "
           "now in place of those it was measured with; an output without an impulse from its "
           "filters and its distance. Against the level of one output: two outputs adding in "
           "phase show about 6 dB, a wrong delay or polarity a dip"));
    _phase->setText(tr("Phase"));
    _partner->setToolTip(
        tr("Draws the curve of the pair partner (1L with 1R, 2L with 2R, ...) behind the "
           "selected output's, in its own colour"));
    _outputs->setToolTip(
        tr("Picks outputs whose curves are drawn behind the selected output's, each in its own "
           "colour with its name at the right end"));
    _sum->setToolTip(
        tr("Draws the selected output and its pair partner played together, each with its EQ, "
           "crossovers, delay and polarity: a wrong polarity or delay shows as a dip. With the "
           "distances of both entered under \"Distances…\" on the Delay/Phase page, it is the sum "
           "at the seat, each output also delayed by the way its sound travels; without them, the "
           "electrical sum"));
    _phase->setToolTip(
        tr("Draws the phase of the selected output's curve, from -180° to 180° on the "
           "right-hand axis"));
    // The outputs menu's tooltips are translated strings too; the seat menu's entries get the new
    // language at their next opening.
    _updateMenu();
}
