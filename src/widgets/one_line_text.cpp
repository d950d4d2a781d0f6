/*
 * Builds a single-line text layout with caching enabled.
 */
#include "widgets/one_line_text.h"

#include <QTextOption>

std::unique_ptr<QTextLayout> OneLineText::layOut(const QString& text, const QFont& font,
                                                 const QPaintDevice* device) {
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    auto line = layout->createLine();
    // A width far beyond any text keeps everything on one line, and IncludeTrailingSpaces counts
    // trailing spaces in the natural width.
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}
