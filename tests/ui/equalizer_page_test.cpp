#include "ui/eq/equalizer_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <set>

#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/mute.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/measurement_export.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/eq/channel_copy_menu.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_curve_painter.h"
#include "ui/eq/filter_list_menu.h"
#include "ui/eq/paste_dialog.h"
#include "ui/eq/placement_dialog.h"
#include "ui/shell/theme.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/field_grid.h"
#include "widgets/filter_box.h"
#include "widgets/fitted_text.h"
#include "widgets/frequency_box.h"
#include "widgets/gain_box.h"
#include "widgets/q_value_box.h"
#include "widgets/toast_overlay.h"
#include "widgets/volume_tuning_digit_box.h"

namespace {

class EqualizerPageTest : public UiTest {
protected:
    EqualizerPageTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        window.resize(1280, 560);
        page.resize(1280, 560);
        window.show();
        QApplication::setActiveWindow(&window);
        paint();
    }

    void paint() {
        page.curve()->grab();
        QApplication::processEvents();
    }

    QPointF markerOf(int band) const {
        for (const auto& marker : page.curve()->layout().markers()) {
            if (marker.band == band) {
                return {marker.centre.x, marker.centre.y};
            }
        }
        return {};
    }

    const EqualizerModel& bandOf(int channel, int band) const {
        return DataCenter::activeMode
            .equalizers[static_cast<std::size_t>(channel)][static_cast<std::size_t>(band)];
    }

    // The band whose marker sits at `frequency` on the selected channel.
    int bandAt(int frequency) const {
        for (const auto& marker : page.curve()->layout().markers()) {
            if (marker.frequency == frequency) {
                return marker.band;
            }
        }
        return -1;
    }

    void moveMouse(QPointF at) {
        auto* curve = page.curve();
        QMouseEvent move(QEvent::MouseMove, at, curve->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(curve, &move);
    }

    // The field that edits a band's cell, over it with the focus.
    QLineEdit* cell(int row, int band) { return page.bandFields()->edit({row, band}); }

    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    QWidget window;
    EqualizerPage page{history, &window};
};

TEST_F(EqualizerPageTest, TheChannelStripShowsTheChannelsAnEditGoesTo) {
    page.channelButton(5)->click();
    EXPECT_EQ(DataCenter::selectedChannel, 5);
    EXPECT_TRUE(page.channelButton(5)->property("inList").toBool());
    EXPECT_FALSE(page.channelButton(4)->property("inList").toBool());

    page.linkedButton()->click();
    EXPECT_TRUE(DataCenter::eqLinked);
    EXPECT_TRUE(page.linkedButton()->isChecked());
    EXPECT_TRUE(page.channelButton(4)->property("inList").toBool());

    DataCenter::eqLinked = false;
    DataCenter::eqLinkForced = true;
    page.channelButton(8)->click();
    EXPECT_TRUE(page.linkedButton()->isChecked());
    EXPECT_TRUE(page.channelButton(9)->property("inList").toBool());
    EXPECT_TRUE(page.volumeButton()->isEnabled());
}

TEST_F(EqualizerPageTest, ABandTheProcessorLeavesOutCannotBeDraggedButShowsItsValues) {
    DataCenter::eqBandCount = 31;
    Equalizer::notify();
    paint();
    const auto centre = markerOf(1);
    page.curve()->panDown(centre);
    EXPECT_EQ(page.curve()->dragBand(), -1);
    page.curve()->hover(centre);
    EXPECT_EQ(page.curve()->hoverBand(), 1);
    EXPECT_FALSE(page.bandFields()->isColumnEnabled(1));
    EXPECT_TRUE(page.bandFields()->isColumnEnabled(2));
}

TEST_F(EqualizerPageTest, TypedValuesAreStoredShownAndRecordedAsOneStepEach) {
    type(cell(EqualizerPage::qRow, 4), QStringLiteral("2.37"));
    EXPECT_EQ(bandOf(0, 4).q, 24);
    EXPECT_EQ(page.bandFields()->text({EqualizerPage::qRow, 4}), "2.4");
    type(cell(EqualizerPage::gainRow, 4), QStringLiteral("2.75"));
    EXPECT_EQ(page.bandFields()->text({EqualizerPage::gainRow, 4}), "2.75");
    page.highSlopeBox()->activated(3);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[0].highSlope, -18);

    auto* stack = history.stack();
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->text(0), "Q of band 5 on 1L");
    EXPECT_EQ(stack->text(1), "gain of band 5 on 1L");
    EXPECT_EQ(stack->text(2), "high-pass slope on 1L");
    type(cell(EqualizerPage::gainRow, 4), QStringLiteral("2.75"));
    EXPECT_EQ(stack->count(), 3);  // nothing changed, no step
}

TEST_F(EqualizerPageTest, AWholeDragIsOneStepAndResetIsAnother) {
    page.linkedButton()->click();
    page.channelButton(2)->click();
    paint();
    auto* curve = page.curve();
    QTest::mousePress(curve, Qt::LeftButton, Qt::NoModifier, markerOf(7).toPoint());
    for (int step = 1; step <= 5; ++step) {
        const QPointF at(curve->width() * (0.3 + step * 0.05), curve->height() * 0.4);
        QMouseEvent move(QEvent::MouseMove, at, curve->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(curve, &move);
    }
    QTest::mouseRelease(curve, Qt::LeftButton, Qt::NoModifier,
                        QPoint(curve->width() / 2, curve->height() * 2 / 5));
    const auto dragged = bandOf(2, 7);
    EXPECT_NE(dragged.frequency, ModeModel::defaultBands()[7].frequency);

    page.resetButton()->click();
    auto* dialog = page.window()->findChild<ConfirmDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->okButton()->click();
    EXPECT_EQ(bandOf(3, 7).gain, 0);

    auto* stack = history.stack();
    ASSERT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->text(0), "band 8 on 2L and 2R");
    EXPECT_EQ(stack->text(1), "reset of 2L and 2R");
    history.undo();
    EXPECT_EQ(bandOf(2, 7), dragged);
    EXPECT_EQ(bandOf(3, 7), dragged);
    history.undo();
    EXPECT_EQ(bandOf(2, 7), ModeModel::defaultBands()[7]);
    EXPECT_EQ(bandOf(3, 7), ModeModel::defaultBands()[7]);
}

// The pointer seldom lands on a marker's exact centre: the band moves by as much as the pointer
// does, so a vertical drag keeps the frequency and a horizontal one the gain.
TEST_F(EqualizerPageTest, ADragMovesTheBandByThePointersMovementOnly) {
    auto* curve = page.curve();
    struct Case {
        int frequency;
        QPoint offset;  // where the press lands, from the marker's centre
        QPoint movement;
        bool keepsFrequency;
        bool keepsGain;
    };
    for (const auto& c :
         {Case{500, {2, -3}, {0, 60}, true, false}, Case{1000, {-3, 2}, {0, -40}, true, false},
          Case{160, {3, 3}, {50, 0}, false, true}}) {
        const int band = bandAt(c.frequency);
        ASSERT_NE(band, -1) << c.frequency;
        const auto before = bandOf(0, band);
        const QPoint pressed = markerOf(band).toPoint() + c.offset;
        QTest::mousePress(curve, Qt::LeftButton, Qt::NoModifier, pressed);
        for (int step = 1; step <= 4; ++step) {
            moveMouse(pressed + c.movement * step / 4);
        }
        QTest::mouseRelease(curve, Qt::LeftButton, Qt::NoModifier, pressed + c.movement);
        const auto after = bandOf(0, band);
        EXPECT_EQ(after.frequency == before.frequency, c.keepsFrequency) << c.frequency;
        EXPECT_EQ(after.gain == before.gain, c.keepsGain) << c.frequency;
        paint();
    }
    EXPECT_EQ(EqualizerCurvePainter::valuesText(-3, 160, 3), "\u22123.00 dB 160 Hz Q 3.0");
    EXPECT_EQ(EqualizerCurvePainter::valuesText(2.5, 1000, 0.7), "2.50 dB 1000 Hz Q 0.7");
}

// The axes lie under the markers: a marker on the frequency axis (at -30 dB) is drawn whole.
TEST_F(EqualizerPageTest, MarkersAreDrawnOverTheAxes) {
    DataCenter::activeMode.equalizers[0][0].gain = -3000;
    DataCenter::activeMode.equalizers[0][0].frequency = 1000;
    Equalizer::notify();
    const auto image = page.curve()->grab().toImage();
    const auto centre = markerOf(0).toPoint();
    ASSERT_EQ(centre.y(), page.curve()->height() - 25);  // on the frequency axis
    for (const int dx : {-4, 4}) {
        EXPECT_EQ(image.pixelColor(centre + QPoint(dx, 0)), QColor(0x60, 0x7d, 0x8b)) << dx;
    }
}

// Enter walks a row of band boxes; at the row's end, and in the filter boxes, it lets the focus
// go rather than hand it to another row or another channel's volume.
TEST_F(EqualizerPageTest, EnterNeverTakesTheFocusToAnotherChannel) {
    auto* gain = cell(EqualizerPage::gainRow, 3);
    type(gain, QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), gain);
    EXPECT_EQ(page.bandFields()->editing(), (FieldGrid::Cell{EqualizerPage::gainRow, 4}));
    for (auto* field : {cell(EqualizerPage::gainRow, 35), cell(EqualizerPage::qRow, 35),
                        page.lowPassBox()->field()}) {
        type(field, QStringLiteral("5"));
        const auto* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == nullptr || focused == field)
            << field->parentWidget()->objectName().toStdString();
    }
    const auto volumes = DataCenter::activeMode.volumes;
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(DataCenter::activeMode.volumes, volumes);
}

// A double click on a solo button lets every channel play, without muting fifteen first.
TEST_F(EqualizerPageTest, ASoloDoubleClickOnlyLetsEveryChannelPlay) {
    Mute::set(5, true);
    advance(500);
    link->frames.clear();
    auto* solo = page.soloButton(3);
    QTest::mouseClick(solo, Qt::LeftButton);
    QTest::mouseDClick(solo, Qt::LeftButton);
    advance(QApplication::doubleClickInterval() + 500);
    EXPECT_EQ(link->frames.size(), 1U);  // 5R plays again, nothing else is sent
    EXPECT_EQ(DataCenter::mutes, decltype(DataCenter::mutes){});
    ASSERT_EQ(history.stack()->count(), 1);
    EXPECT_EQ(history.stack()->text(0), "all channels playing");

    QTest::mouseClick(solo, Qt::LeftButton);
    EXPECT_FALSE(Mute::instance().getSolo(3));  // the double-click interval first
    advance(QApplication::doubleClickInterval());
    EXPECT_TRUE(Mute::instance().getSolo(3));
    EXPECT_EQ(DataCenter::mutes[0], 1);
}

// A second click on the lit solo lets every output play again as before it, the output the user
// muted staying muted; both clicks are steps of the edit history.
TEST_F(EqualizerPageTest, ASecondClickOnTheLitSoloLetsEveryOutputPlayAsBefore) {
    Mute::set(5, true);
    auto* solo = page.soloButton(3);
    QTest::mouseClick(solo, Qt::LeftButton);
    advance(QApplication::doubleClickInterval() + 10);
    ASSERT_TRUE(Mute::instance().getSolo(3));
    ASSERT_TRUE(Mute::instance().get(0));
    link->frames.clear();

    QTest::mouseClick(solo, Qt::LeftButton);
    advance(QApplication::doubleClickInterval() + 10);
    EXPECT_FALSE(Mute::instance().getSolo(3));
    std::array<int, outputCount> userMutes{};
    userMutes[5] = 1;
    EXPECT_EQ(DataCenter::mutes, userMutes);
    EXPECT_EQ(link->frames.size(), 14U);  // all but the soloed and the muted one
    ASSERT_EQ(history.stack()->count(), 2);

    history.undo();
    EXPECT_TRUE(Mute::instance().getSolo(3));
    EXPECT_TRUE(Mute::instance().get(0));
    history.undo();
    EXPECT_EQ(DataCenter::mutes, userMutes);
}

// At the narrowest window everything shows whole: the channel strip, a ten-byte name, and the
// widest frequencies in the band boxes.
TEST_F(EqualizerPageTest, EverythingFitsTheNarrowestWindow) {
    Theme::apply(*qApp);
    Device::instance().setOutputName(0, "Woofer Lef");
    page.bandFields()->setValue({EqualizerPage::frequencyRow, 35}, 20000);
    window.resize(1280, 720);
    page.resize(1280, 720);
    QApplication::processEvents();
    EXPECT_LE(page.minimumSizeHint().width(), 1280);
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* button = page.channelButton(channel);
        button->ensurePolished();
        EXPECT_LE(button->geometry().right(), page.width()) << channel;
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                  button->width() - 4)
            << button->text().toStdString();
    }
    // One size for every name of the row, never below a readable one; a name too long for it is
    // cut short and says itself whole in its tooltip.
    Device::instance().setOutputName(1, "WWWWWWWWWW");
    std::set<int> sizes;
    for (int channel = 0; channel < outputCount; ++channel) {
        sizes.insert(page.channelButton(channel)->font().pixelSize());
    }
    ASSERT_EQ(sizes.size(), 1U);
    EXPECT_GE(*sizes.begin(), FittedText::readableSize);
    EXPECT_TRUE(page.channelButton(1)->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(page.channelButton(1)->toolTip(), "WWWWWWWWWW");
    EXPECT_EQ(page.channelButton(2)->toolTip(), "");

    auto* field = cell(EqualizerPage::frequencyRow, 35);
    field->ensurePolished();
    // The field's border (1 px) and Qt's margin inside it (2 px) on each side.
    EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(field->text()), field->width() - 6);
}

// Switching "Linked" on for a pair that differs asks which side both take: the copy is the bands
// and both crossovers, in one undo step; Cancel leaves the pair unlinked and as it was.
TEST_F(EqualizerPageTest, LinkingAPairThatDiffersAsksWhichSideBothTake) {
    DataCenter::activeMode.equalizers[2][7] = {1, -600, 900, 20};
    DataCenter::activeMode.crossOvers[2].lowSlope = -12;
    DataCenter::activeMode.crossOvers[3].lowSlope = -24;
    const auto left = DataCenter::activeMode.equalizers[2];
    const auto right = DataCenter::activeMode.equalizers[3];
    page.channelButton(3)->click();
    const auto question = [this] {
        return window.findChild<ConfirmDialog*>(QStringLiteral("linkPairDialog"));
    };

    page.linkedButton()->click();
    ASSERT_NE(question(), nullptr);
    question()->cancelButton()->click();
    advance(10);
    EXPECT_FALSE(Equalizer::linked());
    EXPECT_FALSE(page.linkedButton()->isChecked());
    EXPECT_EQ(DataCenter::activeMode.equalizers[2], left);

    page.linkedButton()->click();
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->okButton()->text(), "Left to right");
    question()->otherButton()->click();
    advance(10);
    EXPECT_TRUE(Equalizer::linked());
    EXPECT_EQ(DataCenter::activeMode.equalizers[2], right);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[2].lowSlope, -24);
    EXPECT_EQ(history.stack()->count(), 1);
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.equalizers[2], left);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[2].lowSlope, -12);

    // A pair that is alike links at once.
    Equalizer::setLinked(false);
    DataCenter::activeMode.equalizers[2] = right;
    DataCenter::activeMode.crossOvers[2] = DataCenter::activeMode.crossOvers[3];
    page.linkedButton()->click();
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(Equalizer::linked());
}

// "Linked" links every pair, not only the one shown: one question names every pair that differs,
// and the side chosen is copied in each of them as one step.
TEST_F(EqualizerPageTest, LinkingAsksOnceForEveryPairThatDiffers) {
    auto& bands = DataCenter::activeMode.equalizers;
    auto& crossOvers = DataCenter::activeMode.crossOvers;
    bands[0][4] = {1, 450, 2500, 14};
    crossOvers[5].highFrequency = 80;
    const auto before = DataCenter::activeMode;
    page.channelButton(2)->click();  // a pair that is alike
    const auto question = [this] {
        return window.findChild<ConfirmDialog*>(QStringLiteral("linkPairDialog"));
    };

    QTest::mouseClick(page.linkedButton(), Qt::LeftButton);
    ASSERT_NE(question(), nullptr);
    const auto asked = question()->question()->text();
    EXPECT_TRUE(asked.contains("\n1L and 1R\n3L and 3R\n")) << asked.toStdString();
    EXPECT_FALSE(asked.contains("2L")) << asked.toStdString();
    QTest::mouseClick(question()->cancelButton(), Qt::LeftButton);
    advance(10);
    EXPECT_FALSE(Equalizer::linked());
    EXPECT_EQ(DataCenter::activeMode, before);

    QTest::mouseClick(page.linkedButton(), Qt::LeftButton);
    ASSERT_NE(question(), nullptr);
    QTest::mouseClick(question()->otherButton(), Qt::LeftButton);  // right to left
    advance(10);
    EXPECT_TRUE(Equalizer::linked());
    for (const int left : {0, 2, 4}) {
        const auto l = static_cast<std::size_t>(left);
        EXPECT_EQ(bands[l], before.equalizers[l + 1]) << left;
        EXPECT_EQ(crossOvers[l], before.crossOvers[l + 1]) << left;
    }
    ASSERT_EQ(history.stack()->count(), 1);
    EXPECT_EQ(history.stack()->text(0), "link of 2 pairs");
    history.undo();
    EXPECT_EQ(DataCenter::activeMode, before);
}

// A paste onto two outputs of a processor with the 31-band layout: every band but the one it does
// not offer arrives, that one is said, and one undo takes both outputs back.
TEST_F(EqualizerPageTest, PasteToTwoOutputsIsOneStepAndSaysWhatItLeftOut) {
    DataCenter::eqBandCount = 31;
    auto& source = DataCenter::activeMode.equalizers[0];
    source[8] = {1, -300, 800, 30};
    source[20] = {1, 450, 2500, 14};
    DataCenter::activeMode.equalizers[5][8] = {1, 200, 777, 40};
    const auto before = DataCenter::activeMode;
    auto* toasts = new ToastOverlay(&window);

    page.copyMenu()->copy(0, false);
    page.copyMenu()->choosePasteTargets();
    auto* dialog = window.findChild<PasteDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->box(1)->isChecked());
    EXPECT_FALSE(dialog->box(0)->isEnabled());
    dialog->box(1)->setChecked(false);
    dialog->box(5)->setChecked(true);
    dialog->box(9)->setChecked(true);
    dialog->pasteButton()->click();
    advance(10);

    for (const int target : {5, 9}) {
        EXPECT_EQ(bandOf(target, 20), source[20]) << target;
    }
    EXPECT_EQ(bandOf(5, 8), before.equalizers[5][8]);
    EXPECT_EQ(bandOf(9, 8), before.equalizers[9][8]);
    EXPECT_EQ(toasts->messages().back(),
              "Pasted, except: 3R: band 9 is not offered there and stays as it was; 5R: band 9 "
              "is not offered there and stays as it was");
    EXPECT_EQ(history.stack()->count(), 1);
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.equalizers, before.equalizers);
}

TEST_F(EqualizerPageTest, AChannelButtonOffersCopyPasteAndMirror) {
    DataCenter::activeMode.equalizers[4][3] = {1, -900, 120, 25};
    emit page.channelButton(4)->customContextMenuRequested(QPoint(5, 5));
    auto* menu = page.findChild<QMenu*>(QStringLiteral("channelCopyMenu"));
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[2]->text(), "Paste to…");
    EXPECT_FALSE(actions[2]->isEnabled());
    actions[3]->trigger();
    EXPECT_EQ(bandOf(5, 3), bandOf(4, 3));
    EXPECT_EQ(history.stack()->text(0), "mirror of 3L to 3R");
    menu->close();
}

// A filter list onto the selected output: what cannot be placed as written is shown first, Apply
// places the rest as one undo step, and the export gives the list back.
TEST_F(EqualizerPageTest, AFilterListIsShownBeforeItIsPlacedAndExportsBack) {
    const auto folder = QString::fromStdString(::testing::TempDir());
    const auto list = folder + QStringLiteral("/filters.txt");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "Filter 1: ON PK Fc 250 Hz Gain -4.1 dB Q 2\n"
            "Filter 2: ON HS Fc 8000 Hz Gain 2 dB Q 0.7\n");
    }
    page.channelButton(4)->click();
    const auto before = DataCenter::activeMode.equalizers[4];
    page.filterList()->importFrom(list);
    auto* dialog = window.findChild<PlacementDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->list()->text(),
              "Line 1: gain -4.1 dB placed as -4 dB\n"
              "Line 2: a filter of type HS cannot be placed; only peaking (PK) filters can");
    EXPECT_EQ(DataCenter::activeMode.equalizers[4], before);
    dialog->applyButton()->click();
    advance(10);
    const auto placed = std::find_if(DataCenter::activeMode.equalizers[4].begin(),
                                     DataCenter::activeMode.equalizers[4].end(),
                                     [](const EqualizerModel& band) { return band.enabled == 1; });
    ASSERT_NE(placed, DataCenter::activeMode.equalizers[4].end());
    EXPECT_EQ(*placed, (EqualizerModel{1, -400, 250, 20}));
    EXPECT_EQ(history.stack()->count(), 1);

    const auto exported = folder + QStringLiteral("/exported.txt");
    page.filterList()->exportTo(exported);
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              "# 3L, Mode 1; high-pass off; low-pass off\n"
              "Filter 1: ON PK Fc 250 Hz Gain -4 dB Q 2\n");
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.equalizers[4], before);
    QFile::remove(list);
    QFile::remove(exported);
}

// A crossover's slope reads as installers write it.
TEST_F(EqualizerPageTest, SlopesReadInDecibelsPerOctaveAndOffForNone) {
    auto* box = page.highSlopeBox();
    QStringList texts;
    for (int item = 0; item < box->count(); ++item) {
        texts.push_back(box->itemText(item));
    }
    EXPECT_EQ(texts, (QStringList{"Off", "6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct",
                                  "30 dB/oct", "36 dB/oct", "48 dB/oct"}));
    EXPECT_EQ(page.lowSlopeBox()->itemText(4), "24 dB/oct");
}

// A measurement program's export: its header alone (with an empty slot) holds no filter; with a
// filter that fits as written it still opens the dialog when active bands are switched off, and
// the dialog says so before "Apply", the header as one line.
TEST_F(EqualizerPageTest, AFilterListThatSwitchesActiveBandsOffSaysSoBeforeApply) {
    const auto list =
        QString::fromStdString(::testing::TempDir()) + QStringLiteral("/measurement_export.txt");
    const auto write = [&list](const QByteArray& text) {
        QFile file(list);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    const QByteArray header = measurementExportHeader;
    auto* toasts = new ToastOverlay(&window);
    ASSERT_TRUE(write(header + "Filter  1: OFF None\n"));
    page.filterList()->importFrom(list);
    EXPECT_EQ(window.findChild<PlacementDialog*>(), nullptr);
    EXPECT_EQ(toasts->messages().back(), "The file holds no filter");

    ASSERT_TRUE(write(header + "Filter  1: ON  PK       Fc   250 Hz  Gain  -4.0 dB  Q  2.00\n"
                               "Filter  2: OFF None\n"));
    page.channelButton(4)->click();
    auto& bands = DataCenter::activeMode.equalizers[4];
    bands[2] = {1, 300, 40, 20};
    bands[30] = {1, -600, 8000, 40};
    const auto before = bands;
    page.filterList()->importFrom(list);
    auto* dialog = window.findChild<PlacementDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(),
              "1 filter can be placed:");
    EXPECT_EQ(dialog->list()->text(),
              "6 lines that are not filters were skipped\n"
              "2 active bands of the output that no filter takes are set to 0 dB");
    EXPECT_EQ(bands, before);
    dialog->applyButton()->click();
    advance(10);
    for (const int band : {2, 30}) {
        EXPECT_EQ(bands[band].enabled, 0) << band;
        EXPECT_EQ(bands[band].gain, 0) << band;
    }
    EXPECT_EQ(std::count_if(bands.begin(), bands.end(),
                            [](const EqualizerModel& band) { return band.enabled == 1; }),
              1);
    QFile::remove(list);
}

}  // namespace
