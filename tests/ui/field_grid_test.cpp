#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <utility>
#include <vector>

#include "widgets/field_grid.h"
#include "widgets/gain_box.h"
#include "widgets/q_value_box.h"

namespace {

using Cell = FieldGrid::Cell;

// A grid of gains over Qs, four columns, between two fields that take the focus, its values
// stored back as an owner stores them.
class FieldGridTest : public ::testing::Test {
protected:
    FieldGridTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setColumnEnabled(2, false);
        grid->setOnChanged([this](Cell cell, double value) {
            reported.emplace_back(cell, value);
            grid->setValue(cell, value);
        });
        window.resize(400, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    QPoint centreOf(Cell cell) const { return grid->cellRect(cell).center(); }

    void click(Cell cell) {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, centreOf(cell));
        QApplication::processEvents();
    }

    std::vector<std::pair<Cell, double>> reported;
    QWidget window;
    QLineEdit* before = new QLineEdit;
    FieldGrid* grid = new FieldGrid({new GainBox, new QValueBox}, 4);
    QLineEdit* after = new QLineEdit;
};

// A click puts the row's box over the cell with everything selected; typing and Enter report for
// that cell and move along the row past a column that is off; the box goes when the focus does.
TEST_F(FieldGridTest, AClickEditsTheCellAndEnterMovesAlongTheRow) {
    click({0, 1});
    ASSERT_EQ(grid->editing(), (Cell{0, 1}));
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->selectedText(), "0.00");
    QTest::keyClicks(field, "2.5");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0], std::make_pair(Cell{0, 1}, 2.5));
    EXPECT_EQ(grid->text({0, 1}), "2.50");
    EXPECT_EQ(grid->editing(), (Cell{0, 3}));  // column 2 is off

    after->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(grid->editing().has_value());
    EXPECT_FALSE(field->isVisible());
}

// The box reports for the cell it stood for even when a click on another row has moved the
// editing on before it let the focus go.
TEST_F(FieldGridTest, AnEditLeftByAClickOnAnotherRowGoesToItsOwnCell) {
    click({0, 0});
    QTest::keyClicks(QApplication::focusWidget(), "-3");
    click({1, 3});
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0], std::make_pair(Cell{0, 0}, -3.0));
    EXPECT_EQ(grid->editing(), (Cell{1, 3}));
}

// Tab and the arrow keys walk a row as they walked from box to box: past its ends the focus goes
// to what comes before or after the grid, never into another row.
TEST_F(FieldGridTest, TabAndArrowsWalkTheRowAndLeaveAtItsEnds) {
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(grid->editing(), (Cell{0, 0}));
    auto* field = QApplication::focusWidget();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(grid->editing(), (Cell{0, 1}));
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(grid->editing(), (Cell{0, 3}));
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->editing(), (Cell{0, 0}));
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), before);
    QApplication::processEvents();
    EXPECT_FALSE(grid->editing().has_value());
    EXPECT_TRUE(reported.empty());
}

// The wheel steps the cell under the pointer, within the row's range, without editing it; a
// column that is off takes neither clicks nor the wheel.
TEST_F(FieldGridTest, TheWheelStepsTheCellUnderThePointerAndAColumnOffTakesNothing) {
    const auto wheel = [this](Cell cell, int angle) {
        const QPointF at = centreOf(cell);
        QWheelEvent event(at, grid->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &event);
    };
    grid->setValue({0, 1}, 9.75);
    wheel({0, 1}, 120);
    wheel({0, 1}, 120);
    wheel({0, 2}, 120);
    click({1, 2});
    ASSERT_EQ(reported.size(), 2U);
    EXPECT_EQ(reported[0], std::make_pair(Cell{0, 1}, 10.0));
    EXPECT_EQ(reported[1], std::make_pair(Cell{0, 1}, 10.0));  // held at the top
    EXPECT_FALSE(grid->editing().has_value());
}

// A grid that goes while a cell is being typed in reports nothing: its owner may already be gone.
TEST_F(FieldGridTest, AGridThatGoesWhileACellIsTypedInReportsNothing) {
    QTest::keyClicks(grid->edit({0, 1}), "5");
    delete grid;
    QApplication::processEvents();
    EXPECT_TRUE(reported.empty());
}

// The grid keeps its cells as they were last drawn: values and columns that change are drawn
// again, and the grid looks as one that never showed the old ones.
TEST_F(FieldGridTest, ChangedCellsLookAsIfNeverDrawnBefore) {
    grid->grab();
    grid->setValue({0, 1}, -3.25);
    grid->setValue({1, 0}, 4.5);
    grid->setColumnEnabled(2, true);
    grid->setColumnEnabled(3, false);
    const auto kept = grid->grab().toImage();

    FieldGrid fresh({new GainBox, new QValueBox}, 4);
    fresh.resize(grid->size());
    fresh.setValue({0, 1}, -3.25);
    fresh.setValue({1, 0}, 4.5);
    fresh.setColumnEnabled(3, false);
    EXPECT_EQ(kept.convertToFormat(QImage::Format_RGB32),
              fresh.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
