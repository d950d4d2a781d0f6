#include "widgets/text_keeping_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStyleFactory>

#include "support/picture_difference.h"

namespace {

struct TextCase {
    const char* text;
    int pixelSize;
    QRect rect;
    int flags;
    bool enabled = true;
};

// Each text drawn twice over a picture by the keeping style (the second time from the kept
// layout) and once by its base: the same pixels, where the text is kept and where it is not
// (several lines, a mnemonic, a tab, not fitting, right to left, a leading space, disabled in a
// style that etches disabled text).
TEST(TextKeepingStyleTest, DrawsTheBaseStylesPixels) {
    const TextKeepingStyle keeping(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::vector<TextCase> cases{
        {"Import", 12, {3, 2, 90, 30}, Qt::AlignCenter | Qt::TextShowMnemonic},
        {"Input/Output", 13, {0, 0, 120, 24}, Qt::AlignLeft | Qt::AlignVCenter},
        {"-12.00 dB", 11, {5, 1, 71, 17}, Qt::AlignRight | Qt::AlignBottom},
        {"1L", 11, {0, 0, 31, 15}, Qt::AlignHCenter | Qt::AlignTop},
        {"High Level", 12, {2, 3, 37, 20}, Qt::AlignCenter},
        {"&Save", 12, {0, 0, 90, 30}, Qt::AlignCenter | Qt::TextShowMnemonic},
        {"two\nlines", 12, {0, 0, 90, 40}, Qt::AlignCenter},
        {"\u6a21\u5f0f 3", 12, {1, 1, 80, 24}, Qt::AlignCenter},
        {"\u05e2\u05d1\u05e8\u05d9\u05ea", 12, {0, 0, 90, 30}, Qt::AlignCenter},
        {"Disabled", 12, {0, 0, 90, 30}, Qt::AlignCenter | Qt::TextShowMnemonic, false},
        {"Master Volume",
         13,
         {4, 0, 110, 26},
         Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute | Qt::TextExpandTabs |
             Qt::TextForceLeftToRight},
        {"a\ttab", 12, {0, 0, 90, 30}, Qt::AlignLeft | Qt::TextExpandTabs},
        {" leading space", 12, {0, 0, 120, 30}, Qt::AlignLeft | Qt::AlignVCenter},
    };
    QPalette palette;
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    for (const auto& c : cases) {
        const auto text = QString::fromUtf8(c.text);
        const auto draw = [&](const QStyle& style, int times) {
            QImage picture(128, 48, QImage::Format_RGB32);
            picture.fill(QColor(0x2b, 0x2d, 0x31));
            QPainter painter(&picture);
            auto font = painter.font();
            font.setPixelSize(c.pixelSize);
            painter.setFont(font);
            for (int time = 0; time < times; ++time) {
                style.drawItemText(&painter, c.rect, c.flags, palette, c.enabled, text,
                                   QPalette::ButtonText);
            }
            return picture;
        };
        const auto kept = draw(keeping, 2);
        EXPECT_EQ(largestChannelDifference(kept, draw(*base, 2)), 0) << c.text;
        EXPECT_NE(kept, draw(*base, 0)) << c.text;
    }
}

}  // namespace
