// The EQ page's measurement and target controls: loading, a file that fails, the files remembered
// per processor and output, the target's level from the keyboard, and the curve drawing them.
#include "ui/eq/measurement_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QUndoStack>
#include <cmath>

#include "core/measurements/eq_measurements.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/synthetic_impulse.h"
#include "support/test_folder.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/common/user_settings.h"
#include "ui/delay/impulse_alignment_dialog.h"
#include "ui/delay/impulse_memory.h"
#include "ui/eq/analyser_panel.h"
#include "ui/eq/audio_memory.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_overlay_painter.h"
#include "ui/eq/equalizer_page.h"
#include "ui/eq/level_match_dialog.h"
#include "ui/eq/measure_dialog.h"
#include "ui/eq/measurement_memory.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/toast_overlay.h"

namespace {

QString writeFile(const QString& name, const QByteArray& text) {
    const auto path = QString::fromStdString(testFolder().string()) + QStringLiteral("/") + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// A rising line of 40 points from 20 Hz to 20 kHz.
QByteArray risingText() {
    QByteArray text = "* Freq(Hz) SPL(dB)\n";
    for (int i = 0; i < 40; ++i) {
        const double hertz = 20 * std::pow(1000.0, i / 39.0);
        text += QByteArray::number(hertz) + " " + QByteArray::number(70 + i * 0.5) + "\n";
    }
    return text;
}

class MeasurementBarTest : public UiTest {
protected:
    MeasurementBarTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        window.resize(1280, 720);
        page.resize(1280, 720);
        window.show();
        QApplication::processEvents();
    }

    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    QWidget window;
    ToastOverlay* toasts = new ToastOverlay(&window);
    EqualizerPage page{history, &window};
    MeasurementBar* bar = page.measurementBar();
    EqMeasurements& measurements = page.curve()->measurements();
};

TEST_F(MeasurementBarTest, LoadsForTheSelectedOutputAndABadFileChangesNothing) {
    const auto good = writeFile(QStringLiteral("rising.txt"), risingText());
    page.channelButton(3)->click();
    bar->loadMeasurement(good);
    ASSERT_TRUE(measurements.has(3));
    EXPECT_EQ(measurements.path(3), good.toStdString());
    EXPECT_TRUE(bar->measurementButton()->isChecked());
    EXPECT_FALSE(measurements.has(0));
    const auto revision = measurements.measuredRevision(3);

    bar->loadMeasurement(writeFile(QStringLiteral("broken.txt"), "100 80\n200 81\n300 x\n"));
    EXPECT_EQ(measurements.measuredRevision(3), revision);
    EXPECT_EQ(measurements.path(3), good.toStdString());
    ASSERT_FALSE(toasts->messages().isEmpty());
    EXPECT_TRUE(toasts->messages().back().startsWith(QStringLiteral("Not loaded: ")));
    EXPECT_TRUE(toasts->messages().back().endsWith(
        QStringLiteral("broken.txt: line 3: 'x' is not a number")))
        << toasts->messages().back().toStdString();

    // Smoothing is a display choice: the menu's entries forward it, and it is not an undo step.
    bar->smoothingAction(5)->trigger();
    EXPECT_EQ(measurements.smoothing(), Measurement::Smoothing::octave3);
    EXPECT_NE(measurements.measuredRevision(3), revision);
    EXPECT_TRUE(bar->smoothingAction(5)->isChecked());
    // So is the window impulses are taken over.
    EXPECT_TRUE(bar->windowAction(0)->isChecked());
    bar->windowAction(3)->trigger();
    EXPECT_EQ(measurements.impulseWindow(), 0.01);
    EXPECT_TRUE(bar->windowAction(3)->isChecked());
    EXPECT_EQ(bar->windowAction(3)->text(), QStringLiteral("10 ms"));
    EXPECT_EQ(history.stack()->count(), 0);

    page.channelButton(0)->click();
    EXPECT_FALSE(bar->measurementButton()->isChecked());
    page.channelButton(3)->click();
    bar->removeMeasurement();
    EXPECT_FALSE(measurements.has(3));
    EXPECT_TRUE(MeasurementMemory::load({})[3].isEmpty());
}

TEST_F(MeasurementBarTest, RemembersPathsPerProcessorAndOutputAndSkipsAMissingFile) {
    const auto first = writeFile(QStringLiteral("first.txt"), risingText());
    const auto second = writeFile(QStringLiteral("second.txt"), risingText());
    MeasurementMemory::save(QStringLiteral("AA:BB"), 2, {first, second});
    MeasurementMemory::save(QStringLiteral("AA:BB"), 7, {QStringLiteral("/nowhere/gone.txt")});
    MeasurementMemory::save(QStringLiteral("CC:DD"), 5, {second});

    bar->restore(QStringLiteral("AA:BB"));
    EXPECT_EQ(measurements.paths(2),
              (std::vector<std::string>{first.toStdString(), second.toStdString()}));
    EXPECT_FALSE(measurements.has(7));
    EXPECT_FALSE(measurements.has(5));
    ASSERT_FALSE(toasts->messages().isEmpty());
    EXPECT_EQ(toasts->messages().back(),
              QStringLiteral("Measurements not found or unreadable, skipped: 4R (gone.txt)"));

    bar->restore(QStringLiteral("CC:DD"));
    EXPECT_EQ(measurements.path(5), second.toStdString());

    // Without a processor the files loaded offline come back when the processor's data are seen.
    MeasurementMemory::save({}, 9, {second});
    Device::refresh();
    EXPECT_EQ(measurements.path(9), second.toStdString());
    const auto kept = MeasurementMemory::load(QStringLiteral("AA:BB"));
    EXPECT_EQ(kept[2], QStringList({first, second}));
    EXPECT_TRUE(MeasurementMemory::load(QStringLiteral("CC:DD"))[2].isEmpty());
}

TEST_F(MeasurementBarTest, TheTargetLevelTakesKeysAndTheCurveDrawsEveryTrace) {
    page.channelButton(0)->click();
    bar->loadMeasurement(writeFile(QStringLiteral("flat.txt"), "20 80\n20000 80\n"));
    bar->targetButton()->click();
    EXPECT_TRUE(measurements.targetShown());
    auto* box = bar->levelBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-6"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(measurements.targetLevel(), -6);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(measurements.targetLevel(), -5.5);
    bar->differenceButton()->click();
    EXPECT_TRUE(measurements.differenceShown());
    EXPECT_EQ(history.stack()->count(), 0);

    // Flat at 0 dB: the measurement and the prediction lie under the flat response on the 0 dB
    // line, the difference at +5.5 dB and the target at -5.5 dB.
    const auto image = page.curve()->grab().toImage();
    const auto& layout = page.curve()->layout();
    const auto x = static_cast<int>(layout.gridX(500));
    // A line between two rows of pixels is drawn half into each.
    const auto near = [](const QColor& pixel, const QColor& colour) {
        return std::abs(pixel.red() - colour.red()) < 40 &&
               std::abs(pixel.green() - colour.green()) < 40 &&
               std::abs(pixel.blue() - colour.blue()) < 40;
    };
    const auto halfway = [](const QColor& a, const QColor& b) {
        return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2,
                      (a.blue() + b.blue()) / 2);
    };
    const auto seen = [&](double gain, const QColor& colour) {
        const auto y = static_cast<int>(std::lround(layout.y(gain)));
        const auto background = image.pixelColor(x, y + 8);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor pixel = image.pixelColor(x + dx, y + dy);
                if (near(pixel, colour) || near(pixel, halfway(background, colour))) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(seen(5.5, EqualizerOverlayPainter::differenceColour()));
    EXPECT_TRUE(seen(-5.5, EqualizerOverlayPainter::targetColour()));
    EXPECT_FALSE(seen(-5.5, EqualizerOverlayPainter::differenceColour()));
    EXPECT_FALSE(seen(-15, EqualizerOverlayPainter::predictedColour()));
}

// The target line moves with the mouse as well, in tenths of a dB, and the level box follows; a
// press beside it moves nothing.
TEST_F(MeasurementBarTest, TheTargetLineIsDraggedOnTheCurve) {
    page.channelButton(0)->click();
    bar->targetButton()->click();
    measurements.setTargetLevel(-2);
    auto* curve = page.curve();
    curve->grab();
    const auto& layout = curve->layout();
    const double x = layout.gridX(700);
    curve->panDown({x, layout.y(-8)});
    EXPECT_FALSE(curve->draggingTarget());
    curve->panEnd();

    curve->panDown({x, layout.y(-2) + 2});
    ASSERT_TRUE(curve->draggingTarget());
    curve->panUpdate({x, layout.y(3.5) + 2});
    curve->panEnd();
    EXPECT_NEAR(measurements.targetLevel(), 3.5, 0.05);
    EXPECT_NEAR(bar->levelBox()->value(), 3.5, 0.05);
    EXPECT_EQ(history.stack()->count(), 0);
}

TEST_F(MeasurementBarTest, EveryControlAndEntryHasATooltip) {
    EXPECT_TRUE(bar->measurementButton()->toolTip().contains(QStringLiteral("1000,82.1")));
    for (auto* widget : std::initializer_list<QWidget*>{bar->targetButton(), bar->levelBox(),
                                                        bar->differenceButton()}) {
        EXPECT_FALSE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
    }
    for (auto* action : bar->menu()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->toolTip() == action->text().remove(QLatin1Char('&')))
                << action->text().toStdString();
        }
    }
}

// The microphone's calibration file: one that fails is named by its line and changes nothing, one
// that reads is shown and remembered for the next take, until it is let go; so are the loopback
// and the reference output.
TEST_F(MeasurementBarTest, TheMicrophonesCalibrationIsReadRememberedAndLetGo) {
    auto* dialog = bar->openMeasure();
    dialog->chooseCalibration(writeFile(QStringLiteral("bad.cal"), "20 0\n1000 x\n"));
    EXPECT_TRUE(
        dialog->message()->text().endsWith(QStringLiteral("bad.cal: line 2: 'x' is not a number")))
        << dialog->message()->text().toStdString();
    EXPECT_EQ(dialog->calibrationButton()->text(), QStringLiteral("Choose…"));
    const auto good =
        writeFile(QStringLiteral("umik.txt"), "\"Sens Factor =-.7dB\"\n20 -1\n20000 1\n");
    dialog->chooseCalibration(good);
    EXPECT_EQ(dialog->calibrationButton()->text(), QStringLiteral("umik.txt"));
    dialog->referenceBox()->setCurrentIndex(5);
    EXPECT_EQ(AudioMemory::load().reference, 4);
    // A loopback times the takes: no reference is needed.
    dialog->loopbackBox()->setChecked(true);
    EXPECT_FALSE(dialog->referenceBox()->isEnabled());
    dialog->reject();
    EXPECT_EQ(AudioMemory::load().calibration, good);
    EXPECT_TRUE(AudioMemory::load().loopback);

    auto* again = bar->openMeasure();
    EXPECT_EQ(again->calibrationButton()->text(), QStringLiteral("umik.txt"));
    EXPECT_TRUE(again->loopbackBox()->isChecked());
    again->forgetCalibration();
    EXPECT_TRUE(AudioMemory::load().calibration.isEmpty());
    again->reject();
}

// Each take lands as its output's measurement: written to the takes folder under the output's
// number, loaded with its phase and remembered like a file loaded by hand; timed by a loopback, it
// is also remembered for the automatic alignment, which is then offered with the automatic EQ.
TEST_F(MeasurementBarTest, TakesLandAsTheirOutputsMeasurementsAndTheAlignmentIsOffered) {
    page.channelButton(3)->click();
    auto* dialog = bar->openMeasure();
    EXPECT_TRUE(dialog->outputPick(3)->isChecked());
    EXPECT_FALSE(dialog->outputPick(2)->isChecked());
    dialog->loopbackBox()->setChecked(true);
    SyntheticImpulse pulse;
    pulse.seconds = 0.3;
    for (const int channel : {3, 8}) {
        dialog->land(channel, pulse.make());
        ASSERT_TRUE(measurements.has(channel));
        const auto path = QString::fromStdString(measurements.path(channel));
        EXPECT_TRUE(path.startsWith(UserSettings::takesFolder() +
                                    QStringLiteral("/output-%1-").arg(channel + 1)))
            << path.toStdString();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(MeasurementMemory::load({})[channel], QStringList{path});
        EXPECT_EQ(ImpulseMemory::load({})[static_cast<std::size_t>(channel)].path, path);
        EXPECT_TRUE(measurements.positions(channel).front().measurement->points().front().phase);
    }
    EXPECT_FALSE(measurements.has(2));
    dialog->offerNext();
    EXPECT_TRUE(dialog->alignButton()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->matchButton()->isVisibleTo(dialog));
    EXPECT_EQ(dialog->message()->text(), QStringLiteral("Measured: 2R, 5L"));
    dialog->alignButton()->click();
    QApplication::processEvents();
    EXPECT_NE(window.findChild<ImpulseAlignmentDialog*>(), nullptr);
}

// The real-time analyser's spectrum is drawn on the curve as it comes, the microphone's calibration
// taken out; "Keep" makes its average the selected output's measurement, and closing the panel
// takes the trace away and gives the band boxes back.
TEST_F(MeasurementBarTest, TheAnalysersAverageIsDrawnAndKeptAsTheOutputsMeasurement) {
    AudioMemory::save({{}, {}, false, writeFile(QStringLiteral("plus3.cal"), "10 3\n30000 3\n")});
    page.channelButton(5)->click();
    bar->analyserAction()->trigger();
    auto* panel = page.analyserPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->keepButton()->isEnabled());
    AnalyserReading spectrum;
    for (double hertz = 25; hertz < 20000; hertz *= std::exp2(1.0 / 3)) {
        spectrum.average.push_back({hertz, hertz < 1000 ? -30.0 : -36.0});
        spectrum.peak.push_back({hertz, -20});
    }
    spectrum.frames = 4;
    panel->showSpectrum(spectrum);
    EXPECT_TRUE(page.curve()->legend().contains(QStringLiteral("Analyser")));
    panel->peakBox()->setChecked(true);
    EXPECT_TRUE(page.curve()->legend().contains(QStringLiteral("Analyser, peaks dashed")));

    ASSERT_TRUE(panel->keepButton()->isEnabled());
    panel->keepButton()->click();
    ASSERT_TRUE(measurements.has(5));
    const auto path = QString::fromStdString(measurements.path(5));
    EXPECT_TRUE(
        path.startsWith(UserSettings::takesFolder() + QStringLiteral("/output-6-analyser-")))
        << path.toStdString();
    EXPECT_EQ(MeasurementMemory::load({})[5], QStringList{path});
    const auto& kept = measurements.positions(5).front().measurement->points();
    ASSERT_EQ(kept.size(), spectrum.average.size());
    EXPECT_DOUBLE_EQ(kept.front().level, -33);
    EXPECT_DOUBLE_EQ(kept.back().level, -39);

    // The level: the application's noise heard too quietly, then clipping, each while it lasts;
    // a source of the user's own may be quiet.
    panel->showLevel(0.001);
    EXPECT_EQ(panel->message()->text(),
              QStringLiteral("Too quiet: raise the volume or the microphone's gain"));
    panel->showLevel(1.0);
    EXPECT_EQ(panel->message()->text(),
              QStringLiteral("Clipping: lower the microphone's gain or the volume"));
    panel->showLevel(0.3);
    EXPECT_TRUE(panel->message()->text().isEmpty());
    panel->noiseBox()->setChecked(false);
    panel->showLevel(0.001);
    EXPECT_TRUE(panel->message()->text().isEmpty());

    panel->dismiss();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(page.curve()->legend().contains(QStringLiteral("Analyser")));
}

// The levels heard are proposed as volumes, the balance of subwoofer to front taken again as it
// changes, and applied as one step that one undo takes back.
TEST_F(MeasurementBarTest, MatchedLevelsAreAppliedAsOneStep) {
    DataCenter::activeMode.crossOvers[10] = {20, 0, 80, -24};
    auto* dialog = page.openLevelMatch();
    EXPECT_TRUE(dialog->outputPick(0)->isChecked());
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
    dialog->hear(0, -30);
    dialog->hear(1, -27);
    dialog->hear(10, -40);
    EXPECT_EQ(dialog->results()->text(),
              QStringLiteral("1L: heard at -30.00 dB, volume 0.00 → 0.00 dB\n"
                             "1R: heard at -27.00 dB, volume 0.00 → -3.00 dB\n"
                             "6L: heard at -40.00 dB, volume 0.00 → 10.00 dB"));
    dialog->balanceBox()->setValue(-2);
    EXPECT_TRUE(dialog->results()->text().endsWith(QStringLiteral("volume 0.00 → 8.00 dB")));
    ASSERT_TRUE(dialog->applyButton()->isEnabled());
    dialog->applyButton()->click();
    EXPECT_EQ(DataCenter::activeMode.volumes[1], -300);
    EXPECT_EQ(DataCenter::activeMode.volumes[10], 800);
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.volumes[1], 0);
    EXPECT_EQ(DataCenter::activeMode.volumes[10], 0);
}

}  // namespace
