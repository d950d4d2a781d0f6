#include "widgets/editable_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "core/base/manual_scheduler.h"
#include "ui/shell/theme.h"

namespace {

class EditableLabelTest : public ::testing::Test {
protected:
    EditableLabelTest() {
        label->setLabel("Sub L");
        other->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    ManualScheduler clock;
    QWidget window;
    EditableLabel* label = new EditableLabel(&window);
    QLineEdit* other = new QLineEdit(&window);
    QSignalSpy submitted{label, &EditableLabel::submitted};
    QSignalSpy tapped{label, &EditableLabel::tapped};
};

TEST_F(EditableLabelTest, ASingleClickTapsWithoutEditing) {
    label->setSelected(true);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(tapped.size(), 0);  // a second click may still make it a double click
    clock.advance(QApplication::doubleClickInterval());
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.at(0).at(0).toBool(), false);
    EXPECT_FALSE(label->isEditing());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST_F(EditableLabelTest, EnterEndsAnEditAndReportsTheTextWithinTenBytes) {
    // A double click as the mouse makes it: press, release, then the double click.
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    clock.advance(QApplication::doubleClickInterval());
    EXPECT_EQ(tapped.size(), 0);  // only an edit, not also a tap
    ASSERT_TRUE(label->isEditing());
    EXPECT_EQ(label->selectedText(), "Sub L");
    QTest::keyClicks(label, "Woofer Left");
    EXPECT_EQ(label->text(), "Woofer Lef");
    QTest::keyClick(label, Qt::Key_Return);
    EXPECT_FALSE(label->isEditing());
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toString(), "Woofer Lef");
}

TEST_F(EditableLabelTest, LeavingTheFieldSubmitsAndASecondDoubleClickDropsTheEdit) {
    QTest::mouseDClick(label, Qt::LeftButton);
    QTest::keyClicks(label, "Mid");
    other->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toString(), "Mid");

    QTest::mouseDClick(label, Qt::LeftButton);
    QTest::keyClicks(label, "Dropped");
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_FALSE(label->isEditing());
    EXPECT_EQ(label->text(), "Sub L");
    EXPECT_EQ(submitted.size(), 1);
}

// A name's size is fitted to its card; selecting it or editing it keeps that size.
TEST_F(EditableLabelTest, SelectingOrEditingKeepsTheFittedSize) {
    Theme::apply(*qApp);
    QApplication::processEvents();
    auto fitted = label->font();
    fitted.setPixelSize(15);
    label->setFont(fitted);
    label->setSelected(true);
    EXPECT_EQ(label->font().pixelSize(), 15);
    QTest::mouseDClick(label, Qt::LeftButton);
    ASSERT_TRUE(label->isEditing());
    EXPECT_EQ(label->font().pixelSize(), 15);
}

// A name longer than its card has room for is cut short at rest, and says itself whole in its
// tooltip; an edit starts from the whole name.
TEST_F(EditableLabelTest, ANameTooLongForItsCardIsCutShortAtRestOnly) {
    label->setLabel("Subwoofer");
    label->setFit(11, 30);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), "Subwoofer");
    QTest::mouseDClick(label, Qt::LeftButton);
    ASSERT_TRUE(label->isEditing());
    EXPECT_EQ(label->text(), "Subwoofer");
    QTest::keyClick(label, Qt::Key_Return);
    EXPECT_EQ(submitted.at(0).at(0).toString(), "Subwoofer");
    label->setFit(11, 200);
    EXPECT_EQ(label->text(), "Subwoofer");
    EXPECT_EQ(label->toolTip(), "");
}

}  // namespace
