/*
 * Draws the selected output's EQ response with everything chosen behind it, and turns pointer
 * input into dragging a band or the target line. Painting has two layers: a cached background
 * pixmap, drawn again only when its BackgroundKey changes, and the moving parts drawn on every
 * paint. The members are built in declaration order from _response: the overlays and the seat sum
 * read it, and the two drags share _layout, which paintEvent resizes before each use. Every model
 * this widget listens to only schedules a repaint, and the key decides how much of it is drawn
 * again. The mouse handlers forward to hover and the pan methods, which can also be called
 * directly.
 */
#include "ui/eq/equalizer_curve.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/listening_distances.h"
#include "core/models/phase.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "ui/eq/equalizer_curve_painter.h"

namespace {

// The layout and the drags take their own point type; this copies the x and y over.
EqCurveLayout::Point pointOf(QPointF at) {
    return {at.x(), at.y()};
}

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

EqualizerCurve::EqualizerCurve(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("equalizerCurve"));
    // Without tracking, moves with no button pressed would never reach mouseMoveEvent, and
    // hovering would show nothing.
    setMouseTracking(true);
    // paintEvent covers the whole widget with the background pixmap, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 150);
    _response.followStore();
    // Every listener only schedules a paint; what is drawn again is decided by the background key.
    const auto repaint = [this] { update(); };
    _listeners.push_back(Equalizer::instance().listen(repaint));
    _listeners.push_back(CrossOver::instance().listen(repaint));
    // The sums hear the delays, polarities, levels and distances, the names at the curves' ends
    // the names.
    _listeners.push_back(Delay::instance().listen(repaint));
    _listeners.push_back(Phase::instance().listen(repaint));
    _listeners.push_back(Volume::instance().listen(repaint));
    _listeners.push_back(_seatSum.listen(repaint));
    _listeners.push_back(ListeningDistances::instance().listen(repaint));
    _listeners.push_back(Device::instance().listenExceptProgress(repaint));
    _listeners.push_back(_overlays.listen(repaint));
    _listeners.push_back(_measurements.listen(repaint));
}

// The traces point at the overlays' own pairs rather than copying them, so they are used within
// the same paintEvent.
std::vector<EqualizerOverlayPainter::Trace> EqualizerCurve::_overlayTraces() {
    std::vector<EqualizerOverlayPainter::Trace> traces;
    for (const int channel : _overlays.channels()) {
        traces.push_back({&_overlays.response(channel).freqGainPairs(),
                          EqualizerOverlayPainter::colourOf(channel), nameOf(channel)});
    }
    return traces;
}

void EqualizerCurve::_refreshBackground(
    const std::vector<EqualizerOverlayPainter::Trace>& overlays) {
    const auto ratio = devicePixelRatioF();
    const QString phaseTitle = _layout.phaseAxis() ? tr("Phase") : QString();
    // The size is in device pixels: a 700 × 300 widget at ratio 2 keys as 1400 × 600, so moving to
    // a denser screen draws the background again.
    BackgroundKey key{(QSizeF(size()) * ratio).toSize(), ratio, phaseTitle, {}, 0, {}, {}, {}};
    // The key holds revisions, not curves, so comparing two keys is a few integers.
    for (const int channel : _overlays.channels()) {
        key.overlays.push_back(_overlays.response(channel).revision());
    }
    const int selected = DataCenter::selectedChannel;
    // Left at 0 without a measurement, and 0 is what skips drawing the measured curve below.
    if (_measurements.has(selected)) {
        key.measured = _measurements.measuredRevision(selected);
    }
    // The target's level and file enter the key only while it is shown, so hiding the target
    // changes the key.
    if (_measurements.targetShown()) {
        key.targetLevel = _measurements.targetLevel();
        key.targetPath = _measurements.targetPath();
    }
    // The legend is drawn into the background, so a change of entries, such as the analyser
    // starting, draws it again.
    key.legend = legend();
    // The null check makes the first paint draw even when the key equals the default-constructed
    // _drawn.
    if (key == _drawn && !_background.isNull()) {
        return;
    }
    // Opaque, so that putting it on the screen is a copy, not a blend.
    _background = QPixmap(key.pixels);
    // With the ratio set, the painter below works in widget coordinates and still fills every
    // device pixel.
    _background.setDevicePixelRatio(ratio);
    QPainter background(&_background);
    background.setRenderHint(QPainter::Antialiasing);
    // The window behind shows through the translucent fill.
    background.fillRect(rect(), palette().window());
    // Only the background and the scales come from this painter here; the response itself is drawn
    // in paintEvent.
    const EqualizerCurvePainter grid(_layout, _response.freqGainPairs(), _hoverBand);
    grid.paintBackground(background);
    grid.paintScales(background);
    const EqualizerOverlayPainter over(_layout);
    over.paintOverlays(background, overlays);
    // Drawn in the background because neither changes during a drag.
    if (key.measured != 0) {
        over.paintLevels(background, _measurements.measured(selected),
                         EqualizerOverlayPainter::measuredColour(), 1, false);
    }
    if (key.targetLevel) {
        over.paintLevels(background, _measurements.target(),
                         EqualizerOverlayPainter::targetColour(), 1.5, true);
    }
    over.paintLegend(background, _legendEntries());
    // Beside the plot, where no curve goes.
    if (_layout.phaseAxis()) {
        over.paintPhaseScale(background, phaseTitle);
    }
    // The key is kept only after drawing, for the next paint to compare against.
    _drawn = std::move(key);
}

// The measured curve and the target lie in the background and stand still during a drag; the
// predicted result and the difference move with the selected output's curve.
void EqualizerCurve::_paintPredicted(QPainter& painter, const EqualizerOverlayPainter& over) {
    const int selected = DataCenter::selectedChannel;
    if (!_measurements.has(selected)) {
        return;
    }
    // Predicted from the live _response, so it moves as a band is dragged.
    over.paintLevels(painter, _measurements.predicted(selected, _response),
                     EqualizerOverlayPainter::predictedColour(), 1.5, false);
    // A proposal uses the predicted colour, dashed, so the two can be told apart.
    if (const auto* proposal = _measurements.proposal(selected)) {
        over.paintLevels(painter, *proposal, EqualizerOverlayPainter::predictedColour(), 1.5, true);
    }
    if (_measurements.differenceShown()) {
        over.paintLevels(painter, _measurements.difference(selected, _response),
                         EqualizerOverlayPainter::differenceColour(), 1, false);
    }
}

// Taken by value and moved in, so a caller passing temporaries copies nothing.
void EqualizerCurve::setLive(std::vector<RealTimeAnalyser::Point> average,
                             std::vector<RealTimeAnalyser::Point> peak) {
    _liveAverage = std::move(average);
    _livePeak = std::move(peak);
    update();
}

// Levels as heard would lie far below the curve's range: the average is brought to 0 dB over
// what the output plays, as a loaded measurement is.
void EqualizerCurve::_paintLive(QPainter& painter, const EqualizerOverlayPainter& over) const {
    if (_liveAverage.empty()) {
        return;
    }
    const auto band = SeatSum::passbandOf(DataCenter::selectedChannel);
    double sum = 0;
    int count = 0;
    for (const auto& point : _liveAverage) {
        // Both ends count. For example, with points at 100 Hz and -40 dB and at 200 Hz and -44 dB
        // inside the band, the average is -42 dB, the offset both spectra are drawn with.
        if (point.frequency >= band.low && point.frequency <= band.high) {
            sum += point.level;
            ++count;
        }
    }
    // With no point inside the passband the offset is 0, and the levels are drawn as heard.
    const double offset = count > 0 ? sum / count : 0;
    over.paintSpectrum(painter, _liveAverage, offset, 2, false);
    if (!_livePeak.empty()) {
        // The peaks share the average's offset, so their height above it stays as measured.
        over.paintSpectrum(painter, _livePeak, offset, 1, true);
    }
}

// The order here is the legend's order, and both legend() and the background key are built from
// it.
std::vector<std::pair<QColor, QString>> EqualizerCurve::_legendEntries() const {
    std::vector<std::pair<QColor, QString>> entries;
    if (!_liveAverage.empty()) {
        entries.emplace_back(EqualizerOverlayPainter::analyserColour(),
                             _livePeak.empty() ? tr("Analyser") : tr("Analyser, peaks dashed"));
    }
    // Measured and Predicted always appear together, since _paintPredicted draws the prediction
    // whenever a measurement exists.
    const bool measured = _measurements.has(DataCenter::selectedChannel);
    if (measured) {
        entries.emplace_back(EqualizerOverlayPainter::measuredColour(), tr("Measured"));
        entries.emplace_back(EqualizerOverlayPainter::predictedColour(), tr("Predicted"));
    }
    if (_measurements.proposal(DataCenter::selectedChannel) != nullptr) {
        entries.emplace_back(EqualizerOverlayPainter::predictedColour(), tr("Proposed (dashed)"));
    }
    if (_measurements.targetShown()) {
        entries.emplace_back(EqualizerOverlayPainter::targetColour(), tr("Target"));
    }
    // Only with a measurement, matching _paintPredicted, which draws nothing without one.
    if (measured && _measurements.differenceShown()) {
        entries.emplace_back(EqualizerOverlayPainter::differenceColour(), tr("Predicted − target"));
    }
    if (_overlays.sumShown()) {
        entries.emplace_back(
            EqualizerOverlayPainter::sumColour(),
            _overlays.sumAtSeat() ? tr("Pair sum at the seat") : tr("Pair sum, electrical"));
    }
    if (_seatSum.shown()) {
        entries.emplace_back(
            EqualizerOverlayPainter::seatSumColour(),
            _seatSum.atSeat() ? tr("Sum at the seat") : tr("Sum, partly as the outputs leave"));
    }
    return entries;
}

QStringList EqualizerCurve::legend() const {
    QStringList texts;
    for (const auto& entry : _legendEntries()) {
        texts.push_back(entry.second);
    }
    return texts;
}

std::vector<EqualizerOverlayPainter::Trace> EqualizerCurve::_sumTraces() {
    std::vector<EqualizerOverlayPainter::Trace> sums;
    if (_overlays.sumShown()) {
        const int selected = DataCenter::selectedChannel;
        // Labelled with both outputs' names, such as "1L + 1R".
        sums.push_back({&_overlays.pairSum(), EqualizerOverlayPainter::sumColour(),
                        QStringLiteral("%1 + %2").arg(nameOf(selected),
                                                      nameOf(Equalizer::partnerOf(selected)))});
    }
    if (_seatSum.shown()) {
        // What the picked outputs are tuned for: drawn the stronger.
        sums.push_back({&_seatSum.curve(), EqualizerOverlayPainter::seatSumColour(), tr("Sum"), 2});
    }
    return sums;
}

// The other outputs' curves and the phase axis lie in the background; the phase and the sum change
// with the selected output, so they are drawn on every paint, under its curve. The names go over
// every curve, the axes and markers over everything.
void EqualizerCurve::paintEvent(QPaintEvent*) {
    // The layout is set before anything reads it, including the background key's phase title and
    // the markers' places.
    _layout.setPhaseAxis(_overlays.phaseShown());
    _layout.resize(width(), height());
    _layout.placeMarkers(DataCenter::selectedChannel);
    const auto overlays = _overlayTraces();
    // Must come before drawing the pixmap, which it may replace.
    _refreshBackground(overlays);
    QPainter painter(this);
    painter.drawPixmap(0, 0, _background);
    painter.setRenderHint(QPainter::Antialiasing);
    const EqualizerCurvePainter content(_layout, _response.freqGainPairs(), _hoverBand);
    const EqualizerOverlayPainter over(_layout);
    const auto sums = _sumTraces();
    painter.save();
    // The curves are clipped to the widget; restore lifts the clip again before the markers are
    // drawn.
    painter.setClipRect(rect());
    if (_overlays.phaseShown()) {
        over.paintPhase(painter, _response.phases());
    }
    for (const auto& sum : sums) {
        over.paintSum(painter, sum);
    }
    _paintPredicted(painter, over);
    _paintLive(painter, over);
    content.paintResponse(painter);
    over.paintNames(painter, overlays, sums);
    painter.restore();
    // Markers come last, over every curve, label and sum.
    content.paintMarkers(painter);
}

void EqualizerCurve::hover(QPointF at) {
    // A band of -1 means no marker lies under the pointer.
    const int band = _layout.bandAt(pointOf(at));
    // The target line can be taken and moved up and down.
    setCursor(band == -1 && _targetDrag.reaches(pointOf(at)) ? Qt::SizeVerCursor : Qt::ArrowCursor);
    // Repaints only when the hovered band changes, not on every move.
    if (band != _hoverBand) {
        _hoverBand = band;
        update();
    }
}

void EqualizerCurve::panDown(QPointF at) {
    // A marker wins over the target line: a band drag is tried first, and the target line only
    // when no marker was hit.
    const int band = _drag.begin(pointOf(at));
    if (band != -1) {
        emit dragStarted(band);
        return;
    }
    // The target drag may not start here; panUpdate goes by whether it became active.
    _targetDrag.begin(pointOf(at));
}

void EqualizerCurve::panUpdate(QPointF at) {
    // An active target drag takes every move until the release.
    if (_targetDrag.active()) {
        _targetDrag.move(pointOf(at));
        return;
    }
    _drag.move(pointOf(at));
}

void EqualizerCurve::panEnd() {
    // Both drags are ended whichever began; only a band drag reports its end.
    _targetDrag.end();
    const int band = _drag.end();
    if (band != -1) {
        emit dragFinished(band);
    }
}

void EqualizerCurve::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        panDown(event->position());
    }
}

void EqualizerCurve::mouseMoveEvent(QMouseEvent* event) {
    // `buttons()` gives the buttons held during the move, unlike `button()` on a press or release.
    if (event->buttons() & Qt::LeftButton) {
        panUpdate(event->position());
    } else {
        hover(event->position());
    }
}

void EqualizerCurve::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        panEnd();
    }
}

// Leaving the widget takes the hover label away, which no later move would do.
void EqualizerCurve::leaveEvent(QEvent*) {
    if (_hoverBand != -1) {
        _hoverBand = -1;
        update();
    }
}
