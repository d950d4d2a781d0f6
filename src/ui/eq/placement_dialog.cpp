#include "ui/eq/placement_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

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
    _list->setTextFormat(Qt::PlainText);
    _list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(panel());
    scroll->setObjectName(QStringLiteral("placementList"));
    scroll->setWidget(_list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _cancel->setAction([this] { reject(); });
    _apply->setAction([this] { accept(); });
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
    using Note = FilterPlacement::Note;
    QStringList lines;
    for (const auto& note : notes) {
        const auto line = QString::number(note.line);
        switch (note.kind) {
            case Note::notPeaking:
                lines << tr("Line %1: a filter of type %2 cannot be placed; only peaking (PK) "
                            "filters can")
                             .arg(line, QString::fromStdString(note.text));
                break;
            case Note::noBandLeft:
                lines << tr("Line %1: not placed, every band the processor offers is taken")
                             .arg(line);
                break;
            case Note::overLimit:
                lines << tr("Line %1: not placed, the output takes at most %2 active bands")
                             .arg(line, number(note.to));
                break;
            case Note::frequencyMoved:
                lines << tr("Line %1: frequency %2 Hz placed as %3 Hz")
                             .arg(line, number(note.from), number(note.to));
                break;
            case Note::gainChanged:
                lines << tr("Line %1: gain %2 dB placed as %3 dB")
                             .arg(line, number(note.from), number(note.to));
                break;
            case Note::qChanged:
                lines << tr("Line %1: Q %2 placed as %3")
                             .arg(line, number(note.from), number(note.to));
                break;
            case Note::preampIgnored:
                lines << tr("The preamp of %1 dB is not applied: the processor has none; set the "
                            "output's level instead")
                             .arg(number(note.from));
                break;
            case Note::unread:
                lines
                    << tr("Line %1: not a filter: %2").arg(line, QString::fromStdString(note.text));
                break;
        }
    }
    return lines;
}

void PlacementDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void PlacementDialog::_retranslate() {
    if (_result.placed == 0) {
        _title->setText(tr("No filter of this list can be placed:"));
    } else if (_result.placed == 1) {
        _title->setText(tr("1 filter can be placed, not everything as written:"));
    } else {
        _title->setText(
            tr("%1 filters can be placed, not everything as written:").arg(_result.placed));
    }
    _list->setText(lines(_result.notes).join(u'\n'));
    _cancel->setText(tr("Cancel"));
    _apply->setText(tr("Apply"));
}
