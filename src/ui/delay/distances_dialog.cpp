/*
 * A dialog that takes one distance per output and applies time alignment from them. The grid
 * repeats the page's column layout and is prefilled from DistanceMemory for the processor. Each
 * field is clamped and rounded when its editing finishes, and "Apply" does the same for every
 * field before it reads them. "Apply" then saves the distances whatever the outcome and records
 * one history step, and it either closes or lists the out-of-reach outputs. _outOfReach keeps that
 * list, so the message can be rebuilt after a language change.
 */
#include "ui/delay/distances_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "core/models/device.h"
#include "ui/common/edit_history.h"
#include "ui/delay/delay_phase_page.h"
#include "ui/delay/distance_memory.h"
#include "widgets/click_button.h"
#include "widgets/pattern_filter.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

// _distanceLimit bounds distances to 0 through TimeAlignment::maxDistance in centimetres, and its
// name lambda calls tr each time, so its text follows the language.
DistancesDialog::DistancesDialog(QWidget* window, EditHistory& history, QString processor)
    : BackdropDialog(window, QSize(720, 400)),
      _history(history),
      _processor(std::move(processor)),
      _distanceLimit(
          0, TimeAlignment::maxDistance, 1, [] { return tr("Distance"); }, QStringLiteral("cm")),
      _title(new QLabel(panel())),
      _hint(new QLabel(panel())),
      _message(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _apply(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("distancesDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _hint->setAlignment(Qt::AlignCenter);
    _hint->setWordWrap(true);
    _message->setObjectName(QStringLiteral("dialogMessage"));
    _message->setWordWrap(true);
    // Auto-default is off, so neither button becomes the dialog's default just by taking focus.
    _cancel->setAutoDefault(false);
    _apply->setAutoDefault(false);
    _cancel->setAction([this] { reject(); });
    _apply->setAction([this] { _applyDistances(); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_message, 1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_apply);
    content()->addWidget(_title);
    content()->addWidget(_hint);
    content()->addWidget(_grid(), 1);
    content()->addLayout(buttons);
    _retranslate();
}

// The outputs in the places they have on the delay page.
QWidget* DistancesDialog::_grid() {
    auto* grid = new QWidget(panel());
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(10);
    const auto remembered = DistanceMemory::load(_processor);
    // Page column c takes grid columns 3c to 3c+2 (name, field, unit), and its row index comes
    // from the output's place in that column. For example, page column 2 row 1 is output 10 at
    // grid row 1, columns 6 to 8.
    for (std::size_t column = 0; column < DelayPhasePage::columns.size(); ++column) {
        for (std::size_t row = 0; row < DelayPhasePage::columns[column].size(); ++row) {
            const int channel = DelayPhasePage::columns[column][row];
            // _names and _fields are indexed by output number, not by grid position, so _entered
            // and _retranslate can walk them in output order.
            const auto c = static_cast<std::size_t>(channel);
            auto* name = new QLabel(grid);
            name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* field = new QLineEdit(grid);
            field->setObjectName(QStringLiteral("distanceEntry"));
            field->setFixedWidth(64);
            field->setAlignment(Qt::AlignCenter);
            field->setValidator(PatternFilter::number(field));
            // Each field is held to the limit when its editing finishes, which covers Enter and
            // leaving the field.
            connect(field, &QLineEdit::editingFinished, this, [this, field] { _hold(field); });
            // Only outputs with a remembered distance are prefilled; the others stay empty.
            if (remembered[c]) {
                field->setText(QString::number(*remembered[c]));
            }
            auto* unit = new QLabel(QStringLiteral("cm"), grid);
            unit->setObjectName(QStringLiteral("entryUnit"));
            const int gridColumn = static_cast<int>(column) * 3;
            layout->addWidget(name, static_cast<int>(row), gridColumn);
            layout->addWidget(field, static_cast<int>(row), gridColumn + 1);
            layout->addWidget(unit, static_cast<int>(row), gridColumn + 2);
            _names[c] = name;
            _fields[c] = field;
        }
    }
    return grid;
}

// A field whose text does not parse, including an empty one, leaves its output unset, and that
// output keeps its delay.
TimeAlignment::Distances DistancesDialog::_entered() const {
    TimeAlignment::Distances distances;
    for (std::size_t channel = 0; channel < _fields.size(); ++channel) {
        bool ok = false;
        const double distance = _fields[channel]->text().toDouble(&ok);
        if (ok) {
            distances[channel] = distance;
        }
    }
    return distances;
}

// A distance is taken within what the time alignment reaches, to the millimetre; an empty field
// keeps the output's delay.
void DistancesDialog::_hold(QLineEdit* field) const {
    const auto text = field->text();
    // An empty field is left alone, because empty means "keep this output's delay".
    if (text.isEmpty()) {
        return;
    }
    bool number = false;
    const double typed = text.toDouble(&number);
    if (!number) {
        // Text that is not a number is handed to the limit's refusal and the field is emptied, so
        // that output counts as unset.
        _distanceLimit.refuse(text, std::nullopt);
        field->clear();
        return;
    }
    // Clamped to the limit and then rounded to a tenth of a centimetre. For example, 123.456
    // becomes round(1234.56) / 10 = 123.5, and a value above maxDistance becomes maxDistance.
    const double held = std::round(_distanceLimit.hold(typed) * 10) / 10;
    field->setText(QString::number(held));
}

void DistancesDialog::_applyDistances() {
    // "Apply" takes no focus: the field being typed in is not left before it.
    for (auto* field : _fields) {
        _hold(field);
    }
    const auto distances = _entered();
    // Saved before applying, so even distances that turn out to be out of reach come back the next
    // time the dialog opens.
    DistanceMemory::save(_processor, distances);
    TimeAlignment::Plan plan;
    _history.record(tr("time alignment"), [&] { plan = TimeAlignment::apply(distances); });
    // Kept in the member, so _showOutOfReach can rebuild the message after a language change.
    _outOfReach = plan.outOfReach;
    // A possible plan closes the dialog; otherwise the dialog stays open and names the outputs out
    // of reach.
    if (plan.possible()) {
        accept();
        return;
    }
    _showOutOfReach();
}

void DistancesDialog::_showOutOfReach() {
    // An empty list clears any earlier message, for example the first _retranslate before any
    // "Apply".
    if (_outOfReach.empty()) {
        _message->clear();
        return;
    }
    QStringList names;
    for (const int channel : _outOfReach) {
        names.push_back(nameOf(channel));
    }
    _message->setText(
        tr("Out of reach, more than 20 ms: %1").arg(names.join(QStringLiteral(", "))));
}

void DistancesDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void DistancesDialog::_retranslate() {
    _title->setText(tr("Distances"));
    _hint->setText(
        tr("Centimetres from each speaker to the listening position. Outputs left empty "
           "keep their delay."));
    for (int channel = 0; channel < outputCount; ++channel) {
        _names[static_cast<std::size_t>(channel)]->setText(nameOf(channel));
    }
    // Rebuilds the out-of-reach message, if there is one, in the new language.
    _showOutOfReach();
    _cancel->setText(tr("Cancel"));
    _apply->setText(tr("Apply"));
}
