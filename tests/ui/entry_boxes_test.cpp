/*
 * Exercises the numeric entry boxes and a bounded integer field: stepping, the wheel, rounding,
 * clamping with a toast, restoring unreadable text, and moving the focus. It ends with a pixel
 * check of the scale painter's ticks. Harness<Box> shows a box above a QLineEdit, makes the window
 * active so focus changes really happen, and records every value passed to the box's onChanged
 * callback. In these tests, setValue adds nothing to that record. Steps, the wheel and committed
 * text do add to it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "core/base/manual_scheduler.h"
#include "widgets/bounded_number_field.h"
#include "widgets/delay_tuning_digit_box.h"
#include "widgets/filter_box.h"
#include "widgets/frequency_box.h"
#include "widgets/gain_box.h"
#include "widgets/level_tuning_digit_box.h"
#include "widgets/q_value_box.h"
#include "widgets/scale_painter.h"
#include "widgets/toast_overlay.h"
#include "widgets/tuning_digit_box.h"
#include "widgets/volume_tuning_digit_box.h"

namespace {

// A box in a window with a neighbour to take the focus, recording what the box reports.
template <class Box>
class Harness {
public:
    // The neighbour sits 60 pixels below the box so the two do not overlap. The window is made
    // active so that focus changes take effect.
    Harness() {
        box->move(0, 0);
        next->move(0, 60);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setOnChanged([this](double v) { reported.push_back(v); });
    }

    // Leaving, followed by processEvents, is what commits the text, because the box acts when its
    // field loses the focus.
    void typeAndLeave(const QString& text) {
        box->field()->setFocus();
        box->field()->clear();
        QTest::keyClicks(box->field(), text);
        next->setFocus();
        QApplication::processEvents();
    }

    // A vertical angle delta of 120 is one notch up and -120 one notch down. The event is aimed at
    // a point inside the field.
    void wheel(int angle) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->field(), &event);
    }

    QWidget window;
    Box* box = new Box(&window);
    QLineEdit* next = new QLineEdit(&window);
    std::vector<double> reported;
};

TEST(GainBox, StepsWithinTheRangeAndTheWheelStopsAtItsEnds) {
    Harness<GainBox> h;
    h.box->setValue(2.5);
    // 2.5 plus one quarter step reports 2.75, while Up at the top of 10 reports nothing. The wheel
    // down from -30 reports -30 and leaves "-30.00" in the field.
    QTest::keyClick(h.box->field(), Qt::Key_Up);
    h.box->setValue(10.0);
    QTest::keyClick(h.box->field(), Qt::Key_Up);
    h.box->setValue(-30.0);
    h.wheel(-120);
    EXPECT_EQ(h.reported, (std::vector<double>{2.75, -30.0}));
    EXPECT_EQ(h.box->field()->text(), "-30.00");
}

// The box with the focus has its whole value selected, so that typing replaces it; the others hold
// no selection at all.
TEST(GainBox, OnlyTheBoxWithTheFocusHoldsItsValueSelected) {
    Harness<GainBox> h;
    h.next->setFocus();
    // A value set while the box lacks the focus leaves nothing selected.
    h.box->setValue(2.5);
    EXPECT_FALSE(h.box->field()->hasSelectedText());
    // Gaining the focus selects the whole value, and a new value set while focused is selected
    // again.
    h.box->field()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(h.box->field()->selectedText(), "2.50");
    h.box->setValue(3.0);
    EXPECT_EQ(h.box->field()->selectedText(), "3.00");
    h.next->setFocus();
    h.box->setValue(4.0);
    EXPECT_FALSE(h.box->field()->hasSelectedText());
}

TEST(GainBox, LeavingRoundsToQuarterDecibelsWithinTheRange) {
    Harness<GainBox> h;
    h.box->setValue(1.0);
    // 3.1 lies 0.1 from 3.0 and 0.15 from 3.25, so it rounds to 3.00. 12 is held at the upper end
    // of 10.00.
    h.typeAndLeave("3.1");
    EXPECT_EQ(h.box->field()->text(), "3.00");
    h.typeAndLeave("12");
    EXPECT_EQ(h.box->field()->text(), "10.00");
    h.typeAndLeave("1");  // the value the box was built with: nothing to report
    EXPECT_EQ(h.reported, (std::vector<double>{3.0, 10.0}));
    // Only "-2" reaches the field, which shows -2.00 and reports it.
    h.typeAndLeave("ab-2x");
    EXPECT_EQ(h.box->field()->text(), "-2.00");  // letters never reach the field
    EXPECT_EQ(h.reported.back(), -2.0);
}

// An erased band box, or one left with nothing readable in it, shows its value again, whether it
// is left or Enter is pressed; it never reports 0.
template <class Box>
void expectTheValueBack(double value, const QString& shown) {
    // Four texts are each committed both ways, which makes eight rounds on one box. None of them
    // may report anything.
    Harness<Box> h;
    h.box->setValue(value);
    for (const auto* typed : {"", "abc", "-", "."}) {
        for (const bool enter : {false, true}) {
            h.box->field()->setFocus();
            h.box->field()->clear();
            QTest::keyClicks(h.box->field(), QString::fromLatin1(typed));
            enter ? QTest::keyClick(h.box->field(), Qt::Key_Return) : h.next->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(h.box->field()->text(), shown) << typed << (enter ? " Enter" : " left");
        }
    }
    EXPECT_TRUE(h.reported.empty());
}

TEST(BandBoxes, AnEmptyOrUnreadableEntryShowsTheValueAgain) {
    // The formats differ by box: gain shows two decimals, frequency none and Q one.
    expectTheValueBack<GainBox>(-3.0, "-3.00");
    expectTheValueBack<FrequencyBox>(500, "500");
    expectTheValueBack<QValueBox>(3.0, "3.0");
}

TEST(QValueBox, ShowsOneDecimalAndReportsWhatWasTyped) {
    Harness<QValueBox> h;
    h.box->setValue(7.0);
    h.typeAndLeave("2.37");
    // The field rounds 2.37 to 2.4 for display, yet the callback receives the unrounded 2.37.
    EXPECT_EQ(h.box->field()->text(), "2.4");
    ASSERT_EQ(h.reported.size(), 1U);
    EXPECT_DOUBLE_EQ(h.reported[0], 2.37);
}

TEST(FrequencyBox, LeavingLimitsToTwentyHertzAndDownStopsThere) {
    Harness<FrequencyBox> h;
    h.box->setValue(100);
    // 15 is shown as 20. Across this entry and the Down press at 20, only one value, 20, is
    // reported in all.
    h.typeAndLeave("15");
    EXPECT_EQ(h.box->field()->text(), "20");
    h.box->setValue(20);
    QTest::keyClick(h.box->field(), Qt::Key_Down);
    EXPECT_EQ(h.reported, std::vector<double>{20});
}

// One rule for every kind of box: any number may be typed; what is committed, by Enter or by
// leaving the box, is held at the nearest limit and a message says so. A text that is no number
// leaves the value as it was and says why.
TEST(EntryBoxes, ATypedValueBeyondALimitIsHeldThereAndSaid) {
    // The name labels failures, make builds the box, and start is set before typing. shown is the
    // text expected after commit, reported is the last reported value or nullopt when none is
    // expected, and message is the expected toast or nullptr when none should appear.
    struct Case {
        const char* name;
        std::function<EntryBox*(QWidget*)> make;
        double start;
        const char* typed;
        const char* shown;
        std::optional<double> reported;
        const char* message;
    };
    const auto delay = [](QWidget* w) { return new DelayTuningDigitBox(w); };
    // The range runs from -30 to 5 dB. The label function supplies the "Master volume" that begins
    // its messages.
    const auto master = [](QWidget* w) {
        return new LevelTuningDigitBox(
            -30, 5, QStringLiteral("dB"), [] { return QStringLiteral("Master volume"); }, w);
    };
    const auto gain = [](QWidget* w) { return new GainBox(w); };
    const auto frequency = [](QWidget* w) { return new FrequencyBox(w); };
    // For example, "25" typed into a delay box that starts at 3 is held at the 20 ms limit, shown
    // as "20.00", reported as 20 and announced by a toast. A lone "-" is no number, so the box
    // keeps 3.00, reports nothing and quotes the text.
    const std::vector<Case> cases = {
        {"delay", delay, 3, "25", "20.00", 20, "Delay limited to 20.00 ms"},
        {"delay, three digits", delay, 3, "999", "20.00", 20, "Delay limited to 20.00 ms"},
        {"delay below 0", delay, 3, "-5", "0.00", 0, "Delay limited to 0.00 ms"},
        {"delay, no number", delay, 3, "-", "3.00", std::nullopt,
         "Delay stays 3.00 ms: “-” is not a number"},
        {"master volume", master, 0, "50", "5", 5, "Master volume limited to 5 dB"},
        {"route level", [](QWidget* w) { return new TuningDigitBox(w); }, 50, "500", "100", 100,
         "Level limited to 100 %"},
        {"channel volume", [](QWidget* w) { return new VolumeTuningDigitBox(w); }, -3, "-25",
         "-20.00", -20, "Volume limited to -20.00 dB"},
        {"band gain", gain, 0, "50", "10.00", 10, "Gain limited to 10.00 dB"},
        {"band gain below", gain, 0, "-45", "-30.00", -30, "Gain limited to -30.00 dB"},
        {"band frequency", frequency, 100, "30000", "20000", 20000,
         "Frequency limited to 20000 Hz"},
        {"band frequency below", frequency, 100, "5", "20", 20, "Frequency limited to 20 Hz"},
        {"crossover", [](QWidget* w) { return new FilterBox(w); }, 2000, "20001", "20000", 20000,
         "Frequency limited to 20000 Hz"},
        {"Q", [](QWidget* w) { return new QValueBox(w); }, 1, "25", "10.0", 10,
         "Q limited to 10.0"},
        {"within the range", gain, 0, "-2.5", "-2.50", -2.5, nullptr},
    };
    // Each case runs twice, once committed by Enter and once by leaving the box. Each run builds a
    // fresh clock, window and overlay, so toasts from one run cannot leak into the next.
    for (const auto& c : cases) {
        for (const bool enter : {false, true}) {
            const auto name = std::string(c.name) + (enter ? ", Enter" : ", left");
            ManualScheduler clock;
            QWidget window;
            ToastOverlay toasts(&window);
            auto* box = c.make(&window);
            auto* next = new QLineEdit(&window);
            next->move(0, 60);
            window.show();
            QApplication::setActiveWindow(&window);
            std::vector<double> reported;
            box->setOnChanged([&reported](double v) { reported.push_back(v); });
            box->setValue(c.start);
            box->field()->setFocus();
            // Everything is selected before typing, so the typed text replaces the start value.
            // The next check shows that even "999" or "30000" is accepted as typed before the
            // commit.
            box->field()->selectAll();
            QTest::keyClicks(box->field(), QString::fromUtf8(c.typed));
            EXPECT_EQ(box->field()->text(), QString::fromUtf8(c.typed)) << name;
            enter ? QTest::keyClick(box->field(), Qt::Key_Return) : next->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(box->field()->text(), c.shown) << name;
            // Only the last reported value is compared, or nullopt when nothing was reported.
            EXPECT_EQ(reported.empty() ? std::nullopt : std::optional(reported.back()), c.reported)
                << name;
            EXPECT_EQ(toasts.messages(),
                      c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
                << name;
        }
    }
}

TEST(BoundedNumberField, HoldsATypedNumberWithinItsBoundsAndSaysSo) {
    ManualScheduler clock;
    QWidget window;
    ToastOverlay toasts(&window);
    BoundedNumberField field(
        40, 1000, QStringLiteral("Hz"), [] { return QStringLiteral("Frequency"); }, &window);
    std::vector<int> reported;
    // The callback writes the value back, as an owner would, so the field then shows the held
    // value.
    field.setOnChanged([&field, &reported](int hz) {
        reported.push_back(hz);
        field.setValue(hz);
    });
    field.setValue(100);
    // "5000" is held at 1000 and "-5" at 40, both with a toast, and "250" passes silently. "."
    // reports nothing and keeps 250, quoting the text. Each entry is committed with Enter.
    for (const auto* typed : {"5000", "-5", "250", "."}) {
        field.field()->setText({});
        QTest::keyClicks(field.field(), QString::fromLatin1(typed));
        QTest::keyClick(field.field(), Qt::Key_Return);
    }
    EXPECT_EQ(reported, (std::vector<int>{1000, 40, 250}));
    EXPECT_EQ(field.field()->text(), "250");
    EXPECT_EQ(toasts.messages(),
              (QStringList{"Frequency limited to 1000 Hz", "Frequency limited to 40 Hz",
                           "Frequency stays 250 Hz: “.” is not a number"}));
}

TEST(EntryBoxes, LeftAndRightMoveTheFocusBetweenBoxes) {
    QWidget window;
    auto* first = new GainBox(&window);
    auto* second = new GainBox(&window);
    second->move(40, 0);
    window.show();
    QApplication::setActiveWindow(&window);
    first->field()->setFocus();
    // The arrow keys move the focus to the box on that side, with the second box placed 40 pixels
    // to the right.
    QTest::keyClick(first->field(), Qt::Key_Right);
    EXPECT_TRUE(second->field()->hasFocus());
    QTest::keyClick(second->field(), Qt::Key_Left);
    EXPECT_TRUE(first->field()->hasFocus());
    // Disabling a box also makes its field unfocusable.
    first->setBoxEnabled(false);
    EXPECT_EQ(first->field()->focusPolicy(), Qt::NoFocus);
}

TEST(DelayTuningDigitBox, ReportsTheNearestStepAndTheLimitForLargeTexts) {
    Harness<DelayTuningDigitBox> h;
    std::vector<double> steps;
    h.box->setOnStep([&steps](double delta) { steps.push_back(delta); });
    h.box->setDelay(1.0);
    EXPECT_EQ(h.box->distanceField()->text(), "34.00cm");
    // Steps are 0.02 ms wide. 7.355 / 0.02 = 367.75, which rounds to 368, and 368 × 0.02 = 7.36.
    h.typeAndLeave("7.355");
    ASSERT_EQ(h.reported.size(), 1U);
    EXPECT_NEAR(h.reported[0], 7.36, 1e-12);
    // 25 is reported as the 20 ms limit.
    h.typeAndLeave("25");
    EXPECT_EQ(h.reported.size(), 2U);
    EXPECT_NEAR(h.reported[1], 20.0, 1e-12);

    // The buttons and Up go through onStep as deltas of ±0.02, not through onChanged.
    h.box->minusButton()->click();
    h.box->plusButton()->click();
    QTest::keyClick(h.box->field(), Qt::Key_Up);
    EXPECT_EQ(steps, (std::vector<double>{-0.02, 0.02, 0.02}));
}

TEST(TuningDigitBox, StaysWithinZeroAndOneHundred) {
    Harness<TuningDigitBox> h;
    // At 100, plus and the wheel report nothing, and at 0, minus reports nothing. From 50, plus
    // reports 51, a step of 1.
    h.box->setValue(100);
    h.box->plusButton()->click();
    h.wheel(120);
    h.box->setValue(0);
    h.box->minusButton()->click();
    h.box->setValue(50);
    h.box->plusButton()->click();
    EXPECT_EQ(h.reported, std::vector<double>{51});
    // Disabling the box disables its plus button too.
    h.box->setBoxEnabled(false);
    EXPECT_FALSE(h.box->plusButton()->isEnabled());
}

TEST(ScalePainter, DrawsATickPerUnitAndLongerOnesAtTheMajorInterval) {
    // The 128 tick positions, 0 to 127, sit 4 pixels apart at x = 12 + 4i. That uses 508 pixels
    // with a 12-pixel margin on each side: 12 + 508 + 12 = 532.
    const int width = 24 + 127 * 4;
    const int height = 40;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ScalePainter(0, 127, 10, {}).paint(painter, width, height);
    painter.end();
    int ticks = 0;
    std::vector<int> longTicks;
    // Row 7 is crossed by every tick and row 3 only by the long ones. A red level above 128 on the
    // black background counts as drawn.
    for (int i = 0; i <= 127; ++i) {
        const int x = 12 + 4 * i;
        ticks += qRed(image.pixel(x, 7)) > 128 ? 1 : 0;
        if (qRed(image.pixel(x, 3)) > 128) {
            longTicks.push_back(i);
        }
    }
    EXPECT_EQ(ticks, 128);
    // The long ticks fall at each multiple of 10 up to 127, which makes 13 of them.
    EXPECT_EQ(longTicks, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}));
}

}  // namespace
