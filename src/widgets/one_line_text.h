#pragma once

#include <QTextLayout>
#include <memory>

class QFont;
class QPaintDevice;
class QString;

// One line of left-to-right text laid out without a width, as the toolkit lays out the text of a
// line edit or a one-line label: kept, it is drawn again without shaping the text again.
class OneLineText {
public:
    OneLineText() = delete;

    // The layout of `text`, its one line at (0, 0); `device` gives the resolution, none the
    // screen's.
    static std::unique_ptr<QTextLayout> layOut(const QString& text, const QFont& font,
                                               const QPaintDevice* device = nullptr);
};
