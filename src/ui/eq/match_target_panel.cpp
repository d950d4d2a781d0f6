/*
 * Fits the EQ bands of the selected output to a target, using that output's measurements, and
 * keeps the result as a proposal until it is applied or cancelled. start() takes the selected
 * channel, seeds the range and the band count, shows the panel and runs the first fit. After that,
 * every option widget calls _fit(), which hands the settings to TargetMatch::propose and has
 * EqMeasurements draw or hide the result. Listeners on the measurements, the crossovers and the
 * equalizer call _follow(), which either refits or closes the panel. A set _channel means the
 * panel is open; _close() clears it, hides the panel and emits closed().
 */
#include "ui/eq/match_target_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "core/measurements/eq_measurements.h"
#include "core/models/cross_over.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "widgets/click_button.h"

namespace {

// Returns a copy of the active mode's crossover for the channel; .at throws if the channel is out
// of range.
CrossOverModel crossOverOf(int channel) {
    return DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(channel));
}

// Passed to TargetMatch as the test for which bands the fit may use.
bool offered(int band) {
    return Equalizer::isEnabled(band);
}

// The channel's limit of active bands, passed on to TargetMatch.
int limitOf(int channel) {
    return DataCenter::eqValidNumbers.at(static_cast<std::size_t>(channel));
}

// Two decimals, so 1.234 reads "1.23".
QString decibels(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

MatchTargetPanel::MatchTargetPanel(EqMeasurements& measurements, EditHistory& history,
                                   QWidget* parent)
    : QWidget(parent),
      _measurements(measurements),
      _history(history),
      _targetText(new QLabel(this)),
      _followCrossOvers(new QCheckBox(this)),
      _fromLabel(new QLabel(this)),
      _from(new QSpinBox(this)),
      _toLabel(new QLabel(this)),
      _to(new QSpinBox(this)),
      _boostLabel(new QLabel(this)),
      _boost(new QDoubleSpinBox(this)),
      _cutsOnly(new QCheckBox(this)),
      _bandsLabel(new QLabel(this)),
      _bands(new QSpinBox(this)),
      _figures(new QLabel(this)),
      _cancel(new ClickButton({}, this)),
      _apply(new ClickButton({}, this)) {
    setObjectName(QStringLiteral("matchTargetPanel"));
    for (auto* box : {_from, _to}) {
        box->setRange(Equalizer::minFrequency, Equalizer::maxFrequency);
        box->setSuffix(QStringLiteral(" Hz"));
    }
    _boost->setRange(0, Equalizer::maxGain);
    _boost->setDecimals(1);
    _boost->setSingleStep(0.5);
    _boost->setSuffix(QStringLiteral(" dB"));
    // The default largest boost is 6 dB, inside the 0..maxGain range set just above.
    _boost->setValue(6);
    _bands->setRange(1, bandCount);
    // With keyboard tracking off, valueChanged fires only when an edit is committed, so typing
    // "120" runs one fit instead of three.
    for (auto* box : std::initializer_list<QAbstractSpinBox*>{_from, _to, _boost, _bands}) {
        box->setKeyboardTracking(false);
        box->setFixedWidth(96);
    }
    _figures->setObjectName(QStringLiteral("matchFigures"));
    _cancel->setAction([this] { cancel(); });
    _apply->setAction([this] { apply(); });

    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    options->addWidget(_targetText);
    options->addWidget(_followCrossOvers);
    options->addStretch(1);
    for (auto [label, box] : std::initializer_list<std::pair<QLabel*, QWidget*>>{
             {_fromLabel, _from}, {_toLabel, _to}, {_boostLabel, _boost}, {_bandsLabel, _bands}}) {
        options->addWidget(label);
        options->addWidget(box);
        options->addSpacing(6);
    }
    options->addWidget(_cutsOnly);
    auto* results = new QHBoxLayout;
    results->addWidget(_figures, 1);
    results->addWidget(_cancel);
    results->addWidget(_apply);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(options);
    layout->addLayout(results);

    // Every option change refits; _fit() itself does nothing while the panel is closed.
    connect(_from, &QSpinBox::valueChanged, this, [this] { _fit(); });
    connect(_to, &QSpinBox::valueChanged, this, [this] { _fit(); });
    connect(_boost, &QDoubleSpinBox::valueChanged, this, [this] { _fit(); });
    connect(_bands, &QSpinBox::valueChanged, this, [this] { _fit(); });
    connect(_cutsOnly, &QCheckBox::toggled, this, [this] { _fit(); });
    connect(_followCrossOvers, &QCheckBox::toggled, this, [this] { _fit(); });
    // The subscriptions are kept in _listeners; each one calls _follow(), which decides whether to
    // close the panel or refit.
    _listeners.push_back(_measurements.listen([this] { _follow(); }));
    _listeners.push_back(CrossOver::instance().listen([this] { _follow(); }));
    _listeners.push_back(Equalizer::instance().listen([this] { _follow(); }));
    _retranslate();
    // The panel starts hidden, and only start() shows it.
    hide();
}

// Dereferences _channel, so it may only be called while the panel is open.
std::vector<TargetMatch::Position> MatchTargetPanel::_positions() const {
    return _measurements.positions(*_channel);
}

void MatchTargetPanel::start() {
    const int channel = DataCenter::selectedChannel;
    // Without a measurement for the channel, the panel neither opens nor changes.
    if (!_measurements.has(channel)) {
        return;
    }
    _channel = channel;
    // No explicit bounds are passed. A range of 45.3..18000.7 becomes 46..18000 Hz: the start
    // rounds up and the end rounds down, so both stay inside the range.
    const auto range =
        TargetMatch::range(_positions(), crossOverOf(channel), std::nullopt, std::nullopt);
    // Blocking these signals stops the seeding from triggering three extra fits; the one _fit() at
    // the end uses all the seeded values.
    const QSignalBlocker fromBlocker(_from);
    const QSignalBlocker toBlocker(_to);
    const QSignalBlocker bandsBlocker(_bands);
    if (range) {
        _from->setValue(static_cast<int>(std::ceil(range->first)));
        _to->setValue(static_cast<int>(std::floor(range->second)));
    }
    // The maximum is at least 1 even when no band is usable, and the default is to use every
    // usable band.
    _bands->setMaximum(std::max(1, TargetMatch::usableBands(offered, limitOf(channel))));
    _bands->setValue(_bands->maximum());
    _showTarget();
    show();
    _fit();
}

void MatchTargetPanel::_fit() {
    if (!_channel) {
        return;
    }
    const int channel = *_channel;
    TargetMatch::Settings settings;
    // The target is built from the measurements' level and file and from the follow-crossovers
    // option.
    settings.target = {_measurements.targetLevel(), _measurements.targetFile(),
                       _followCrossOvers->isChecked()};
    settings.from = _from->value();
    settings.to = _to->value();
    settings.maxBoost = _boost->value();
    settings.cutsOnly = _cutsOnly->isChecked();
    settings.bands = _bands->value();
    const OutputSettings now{
        DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(channel)),
        crossOverOf(channel)};
    std::string error;
    // The wait cursor is shown only while propose runs and is restored right after.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // When no proposal comes back, error holds the reason, which _showFigures shows.
    _proposal = TargetMatch::propose(_positions(), now, offered, limitOf(channel), settings, error);
    QGuiApplication::restoreOverrideCursor();
    _error = error;
    // Records what this fit was made from, so _follow() can tell a real change from a notification
    // that changed nothing.
    _fittedMeasurement = _measurements.measuredRevision(channel);
    _fittedCrossOver = now.crossOver;
    _fittedTarget = {_measurements.targetLevel(), _measurements.targetPath()};
    // Apply is available only when there is a proposal to apply.
    _apply->setEnabled(_proposal.has_value());
    _showFigures();
    if (_proposal) {
        _measurements.showProposal(channel, _proposal->bands);
    } else {
        _measurements.hideProposal();
    }
}

void MatchTargetPanel::_showFigures() {
    // Without a proposal the figures line shows the error left by the last fit.
    if (!_proposal) {
        _figures->setText(tr("No fit: %1").arg(QString::fromStdString(_error)));
        return;
    }
    const auto& fit = _proposal->fit;
    _figures->setText(tr("Error before %1 dB, after %2 dB; %3 bands; largest boost %4 dB")
                          .arg(decibels(fit.errorBefore), decibels(fit.errorAfter))
                          .arg(fit.bands.size())
                          .arg(decibels(fit.largestBoost)));
}

// Another output, or its measurement gone, ends the proposal; a new measurement, another way it
// was taken, other crossovers or another target call for a new fit.
void MatchTargetPanel::_follow() {
    if (!_channel) {
        return;
    }
    // Selecting another output, or losing this output's measurement, closes the panel and drops
    // the proposal.
    if (DataCenter::selectedChannel != *_channel || !_measurements.has(*_channel)) {
        cancel();
        return;
    }
    const std::pair target{_measurements.targetLevel(), _measurements.targetPath()};
    // A new measurement revision, a different crossover or a different target level or path
    // refits. The target text is refreshed first, because the target may be the part that changed.
    if (_measurements.measuredRevision(*_channel) != _fittedMeasurement ||
        crossOverOf(*_channel) != _fittedCrossOver || target != _fittedTarget) {
        _showTarget();
        _fit();
    }
}

void MatchTargetPanel::apply() {
    if (!_channel || !_proposal) {
        return;
    }
    // The bands, channel list and name are copied before _close(), because _close() resets
    // _proposal and _channel.
    const auto bands = _proposal->bands;
    const auto channels = Equalizer::channels();
    const auto name = QString::fromStdString(Device::instance().outputName(*_channel));
    _close();
    // The lambda captures by value, and it applies the same bands to every channel that
    // Equalizer::channels() returned.
    _history.record(tr("automatic EQ on %1").arg(name), [channels, bands] {
        for (const int channel : channels) {
            Equalizer::setChannel(channel, bands);
        }
    });
}

void MatchTargetPanel::cancel() {
    _close();
}

void MatchTargetPanel::_close() {
    // A second close does nothing, so closed() is emitted once for each opening.
    if (!_channel) {
        return;
    }
    _channel.reset();
    _proposal.reset();
    hide();
    // Removes the dashed proposal from the curve, for both apply and cancel.
    _measurements.hideProposal();
    emit closed();
}

void MatchTargetPanel::_showTarget() {
    const auto level = QString::number(_measurements.targetLevel(), 'f', 1);
    const auto& path = _measurements.targetPath();
    // An empty path means a flat target. Otherwise only the file name is shown, so
    // "/a/b/curve.txt" reads "curve.txt".
    _targetText->setText(path.empty()
                             ? tr("Target: flat at %1 dB").arg(level)
                             : tr("Target: %1, raised by %2 dB")
                                   .arg(QFileInfo(QString::fromStdString(path)).fileName(), level));
}

void MatchTargetPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void MatchTargetPanel::_retranslate() {
    _followCrossOvers->setText(tr("Follow the crossovers outside the passband"));
    _followCrossOvers->setToolTip(
        tr("Below the high-pass and above the low-pass the target falls with the crossovers"));
    _fromLabel->setText(tr("From"));
    _toLabel->setText(tr("To"));
    _from->setToolTip(
        tr("The fit's range: by default between the crossover points, within the "
           "measurement"));
    // The To box uses the same tooltip as the From box.
    _to->setToolTip(_from->toolTip());
    _boostLabel->setText(tr("Largest boost"));
    _boost->setToolTip(tr("The most the bands together may raise any frequency"));
    _cutsOnly->setText(tr("Cuts only"));
    _bandsLabel->setText(tr("Bands"));
    _bands->setToolTip(
        tr("The most bands the fit may use: by default every band the processor "
           "offers on this output, within its limit of active bands"));
    _cancel->setText(tr("Cancel"));
    _apply->setText(tr("Apply"));
    _apply->setToolTip(tr("Puts the proposed bands on the output as one step of the history"));
    // The target text and the figures depend on the open state, so they are refreshed only while a
    // channel is being fitted.
    if (_channel) {
        _showTarget();
        _showFigures();
    }
}
