#include "ui/eq/curve_overlay_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/response/eq_curve_overlays.h"
#include "core/store/data_center.h"
#include "ui/eq/equalizer_overlay_painter.h"
#include "widgets/check_button.h"
#include "widgets/dark_style.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

// A box in the output's colour, as its curve is drawn: empty, or filled and ticked when the curve
// is drawn. The menu shows the icon's "on" state for a checked entry.
QIcon swatchOf(int channel) {
    const auto colour = EqualizerOverlayPainter::colourOf(channel);
    const QRectF box(2.5, 2.5, 11, 11);
    QIcon icon;
    for (const auto state : {QIcon::Off, QIcon::On}) {
        QPixmap swatch(16, 16);
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(state == QIcon::On ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(box, 2, 2);
        if (state == QIcon::On) {
            painter.setPen(QPen(DarkStyle::colour(DarkStyle::Colour::page), 2, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({{5, 8}, {7.2, 10.5}, {11, 5.5}}));
        }
        painter.end();
        icon.addPixmap(swatch, QIcon::Normal, state);
    }
    return icon;
}

}  // namespace

CurveOverlayBar::CurveOverlayBar(EqCurveOverlays& overlays, QWidget* parent)
    : QWidget(parent),
      _overlays(overlays),
      _partner(new CheckButton({}, this)),
      _outputs(new CheckButton({}, this)),
      _menu(new QMenu(this)),
      _sum(new CheckButton({}, this)),
      _phase(new CheckButton({}, this)) {
    setObjectName(QStringLiteral("overlayBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    for (auto* button : {_partner, _outputs, _sum, _phase}) {
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    _partner->setChangeAction([this](bool on) { _overlays.setPartnerShown(on); });
    _sum->setChangeAction([this](bool on) { _overlays.setSumShown(on); });
    _phase->setChangeAction([this](bool on) { _overlays.setPhaseShown(on); });
    _buildMenu();
    _retranslate();
    _update();
    _listeners.push_back(_overlays.listen([this] { _update(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([this] { _updateMenu(); }));
    _listeners.push_back(Equalizer::instance().listen([this] { _updateMenu(); }));
}

void CurveOverlayBar::_buildMenu() {
    _menu->setToolTipsVisible(true);
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* action = _menu->addAction(swatchOf(channel), nameOf(channel));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, channel](bool on) { _overlays.setOutputShown(channel, on); });
        _actions[static_cast<std::size_t>(channel)] = action;
    }
    _outputs->setMenu(_menu);
    _updateMenu();
}

void CurveOverlayBar::_update() {
    _partner->setChecked(_overlays.partnerShown());
    _sum->setChecked(_overlays.sumShown());
    _phase->setChecked(_overlays.phaseShown());
    bool any = false;
    for (int channel = 0; channel < outputCount; ++channel) {
        const bool shown = _overlays.outputShown(channel);
        _actions[static_cast<std::size_t>(channel)]->setChecked(shown);
        any |= shown;
    }
    _outputs->setChecked(any);
}

void CurveOverlayBar::_updateMenu() {
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* action = _actions[static_cast<std::size_t>(channel)];
        action->setText(nameOf(channel));
        action->setEnabled(channel != DataCenter::selectedChannel);
        action->setToolTip(
            tr("Draws the curve of %1 behind the selected output's").arg(nameOf(channel)));
    }
}

void CurveOverlayBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void CurveOverlayBar::_retranslate() {
    _partner->setText(tr("Partner"));
    _outputs->setText(tr("Outputs"));
    _sum->setText(tr("Pair sum"));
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
    _updateMenu();
}
