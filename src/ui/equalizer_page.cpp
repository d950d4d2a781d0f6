/*
 * The equalizer page: a channel strip with names, volumes and mute and solo switches, the EQ
 * curve, a gain/frequency/Q box per band, and high-pass and low-pass settings. Every edit writes
 * to the channels from channels(), which is the selected one alone or, when linked, the selected
 * one and its partner, then updates that band's or filter's part of EqResponse and repaints the
 * curve. Model listeners refresh the widgets from the selected channel, so the same values flow
 * back in after each edit. _pendingRefresh, set when linking is toggled, makes the next curve or
 * gain edit rebuild all filters first.
 */
#include "ui/equalizer_page.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/broadcast_receiver.h"
#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/eq_response.h"
#include "core/message/equalizer_gain_message.h"
#include "core/message_center.h"
#include "core/models/cross_over.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/mute.h"
#include "core/models/volume.h"
#include "core/topics.h"
#include "ui/equalizer_curve.h"
#include "ui/icons.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/filter_box.h"
#include "widgets/frequency_box.h"
#include "widgets/gain_box.h"
#include "widgets/q_value_box.h"
#include "widgets/volume_tuning_digit_box.h"

namespace {

// The slopes offered in both slope boxes, in dB, stored as each item's data.
constexpr std::array<int, 8> slopes = {0, -6, -12, -18, -24, -30, -36, -48};
// Gains from the curve are snapped to quarter-dB steps.
constexpr double quarterDb = 0.25;

int partnerOf(int channel) {
    // Channels pair as 0/1, 2/3 and so on: 4 gives 5 and 5 gives 4.
    return channel % 2 == 0 ? channel + 1 : channel - 1;
}

bool linked() {
    return DataCenter::eqLinkForced || DataCenter::eqLinked;
}

void restyle(QWidget* widget) {
    // Stylesheet rules that depend on a dynamic property take effect only after the widget is
    // polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}  // namespace

// The selected channel comes first; e.g. selecting 3 while linked gives {3, 2}.
std::vector<int> EqualizerPage::channels() {
    const int selected = DataCenter::selectedChannel;
    if (!linked()) {
        return {selected};
    }
    return {selected, partnerOf(selected)};
}

EqualizerPage::EqualizerPage(QWidget* parent)
    : QWidget(parent),
      _linked(new CheckButton({}, this)),
      _volume(new ClickButton({}, this)),
      _reset(new ClickButton({}, this)),
      _curve(new EqualizerCurve([this](int band, double gain, int frequency,
                                       bool send) { onCurveChanged(band, gain, frequency, send); },
                                this)) {
    setObjectName(QStringLiteral("equalizerPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 0);
    layout->setSpacing(6);
    layout->addWidget(_channelStrip());
    layout->addWidget(_curve, 1);
    layout->addWidget(_bandRows());
    layout->addWidget(_bottomBar());
    // Runs after the bottom bar is built, since it sets the texts of labels created there.
    _retranslate();

    // Fills every widget from the models once before listening, since the listeners fire only on
    // later changes.
    _updateStrip();
    _updateVolumes();
    _updateMutes();
    _updateBands();
    _updateCrossOver();
    _listeners.push_back(Equalizer::instance().listen([this] { _updateBands(); }));
    _listeners.push_back(CrossOver::instance().listen([this] { _updateCrossOver(); }));
    _listeners.push_back(Volume::instance().listen([this] { _updateVolumes(); }));
    _listeners.push_back(Mute::instance().listen([this] { _updateMutes(); }));
    _listeners.push_back(Device::instance().listen([this] { _updateStrip(); }));
    // New data from outside rebuilds all response filters and repaints only the curve.
    BroadcastReceiver::instance().subscribe<int>(topicDataUpdated, [this](int) {
        Console::line("*** topicDataUpdated");
        EqResponse::initFilters();
        _curve->update();
    });
    // Builds the response filters for the current selected channel before the first paint.
    EqResponse::initFilters();
}

EqualizerPage::~EqualizerPage() {
    BroadcastReceiver::instance().unsubscribe(topicDataUpdated);
}

QWidget* EqualizerPage::_channelStrip() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto* pageButtons = new QVBoxLayout;
    for (auto* button : std::initializer_list<QPushButton*>{_linked, _volume, _reset}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(88);
        pageButtons->addWidget(button);
    }
    _linked->setChangeAction([this](bool on) { toggleLinked(on); });
    // The volume button does nothing when clicked.
    _volume->setAction([] {});
    _reset->setAction([this] { _openResetDialog(); });
    row->addLayout(pageButtons);

    for (int channel = 0; channel < outputCount; ++channel) {
        auto& column = _strip[static_cast<std::size_t>(channel)];
        column.name = new QPushButton(strip);
        column.name->setObjectName(QStringLiteral("channelButton"));
        column.name->setFixedSize(70, 28);
        column.name->setFocusPolicy(Qt::NoFocus);
        connect(column.name, &QPushButton::clicked, this,
                [this, channel] { selectChannel(channel); });
        column.volume = new VolumeTuningDigitBox(strip);
        column.volume->setFixedSize(70, 30);
        // Volume edits go straight to the model for that column's channel, regardless of linking.
        column.volume->setOnChanged([channel](double dB) { Volume::setOutput(channel, dB); });
        column.mute = new QToolButton(strip);
        column.solo = new QToolButton(strip);
        for (auto* button : {column.mute, column.solo}) {
            button->setIconSize(QSize(20, 20));
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
        connect(column.mute, &QToolButton::clicked, this,
                [channel] { Mute::set(channel, !Mute::instance().get(channel)); });
        connect(column.solo, &QToolButton::clicked, this,
                [channel] { Mute::setSolo(channel, !Mute::instance().getSolo(channel)); });
        // Only solo buttons are filtered, so eventFilter sees only their events.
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

// A double click on a solo button lets every channel play.
bool EqualizerPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        Mute::allPlay();
        // Returning true consumes the double click so the button does not handle it too.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* EqualizerPage::_bandRows() {
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(4);
    // One grid column per band: gains in row 0, frequencies in row 1, Q in row 2.
    for (int band = 0; band < bandCount; ++band) {
        auto* gain = new GainBox(rows);
        auto* frequency = new FrequencyBox(rows);
        auto* q = new QValueBox(rows);
        gain->setOnChanged([this, band](double v) { commitGain(band, v); });
        frequency->setOnChanged(
            [this, band](double v) { commitFrequency(band, static_cast<int>(v)); });
        q->setOnChanged([this, band](double v) { commitQ(band, v); });
        _gains[static_cast<std::size_t>(band)] = gain;
        _frequencies[static_cast<std::size_t>(band)] = frequency;
        _qs[static_cast<std::size_t>(band)] = q;
        grid->addWidget(gain, 0, band);
        grid->addWidget(frequency, 1, band);
        grid->addWidget(q, 2, band);
    }
    // Tab walks a row from band to band.
    for (const auto& row : {std::vector<QWidget*>(_gains.begin(), _gains.end()),
                            std::vector<QWidget*>(_frequencies.begin(), _frequencies.end()),
                            std::vector<QWidget*>(_qs.begin(), _qs.end())}) {
        for (std::size_t i = 1; i < row.size(); ++i) {
            QWidget::setTabOrder(row[i - 1], row[i]);
        }
    }
    return rows;
}

QComboBox* EqualizerPage::_slopeBox(bool high) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("slopeBox"));
    box->setFocusPolicy(Qt::NoFocus);
    for (const auto slope : slopes) {
        box->addItem(QStringLiteral("%1dB").arg(slope), slope);
    }
    // activated fires only on a user's choice, not when _updateCrossOver sets the index.
    connect(box, &QComboBox::activated, this, [this, box, high](int index) {
        const int slope = box->itemData(index).toInt();
        // The item data, not the index, gives the slope: index 2 gives -12.
        high ? chooseHighSlope(slope) : chooseLowSlope(slope);
    });
    return box;
}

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
    // Indices 0 and 1 label the high-pass frequency and slope, and 2 and 3 the low-pass ones;
    // _retranslate sets them in that order.
    for (auto& label : _filterLabels) {
        label = new QLabel(bar);
    }
    _highFrequency = new FilterBox(bar);
    _lowFrequency = new FilterBox(bar);
    for (auto* box : {_highFrequency, _lowFrequency}) {
        box->setFixedSize(80, 30);
    }
    _highFrequency->setOnChanged([this](double v) { commitHighFrequency(static_cast<int>(v)); });
    _lowFrequency->setOnChanged([this](double v) { commitLowFrequency(static_cast<int>(v)); });
    _highSlope = _slopeBox(true);
    _lowSlope = _slopeBox(false);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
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
    return bar;
}

void EqualizerPage::selectChannel(int channel) {
    DataCenter::selectedChannel = channel;
    _updateStrip();
    // Filters are rebuilt for the new channel before the notifies, so the curve's repaint already
    // shows it; the notifies also refill the band boxes and the crossover settings.
    EqResponse::initFilters();
    Equalizer::notify();
    CrossOver::notify();
}

void EqualizerPage::toggleLinked(bool on) {
    // Defers the filter rebuild to the next curve or gain edit; the strip highlights the new
    // channel set at once.
    _pendingRefresh = true;
    DataCenter::eqLinked = on;
    _updateStrip();
}

// The first edit after "Linked" changed redraws the whole curve before its own band.
void EqualizerPage::_refreshFirstEdit() {
    if (_pendingRefresh) {
        EqResponse::initFilters();
        _pendingRefresh = false;
    }
}

void EqualizerPage::onCurveChanged(int band, double gain, int frequency, bool send) {
    // Snaps to quarter dB, then limits to the range of the plot: -3.37 gives -13.48 steps, rounded
    // to -13, so -3.25; 12.1 becomes 10.
    const double g = std::clamp(std::round(gain / quarterDb) * quarterDb, -30.0, 10.0);
    const int f = std::clamp(frequency, 20, 20000);
    const auto edited = channels();
    // send is false during a drag and true at its end; both channel values are written with the
    // same values.
    Equalizer::setGain(edited, band, g, send);
    Equalizer::setFrequency(edited, band, f, send);
    Equalizer::linkedSend();
    _refreshFirstEdit();
    // Only the dragged band's filter is recomputed, with the band's current Q.
    EqResponse::changePeekFilter(band, f, g, Equalizer::currentQValue(band));
}

void EqualizerPage::commitGain(int band, double gain) {
    // Unlike the curve, the box's value is written as given, with no rounding or limits.
    Equalizer::setGain(channels(), band, gain);
    Equalizer::linkedSend();
    _refreshFirstEdit();
    EqResponse::changePeekFilter(band, Equalizer::currentFrequency(band), gain,
                                 Equalizer::currentQValue(band));
    _curve->update();
}

void EqualizerPage::commitFrequency(int band, int frequency) {
    Equalizer::setFrequency(channels(), band, frequency);
    Equalizer::linkedSend();
    // The gain and Q come back from the model just written.
    EqResponse::changePeekFilter(band, frequency, Equalizer::currentGain(band),
                                 Equalizer::currentQValue(band));
    _curve->update();
}

void EqualizerPage::commitQ(int band, double q) {
    Equalizer::setQValue(channels(), band, q);
    Equalizer::linkedSend();
    EqResponse::changePeekFilter(band, Equalizer::currentFrequency(band),
                                 Equalizer::currentGain(band), q);
    _curve->update();
}

void EqualizerPage::commitHighFrequency(int frequency) {
    CrossOver::setHighFrequency(channels(), frequency);
    // The order comes from the selected channel, since a frequency edit leaves the slope as it
    // was.
    EqResponse::changePassFilter("high", CrossOver::getHighOrder(DataCenter::selectedChannel),
                                 frequency);
    _curve->update();
}

void EqualizerPage::commitLowFrequency(int frequency) {
    CrossOver::setLowFrequency(channels(), frequency);
    EqResponse::changePassFilter("low", CrossOver::getLowOrder(DataCenter::selectedChannel),
                                 frequency);
    _curve->update();
}

void EqualizerPage::chooseHighSlope(int slope) {
    const int selected = DataCenter::selectedChannel;
    // The filter is recomputed from the selected channel's order and frequency after the slope is
    // written.
    CrossOver::setHighSlope(channels(), slope);
    EqResponse::changePassFilter("high", CrossOver::getHighOrder(selected),
                                 CrossOver::getHighFrequency(selected));
    _curve->update();
}

void EqualizerPage::chooseLowSlope(int slope) {
    const int selected = DataCenter::selectedChannel;
    CrossOver::setLowSlope(channels(), slope);
    EqResponse::changePassFilter("low", CrossOver::getLowOrder(selected),
                                 CrossOver::getLowFrequency(selected));
    _curve->update();
}

void EqualizerPage::resetGains() {
    for (const int channel : channels()) {
        // Every band of each edited channel gets gain 0 and enabled 0; .at throws for a channel
        // the mode does not hold.
        for (auto& band : DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(channel))) {
            band.gain = 0;
            band.enabled = 0;
        }
        // One gain message per channel, sent after that channel's bands are reset.
        MessageCenter::sendMessage(EqualizerGainMessage(channel));
    }
    Equalizer::notify();
    // Every band changed, so all filters are rebuilt rather than one band's filter.
    EqResponse::initFilters();
    _curve->update();
}

void EqualizerPage::_openResetDialog() {
    // The title is given as a function, so the dialog can ask for its text again.
    auto* dialog = new ConfirmDialog(window(), [] { return tr("Confirm reset?"); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only acceptance resets; cancelling leaves the gains as they are.
    connect(dialog, &QDialog::accepted, this, [this] { resetGains(); });
    dialog->present();
}

void EqualizerPage::_updateStrip() {
    _linked->setChecked(linked());
    const auto edited = channels();
    const auto& device = Device::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* button = _strip[static_cast<std::size_t>(channel)].name;
        button->setText(QString::fromStdString(device.outputName(channel)));
        const bool shown = std::find(edited.begin(), edited.end(), channel) != edited.end();
        // The button is restyled only when its highlight changes, not on every device or link
        // update.
        if (button->property("inList").toBool() != shown) {
            button->setProperty("inList", shown);
            restyle(button);
        }
    }
}

void EqualizerPage::_updateVolumes() {
    const auto& volume = Volume::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        _strip[static_cast<std::size_t>(channel)].volume->setValue(volume.output(channel));
    }
}

void EqualizerPage::_updateMutes() {
    const auto& mute = Mute::instance();
    const QColor dim(255, 255, 255, 90);
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto& column = _strip[static_cast<std::size_t>(channel)];
        const bool muted = mute.get(channel);
        const bool solo = mute.getSolo(channel);
        // A muted channel shows a dim speaker icon; a soloed channel shows a white note.
        column.mute->setIcon(Icons::speaker(muted ? dim : Qt::white, muted));
        column.solo->setIcon(Icons::note(solo ? Qt::white : dim, !solo));
    }
}

// Only boxes whose value changed are redrawn, so a drag touches two boxes, not 108.
void EqualizerPage::_updateBands() {
    const auto& equalizer = Equalizer::instance();
    const int channel = DataCenter::selectedChannel;
    for (int band = 0; band < bandCount; ++band) {
        const auto b = static_cast<std::size_t>(band);
        // Whether a band is offered depends on the band only, not on the channel.
        const bool offered = equalizer.enabled(band);
        const double gain = equalizer.gain(channel, band);
        const double frequency = equalizer.frequency(channel, band);
        const double q = equalizer.qValue(channel, band);
        // Exact comparisons: a box whose value equals the model is not touched.
        if (_gains[b]->value() != gain) {
            _gains[b]->setValue(gain);
        }
        if (_frequencies[b]->value() != frequency) {
            _frequencies[b]->setValue(frequency);
        }
        if (_qs[b]->value() != q) {
            _qs[b]->setValue(q);
        }
        for (auto* box : std::initializer_list<EntryBox*>{_gains[b], _frequencies[b], _qs[b]}) {
            if (box->isEnabled() != offered) {
                box->setBoxEnabled(offered);
            }
        }
    }
}

void EqualizerPage::_updateCrossOver() {
    const auto& crossOver = CrossOver::instance();
    const int channel = DataCenter::selectedChannel;
    _highFrequency->setValue(crossOver.highFrequency(channel));
    _lowFrequency->setValue(crossOver.lowFrequency(channel));
    // Keeps the index changes below from emitting signals while the boxes follow the model.
    const QSignalBlocker high(_highSlope);
    const QSignalBlocker low(_lowSlope);
    // A slope not in the list gives findData -1, which leaves no item selected.
    _highSlope->setCurrentIndex(_highSlope->findData(crossOver.highSlope(channel)));
    _lowSlope->setCurrentIndex(_lowSlope->findData(crossOver.lowSlope(channel)));
}

void EqualizerPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    // The base class still sees every change event after the texts are updated.
    QWidget::changeEvent(event);
}

void EqualizerPage::_retranslate() {
    _linked->setText(tr("Linked"));
    _volume->setText(tr("Volume"));
    _reset->setText(tr("Reset"));
    _highTitle->setText(tr("HPF"));
    _lowTitle->setText(tr("LPF"));
    _filterLabels[0]->setText(tr("Frequency"));
    _filterLabels[1]->setText(tr("Slope"));
    _filterLabels[2]->setText(tr("Frequency"));
    _filterLabels[3]->setText(tr("Slope"));
}
