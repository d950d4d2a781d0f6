/*
 * Shows what placing a filter list on an output would do before it is applied: a title giving how
 * many filters can be placed and whether anything differs from the list, then one plain-text line
 * per note in a scrolling area. _line turns each FilterPlacement::Note into a sentence according
 * to its kind, using count, line, from, to or text as that kind needs. Apply is enabled only when
 * at least one filter is placed; accepting or rejecting the dialog carries the choice back.
 */
#include "ui/eq/placement_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/click_button.h"

namespace {

constexpr int panelWidth = 620;
// Room for a dozen lines; a longer list scrolls.
constexpr int listHeight = 220;

QString number(double value) {
    return QString::number(value, 'g', 6);
}

}  // namespace

PlacementDialog::PlacementDialog(QWidget* window, const FilterPlacement::Result& result)
    : BackdropDialog(window, QSize(panelWidth, listHeight + 130)),
      _result(result),
      _title(new QLabel(panel())),
      _list(new QLabel),
      _cancel(new ClickButton({}, panel())),
      _apply(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("placementDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setWordWrap(true);
    _list->setWordWrap(true);
    // Plain text, so filter text quoted in the notes is never read as markup.
    _list->setTextFormat(Qt::PlainText);
    _list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(panel());
    scroll->setObjectName(QStringLiteral("placementList"));
    scroll->setWidget(_list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _cancel->setAction([this] { reject(); });
    _apply->setAction([this] { accept(); });
    // With nothing placed, only Cancel can be used.
    _apply->setEnabled(result.placed > 0);
    for (auto* button : {_cancel, _apply}) {
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_apply);
    content()->addWidget(_title);
    content()->addWidget(scroll, 1);
    content()->addLayout(buttons);
    _retranslate();
}

QStringList PlacementDialog::lines(const std::vector<FilterPlacement::Note>& notes) {
    QStringList lines;
    for (const auto& note : notes) {
        lines << _line(note);
    }
    return lines;
}

QString PlacementDialog::_line(const FilterPlacement::Note& note) {
    using Note = FilterPlacement::Note;
    const auto at = QString::number(note.line);
    switch (note.kind) {
        case Note::skipped:
            // skipped and othersCleared use count, with a singular wording for exactly one.
            return note.count == 1
                       ? tr("1 line that is not a filter was skipped")
                       : tr("%1 lines that are not filters were skipped").arg(note.count);
        case Note::noFrequency:
            return tr("Line %1: not placed, the filter has no frequency: %2")
                .arg(at, QString::fromStdString(note.text));
        case Note::notANumber:
            return tr("Line %1: not placed, a value is not a number: %2")
                .arg(at, QString::fromStdString(note.text));
        case Note::notPeaking:
            return tr("Line %1: a filter of type %2 cannot be placed; only peaking (PK) filters "
                      "can")
                .arg(at, QString::fromStdString(note.text));
        case Note::noBandLeft:
            return tr("Line %1: not placed, every band the processor offers is taken").arg(at);
        case Note::overLimit:
            // For overLimit, to holds the band limit, shown in 'g' form, e.g. 10 rather than 10.0.
            return tr("Line %1: not placed, the output takes at most %2 active bands")
                .arg(at, number(note.to));
        case Note::frequencyMoved:
            return tr("Line %1: frequency %2 Hz placed as %3 Hz")
                .arg(at, number(note.from), number(note.to));
        case Note::gainChanged:
            return tr("Line %1: gain %2 dB placed as %3 dB")
                .arg(at, number(note.from), number(note.to));
        case Note::qChanged:
            return tr("Line %1: Q %2 placed as %3").arg(at, number(note.from), number(note.to));
        case Note::preampIgnored:
            // preampIgnored uses from as the preamp in dB and carries no line.
            return tr("The preamp of %1 dB is not applied: the processor has none; set the "
                      "output's level instead")
                .arg(number(note.from));
        case Note::othersCleared:
            return note.count == 1
                       ? tr("1 active band of the output that no filter takes is set to 0 dB")
                       : tr("%1 active bands of the output that no filter takes are set to 0 dB")
                             .arg(note.count);
    }
    // Reached only if kind holds a value none of the cases names; the note then gives an empty
    // line.
    return {};
}

void PlacementDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

// "Not everything as written" only where a filter or the preamp is not taken as the list has it.
void PlacementDialog::_retranslate() {
    using Note = FilterPlacement::Note;
    // all_of is true on an empty list, so a result with no notes counts as placed as written.
    const bool asWritten =
        std::all_of(_result.notes.begin(), _result.notes.end(), [](const Note& note) {
            return note.kind == Note::skipped || note.kind == Note::othersCleared;
        });
    // A result with nothing placed takes this title whatever its notes say.
    if (_result.placed == 0) {
        _title->setText(tr("No filter of this list can be placed:"));
    } else if (asWritten) {
        _title->setText(_result.placed == 1 ? tr("1 filter can be placed:")
                                            : tr("%1 filters can be placed:").arg(_result.placed));
    } else if (_result.placed == 1) {
        _title->setText(tr("1 filter can be placed, not everything as written:"));
    } else {
        _title->setText(
            tr("%1 filters can be placed, not everything as written:").arg(_result.placed));
    }
    // The list is rebuilt on each retranslation so the notes follow the language too.
    _list->setText(lines(_result.notes).join(u'\n'));
    _cancel->setText(tr("Cancel"));
    _apply->setText(tr("Apply"));
}
