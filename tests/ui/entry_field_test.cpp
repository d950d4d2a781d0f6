#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "ui/shell/theme.h"
#include "widgets/entry_field.h"

namespace {

struct Look {
    const char* box;
    Qt::Alignment alignment;
    const char* text;
    bool enabled;
    int rightMargin;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << '"' << look.text << "\" in " << (*look.box != 0 ? look.box : "a box");
}

// A field of each kind beside a plain line edit dressed the same way.
class EntryFieldTest : public ::testing::TestWithParam<Look> {
protected:
    EntryFieldTest() {
        Theme::apply(*qApp);
        box.setObjectName(QString::fromLatin1(GetParam().box));
        auto* layout = new QHBoxLayout(&box);
        // The keyboard focus goes elsewhere: a focused field draws its frame in the accent colour.
        layout->addWidget(focused);
        for (auto* field : {static_cast<QLineEdit*>(drawn), plain}) {
            field->setObjectName(QStringLiteral("entryField"));
            field->setFixedSize(58, 22);
            field->setAlignment(GetParam().alignment);
            field->setText(QString::fromLatin1(GetParam().text));
            field->setEnabled(GetParam().enabled);
            field->setTextMargins(0, 0, GetParam().rightMargin, 0);
            layout->addWidget(field);
        }
        box.show();
        focused->setFocus();
        QApplication::processEvents();
    }

    QWidget box;
    QLineEdit* focused = new QLineEdit(&box);
    EntryField* drawn = new EntryField(&box);
    QLineEdit* plain = new QLineEdit(&box);
};

// Drawn by itself, the field has the line edit's pixels: frame, background, text place and colour.
TEST_P(EntryFieldTest, DrawsTheLineEditsPixels) {
    ASSERT_TRUE(drawn->drawsItself());
    EXPECT_EQ(drawn->grab().toImage(), plain->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EntryFieldTest,
    ::testing::Values(Look{"", Qt::AlignCenter, "1000", true, 0},
                      Look{"frequencyBox", Qt::AlignCenter, "20000", true, 0},
                      Look{"filterBox", Qt::AlignCenter, "-12.5", true, 0},
                      Look{"percentBox", Qt::AlignRight | Qt::AlignVCenter, "75", true, 14},
                      Look{"delayBox", Qt::AlignLeft | Qt::AlignVCenter, "0.42", false, 0},
                      Look{"", Qt::AlignCenter | Qt::AlignTop, "3.1", true, 0},
                      Look{"", Qt::AlignHCenter | Qt::AlignBottom, "-7", true, 0}));

// Focused, holding a selection, empty or too long for its width, the line edit draws; a field
// with no frame colour from the theme never draws itself.
TEST(EntryFieldCases, LeavesTheLineEditToDrawWhatItDrawsDifferently) {
    Theme::apply(*qApp);
    QWidget window;
    auto* field = new EntryField(&window);
    field->setObjectName(QStringLiteral("entryField"));
    field->setFixedSize(58, 22);
    field->setText(QStringLiteral("12"));
    auto* other = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ASSERT_TRUE(field->drawsItself());

    field->setFocus();
    EXPECT_FALSE(field->drawsItself());
    field->clearFocus();
    field->selectAll();
    EXPECT_FALSE(field->drawsItself());
    field->deselect();
    field->setText(QString());
    EXPECT_FALSE(field->drawsItself());
    field->setText(QStringLiteral("123456789012345"));
    EXPECT_FALSE(field->drawsItself());
    field->setText(QStringLiteral("12"));
    EXPECT_TRUE(field->drawsItself());

    EntryField unthemed;
    unthemed.setText(QStringLiteral("12"));
    EXPECT_FALSE(unthemed.drawsItself());
}

// A click that focuses the field places the cursor where it would in the line edit, though the
// line edit itself did not place the text since its value changed.
TEST(EntryFieldCases, AClickPlacesTheCursorUnderTheMouse) {
    Theme::apply(*qApp);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* focused = new QLineEdit(&window);
    layout->addWidget(focused);
    auto* drawn = new EntryField(&window);
    auto* plain = new QLineEdit(&window);
    for (auto* field : {static_cast<QLineEdit*>(drawn), plain}) {
        field->setObjectName(QStringLiteral("entryField"));
        field->setFixedSize(90, 22);
        field->setAlignment(Qt::AlignCenter);
        field->setText(QStringLiteral("1"));
        layout->addWidget(field);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    focused->setFocus();
    QApplication::processEvents();
    for (auto* field : {static_cast<QLineEdit*>(drawn), plain}) {
        field->setText(QStringLiteral("123456"));
    }
    QApplication::processEvents();
    for (auto* field : {static_cast<QLineEdit*>(drawn), plain}) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(40, 11));
    }
    EXPECT_GT(plain->cursorPosition(), 0);
    EXPECT_EQ(drawn->cursorPosition(), plain->cursorPosition());
}

}  // namespace
