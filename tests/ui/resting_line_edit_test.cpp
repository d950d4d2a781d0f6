#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "ui/shell/theme.h"
#include "widgets/editable_label.h"
#include "widgets/entry_field.h"

namespace {

enum class Kind { entryField, editableLabel, unthemedEntryField };

struct Look {
    Kind kind;
    const char* box;
    Qt::Alignment alignment;
    const char* text;
    bool enabled = true;
    int rightMargin = 0;
    bool selected = false;
    // A font fitted to the width, as a channel name's is.
    int pixelSize = 0;
    QSize size{58, 22};
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << '"' << look.text << "\" in " << (*look.box != 0 ? look.box : "a box");
}

// A resting field of each kind beside a plain line edit dressed the same way.
class RestingLineEditTest : public ::testing::TestWithParam<Look> {
protected:
    RestingLineEditTest() {
        const auto& look = GetParam();
        if (look.kind == Kind::unthemedEntryField) {
            qApp->setStyleSheet(QString());
        } else {
            Theme::apply(*qApp);
        }
        if (look.kind == Kind::editableLabel) {
            drawn = new EditableLabel(&box);
            plain->setObjectName(QStringLiteral("editableLabel"));
            plain->setReadOnly(true);
            plain->setProperty("editing", false);
            plain->setProperty("selected", look.selected);
        } else {
            drawn = new EntryField(&box);
            drawn->setObjectName(QStringLiteral("entryField"));
            plain->setObjectName(QStringLiteral("entryField"));
        }
        box.setObjectName(QString::fromLatin1(look.box));
        auto* layout = new QHBoxLayout(&box);
        // The keyboard focus goes elsewhere: a focused field draws its frame in the accent colour.
        layout->addWidget(focused);
        for (auto* field : {static_cast<QLineEdit*>(drawn), plain}) {
            field->setFixedSize(look.size);
            field->setAlignment(look.alignment);
            field->setEnabled(look.enabled);
            field->setTextMargins(0, 0, look.rightMargin, 0);
            layout->addWidget(field);
        }
        if (auto* label = qobject_cast<EditableLabel*>(drawn)) {
            label->setSelected(look.selected);
        }
        box.show();
        focused->setFocus();
        // A fitted font is set on a field already shown, as a card sets its name's.
        for (auto* field : {static_cast<QLineEdit*>(drawn), plain}) {
            if (look.pixelSize > 0) {
                auto font = field->font();
                font.setPixelSize(look.pixelSize);
                field->setFont(font);
            }
            field->setText(QString::fromLatin1(look.text));
        }
        QApplication::processEvents();
    }

    QWidget box;
    QLineEdit* focused = new QLineEdit(&box);
    RestingLineEdit* drawn = nullptr;
    QLineEdit* plain = new QLineEdit(&box);
};

// At rest, the field has the line edit's pixels: frame, background, text place and colour.
TEST_P(RestingLineEditTest, DrawsTheLineEditsPixels) {
    ASSERT_TRUE(drawn->drawsItself());
    EXPECT_EQ(drawn->font(), plain->font());
    EXPECT_EQ(drawn->grab().toImage(), plain->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RestingLineEditTest,
    ::testing::Values(
        Look{Kind::entryField, "", Qt::AlignCenter, "1000"},
        Look{Kind::entryField, "frequencyBox", Qt::AlignCenter, "20000"},
        Look{Kind::entryField, "filterBox", Qt::AlignCenter, "-12.5"},
        Look{Kind::entryField, "percentBox", Qt::AlignRight | Qt::AlignVCenter, "75", true, 14},
        Look{Kind::entryField, "delayBox", Qt::AlignLeft | Qt::AlignVCenter, "0.42", false},
        Look{Kind::entryField, "", Qt::AlignCenter | Qt::AlignTop, "3.1"},
        Look{Kind::entryField, "", Qt::AlignHCenter | Qt::AlignBottom, "-7"},
        Look{Kind::unthemedEntryField, "", Qt::AlignCenter, "250"},
        Look{Kind::editableLabel, "", Qt::AlignCenter, "Left"},
        Look{Kind::editableLabel, "", Qt::AlignCenter, "SUB", true, 0, true},
        Look{Kind::editableLabel, "", Qt::AlignCenter, "Rear L", true, 0, false, 15, {60, 25}}));

// Focused, holding a selection, empty or too long for its width, the line edit draws; so it does
// for a name being edited.
TEST(RestingLineEditCases, LeavesTheLineEditToDrawWhatItDrawsDifferently) {
    Theme::apply(*qApp);
    QWidget window;
    auto* field = new EntryField(&window);
    field->setObjectName(QStringLiteral("entryField"));
    field->setFixedSize(58, 22);
    field->setText(QStringLiteral("12"));
    auto* label = new EditableLabel(&window);
    label->setLabel(QStringLiteral("Left"));
    auto* other = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ASSERT_TRUE(field->drawsItself());
    ASSERT_TRUE(label->drawsItself());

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

    QTest::mouseDClick(label, Qt::LeftButton);
    ASSERT_TRUE(label->isEditing());
    EXPECT_FALSE(label->drawsItself());
}

// A click that focuses the field places the cursor where it would in the line edit, though the
// line edit itself did not place the text since its value changed.
TEST(RestingLineEditCases, AClickPlacesTheCursorUnderTheMouse) {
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
