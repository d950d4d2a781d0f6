/*
 * Checks that RestingLabel, when it draws its text itself, gives exactly the pixels of a plain
 * QLabel set up the same way. The cases cover theme object names, alignments, sizes, fitted fonts
 * and Chinese texts. For rich text, a second line, a text too wide, a disabled label or word wrap,
 * it must leave the drawing to QLabel. Each parameterised case places both labels side by side in
 * one shown window with the theme applied.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <ostream>

#include "ui/shell/theme.h"
#include "widgets/resting_label.h"

namespace {

// name is the object name the theme can style by, and an empty one means a label with no name.
// size defaults to 60 by 20, and a pixelSize of 0 keeps the theme's font.
struct Look {
    const char* name;
    Qt::Alignment alignment;
    const char* text;
    QSize size{60, 20};
    int pixelSize = 0;
};

// gtest uses this to name each case by its text and object name in its output.
void PrintTo(const Look& look, std::ostream* out) {
    *out << '"' << look.text << "\" as " << (*look.name != 0 ? look.name : "a label");
}

// A resting label beside a plain label dressed the same way.
class RestingLabelTest : public ::testing::TestWithParam<Look> {
protected:
    // The theme is applied before the labels are styled. Names, sizes and alignment are set before
    // show, and font and text after it. processEvents lets pending layout and polish finish before
    // the test grabs pixels.
    RestingLabelTest() {
        Theme::apply(*qApp);
        const auto& look = GetParam();
        auto* layout = new QHBoxLayout(&window);
        for (auto* label : {static_cast<QLabel*>(drawn), plain}) {
            label->setObjectName(QString::fromLatin1(look.name));
            label->setFixedSize(look.size);
            label->setAlignment(look.alignment);
            layout->addWidget(label);
        }
        window.show();
        // A fitted font is set on a label already shown, as a card sets it.
        for (auto* label : {static_cast<QLabel*>(drawn), plain}) {
            if (look.pixelSize > 0) {
                auto font = label->font();
                font.setPixelSize(look.pixelSize);
                label->setFont(font);
            }
            label->setText(QString::fromUtf8(look.text));
        }
        QApplication::processEvents();
    }

    QWidget window;
    RestingLabel* drawn = new RestingLabel(&window);
    QLabel* plain = new QLabel(&window);
};

TEST_P(RestingLabelTest, DrawsTheLabelsPixels) {
    // Asserted first, so a case where the label hands drawing back fails here rather than passing
    // through QLabel's own pixels.
    ASSERT_TRUE(drawn->drawsItself());
    if (GetParam().pixelSize > 0) {
        EXPECT_EQ(drawn->font().pixelSize(), GetParam().pixelSize);
    }
    // The images must match exactly, pixel for pixel, including antialiased text edges.
    EXPECT_EQ(drawn->grab().toImage(), plain->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RestingLabelTest,
    ::testing::Values(Look{"entryUnit", Qt::AlignCenter, "Hz"},
                      Look{"entryUnit", Qt::AlignCenter, "dB"},
                      Look{"entrySuffix", Qt::AlignLeft | Qt::AlignVCenter, "%"},
                      Look{"", Qt::AlignLeft | Qt::AlignVCenter, "Front L"},
                      Look{"", Qt::AlignRight | Qt::AlignVCenter, "Rear R"},
                      Look{"", Qt::AlignHCenter | Qt::AlignTop, "Sub"},
                      Look{"", Qt::AlignHCenter | Qt::AlignBottom, "Center"},
                      Look{"", Qt::AlignCenter, "Woofer L", {60, 25}, 13},
                      Look{"", Qt::AlignCenter, "低音 L", {60, 25}},
                      Look{"", Qt::AlignCenter, "Mid R", {52, 21}, 15},
                      Look{"", Qt::AlignLeft | Qt::AlignVCenter, "7L", {30, 31}},
                      Look{"", Qt::AlignCenter, "通道重命名", {100, 30}, 17},
                      Look{"", Qt::AlignRight | Qt::AlignBottom, "输出 8", {70, 23}, 11}));

// Rich text, a second line, a text too wide and a disabled label are drawn by the label.
TEST(RestingLabelCases, LeavesTheLabelToDrawWhatItDrawsDifferently) {
    Theme::apply(*qApp);
    QWidget window;
    auto* label = new RestingLabel(&window);
    label->setFixedSize(60, 20);
    label->setText(QStringLiteral("Front L"));
    window.show();
    ASSERT_TRUE(label->drawsItself());

    // Each text replaces "Front L", which the label drew itself, so each one must switch drawing
    // back to QLabel.
    for (const auto* text : {"<b>Front</b>", "Front\nLeft", "A name far too wide for it"}) {
        label->setText(QString::fromLatin1(text));
        EXPECT_FALSE(label->drawsItself()) << text;
    }
    // With a text it draws again, disabling and then word wrap are each checked alone.
    label->setText(QStringLiteral("Front L"));
    label->setEnabled(false);
    EXPECT_FALSE(label->drawsItself());
    label->setEnabled(true);
    label->setWordWrap(true);
    EXPECT_FALSE(label->drawsItself());
}

}  // namespace
