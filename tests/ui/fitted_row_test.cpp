#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "widgets/fitted_row.h"
#include "widgets/fitted_text.h"

namespace {

// A row keeps its fit only while the names and the width stay: a renamed output or a narrower row
// is fitted again, and a label shows the fit with its tooltip.
TEST(FittedRow, IsFittedAgainWhenANameOrTheWidthChanges) {
    FittedRow row;
    const auto font = QApplication::font();
    row.fit(font, {"1L", "1R"}, 60, 14);
    EXPECT_EQ(row.size(), 14);
    EXPECT_EQ(row.shown(1), "1R");

    row.fit(font, {"1L", "WWWWWWWWWW"}, 60, 14);
    EXPECT_EQ(row.shown(1), FittedText::shown(font, row.size(), "WWWWWWWWWW", 60));
    EXPECT_EQ(row.size(), FittedText::rowSize(font, {"1L", "WWWWWWWWWW"}, 60, 14));
    EXPECT_LT(row.size(), 14);

    row.fit(font, {"1L", "1R"}, 8, 14);
    EXPECT_EQ(row.size(), FittedText::readableSize);

    QLabel label;
    row.show(&label, 0);
    EXPECT_EQ(label.font().pixelSize(), FittedText::readableSize);
    EXPECT_EQ(label.text(), FittedText::shown(font, row.size(), "1L", 8));
    EXPECT_EQ(label.toolTip(), label.text() == "1L" ? QString() : QStringLiteral("1L"));
}

}  // namespace
