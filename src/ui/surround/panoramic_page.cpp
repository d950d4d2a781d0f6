/*
 * Builds the surround page: a 4D surround panel and a DBass panel side by side at a 5:2 width
 * ratio. Every control turns a user change into an `EditHistory` record whose action calls the
 * matching static setter of `Surround` or `DBass`. The other direction runs through listeners:
 * changes of `Surround`, `DBass` and `Device` call `_updateSurround`, `_updateBass` and
 * `_updateNames`, which push the models' values back into the controls. The constructor builds
 * both panels before `_retranslate` and the update calls, because those index the arrays and the
 * caption list that building fills.
 */
#include "ui/surround/panoramic_page.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "core/models/d_bass.h"
#include "core/models/device.h"
#include "core/models/surround.h"
#include "ui/common/edit_history.h"
#include "widgets/bounded_number_field.h"
#include "widgets/channel_selector.h"
#include "widgets/channel_selector2.h"
#include "widgets/option_button.h"
#include "widgets/rich_slider.h"
#include "widgets/right_arrow.h"
#include "widgets/switch_button.h"
#include "widgets/value_combo_box.h"

namespace {

constexpr int nameWidth = 80;

QFrame* line(QWidget* parent, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("panelLine"));
    frame->setFrameShape(shape);
    return frame;
}

// Rounds to the nearest integer, with halves going away from zero: 2.5 gives 3 and -2.5 gives -3.
int whole(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

PanoramicPage::PanoramicPage(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _history(history),
      _surroundTitle(new QLabel(this)),
      _surroundSwitch(new SwitchButton(this)),
      _bassSwitch(new SwitchButton(this)),
      _bassOutput(new ValueComboBox(this)),
      _harmonicMode(new ValueComboBox(this)) {
    setObjectName(QStringLiteral("panoramicPage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(_surroundPanel(), 5);
    layout->addWidget(_bassPanel(), 2);
    _retranslate();
    _updateNames();
    _updateSurround();
    _updateBass();
    // The listeners are registered only after the first updates, so the page starts from the
    // models' current values.
    _listeners.push_back(Surround::instance().listen([this] { _updateSurround(); }));
    _listeners.push_back(DBass::instance().listen([this] { _updateBass(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([this] { _updateNames(); }));
}

QWidget* PanoramicPage::_surroundPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panoramicPanel"));
    _surroundTitle->setObjectName(QStringLiteral("panelTitle"));
    // The model changes only inside the recorded action. Every control on the page follows this
    // pattern.
    _surroundSwitch->setOnChanged([this](bool on) {
        _history.record(tr("4D surround on or off"), [on] { Surround::turn(on); });
    });
    auto* header = new QHBoxLayout;
    header->addWidget(_surroundTitle);
    header->addStretch(1);
    header->addWidget(_surroundSwitch);

    auto* sliders = new QVBoxLayout;
    sliders->addStretch(1);
    // The second argument is the major tick step: 10, 10 and 5. The order (effect, strength, gain)
    // must match the indices used in `_updateSurround` and `_retranslate`.
    _surroundSliders = {_slider(Surround::effectLimits, 10), _slider(Surround::strengthLimits, 10),
                        _slider(Surround::gainLimits, 5)};
    // `QT_TR_NOOP` marks the text for translation but leaves it untranslated; `_connectSlider`
    // calls `tr` when a step is recorded, so the step's name follows the language in use at that
    // moment.
    _connectSlider(_surroundSliders[0], QT_TR_NOOP("surround effect"), &Surround::setEffect);
    _connectSlider(_surroundSliders[1], QT_TR_NOOP("surround strength"), &Surround::setStrength);
    _connectSlider(_surroundSliders[2], QT_TR_NOOP("surround gain"), &Surround::setGain);
    for (auto* slider : _surroundSliders) {
        sliders->addWidget(slider);
        sliders->addStretch(1);
    }

    struct Option {
        const char* step;
        void (*set)(int);
    };
    // The index order (centre output, surround output, mode) must match `_options[0..2]` in
    // `_updateSurround` and the `setOptions` calls in `_retranslate`.
    const std::array<Option, 3> options = {
        {{QT_TR_NOOP("centre output"), &Surround::setCenterOutput},
         {QT_TR_NOOP("surround output"), &Surround::setSurroundOutput},
         {QT_TR_NOOP("music or movie"), &Surround::setMode}}};
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* button = new OptionButton(panel);
        // The option is copied into the lambdas, because `options` is local and is gone once this
        // method returns.
        const auto option = options[i];
        button->setOnChanged([this, option](int value) {
            _history.record(tr(option.step), [option, value] { option.set(value); });
        });
        _options[i] = button;
        buttons->addWidget(button);
        buttons->addStretch(1);
    }

    auto* body = new QHBoxLayout;
    body->addWidget(_roleColumn(), 3);
    body->addWidget(line(panel, QFrame::VLine));
    body->addLayout(sliders, 3);
    body->addWidget(line(panel, QFrame::VLine));
    body->addLayout(buttons, 2);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(header);
    layout->addLayout(body, 1);
    return panel;
}

// Sixteen rows of output, arrow and role; they scroll when the window is too low for them.
QWidget* PanoramicPage::_roleColumn() {
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (int output = 0; output < outputCount; ++output) {
        auto* name = new QLabel(rows);
        name->setObjectName(QStringLiteral("outputNameFrame"));
        name->setFixedWidth(nameWidth);
        name->setAlignment(Qt::AlignCenter);
        auto* arrow = new RightArrow(rows);
        arrow->setFixedSize(36, 20);
        auto* role = new ChannelSelector2(rows);
        role->setOnChanged([this, output](int value) {
            // The output's name is looked up when the change happens, so the step names the
            // device's current name. The model numbers its channels from 1: row 0 calls
            // `Surround::setCh(1, value)`.
            const auto name = QString::fromStdString(Device::instance().outputName(output));
            _history.record(tr("surround role of %1").arg(name),
                            [output, value] { Surround::setCh(output + 1, value); });
        });
        _names[at(output)] = name;
        _roles[at(output)] = role;
        grid->addWidget(name, output, 0);
        grid->addWidget(arrow, output, 1);
        grid->addWidget(role, output, 2);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    // The window's background shows through, rather than filled twice more at every repaint.
    scroll->viewport()->setAutoFillBackground(false);
    rows->setAutoFillBackground(false);
    // With a resizable widget the rows take the viewport's width, and only a window too low for
    // the sixteen rows brings a scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

QWidget* PanoramicPage::_bassPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panoramicPanel"));
    // This title is set once and is never retranslated, unlike the surround title.
    auto* title = new QLabel(QStringLiteral("DBass"), panel);
    title->setObjectName(QStringLiteral("panelTitle"));
    _bassSwitch->setOnChanged([this](bool on) {
        _history.record(tr("bass enhancement on or off"), [on] { DBass::turn(on); });
    });
    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(_bassSwitch);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    int row = 0;
    // `row` is captured by reference, so each call takes the next grid row and appends one
    // caption. The two channel rows, output and mode, plus three frequency rows, give seven
    // captions, which matches the seven texts in `_retranslate`.
    const auto addRow = [this, grid, panel, &row](QWidget* control) {
        auto* caption = new QLabel(panel);
        _captions.push_back(caption);
        grid->addWidget(caption, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    // One setter for each bass selector, taken by the same index `i`.
    const std::array<void (*)(int), 2> setChannel = {&DBass::setCh1, &DBass::setCh2};
    for (std::size_t i = 0; i < _bassChannels.size(); ++i) {
        auto* selector = new ChannelSelector(panel);
        const auto set = setChannel[i];
        const auto step =
            i == 0 ? QT_TR_NOOP("first bass output") : QT_TR_NOOP("second bass output");
        selector->setOnChanged([this, set, step](int channel) {
            _history.record(tr(step), [set, channel] { set(channel); });
        });
        _bassChannels[i] = selector;
        addRow(selector);
    }
    _bassOutput->setOnChanged([this](int value) {
        _history.record(tr("bass output"), [value] { DBass::setMode(value); });
    });
    _harmonicMode->setOnChanged([this](int value) {
        _history.record(tr("harmonic mode"), [value] { DBass::setHarmMode(value); });
    });
    addRow(_bassOutput);
    addRow(_harmonicMode);

    _bassSliders = {_slider(DBass::strengthLimits, 10), _slider(DBass::harmLimits, 10),
                    _slider(DBass::limitLimits, 10)};
    _connectSlider(_bassSliders[0], QT_TR_NOOP("bass strength"), &DBass::setStrength);
    _connectSlider(_bassSliders[1], QT_TR_NOOP("harmonics"), &DBass::setHarm);
    _connectSlider(_bassSliders[2], QT_TR_NOOP("bass limit"), &DBass::setLimit);
    for (auto* slider : _bassSliders) {
        // The sliders span both columns at rows 4, 5 and 6, below the four caption rows 0 to 3,
        // and the frequency rows follow at rows 7 to 9.
        grid->addWidget(slider, row++, 0, 1, 2);
    }

    struct Frequency {
        Limits limits;
        const char* step;
        void (*set)(int);
    };
    const std::array<Frequency, 3> frequencies = {
        {{DBass::centerLimits, QT_TR_NOOP("bass centre frequency"), &DBass::setCenter},
         {DBass::lpLimits, QT_TR_NOOP("bass low-pass"), &DBass::setLp},
         {DBass::hpLimits, QT_TR_NOOP("bass high-pass"), &DBass::setHp}}};
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const auto frequency = frequencies[i];
        // The field's range is the model's limits cast to `int`. The label text is given as a
        // function so it can be translated again later.
        auto* field = new BoundedNumberField(
            static_cast<int>(frequency.limits.low), static_cast<int>(frequency.limits.high),
            QStringLiteral("Hz"), [] { return tr("Frequency"); }, panel);
        field->setOnChanged([this, frequency](int hz) {
            // `frequency` is copied into both lambdas, because `frequencies` is local to this
            // method.
            _history.record(tr(frequency.step), [frequency, hz] { frequency.set(hz); });
        });
        _frequencies[i] = field;
        addRow(field);
    }

    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(header);
    layout->addLayout(grid);
    layout->addStretch(1);
    return panel;
}

// The end labels are the numeric bounds; limits 0 to 100, for example, would show "0" and "100".
// They need no retranslation.
RichSlider* PanoramicPage::_slider(Limits limits, int major) {
    return new RichSlider(limits.low, limits.high, major,
                          {QString::number(limits.low), QString::number(limits.high)}, this);
}

void PanoramicPage::_connectSlider(RichSlider* slider, const char* step, void (*set)(int)) {
    // The step name is passed as a function, so it is translated when it is asked for rather than
    // once here.
    _history.recordGestures(slider->slider(), [step] { return tr(step); });
    slider->setOnChanged([this, step, set](double value) {
        // The slider's double is rounded before it reaches the integer setter: 12.6 is set as 13.
        _history.record(tr(step), [set, value] { set(whole(value)); });
    });
}

void PanoramicPage::_updateSurround() {
    const auto& surround = Surround::instance();
    _surroundSwitch->setOn(surround.isOn());
    for (int output = 0; output < outputCount; ++output) {
        // Row `output` shows the model's channel `output + 1`, matching the numbering used when a
        // role is recorded.
        _roles[at(output)]->showRole(surround.ch(output + 1), {});
    }
    _surroundSliders[0]->setValue(surround.effect());
    _surroundSliders[1]->setValue(surround.strength());
    _surroundSliders[2]->setValue(surround.gain());
    _options[0]->setValue(surround.centerOutput());
    _options[1]->setValue(surround.surroundOutput());
    _options[2]->setValue(surround.mode());
}

// Each bass selector holds back the other's output.
void PanoramicPage::_updateBass() {
    const auto& bass = DBass::instance();
    _bassSwitch->setOn(bass.isOn());
    // Both selectors get the same list of taken channels: with ch1 = 3 and ch2 = 5, each receives
    // {3, 5}.
    const std::vector<int> taken = {bass.ch1(), bass.ch2()};
    _bassChannels[0]->showChannel(bass.ch1(), taken);
    _bassChannels[1]->showChannel(bass.ch2(), taken);
    _bassOutput->setValue(bass.mode());
    _harmonicMode->setValue(bass.harmMode());
    _bassSliders[0]->setValue(bass.strength());
    _bassSliders[1]->setValue(bass.harm());
    _bassSliders[2]->setValue(bass.limit());
    _frequencies[0]->setValue(bass.center());
    _frequencies[1]->setValue(bass.lp());
    _frequencies[2]->setValue(bass.hp());
}

void PanoramicPage::_updateNames() {
    QStringList names;
    for (int output = 0; output < outputCount; ++output) {
        names.push_back(QString::fromStdString(Device::instance().outputName(output)));
    }
    // The names are fitted to 72 pixels, which is 8 less than the label's fixed 80-pixel width.
    constexpr int shownWidth = nameWidth - 8;
    _fittedNames.fit(font(), names, shownWidth, 13);
    for (int output = 0; output < outputCount; ++output) {
        // All sixteen names are fitted together before any label shows its fitted text.
        _fittedNames.show(_names[at(output)], output);
    }
}

void PanoramicPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void PanoramicPage::_retranslate() {
    _surroundTitle->setText(tr("4D Surround"));
    const std::array<QString, 3> surroundLabels = {tr("Effect"), tr("Strength", "surround"),
                                                   tr("Gain")};
    for (std::size_t i = 0; i < surroundLabels.size(); ++i) {
        _surroundSliders[i]->setLabel(surroundLabels[i]);
    }
    _options[0]->setOptions({tr("Center Off"), tr("Center On")});
    _options[1]->setOptions({tr("Surround Off"), tr("Surround On")});
    _options[2]->setOptions({tr("Music"), tr("Movie")});
    // This order must match the order of the `addRow` calls in `_bassPanel`: two channels, output,
    // mode, then the three frequencies.
    const std::array<QString, 7> captions = {
        tr("Bass L"),        tr("Bass R"),       tr("Output"), tr("Mode"), tr("Center(40-1000Hz)"),
        tr("LPF(50-300Hz)"), tr("HPF(30-300Hz)")};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        _captions[i]->setText(captions[i]);
    }
    // The items are rebuilt with the same values 0 and 1 at every language change, so `setValue`
    // in `_updateBass` still finds them.
    _bassOutput->setItems({{0, tr("Stereo")}, {1, tr("Mono")}});
    _harmonicMode->setItems({{0, tr("RADIO")}, {1, tr("LEVEL")}});
    // The context "bass" keeps this text apart from the surround "Strength", so translators can
    // render the two differently.
    const std::array<QString, 3> bassLabels = {tr("Strength", "bass"), tr("Harmonic"), tr("Limit")};
    for (std::size_t i = 0; i < bassLabels.size(); ++i) {
        _bassSliders[i]->setLabel(bassLabels[i]);
    }
}
