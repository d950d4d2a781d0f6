/*
 * Builds the equalizer page from top to bottom: the channel strip, the curve, the row of
 * measurement and overlay controls, the band grid (hidden while the match-target or analyser panel
 * is open) and the crossover bar. Each edit made in a control is passed to EditHistory::record
 * with a translated description, and the recorded action changes the Equalizer, CrossOver, Volume,
 * Mute or ChannelCopy model. The widgets follow the models through the _update functions that the
 * constructor registers as listeners, not through the edit itself. The constructor's order
 * matters: the widgets that the connections and updates use must exist before those run.
 */
#include "ui/eq/equalizer_page.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/scheduler.h"
#include "core/models/channel_copy.h"
#include "core/models/cross_over.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/mute.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/common/icons.h"
#include "ui/delay/impulse_alignment_dialog.h"
#include "ui/eq/analyser_panel.h"
#include "ui/eq/channel_copy_menu.h"
#include "ui/eq/curve_overlay_bar.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/filter_list_menu.h"
#include "ui/eq/level_match_dialog.h"
#include "ui/eq/match_target_panel.h"
#include "ui/eq/measurement_bar.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/field_grid.h"
#include "widgets/filter_box.h"
#include "widgets/fitted_text.h"
#include "widgets/frequency_box.h"
#include "widgets/gain_box.h"
#include "widgets/q_value_box.h"
#include "widgets/style_property.h"
#include "widgets/volume_tuning_digit_box.h"

namespace {

// The width of each strip column's name button and volume box; the names are fitted 6 px narrower.
constexpr int columnWidth = 66;
constexpr int nameSize = 13;

// The device's name for an output, used in every edit description.
QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

// Children created in the initialiser list exist before the layout code below uses them.
EqualizerPage::EqualizerPage(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _history(history),
      _copyMenu(new ChannelCopyMenu(history, this)),
      _filterList(new FilterListMenu(history, this)),
      _linked(new CheckButton({}, this)),
      _volume(new ClickButton({}, this)),
      _reset(new ClickButton({}, this)),
      _curve(new EqualizerCurve(this)) {
    setObjectName(QStringLiteral("equalizerPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 0);
    layout->setSpacing(6);
    layout->addWidget(_channelStrip());
    layout->addWidget(_curve, 1);
    layout->addWidget(_overlayRow());
    _bandArea = _bandRows();
    layout->addWidget(_bandArea);
    _matchPanel = new MatchTargetPanel(_curve->measurements(), history, this);
    layout->addWidget(_matchPanel);
    // Both panels hide the band grid when they open, so closing either one brings it back.
    connect(_matchPanel, &MatchTargetPanel::closed, this, [this] { _bandArea->show(); });
    // The loader passed here calls _measurementBar, which _overlayRow created a few lines above.
    _analyserPanel = new AnalyserPanel(
        *_curve, [this](const QString& path) { _measurementBar->loadMeasurement(path); }, this);
    layout->addWidget(_analyserPanel);
    connect(_analyserPanel, &AnalyserPanel::closed, this, [this] { _bandArea->show(); });
    connect(_measurementBar, &MeasurementBar::analyserWanted, this, [this] { openAnalyser(); });
    connect(_measurementBar, &MeasurementBar::matchWanted, this, [this] { _openMatch(); });
    connect(_measurementBar, &MeasurementBar::levelMatchWanted, this, [this] { openLevelMatch(); });
    // The analyser's noise would play into the takes.
    connect(_measurementBar, &MeasurementBar::measuringStarts, _analyserPanel,
            &AnalyserPanel::stop);
    // The dialog deletes itself on close, and the page keeps no pointer to it.
    connect(_measurementBar, &MeasurementBar::alignWanted, this, [this] {
        auto* dialog = new ImpulseAlignmentDialog(window(), _history,
                                                  QString::fromStdString(Device::processorId()));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->present();
    });
    layout->addWidget(_bottomBar());
    // The slope boxes get their item texts here, before the first updates select an item.
    _retranslate();
    _connectCurve();
    _connectBands();
    _connectFilters();

    _updateStrip();
    _updateVolumes();
    _updateMutes();
    _updateBands();
    _updateCrossOver();
    _updateMatchTarget();
    // A change to the equalizer can change the linked state, the edited channels, the band values
    // and whether the selected channel has a measurement.
    _listeners.push_back(Equalizer::instance().listen([this] {
        _updateStrip();
        _updateBands();
        _updateMatchTarget();
    }));
    _listeners.push_back(_curve->measurements().listen([this] { _updateMatchTarget(); }));
    _listeners.push_back(CrossOver::instance().listen([this] { _updateCrossOver(); }));
    _listeners.push_back(Volume::instance().listen([this] { _updateVolumes(); }));
    _listeners.push_back(Mute::instance().listen([this] { _updateMutes(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([this] { _updateStrip(); }));
}

// Three page buttons 88 px wide, then one column per output with its name button, volume box and
// mute and solo switches.
QWidget* EqualizerPage::_channelStrip() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // Sixteen columns and the page buttons fit the narrowest window, 1280 px.
    row->setSpacing(2);
    auto* pageButtons = new QVBoxLayout;
    for (auto* button : std::initializer_list<QPushButton*>{_linked, _volume, _reset}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(88);
        pageButtons->addWidget(button);
    }
    _linked->setChangeAction([this](bool on) { _changeLinked(on); });
    _volume->setAction([] {});
    _reset->setAction([this] { _openResetDialog(); });
    row->addLayout(pageButtons);

    // A stretch before each cell shares the spare width evenly between the columns.
    for (int channel = 0; channel < outputCount; ++channel) {
        auto& column = _strip[static_cast<std::size_t>(channel)];
        column.name = new QPushButton(strip);
        column.name->setObjectName(QStringLiteral("channelButton"));
        column.name->setFixedSize(columnWidth, 28);
        column.name->setFocusPolicy(Qt::NoFocus);
        // A right click opens the copy menu at the click's screen position; a left click only
        // selects the channel and puts nothing in the history.
        column.name->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(column.name, &QWidget::customContextMenuRequested, this,
                [this, channel, button = column.name](QPoint at) {
                    _copyMenu->showFor(channel, button->mapToGlobal(at));
                });
        connect(column.name, &QPushButton::clicked, this,
                [channel] { Equalizer::selectChannel(channel); });
        column.volume = new VolumeTuningDigitBox(strip);
        column.volume->setFixedSize(columnWidth, 30);
        column.volume->setOnChanged([this, channel](double dB) {
            _history.record(tr("volume of %1").arg(nameOf(channel)),
                            [channel, dB] { Volume::setOutput(channel, dB); });
        });
        column.mute = new QToolButton(strip);
        column.solo = new QToolButton(strip);
        for (auto* button : {column.mute, column.solo}) {
            button->setIconSize(QSize(20, 20));
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
        connect(column.mute, &QToolButton::clicked, this, [this, channel] {
            _history.record(tr("mute of %1").arg(nameOf(channel)),
                            [channel] { Mute::toggle(channel); });
        });
        connect(column.solo, &QToolButton::clicked, this,
                [this, channel] { _soloClicked(channel); });
        // Only the solo buttons are filtered, so that a double click on one reaches eventFilter.
        column.solo->installEventFilter(this);
        auto* switches = new QHBoxLayout;
        switches->setSpacing(0);
        switches->addWidget(column.mute);
        switches->addWidget(column.solo);
        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(column.name, 0, Qt::AlignHCenter);
        cell->addWidget(column.volume, 0, Qt::AlignHCenter);
        cell->addLayout(switches);
        row->addStretch(1);
        row->addLayout(cell);
    }
    return strip;
}

// The toggle waits one double-click interval and runs only if no later click or double click has
// raised _soloClicks in the meantime. For example, a click sets the counter to 1 and schedules
// with 1; the double click that follows raises it to 2, so the scheduled toggle returns and only
// "all play" is recorded. The lifetime token stops the delayed call once the page is gone.
void EqualizerPage::_soloClicked(int channel) {
    const unsigned click = ++_soloClicks;
    Scheduler::after(QApplication::doubleClickInterval(),
                     [this, channel, click, alive = _lifetime.token()] {
                         if (alive.expired() || click != _soloClicks) {
                             return;
                         }
                         _history.record(tr("solo of %1").arg(nameOf(channel)),
                                         [channel] { Mute::toggleSolo(channel); });
                     });
}

// A double click on a solo button lets every channel play.
bool EqualizerPage::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the button from also handling the double click.
    if (event->type() == QEvent::MouseButtonDblClick) {
        ++_soloClicks;
        _history.record(tr("all channels playing"), [] { Mute::allPlay(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The three rows must stay in the order gainRow, frequencyRow, qRow: _updateBands indexes its
// values by row number.
QWidget* EqualizerPage::_bandRows() {
    // Thirty-six columns at 1280 px: the fields touch, so that "20000" fits.
    _bands = new FieldGrid({new GainBox, new FrequencyBox, new QValueBox}, bandCount, this);
    return _bands;
}

// Each item carries its slope as data; the texts are filled by _nameSlopes and can change with the
// language.
QComboBox* EqualizerPage::_slopeBox() {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("slopeBox"));
    box->setFocusPolicy(Qt::NoFocus);
    // The names are longer in Chinese ("24 dB/倍频程"): the box follows them when the language
    // changes instead of keeping the width of the first it showed.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto slope : CrossOver::slopes) {
        box->addItem({}, slope);
    }
    return box;
}

// A slope is a steepness, given as installers give it: "24 dB/oct", and "Off" for none.
void EqualizerPage::_nameSlopes() {
    // The data is negative for a real slope: an item holding -24 reads "24 dB/oct", and 0 reads
    // "Off".
    for (auto* box : {_highSlope, _lowSlope}) {
        for (int item = 0; item < box->count(); ++item) {
            const int slope = box->itemData(item).toInt();
            box->setItemText(item, slope == 0 ? tr("Off") : tr("%1 dB/oct").arg(-slope));
        }
    }
}

// The measurement and target on the left, what else the curve draws on the right.
QWidget* EqualizerPage::_overlayRow() {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    _measurementBar = new MeasurementBar(_curve->measurements(), holder);
    row->addWidget(_measurementBar);
    _matchTarget = new ClickButton({}, holder);
    _matchTarget->setObjectName(QStringLiteral("matchTargetButton"));
    _matchTarget->setFocusPolicy(Qt::NoFocus);
    _matchTarget->setAction([this] { _openMatch(); });
    row->addWidget(_matchTarget);
    row->addWidget(new CurveOverlayBar(_curve->overlays(), _curve->seatSum(), holder), 1);
    return holder;
}

// Does nothing unless the selected channel has a measurement; it closes the analyser first, so
// only one panel is ever open over the hidden band grid.
void EqualizerPage::_openMatch() {
    if (!_curve->measurements().has(DataCenter::selectedChannel)) {
        return;
    }
    if (_analyserPanel->isVisible()) {
        _analyserPanel->dismiss();
    }
    _bandArea->hide();
    _matchPanel->start();
}

// The analyser is stopped first. The returned dialog deletes itself on close, so a caller must not
// keep the pointer past that.
LevelMatchDialog* EqualizerPage::openLevelMatch() {
    _analyserPanel->stop();
    auto* dialog = new LevelMatchDialog(window(), _measurementBar->soloRun(), _history);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
    return dialog;
}

// Cancels the match panel, so the two panels are never open at once.
void EqualizerPage::openAnalyser() {
    _matchPanel->cancel();
    _bandArea->hide();
    _analyserPanel->open();
}

// The labels are filled in _retranslate by index: 0 and 1 belong to the high-pass group, 2 and 3
// to the low-pass group.
QWidget* EqualizerPage::_bottomBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("filterBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(80);
    _highTitle = new QLabel(bar);
    _lowTitle = new QLabel(bar);
    for (auto* title : {_highTitle, _lowTitle}) {
        title->setObjectName(QStringLiteral("filterTitle"));
    }
    for (auto& label : _filterLabels) {
        label = new QLabel(bar);
    }
    _highFrequency = new FilterBox(bar);
    _lowFrequency = new FilterBox(bar);
    for (auto* box : {_highFrequency, _lowFrequency}) {
        box->setFixedSize(80, 30);
    }
    _highSlope = _slopeBox();
    _lowSlope = _slopeBox();

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    // Each group has a stretch on both sides, so the two groups share the bar's width, with the
    // filter list button at its right end.
    const auto group = [row](QLabel* title, QLabel* frequencyLabel, FilterBox* frequency,
                             QLabel* slopeLabel, QComboBox* slope) {
        row->addStretch(1);
        row->addWidget(title);
        row->addSpacing(16);
        row->addWidget(frequencyLabel);
        row->addWidget(frequency);
        row->addSpacing(16);
        row->addWidget(slopeLabel);
        row->addWidget(slope);
        row->addStretch(1);
    };
    group(_highTitle, _filterLabels[0], _highFrequency, _filterLabels[1], _highSlope);
    group(_lowTitle, _filterLabels[2], _lowFrequency, _filterLabels[3], _lowSlope);
    row->addWidget(_filterList->button());
    return bar;
}

// A whole drag is one step, however many movements it makes.
void EqualizerPage::_connectCurve() {
    // The band from dragFinished is zero-based; _bandEditText numbers it from one.
    connect(_curve, &EqualizerCurve::dragStarted, this, [this] { _history.begin(); });
    connect(_curve, &EqualizerCurve::dragFinished, this,
            [this](int band) { _history.end(_bandEditText(tr("band %1 on %2"), band)); });
}

void EqualizerPage::_connectBands() {
    // The cell's column is the band and its row chooses the model call; the frequency is truncated
    // to a whole number of hertz. Any row other than gain or frequency is treated as Q.
    _bands->setOnChanged([this](FieldGrid::Cell cell, double value) {
        const int band = cell.column;
        switch (cell.row) {
            case gainRow:
                _history.record(_bandEditText(tr("gain of band %1 on %2"), band),
                                [band, value] { Equalizer::commitGain(band, value); });
                break;
            case frequencyRow: {
                const int frequency = static_cast<int>(value);
                _history.record(_bandEditText(tr("frequency of band %1 on %2"), band),
                                [band, frequency] { Equalizer::commitFrequency(band, frequency); });
                break;
            }
            default:
                _history.record(_bandEditText(tr("Q of band %1 on %2"), band),
                                [band, value] { Equalizer::commitQValue(band, value); });
                break;
        }
    });
}

void EqualizerPage::_connectFilters() {
    // The description names the edited channels now, but the recorded action reads
    // Equalizer::channels() only when it runs.
    _highFrequency->setOnChanged([this](double value) {
        const int frequency = static_cast<int>(value);
        _history.record(tr("high-pass frequency on %1").arg(_editedChannelsText()), [frequency] {
            CrossOver::setHighFrequency(Equalizer::channels(), frequency);
        });
    });
    _lowFrequency->setOnChanged([this](double value) {
        const int frequency = static_cast<int>(value);
        _history.record(tr("low-pass frequency on %1").arg(_editedChannelsText()), [frequency] {
            CrossOver::setLowFrequency(Equalizer::channels(), frequency);
        });
    });
    // activated is emitted only for the user's choice, so setting the index in _updateCrossOver
    // records nothing.
    connect(_highSlope, &QComboBox::activated, this, [this](int index) {
        const int slope = _highSlope->itemData(index).toInt();
        _history.record(tr("high-pass slope on %1").arg(_editedChannelsText()),
                        [slope] { CrossOver::setHighSlope(Equalizer::channels(), slope); });
    });
    connect(_lowSlope, &QComboBox::activated, this, [this](int index) {
        const int slope = _lowSlope->itemData(index).toInt();
        _history.record(tr("low-pass slope on %1").arg(_editedChannelsText()),
                        [slope] { CrossOver::setLowSlope(Equalizer::channels(), slope); });
    });
}

// channels() must not be empty: any size other than one reads its first two entries, as "A and B".
QString EqualizerPage::_editedChannelsText() const {
    const auto edited = Equalizer::channels();
    if (edited.size() == 1) {
        return nameOf(edited.front());
    }
    return tr("%1 and %2").arg(nameOf(edited[0]), nameOf(edited[1]));
}

// Bands are numbered from 1, as their markers are.
QString EqualizerPage::_bandEditText(const QString& pattern, int band) const {
    // With the pattern "gain of band %1 on %2", band index 4 gives "gain of band 5 on" followed by
    // the edited channels' names.
    return pattern.arg(band + 1).arg(_editedChannelsText());
}

void EqualizerPage::_openResetDialog() {
    auto* dialog = new ConfirmDialog(window(), [] { return tr("Confirm reset?"); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The reset is recorded only when the dialog is accepted.
    connect(dialog, &QDialog::accepted, this, [this] {
        _history.record(tr("reset of %1").arg(_editedChannelsText()),
                        [] { Equalizer::resetGains(); });
    });
    dialog->present();
}

// Turning the link off, or on while no pair differs, is applied at once and is not recorded in the
// history.
void EqualizerPage::_changeLinked(bool on) {
    const auto pairs = ChannelCopy::differingPairs();
    if (!on || pairs.empty()) {
        Equalizer::setLinked(on);
        return;
    }
    auto* dialog = new ConfirmDialog(
        window(), [pairs] { return _linkQuestion(pairs); },
        [] { return tr("The 36 bands and both crossover filters are copied."); });
    dialog->setObjectName(QStringLiteral("linkPairDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOkText([] { return tr("Left to right"); });
    dialog->addOther([] { return tr("Right to left"); });
    // OK (Accepted) copies left to right and any other result that is not Rejected copies right to
    // left. On Rejected, _updateStrip sets the button back to Equalizer::linked(), because the
    // button already shows the state the user clicked.
    connect(dialog, &QDialog::finished, this, [this, pairs](int result) {
        if (result == QDialog::Rejected) {
            _updateStrip();
            return;
        }
        const auto from =
            result == QDialog::Accepted ? ChannelCopy::Side::left : ChannelCopy::Side::right;
        _history.record(_linkText(pairs), [from] { ChannelCopy::linkPairs(from); });
    });
    dialog->present();
}

// One pair a line: "A and B, C and D" would not say which outputs go together.
QString EqualizerPage::_linkQuestion(const std::vector<int>& pairs) {
    if (pairs.size() == 1) {
        return tr("%1 and %2 differ. Which side should both take?")
            .arg(nameOf(pairs.front()), nameOf(Equalizer::partnerOf(pairs.front())));
    }
    QStringList lines;
    for (const int left : pairs) {
        lines.push_back(tr("%1 and %2").arg(nameOf(left), nameOf(Equalizer::partnerOf(left))));
    }
    return tr("These pairs differ:\n%1\nWhich side should both outputs of each pair take?")
        .arg(lines.join(u'\n'));
}

// Two or more pairs are counted rather than named, to keep the history's text short.
QString EqualizerPage::_linkText(const std::vector<int>& pairs) {
    if (pairs.size() == 1) {
        return tr("link of %1 and %2")
            .arg(nameOf(pairs.front()), nameOf(Equalizer::partnerOf(pairs.front())));
    }
    return tr("link of %1 pairs").arg(pairs.size());
}

// All names are fitted together, so every button uses the same text size. setText is skipped when
// the text is unchanged, and explain ties the full name to the button whose text may be shortened.
// inList marks every channel that an edit changes.
void EqualizerPage::_updateStrip() {
    _linked->setChecked(Equalizer::linked());
    const auto edited = Equalizer::channels();
    const auto& device = Device::instance();
    QStringList names;
    for (int channel = 0; channel < outputCount; ++channel) {
        names.push_back(QString::fromStdString(device.outputName(channel)));
    }
    constexpr int nameWidth = columnWidth - 6;
    _names.fit(font(), names, nameWidth, nameSize);
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* button = _strip[static_cast<std::size_t>(channel)].name;
        const auto& text = _names.shown(channel);
        FittedText::setSize(button, _names.size());
        if (button->text() != text) {
            button->setText(text);
        }
        FittedText::explain(button, names[channel], text);
        const bool inList = std::find(edited.begin(), edited.end(), channel) != edited.end();
        StyleProperty::set(button, "inList", inList);
    }
}

// Sets every output's volume box from the model after any volume change.
void EqualizerPage::_updateVolumes() {
    const auto& volume = Volume::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        _strip[static_cast<std::size_t>(channel)].volume->setValue(volume.output(channel));
    }
}

// Each switch shows the icon for its channel's current mute or solo state.
void EqualizerPage::_updateMutes() {
    const auto& mute = Mute::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto& column = _strip[static_cast<std::size_t>(channel)];
        Icons::show(*column.mute, mute.get(channel) ? _mutedIcon : _playingIcon);
        Icons::show(*column.solo, mute.getSolo(channel) ? _soloIcon : _notSoloIcon);
    }
}

// Only cells whose value changed are redrawn, so a drag touches two cells, not 108.
void EqualizerPage::_updateBands() {
    const auto& equalizer = Equalizer::instance();
    const int channel = DataCenter::selectedChannel;
    for (int band = 0; band < bandCount; ++band) {
        const std::array<double, 3> values = {
            equalizer.gain(channel, band), static_cast<double>(equalizer.frequency(channel, band)),
            equalizer.qValue(channel, band)};
        for (int row = gainRow; row <= qRow; ++row) {
            const FieldGrid::Cell cell{row, band};
            // The 108 cells are the 36 bands times three rows.
            if (_bands->value(cell) != values[static_cast<std::size_t>(row)]) {
                _bands->setValue(cell, values[static_cast<std::size_t>(row)]);
            }
        }
        // A column is enabled or disabled only when its state differs from the equalizer's band.
        if (_bands->isColumnEnabled(band) != equalizer.enabled(band)) {
            _bands->setColumnEnabled(band, equalizer.enabled(band));
        }
    }
}

// Shows the selected channel's crossover. The blockers keep the programmatic index changes from
// emitting the boxes' signals; if a slope is not among the items, findData gives -1 and the box
// shows no item.
void EqualizerPage::_updateCrossOver() {
    const auto& crossOver = CrossOver::instance();
    const int channel = DataCenter::selectedChannel;
    _highFrequency->setValue(crossOver.highFrequency(channel));
    _lowFrequency->setValue(crossOver.lowFrequency(channel));
    const QSignalBlocker high(_highSlope);
    const QSignalBlocker low(_lowSlope);
    _highSlope->setCurrentIndex(_highSlope->findData(crossOver.highSlope(channel)));
    _lowSlope->setCurrentIndex(_lowSlope->findData(crossOver.lowSlope(channel)));
}

void EqualizerPage::changeEvent(QEvent* event) {
    // Language changes go to _retranslate before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

// Match target needs a measurement of the selected channel, as _openMatch does.
void EqualizerPage::_updateMatchTarget() {
    _matchTarget->setEnabled(_curve->measurements().has(DataCenter::selectedChannel));
}

// Sets every text and tooltip the page owns; it runs once from the constructor and again after
// each language change.
void EqualizerPage::_retranslate() {
    _filterList->retranslate();
    _matchTarget->setText(tr("Match target…"));
    _matchTarget->setToolTip(
        tr("Fits the bands of the output shown to bring its measurement to the target, within "
           "what the processor offers, and shows the result dashed before anything changes"));
    // The slope texts are rebuilt from each item's data, so a language change keeps the selected
    // item.
    _nameSlopes();
    _linked->setText(tr("Linked"));
    _volume->setText(tr("Volume"));
    _reset->setText(tr("Reset"));
    _linked->setToolTip(
        tr("Linked: an edit of one output of a pair (1L and 1R, 2L and 2R, ...) "
           "goes to both"));
    _volume->setToolTip(tr("The volume of each output is set in the box under its name"));
    _reset->setToolTip(tr("Sets every band of the output shown to 0 dB"));
    for (const auto& column : _strip) {
        column.mute->setToolTip(tr("Mute"));
        column.solo->setToolTip(
            tr("Solo: only this output plays; click again and every output plays or "
               "stays muted as before — double-click: all play"));
    }
    _highTitle->setText(tr("HPF"));
    _lowTitle->setText(tr("LPF"));
    _filterLabels[0]->setText(tr("Frequency"));
    _filterLabels[1]->setText(tr("Slope"));
    _filterLabels[2]->setText(tr("Frequency"));
    _filterLabels[3]->setText(tr("Slope"));
}
