/*
 * A dialog that proposes delays and polarities from one impulse response per output. A file chosen
 * for a row is read at once with that row's time zero, and every successful read is remembered per
 * processor through ImpulseMemory and restored when the dialog opens. "Propose" passes each read
 * impulse to ImpulseAlignment with the active mode's crossovers and, unless the "measured flat"
 * box is ticked, its current delays and polarities; it then shows the result. Any read, forgotten
 * file or toggled tick clears the proposal and disables "Apply". "Apply" records the proposals as
 * one history step and closes.
 */
#include "ui/delay/impulse_alignment_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "core/models/time_alignment.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/common/user_settings.h"
#include "ui/delay/impulse_memory.h"
#include "widgets/click_button.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

// Seconds to milliseconds with two decimals; for example, 0.0123 s gives "12.30".
QString milliseconds(double seconds) {
    return QString::number(seconds * 1000, 'f', 2);
}

}  // namespace

ImpulseAlignmentDialog::ImpulseAlignmentDialog(QWidget* window, EditHistory& history,
                                               const QString& processor)
    : BackdropDialog(window, QSize(900, 600)),
      _history(history),
      _processor(processor),
      _title(new QLabel(panel())),
      _hint(new QLabel(panel())),
      _measuredFlat(new QCheckBox(panel())),
      _sum(new QLabel(panel())),
      _message(new QLabel(panel())),
      _propose(new ClickButton({}, panel())),
      _cancel(new ClickButton({}, panel())),
      _apply(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("impulseAlignmentDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _hint->setAlignment(Qt::AlignCenter);
    _hint->setWordWrap(true);
    _message->setObjectName(QStringLiteral("dialogMessage"));
    _message->setWordWrap(true);
    // Auto-default is off on all three buttons, so none of them becomes the default by taking
    // focus.
    for (auto* button : {_propose, _cancel, _apply}) {
        button->setAutoDefault(false);
    }
    _propose->setAction([this] { propose(); });
    _cancel->setAction([this] { reject(); });
    _apply->setAction([this] { _applyProposal(); });
    // "Apply" stays disabled until _showProposal shows a usable proposal.
    _apply->setEnabled(false);
    // The tick changes which delays and polarities the measurement is taken to have had, so a
    // shown proposal no longer holds and is cleared.
    connect(_measuredFlat, &QCheckBox::toggled, this, [this] { _clearProposal(); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_message, 1);
    buttons->addWidget(_propose);
    buttons->addWidget(_cancel);
    buttons->addWidget(_apply);
    content()->addWidget(_title);
    content()->addWidget(_hint);
    content()->addWidget(_grid(), 1);
    content()->addWidget(_measuredFlat);
    content()->addWidget(_sum);
    content()->addLayout(buttons);
    _retranslate();
    _restore();
}

QWidget* ImpulseAlignmentDialog::_grid() {
    auto* grid = new QWidget(panel());
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(2);
    // Headers go in grid row 0 from column 1 onward; column 0 holds the output names.
    for (std::size_t column = 0; column < _headers.size(); ++column) {
        _headers[column] = new QLabel(grid);
        _headers[column]->setObjectName(QStringLiteral("columnHeader"));
        layout->addWidget(_headers[column], 0, static_cast<int>(column) + 1);
    }
    // One grid line per output in output order, at line channel + 1, below the headers.
    for (int channel = 0; channel < outputCount; ++channel) {
        auto& row = _rows[static_cast<std::size_t>(channel)];
        row.name = new QLabel(grid);
        row.file = new ClickButton({}, grid);
        row.file->setFixedWidth(180);
        row.file->setAction([this, channel] {
            // The file dialog starts in the preset folder, and a cancelled dialog returns an empty
            // path, which is ignored.
            const auto path = QFileDialog::getOpenFileName(
                window(), tr("Impulse response of %1").arg(nameOf(channel)),
                UserSettings::presetFolder(), tr("Impulse responses (*.txt *.wav);;All files (*)"));
            if (!path.isEmpty()) {
                choose(channel, path);
            }
        });
        row.forget = new ClickButton(QStringLiteral("×"), grid);
        row.forget->setFixedWidth(28);
        row.forget->setEnabled(false);
        row.forget->setAction([this, channel] { forget(channel); });
        row.timeZero = new QSpinBox(grid);
        // The time zero is a sample index from 0 to Impulse::maxSamples - 1.
        row.timeZero->setRange(0, static_cast<int>(Impulse::maxSamples) - 1);
        // Without keyboard tracking, valueChanged does not fire on each typed digit, which would
        // reread the file each time.
        row.timeZero->setKeyboardTracking(false);
        // Enabled by _showFile only for a read WAV file.
        row.timeZero->setEnabled(false);
        // Each new time zero rereads the file and remembers it on success. On failure, the message
        // shows the error and the row keeps the impulse it had.
        connect(row.timeZero, &QSpinBox::valueChanged, this, [this, channel] {
            if (_read(channel)) {
                _remember();
            }
        });
        row.arrival = new QLabel(grid);
        row.distance = new QLabel(grid);
        row.delay = new QLabel(grid);
        row.polarity = new QLabel(grid);
        row.confidence = new QLabel(grid);
        row.crossing = new QLabel(grid);
        const int line = channel + 1;
        layout->addWidget(row.name, line, 0);
        auto* file = new QHBoxLayout;
        file->setSpacing(4);
        file->addWidget(row.file);
        file->addWidget(row.forget);
        layout->addLayout(file, line, 1);
        layout->addWidget(row.timeZero, line, 2);
        int column = 3;
        // The six proposal cells take grid columns 3 to 8, in the order _proposalCells gives.
        for (auto* cell : _proposalCells(row)) {
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(cell, line, column++);
        }
    }
    return grid;
}

// The path is set only for the trial read. If the read fails, the previous path comes back, so the
// row keeps its earlier file and impulse.
void ImpulseAlignmentDialog::choose(int channel, const QString& path) {
    auto& row = _rows[static_cast<std::size_t>(channel)];
    const auto previous = row.path;
    row.path = path;
    if (_read(channel)) {
        _remember();
    } else {
        row.path = previous;
    }
    _showFile(channel);
}

// Remembering a row with an empty path and no impulse removes that output from the memory.
void ImpulseAlignmentDialog::forget(int channel) {
    auto& row = _rows[static_cast<std::size_t>(channel)];
    row.path.clear();
    row.impulse.reset();
    _clearProposal();
    _showFile(channel);
    _remember();
}

// An empty path returns false without touching the message. Any real read attempt clears the
// proposal, even one that fails.
bool ImpulseAlignmentDialog::_read(int channel) {
    auto& row = _rows[static_cast<std::size_t>(channel)];
    if (row.path.isEmpty()) {
        return false;
    }
    std::string error;
    auto impulse = Impulse::read(row.path.toStdString(),
                                 static_cast<std::size_t>(row.timeZero->value()), error);
    _clearProposal();
    if (!impulse) {
        _message->setText(tr("Not read: %1").arg(QString::fromStdString(error)));
        return false;
    }
    _message->clear();
    row.impulse = std::move(impulse);
    return true;
}

void ImpulseAlignmentDialog::_showFile(int channel) {
    auto& row = _rows[static_cast<std::size_t>(channel)];
    const bool chosen = row.impulse.has_value();
    // Whether the row counts as chosen depends on a read impulse, not on the path. A remembered
    // path that could not be read shows "Choose…".
    row.file->setText(chosen ? QFileInfo(row.path).fileName() : tr("Choose…"));
    row.file->setToolTip(chosen ? row.path : QString());
    row.forget->setEnabled(chosen);
    // The time zero applies only to files ending in ".wav" in any case, such as "A.WAV".
    row.timeZero->setEnabled(chosen &&
                             row.path.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive));
}

// A file gone since stays remembered: it may be on a drive that is not there now.
void ImpulseAlignmentDialog::_restore() {
    QStringList gone;
    const auto remembered = ImpulseMemory::load(_processor);
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto& chosen = remembered[static_cast<std::size_t>(channel)];
        if (chosen.path.isEmpty()) {
            continue;
        }
        auto& row = _rows[static_cast<std::size_t>(channel)];
        // Blocks valueChanged, so setting the time zero does not trigger a read and _remember
        // before the path is in place.
        const QSignalBlocker blocker(row.timeZero);
        // Set before the path, so that _read uses the remembered sample.
        row.timeZero->setValue(chosen.timeZero);
        row.path = chosen.path;
        if (!_read(channel)) {
            gone.push_back(nameOf(channel));
        }
        _showFile(channel);
    }
    if (!gone.isEmpty()) {
        _message->setText(
            tr("Impulses chosen before not read again: %1").arg(gone.join(QStringLiteral(", "))));
    }
}

void ImpulseAlignmentDialog::_remember() const {
    // Starts from what is stored, so rows left untouched below keep their stored entries.
    auto outputs = ImpulseMemory::load(_processor);
    for (std::size_t channel = 0; channel < _rows.size(); ++channel) {
        const auto& row = _rows[channel];
        // A row with a path but no impulse holds a file gone since: it stays as remembered.
        if (row.impulse) {
            // A read impulse is stored with its path and current time zero.
            outputs[channel] = {row.path, row.timeZero->value()};
        } else if (row.path.isEmpty()) {
            outputs[channel] = {};
        }
    }
    ImpulseMemory::save(_processor, outputs);
}

// Only outputs with a read impulse are proposed on; the others are left out.
void ImpulseAlignmentDialog::propose() {
    std::vector<ImpulseAlignment::Output> outputs;
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto& row = _rows[static_cast<std::size_t>(channel)];
        if (!row.impulse) {
            continue;
        }
        outputs.push_back(_measuredOutput(channel, *row.impulse));
    }
    _clearProposal();
    // With no impulse read, nothing is proposed and "Apply" stays disabled.
    if (outputs.empty()) {
        _message->setText(tr("Choose an impulse response for at least one output"));
        return;
    }
    _result = ImpulseAlignment::propose(outputs);
    _showProposal();
}

// Crossovers, delays and phases come from DataCenter::activeMode by output. A stored delay in
// steps is multiplied by ImpulseAlignment::step, so 10 steps give 10 × step, and a phase of 1
// means inverted. With the tick set, the delay is 0 and the output is not inverted.
ImpulseAlignment::Output ImpulseAlignmentDialog::_measuredOutput(int channel,
                                                                 const Impulse& impulse) const {
    const auto at = static_cast<std::size_t>(channel);
    const auto& mode = DataCenter::activeMode;
    if (_measuredFlat->isChecked()) {
        return {channel, &impulse, mode.crossOvers.at(at), 0.0, false};
    }
    return {channel, &impulse, mode.crossOvers.at(at), mode.delays.at(at) * ImpulseAlignment::step,
            mode.phases.at(at) == 1};
}

// The cells are listed in header order after "Time zero", matching grid columns 3 to 8.
std::vector<QLabel*> ImpulseAlignmentDialog::_proposalCells(const Row& row) const {
    return {row.arrival, row.distance, row.delay, row.polarity, row.confidence, row.crossing};
}

// The message is not cleared here, so an error set just before, as in _read, stays visible.
void ImpulseAlignmentDialog::_clearProposal() {
    _result.reset();
    _apply->setEnabled(false);
    _sum->clear();
    for (auto& row : _rows) {
        for (auto* cell : _proposalCells(row)) {
            cell->clear();
            cell->setToolTip({});
        }
    }
}

void ImpulseAlignmentDialog::_showProposal() {
    if (!_result) {
        return;
    }
    // If any output is refused, only the refusal is shown, no cells are filled and "Apply" stays
    // disabled.
    if (!_result->refused.empty()) {
        QStringList names;
        for (const int channel : _result->refused) {
            names.push_back(nameOf(channel));
        }
        _message->setText(tr("Too close to their noise (under 12 dB), nothing proposed: %1")
                              .arg(names.join(QStringLiteral(", "))));
        return;
    }
    for (const auto& proposal : _result->outputs) {
        const auto at = static_cast<std::size_t>(proposal.channel);
        auto& row = _rows[at];
        const double measuredDelay = _measuredOutput(proposal.channel, *row.impulse).delay;
        // The arrival minus the delay present while measuring is the time the sound itself took.
        // For example, 0.012 s - 0.002 s = 0.010 s, which is 10 ms × centimetresPerMillisecond.
        const double acoustic = proposal.arrival - measuredDelay;
        row.arrival->setText(tr("%1 ms").arg(milliseconds(proposal.arrival)));
        row.distance->setText(tr("%1 cm").arg(
            QString::number(acoustic * 1000 * TimeAlignment::centimetresPerMillisecond, 'f', 0)));
        row.delay->setText(tr("%1 ms").arg(milliseconds(proposal.delay)));
        row.polarity->setText(proposal.inverted ? tr("180°") : tr("0°"));
        row.confidence->setText(tr("%1 dB").arg(QString::number(proposal.confidence, 'f', 0)));
    }
    // On the lower output of each crossing, the highest one it has.
    for (auto crossing = _result->crossings.rbegin(); crossing != _result->crossings.rend();
         ++crossing) {
        auto& row = _rows[static_cast<std::size_t>(crossing->lower)];
        row.crossing->setText(tr("%1 → %2 dB")
                                  .arg(QString::number(crossing->before, 'f', 1),
                                       QString::number(crossing->after, 'f', 1)));
        row.crossing->setToolTip(
            tr("With %1 around %2 Hz: how loud the two sum against adding in phase, as measured "
               "and as proposed (0 dB at best)")
                .arg(nameOf(crossing->higher), QString::number(crossing->frequency, 'f', 0)));
    }
    // Shown only when both sums exist. They are negated so "below" reads as a positive figure; a
    // sumBefore of -3.2 shows as 3.2.
    if (_result->sumBefore && _result->sumAfter) {
        _sum->setText(tr("At the crossovers the outputs sum %1 dB below adding in phase as "
                         "measured, %2 dB as proposed")
                          .arg(QString::number(-*_result->sumBefore, 'f', 1),
                               QString::number(-*_result->sumAfter, 'f', 1)));
    }
    // The held flag notes a delay capped at 20 ms; otherwise any earlier message is cleared.
    _message->setText(_result->held ? tr("A delay over 20 ms is held at 20 ms") : QString());
    _apply->setEnabled(true);
}

void ImpulseAlignmentDialog::_applyProposal() {
    // Guards against applying when no proposal exists or any output was refused.
    if (!_result || !_result->refused.empty()) {
        return;
    }
    // The recorded step holds its own copy of the proposals, independent of _result and of this
    // dialog, which is deleted on close.
    const auto proposals = _result->outputs;
    _history.record(tr("alignment from impulses"),
                    [proposals] { TimeAlignment::applyMeasured(proposals); });
    accept();
}

void ImpulseAlignmentDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void ImpulseAlignmentDialog::_retranslate() {
    _title->setText(tr("Time alignment from impulse responses"));
    _hint->setText(
        tr("An impulse response of each output measured at the listening position. A WAV file's "
           "timing is only as good as the sample given as its time zero."));
    _measuredFlat->setText(
        tr("Measured with no delay and no output inverted (otherwise: with the delays and "
           "polarities as they are now)"));
    const std::array<QString, 8> headers = {
        tr("Impulse"), tr("Time zero"), tr("Arrival"),     tr("Distance"),
        tr("Delay"),   tr("Polarity"),  tr("Above noise"), tr("Sum at crossover")};
    for (std::size_t column = 0; column < headers.size(); ++column) {
        _headers[column]->setText(headers[column]);
    }
    for (int channel = 0; channel < outputCount; ++channel) {
        auto& row = _rows[static_cast<std::size_t>(channel)];
        row.name->setText(nameOf(channel));
        // _showFile is run again so the "Choose…" text follows the language.
        _showFile(channel);
        row.timeZero->setToolTip(tr("The sample of a WAV file at the measurement's time zero"));
        row.forget->setToolTip(tr("Leaves %1 out").arg(nameOf(channel)));
    }
    _propose->setText(tr("Propose"));
    _cancel->setText(tr("Cancel"));
    _apply->setText(tr("Apply"));
    // Rewrites any shown proposal, crossing, sum and message in the new language.
    _showProposal();
}
