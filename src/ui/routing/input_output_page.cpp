/*
 * Builds the routing page. The top bar holds view tabs and a frequency-mixing button. A stacked
 * widget holds three route views and the mix view. The bottom bar holds slave, master volume and
 * noise gate controls. `_view`, set only by `_changeTab`, chooses both the stacked page and the
 * noise gate whose on state, threshold, time and standby the bottom bar shows and edits. Volume
 * and gate edits go to the edit history as recorded lambdas, and device, volume and noise
 * listeners push model changes back into the widgets.
 */
#include "ui/routing/input_output_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "core/models/noise.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/routing/digit_route_fragment.h"
#include "ui/routing/frequency_mix_dialog.h"
#include "ui/routing/high_level_route_fragment.h"
#include "ui/routing/low_level_route_fragment.h"
#include "ui/routing/mix_fragment.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/lazy_retranslation.h"
#include "widgets/level_tuning_digit_box.h"

namespace {

// Protocol 1 mixes frequencies in a dialog; later protocols in a view of their own.
bool mixingInADialog() {
    // Read on every call, so after a device of another protocol connects, the next `_updateTabs`
    // from the device listener swaps which of the two ways is enabled.
    return DataCenter::protocolVersion == 1;
}

}  // namespace

// Members are built in declaration order, so `_views` exists before `_mixFragment` is parented to
// it; the tabs and route views are made later, in the body.
InputOutputPage::InputOutputPage(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _history(history),
      _mixing(new ClickButton({}, this)),
      _views(new QStackedWidget(this)),
      _mixFragment(new MixFragment(history, _views)),
      _slave(new QCheckBox(this)),
      _masterLabel(new QLabel(this)),
      _master(new LevelTuningDigitBox(
          Volume::masterLimits, QStringLiteral("dB"), [] { return tr("Master volume"); }, this)),
      _gate(new QCheckBox(this)),
      _threshold(new LevelTuningDigitBox(
          Noise::thresholdLimits, QStringLiteral("dB"), [] { return tr("Noise gate threshold"); },
          this)),
      _time(new LevelTuningDigitBox(
          Noise::timeLimits, QStringLiteral("s"), [] { return tr("Noise gate time"); }, this)),
      _standby(new QCheckBox(this)) {
    setObjectName(QStringLiteral("inputOutputPage"));
    // Their order here and in the stack matches the View enum, highLevelView 0 to digitalView 2;
    // the mix fragment, added after them, lands at index 3, mixView.
    _routeViews = {new HighLevelRouteFragment(history, _views),
                   new LowLevelRouteFragment(history, _views),
                   new DigitRouteFragment(history, _views)};
    for (auto* view : _routeViews) {
        _views->addWidget(view);
    }
    _views->addWidget(_mixFragment);
    // Four views of sixteen columns each: the three not shown hear of a new language later.
    auto* retranslation = new LazyRetranslation(this);
    for (int view = 0; view < _views->count(); ++view) {
        retranslation->watch(_views->widget(view));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(_topBar());
    // Stretch 1 gives the stacked views all the height the two bars leave.
    layout->addWidget(_views, 1);
    layout->addWidget(_bottomBar());
    _connectBottomBar();
    // Must follow `_topBar`, which creates the tabs this titles.
    _retranslate();
    // Sets `_view`, the checked tab and the gate controls; no separate `_updateGate` call is
    // needed because of this.
    _changeTab(highLevelView);
    _updateSlave();
    _updateMaster();
    // The device listener refreshes the tabs too, because the protocol version decides which
    // mixing control is enabled.
    _listeners.push_back(Device::instance().listenExceptProgress([this] {
        _updateTabs();
        _updateSlave();
    }));
    _listeners.push_back(Volume::instance().listen([this] { _updateMaster(); }));
    _listeners.push_back(Noise::instance().listen([this] { _updateGate(); }));
}

QWidget* InputOutputPage::_topBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    // Stretches on both sides centre the tabs; the mixing button sits after the second one, at the
    // right edge.
    layout->addStretch(1);
    for (int view = 0; view < viewCount; ++view) {
        auto* tab = new CheckButton({}, bar);
        tab->setFocusPolicy(Qt::NoFocus);
        // Whatever state the button toggled to, `_changeTab` runs `_updateTabs`, which checks only
        // the chosen view's tab, so clicking the checked tab leaves it checked.
        tab->setChangeAction([this, view](bool) { _changeTab(view); });
        _tabs[static_cast<std::size_t>(view)] = tab;
        layout->addWidget(tab);
    }
    layout->addStretch(1);
    _mixing->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(_mixing);
    return bar;
}

QWidget* InputOutputPage::_bottomBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("routeBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(56);
    for (auto* box : {_slave, _gate, _standby}) {
        box->setFocusPolicy(Qt::NoFocus);
    }
    for (auto* box : {_master, _threshold, _time}) {
        box->setFixedSize(80, 30);
    }
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(_slave);
    layout->addSpacing(24);
    layout->addWidget(_masterLabel);
    layout->addWidget(_master);
    layout->addStretch(1);
    layout->addWidget(_gate);
    layout->addWidget(_threshold);
    layout->addWidget(_time);
    layout->addSpacing(12);
    layout->addWidget(_standby);
    return bar;
}

// The noise gate is that of the view on show: the mix view's index 3 is the third gate.
void InputOutputPage::_connectBottomBar() {
    connect(_slave, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            // The box stays off beneath the question, and the dialog's backdrop shows it so.
            _updateSlave();
            _askForSlave();
            return;
        }
        Device::instance().setBluetoothSlave(false);
        _updateSlave();
    });
    _master->setOnChanged([this](double value) {
        // The new value is copied into the lambda, so the entry applies that value whenever the
        // history runs it.
        _history.record(tr("master volume"), [value] { Volume::setMaster(value); });
    });
    connect(_gate, &QCheckBox::clicked, this, [this](bool on) {
        // `_view` is copied at click time, so the recorded edit stays tied to that gate whichever
        // view is shown when the lambda runs.
        const int gate = _view;
        _history.record(tr("noise gate"), [gate, on] { Noise::setOn(gate, on ? 1 : 0); });
    });
    _threshold->setOnChanged([this](double value) {
        const int gate = _view;
        _history.record(tr("noise gate threshold"),
                        [gate, value] { Noise::setValue(gate, value); });
    });
    _time->setOnChanged([this](double value) {
        const int gate = _view;
        _history.record(tr("noise gate time"), [gate, value] { Noise::setTime(gate, value); });
    });
    connect(_standby, &QCheckBox::clicked, this, [this](bool on) {
        const int gate = _view;
        _history.record(tr("noise gate standby"), [gate, on] { Noise::setStandby(gate, on); });
    });
    _mixing->setAction([this] { _openMixing(); });
}

// Nothing changes until the user confirms; any other end of the dialog leaves slave mode off.
void InputOutputPage::_askForSlave() {
    auto* dialog = new ConfirmDialog(
        window(), [] { return tr("Confirm set to slave mode?"); },
        [] { return tr("Cannot connect to the control panel and cannot play Bluetooth music!"); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With `this` as context the connection ends if the page is destroyed first; the dialog
    // deletes itself on close.
    connect(dialog, &QDialog::accepted, this, [] { Device::instance().setBluetoothSlave(true); });
    dialog->present();
}

void InputOutputPage::_openMixing() {
    // Reached through the mixing button, which `_updateTabs` enables only under protocol 1.
    auto* dialog = new FrequencyMixDialog(window(), _history);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
}

void InputOutputPage::_changeTab(int view) {
    // `view` is not range checked: it must be 0 to viewCount - 1, as it indexes the stack, selects
    // the tab and picks the noise gate.
    _view = view;
    _views->setCurrentIndex(view);
    _updateTabs();
    _updateGate();
}

RouteFragment* InputOutputPage::routeView(int view) const {
    // Only the three route views are held, so `view` must be 0 to 2; mixView, 3, makes `at` throw
    // std::out_of_range, and `mixFragment()` gives that view instead.
    return _routeViews.at(static_cast<std::size_t>(view));
}

// Exactly one of the two ways to frequency mixing can be used.
void InputOutputPage::_updateTabs() {
    for (int view = 0; view < viewCount; ++view) {
        _tabs[static_cast<std::size_t>(view)]->setChecked(view == _view);
    }
    // Under protocol 1 the Mixing tab is disabled and the button enabled; under protocol 2 it is
    // the other way round.
    _tabs[mixView]->setEnabled(!mixingInADialog());
    _mixing->setEnabled(mixingInADialog());
}

void InputOutputPage::_updateSlave() {
    // Mirrors the stored flag rather than the click.
    _slave->setChecked(DataCenter::bluetoothSlave);
}

void InputOutputPage::_updateMaster() {
    _master->setValue(Volume::instance().master());
}

void InputOutputPage::_updateGate() {
    const auto& noise = Noise::instance();
    // `isOn` gives an int; any value above zero counts as on, matching the 1 or 0 the gate box
    // writes.
    _gate->setChecked(noise.isOn(_view) > 0);
    _threshold->setValue(noise.value(_view));
    _time->setValue(noise.time(_view));
    _standby->setChecked(noise.standby(_view));
}

void InputOutputPage::changeEvent(QEvent* event) {
    // Only a language change triggers retranslation; every event still reaches the base class.
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void InputOutputPage::_retranslate() {
    // Titles are listed in View enum order, so index n titles the tab of view n.
    const std::array<QString, viewCount> titles = {tr("High Route"), tr("Low Route"),
                                                   tr("Digit Route"), tr("Mixing")};
    for (int view = 0; view < viewCount; ++view) {
        _tabs[static_cast<std::size_t>(view)]->setText(titles[static_cast<std::size_t>(view)]);
    }
    // Not "Mixing", the name of the view of the mix slots beside it.
    _mixing->setText(tr("Frequency Mixing…"));
    _slave->setText(tr("Bluetooth Slave"));
    _masterLabel->setText(tr("Master Volume"));
    _gate->setText(tr("Noise Gate"));
    _standby->setText(tr("Standby"));
}
