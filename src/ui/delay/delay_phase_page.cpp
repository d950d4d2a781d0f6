/*
 * Builds the delay page: a top row with the impulse and distance buttons, then four columns of
 * four output rows placed by `columns`, each row holding a group tick box, a name, a delay box, a
 * polarity button and a mute button. The constructor builds every row first and only then connects
 * them. It fills all widgets from the models and subscribes to the group, delay, phase, mute and
 * device models, so each change redraws only its own kind of widget. User edits become named
 * edit-history steps, and the models' listeners then bring the widgets back in line.
 */
#include "ui/delay/delay_phase_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/listening_distances.h"
#include "core/models/mute.h"
#include "core/models/phase.h"
#include "ui/common/edit_history.h"
#include "ui/common/icons.h"
#include "ui/delay/distance_memory.h"
#include "ui/delay/distances_dialog.h"
#include "ui/delay/impulse_alignment_dialog.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/delay_tuning_digit_box.h"

namespace {

// Fixed pixel width of every name label, and also the width the names are fitted to in
// _updateNames.
constexpr int nameWidth = 72;
// Passed with nameWidth to the name fitting in _updateNames.
constexpr int nameSize = 16;

// Read from the device on each call, so history labels and name labels pick up renamed outputs.
QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

DelayPhasePage::DelayPhasePage(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _history(history),
      _distances(new ClickButton({}, this)),
      _impulses(new ClickButton({}, this)) {
    setObjectName(QStringLiteral("delayPhasePage"));
    _distances->setFocusPolicy(Qt::NoFocus);
    _distances->setAction([this] { _openDistances(); });
    _impulses->setFocusPolicy(Qt::NoFocus);
    _impulses->setAction([this] { _openImpulses(); });
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(_impulses);
    top->addWidget(_distances);
    auto* table = new QHBoxLayout;
    // An equal stretch before each column and one after the last spread extra width evenly around
    // the four columns.
    for (const auto& channels : columns) {
        table->addStretch(1);
        table->addWidget(_column(channels));
    }
    table->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(top);
    layout->addLayout(table, 1);
    // Connecting waits until every row exists, because _connectRow reads the widgets that _row
    // stored in _rows.
    for (int channel = 0; channel < outputCount; ++channel) {
        _connectRow(channel);
    }
    // _retranslate also runs _updateNames and _updatePhases, so names and polarity texts are
    // filled here too.
    _retranslate();
    // The widgets are filled from the models before listening starts, so they show the current
    // state from the first paint.
    _updateGroups();
    _updateDelays();
    _updatePhases();
    _updateMutes();
    _listeners.push_back(_group.listen([this] { _updateGroups(); }));
    _listeners.push_back(Delay::instance().listen([this] { _updateDelays(); }));
    _listeners.push_back(Phase::instance().listen([this] { _updatePhases(); }));
    _listeners.push_back(Mute::instance().listen([this] { _updateMutes(); }));
    // _distancesOf is still empty here, so this first call always loads the distances remembered
    // for the current processor.
    _restoreDistances();
    // After any device change other than progress, the output names may differ and the processor
    // may be another one. Names are refitted, and _restoreDistances reloads only when the
    // processor id actually changed.
    _listeners.push_back(Device::instance().listenExceptProgress([this] {
        _updateNames();
        _restoreDistances();
    }));
}

// Stacks the rows of one column with equal stretches between and around them, so the rows spread
// evenly over the height.
QWidget* DelayPhasePage::_column(const std::array<int, 4>& channels) {
    auto* column = new QWidget(this);
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    for (const int channel : channels) {
        rows->addStretch(1);
        rows->addWidget(_row(channel, column));
    }
    rows->addStretch(1);
    return column;
}

QWidget* DelayPhasePage::_row(int channel, QWidget* parent) {
    auto* widget = new QWidget(parent);
    // The row is stored by output number, not by its place in the column, so _rows[c] always holds
    // output c's widgets.
    auto& row = _rows[at(channel)];
    row.grouped = new QCheckBox(widget);
    row.grouped->setFocusPolicy(Qt::NoFocus);
    row.name = new QLabel(widget);
    row.name->setObjectName(QStringLiteral("delayChannelName"));
    row.name->setFixedWidth(nameWidth);
    row.name->setAlignment(Qt::AlignCenter);
    row.delay = new DelayTuningDigitBox(widget);
    row.delay->setFixedWidth(160);
    // The delay box's up step is set to DelayGroup::stepMilliseconds.
    row.delay->setUpStep(DelayGroup::stepMilliseconds);
    // The text is left empty here; _updatePhases sets it to the polarity.
    row.phase = new CheckButton({}, widget);
    row.phase->setObjectName(QStringLiteral("phaseButton"));
    row.phase->setFixedWidth(40);
    row.phase->setFocusPolicy(Qt::NoFocus);
    // No icon yet; _updateMutes picks the playing or muted icon.
    row.mute = new QToolButton(widget);
    row.mute->setIconSize(QSize(20, 20));
    row.mute->setAutoRaise(true);
    row.mute->setFocusPolicy(Qt::NoFocus);
    auto* switches = new QVBoxLayout;
    switches->setSpacing(2);
    switches->addWidget(row.phase);
    switches->addWidget(row.mute, 0, Qt::AlignHCenter);
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(row.grouped);
    line->addWidget(row.name);
    line->addWidget(row.delay);
    line->addLayout(switches);
    return widget;
}

void DelayPhasePage::_connectRow(int channel) {
    const auto& row = _rows[at(channel)];
    // Grouping is changed directly on _group and is not recorded as an edit-history step.
    connect(row.grouped, &QCheckBox::toggled, this,
            [this, channel](bool on) { _group.setGrouped(channel, on); });
    // A typed delay goes only to this output, while a step (below) goes to the whole group.
    row.delay->setOnChanged([this, channel](double milliseconds) {
        _history.record(tr("delay of %1").arg(nameOf(channel)), [channel, milliseconds] {
            DelayGroup::setMilliseconds(channel, milliseconds);
        });
    });
    // A step moves every output grouped with this one, so the history label names all of them
    // through _namesOf.
    row.delay->setOnStep([this, channel](double milliseconds) {
        _history.record(tr("delay of %1").arg(_namesOf(_group.channels(channel))),
                        [this, channel, milliseconds] { _group.step(channel, milliseconds); });
    });
    row.phase->setChangeAction([this, channel](bool inverted) {
        _history.record(tr("polarity of %1").arg(nameOf(channel)),
                        [channel, inverted] { Phase::set({channel}, inverted); });
    });
    // The recorded step toggles the mute, so the result depends on the mute state when it runs.
    connect(row.mute, &QToolButton::clicked, this, [this, channel] {
        _history.record(tr("mute of %1").arg(nameOf(channel)),
                        [channel] { Mute::toggle(channel); });
    });
}

// Example: for names 1L, 3L and 4R, takeLast leaves "1L, 3L" and "4R", which are joined as "1L, 3L
// and 4R". A single name is returned on its own, without "and".
QString DelayPhasePage::_namesOf(const Delay::Channels& channels) const {
    QStringList names;
    for (const int channel : channels) {
        names.push_back(nameOf(channel));
    }
    if (names.size() == 1) {
        return names.front();
    }
    const auto last = names.takeLast();
    return tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

// The device's processor id as a QString; it selects whose distances the page and the dialogs
// remember.
QString DelayPhasePage::_processor() {
    return QString::fromStdString(Device::processorId());
}

// Parented to the top-level window and deleted on close, so the page keeps no pointer to the
// dialog.
void DelayPhasePage::_openDistances() {
    auto* dialog = new DistancesDialog(window(), _history, _processor());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
}

// Same lifetime as the distances dialog: owned by the window and deleted when it closes.
void DelayPhasePage::_openImpulses() {
    auto* dialog = new ImpulseAlignmentDialog(window(), _history, _processor());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
}

void DelayPhasePage::_restoreDistances() {
    const auto processor = _processor();
    // An unchanged processor returns early, so device updates for the same processor do not
    // overwrite the distances known now.
    if (_distancesOf == processor) {
        return;
    }
    _distancesOf = processor;
    // The distances remembered for this processor become the known listening distances.
    ListeningDistances::set(DistanceMemory::load(processor));
}

void DelayPhasePage::_updateGroups() {
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* box = _rows[at(channel)].grouped;
        // Blocks toggled while the box is set; otherwise setChecked would call setGrouped back
        // into the group model from that model's own listener.
        const QSignalBlocker blocker(box);
        box->setChecked(_group.grouped(channel));
    }
}

void DelayPhasePage::_updateNames() {
    QStringList names;
    for (int channel = 0; channel < outputCount; ++channel) {
        names.push_back(nameOf(channel));
    }
    // All sixteen names are fitted together by _names to the label width, and then each label is
    // given its fitted name.
    _names.fit(font(), names, nameWidth, nameSize);
    for (int channel = 0; channel < outputCount; ++channel) {
        _names.show(_rows[at(channel)].name, channel);
    }
}

// Only the boxes whose delay changed are redrawn: a group step touches four, not sixteen.
void DelayPhasePage::_updateDelays() {
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* box = _rows[at(channel)].delay;
        const double milliseconds = DelayGroup::milliseconds(channel);
        if (box->value() != milliseconds) {
            box->setDelay(milliseconds);
        }
    }
}

void DelayPhasePage::_updatePhases() {
    const auto& phase = Phase::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* button = _rows[at(channel)].phase;
        const bool inverted = phase.get(channel);
        button->setChecked(inverted);
        // The texts are translated strings, so _retranslate calls this again after a language
        // change.
        button->setText(inverted ? tr("180°") : tr("0°"));
    }
}

void DelayPhasePage::_updateMutes() {
    const auto& mute = Mute::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        // Uses the two icons made once in the class, chosen by the output's mute state.
        Icons::show(*_rows[at(channel)].mute, mute.get(channel) ? _mutedIcon : _playingIcon);
    }
}

void DelayPhasePage::changeEvent(QEvent* event) {
    // Only a language change rewrites the texts; every event still goes on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void DelayPhasePage::_retranslate() {
    _impulses->setText(tr("Impulses…"));
    _impulses->setToolTip(
        tr("Time alignment and polarity from impulse responses measured at the "
           "listening position"));
    _distances->setText(tr("Distances…"));
    _distances->setToolTip(
        tr("Time alignment: enter each speaker's distance to the listener, and the delays follow"));
    for (const auto& row : _rows) {
        row.grouped->setToolTip(tr("Grouped: a step of one ticked output steps them all"));
        row.phase->setToolTip(tr("Polarity: 180° inverts the output"));
        row.mute->setToolTip(tr("Mute"));
    }
    // Refits the names and rewrites the polarity texts, which are built outside this method's own
    // text list.
    _updateNames();
    _updatePhases();
}
