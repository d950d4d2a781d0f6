/*
 * Exercises the device list, password prompt, settings download, import, password change and
 * rename dialogs. Each test uses a DialogTest fixture that installs a recording plugin, creates
 * the communicator, shows a plain window and places a toast overlay on it. Time moves only when a
 * test advances the manual clock, so the repick wait and the close delay are stepped exactly.
 * Input arrives as plugin deliveries or as values added to ProcessorEvents channels. Results are
 * read from the dialog, the recorded plugin calls, the sent frames, the toasts and the captured
 * console.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/files/config7.h"
#include "core/models/device.h"
#include "core/models/preset_import.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/hex.h"
#include "support/recording_plugin.h"
#include "ui/about/change_password_dialog.h"
#include "ui/dialogs/device_dialog.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/dialogs/rename_dialog.h"
#include "widgets/click_button.h"
#include "widgets/password_field.h"
#include "widgets/toast_overlay.h"

namespace {

// Types `text` one character at a time, as a keyboard with an input method would.
void type(QWidget* field, const QString& text) {
    // Each QChar becomes a lone KeyPress that carries only text, with no key code and no release.
    // The field therefore sees characters as an input method would deliver them. Each of the four
    // characters in the rename test is a single UTF-16 unit, so that test sends four events.
    for (const auto character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
    }
}

// Dialogs over a plain window, with a plugin that records what it is asked and a link that
// records the frames sent.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        // The plugin is installed before the communicator instance is first touched, and the
        // destructor uninstalls it with nullptr. A later test can then never reach this fixture's
        // plugin after it is gone.
        BluetoothLE::installPlugin(&plugin);
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        window.resize(1280, 650);
        window.show();
    }
    ~DialogTest() override { BluetoothLE::installPlugin(nullptr); }

    // An empty name is how a nameless advertisement is produced; the device list shows such an
    // entry as "--".
    QVariantMap scanResult(const QString& name, const QString& id) const {
        return {{"type", "ScanResult"},
                {"name", name},
                {"deviceId", id},
                {"manufacturerData", QByteArray()},
                {"rssi", -50}};
    }

    // The declaration order matters. The clock is built before the plugin that takes it, and the
    // window before the overlay that takes &window. The overlay is therefore destroyed before its
    // window.
    ManualScheduler clock;
    RecordingPlugin plugin{clock};
    ConsoleCapture console;
    std::unique_ptr<FrameRecorder> link;
    QWidget window;
    ToastOverlay toasts{&window};
};

TEST_F(DialogTest, TheDeviceListShowsEachDeviceOnceWithTheNameItLearns) {
    DeviceDialog dialog(&window);
    dialog.present();
    // Presenting the dialog starts exactly one scan.
    ASSERT_EQ(plugin.callsTo("startScan").size(), 1U);
    // A1 is reported nameless, then named, then nameless again. Entries are keyed by deviceId and
    // a learned name sticks, so there are 2 results and A1 shows "DSP-16". Each item reads name,
    // newline, id.
    plugin.deliver(scanResult("", "A1"));
    plugin.deliver(scanResult("DSP-16", "A1"));
    plugin.deliver(scanResult("", "A1"));
    plugin.deliver(scanResult("Other", "B2"));
    ASSERT_EQ(dialog.results().size(), 2U);
    EXPECT_EQ(dialog.list()->item(0)->text(), "DSP-16\nA1");
    EXPECT_EQ(dialog.list()->item(1)->text(), "Other\nB2");
}

TEST_F(DialogTest, ATapConnectsAndTheEntriesWaitTenSecondsBeforeTheNextTap) {
    DeviceDialog dialog(&window);
    dialog.present();
    plugin.deliver(scanResult("DSP", "A1"));
    plugin.deliver(scanResult("", "B2"));
    EXPECT_EQ(dialog.list()->item(1)->text(), "--\nB2");

    // The first pick stops the scan and connects to A1.
    dialog.pick(0);
    EXPECT_EQ(plugin.callsTo("stopScan").size(), 1U);
    ASSERT_EQ(plugin.callsTo("connect").size(), 1U);
    EXPECT_EQ(plugin.callsTo("connect")[0].arguments["deviceId"], "A1");
    // A pick before repickMs has passed is ignored. Once the clock has moved by exactly repickMs,
    // the next pick connects, which makes 2 connect calls.
    dialog.pick(1);
    EXPECT_EQ(plugin.callsTo("connect").size(), 1U);
    clock.advance(DeviceDialog::repickMs);
    dialog.pick(1);
    EXPECT_EQ(plugin.callsTo("connect").size(), 2U);
}

TEST_F(DialogTest, ThePasswordGoesOutAtTheSixthDigit) {
    DeviceDialog dialog(&window);
    dialog.present();
    ProcessorEvents::authentication().add(ProcessorEvents::Authentication::passwordNeeded);
    auto* field = dialog.passwordField();
    ASSERT_TRUE(field->isVisible());
    // Five digits send nothing. The sixth sends one frame at once and hides the field, with no OK
    // press needed.
    QTest::keyClicks(field, "12345");
    EXPECT_TRUE(link->frames.empty());
    QTest::keyClicks(field, "6");
    ASSERT_EQ(link->frames.size(), 1U);
    EXPECT_EQ(link->frames[0], hex("EE F0 09 11 00 01 E2 40 01 00 00 00 35"));
    EXPECT_FALSE(field->isVisible());
    // No console line may carry the typed digits.
    for (const auto& line : console.lines()) {
        EXPECT_EQ(line.find("123456"), std::string::npos) << line;
    }
}

TEST_F(DialogTest, AWrongPasswordSaysSoAndDropsTheLink) {
    DeviceDialog dialog(&window);
    dialog.present();
    // A live link is needed here so that the wrong-password answer has something to disconnect.
    BluetoothLECommunicator::instance().connect("A1");
    ProcessorEvents::authentication().add(ProcessorEvents::Authentication::passwordWrong);
    EXPECT_EQ(toasts.messages(), QStringList{"The password is incorrect, please re-enter"});
    EXPECT_EQ(plugin.callsTo("disconnect").size(), 1U);
    // A wrong password leaves the dialog open for another try, and a later accepted answer closes
    // it as Accepted.
    EXPECT_TRUE(dialog.isVisible());

    ProcessorEvents::authentication().add(ProcessorEvents::Authentication::accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A centred field hides its placeholder while it has the focus, so the prompt stands above it.
// "OK" and Enter send a password shorter than six digits (one set with fewer); an empty field
// sends nothing.
TEST_F(DialogTest, ThePasswordPromptShowsAboveTheFieldAndOkSendsWhatWasTyped) {
    DeviceDialog dialog(&window);
    dialog.present();
    ProcessorEvents::authentication().add(ProcessorEvents::Authentication::passwordNeeded);
    auto* prompt = dialog.passwordPrompt();
    ASSERT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->text(), "Please input password");
    EXPECT_LT(prompt->geometry().bottom(), dialog.passwordField()->geometry().top());
    // OK stays disabled while the field is empty, and Return on the empty field sends nothing.
    EXPECT_FALSE(dialog.passwordOkButton()->isEnabled());
    QTest::keyClick(dialog.passwordField(), Qt::Key_Return);
    EXPECT_TRUE(link->frames.empty());

    // Four digits enable OK; the click sends one frame and hides both the prompt and the field.
    QTest::keyClicks(dialog.passwordField(), "2468");
    ASSERT_TRUE(dialog.passwordOkButton()->isEnabled());
    dialog.passwordOkButton()->click();
    ASSERT_EQ(link->frames.size(), 1U);
    EXPECT_EQ(link->frames[0], hex("EE F0 09 11 00 00 09 A4 01 00 00 00 BF"));
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_FALSE(dialog.passwordField()->isVisible());

    // The password change dialog keeps the same layout, with its prompt placed above its field.
    ChangePasswordDialog change(&window);
    change.present();
    EXPECT_EQ(change.newPrompt()->text(), "Enter new password");
    EXPECT_TRUE(change.newPrompt()->isVisible());
    EXPECT_LT(change.newPrompt()->geometry().bottom(), change.newPassword()->geometry().top());
}

// Esc closes a dialog that may be dismissed, never the one that shows the settings being read.
TEST_F(DialogTest, EscClosesOnlyADialogThatMayBeDismissed) {
    // The non-dismissible case runs first; each pass builds its own dialog.
    for (const bool dismissible : {false, true}) {
        InitDialog dialog(&window, dismissible);
        dialog.present();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.isVisible(), !dismissible) << dismissible;
    }
}

// The settings are applied and every screen told in one turn of the loop; the dialog closes a
// frame later, so that the page beneath is painted apart from that work. A link lost meanwhile
// still closes it as a failure.
TEST_F(DialogTest, TheDownloadDialogClosesAFrameAfterTheSettingsAreApplied) {
    for (const bool lost : {false, true}) {
        InitDialog dialog(&window, false);
        dialog.present();
        // Finishing the download does not close the dialog at once.
        ProcessorEvents::initFinished().add({});
        EXPECT_TRUE(dialog.isVisible()) << lost;
        if (lost) {
            // The link drops before the close delay runs out, and the dialog still closes when it
            // ends, as Rejected.
            Device::disconnect();
        }
        clock.advance(BackdropDialog::closeDelayMs);
        EXPECT_FALSE(dialog.isVisible()) << lost;
        EXPECT_EQ(dialog.result(), lost ? QDialog::Rejected : QDialog::Accepted) << lost;
    }
}

// The dialog stops listening when it closes; whoever else listens to the processor's answers
// and to the download still hears them.
TEST_F(DialogTest, ClosingTheDeviceListStopsTheScanAndLeavesOtherListeners) {
    int answers = 0;
    int downloads = 0;
    // Both listen handles are held until the end of the test, so these counters keep hearing after
    // the dialogs are destroyed.
    const auto listeningToAnswers = ProcessorEvents::authentication().listen(
        [&](ProcessorEvents::Authentication) { ++answers; });
    const auto listeningToDownloads =
        ProcessorEvents::initFinished().listen([&](const std::monostate&) { ++downloads; });
    {
        DeviceDialog dialog(&window);
        dialog.present();
        // Rejecting the device list stops the scan exactly once.
        dialog.reject();
        EXPECT_EQ(plugin.callsTo("stopScan").size(), 1U);
        InitDialog download(&window, true);
        download.present();
        download.reject();
    }
    // A late scan result, one answer and one download after both dialogs are gone reach the
    // outside listeners exactly once each.
    plugin.deliver(scanResult("Late", "C3"));
    ProcessorEvents::authentication().add(ProcessorEvents::Authentication::accepted);
    ProcessorEvents::initFinished().add({});
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(downloads, 1);
}

// An import of the store's own settings, slice 0 sent.
std::unique_ptr<PresetImport> startedImport() {
    // The flag is static, so it stays set for any test that runs after this one.
    DataCenter::connected = true;
    // Named after the test: CTest runs the tests of this file side by side.
    const auto path =
        std::filesystem::path(::testing::TempDir()) /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".tuner");
    // The store's own settings are saved to the file and the import is started from it. The file
    // is removed as soon as start returns, and the acknowledgements that follow run without it.
    EXPECT_TRUE(Config7::save(path.string()).ok());
    auto import = std::make_unique<PresetImport>();
    EXPECT_TRUE(import->start(path.string()).ok());
    std::filesystem::remove(path);
    return import;
}

TEST_F(DialogTest, TheImportDialogFollowsTheImportAndClosesWhenItIsDone) {
    ImportDialog dialog(&window, startedImport());
    dialog.present();
    std::vector<int> shown;
    // The result is read before each acknowledgement, so the dialog must still be open after six.
    // The bar then moves by one per acknowledgement, from 1 to 7.
    for (int ack = 1; ack <= 7; ++ack) {
        EXPECT_EQ(dialog.result(), 0) << ack;
        ProcessorEvents::importAcknowledged().add(1);
        shown.push_back(dialog.progressBar()->value());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // It stays a frame over the page the import changed.
    EXPECT_TRUE(dialog.isVisible());
    // The dialog closes only when closeDelayMs has passed after the seventh acknowledgement.
    clock.advance(BackdropDialog::closeDelayMs);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogTest, ClosingTheImportDialogEndsTheImport) {
    ImportDialog dialog(&window, startedImport());
    dialog.present();
    // Slice 0 went out at start and slice 1 after this acknowledgement. The acknowledgement that
    // arrives after reject sends nothing more, so the count stays at 2.
    ProcessorEvents::importAcknowledged().add(1);
    dialog.reject();
    ProcessorEvents::importAcknowledged().add(1);
    EXPECT_EQ(link->frames.size(), 2U);  // slices 0 and 1
    EXPECT_EQ(dialog.import().slices(), 1);
}

TEST_F(DialogTest, ThePasswordDialogSendsOnlyTwoEqualPasswords) {
    ChangePasswordDialog dialog(&window);
    dialog.present();
    // Pressing OK with both fields empty sends nothing.
    dialog.okButton()->click();
    EXPECT_TRUE(link->frames.empty());

    QTest::keyClicks(dialog.newPassword(), "2468");
    // Fields that differ bring up a toast and keep the dialog open.
    QTest::keyClicks(dialog.confirmation(), "2469");
    dialog.okButton()->click();
    EXPECT_TRUE(link->frames.empty());
    EXPECT_EQ(toasts.messages(), QStringList{"Please confirm that the passwords are the same!"});
    EXPECT_TRUE(dialog.isVisible());

    // Backspace and "8" make the confirmation equal to the new password, "2468". Return still
    // sends nothing; only OK sends the single frame.
    QTest::keyClick(dialog.confirmation(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.confirmation(), "8");
    QTest::keyClick(dialog.confirmation(), Qt::Key_Return);
    EXPECT_TRUE(link->frames.empty());  // Enter does nothing
    dialog.okButton()->click();
    ASSERT_EQ(link->frames.size(), 1U);
    EXPECT_EQ(link->frames[0], hex("EE F1 04 00 00 09 A4 AD"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(toasts.messages().back(), "Password changed");
    // The field already holds "2468", so only "12" of the seven typed digits fit, leaving 6
    // characters.
    QTest::keyClicks(dialog.newPassword(), "1234567");
    EXPECT_EQ(dialog.newPassword()->text().size(), 6);
}

TEST_F(DialogTest, TheRenameDialogTakesANameOnlyWithEnterAndWithinTenBytes) {
    RenameDialog dialog(&window);
    dialog.present();
    // Qt gives focus only inside the active window, so without this line setFocus would not take
    // effect.
    QApplication::setActiveWindow(&dialog);
    auto* field = dialog.outputField(2);
    field->setFocus();
    // The eleventh letter is refused, leaving 10.
    QTest::keyClicks(field, "ABCDEFGHIJK");
    EXPECT_EQ(field->text(), "ABCDEFGHIJ");
    // A name stopping short says why.
    EXPECT_EQ(toasts.messages(),
              QStringList{"A name holds at most 10 letters or digits, or 3 Chinese characters"});
    field->clear();
    // In UTF-8 each of these characters takes three bytes. Three of them make 9 bytes and a fourth
    // would make 12, past the 10 that the ASCII case allows, so it is refused.
    type(field, QString::fromUtf8("低音炮左"));
    EXPECT_EQ(field->text(), QString::fromUtf8("低音炮"));
    // Return stores the name in slot 2 and sends one frame.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(DataCenter::outputNames[2], "低音炮");
    ASSERT_EQ(link->frames.size(), 1U);

    // A name of spaces only is refused: no frame is sent and the stored name stays.
    field->setText("   ");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(link->frames.size(), 1U);
    EXPECT_EQ(DataCenter::outputNames[2], "低音炮");

    // Leaving without Enter puts the stored name back.
    auto* other = dialog.inputField(0);
    field->setText("Typed");
    // processEvents lets the focus-out be handled, and that handler restores the stored name while
    // the other field stays empty.
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(field->text(), QString::fromUtf8("低音炮"));
    EXPECT_EQ(other->text(), "");
}

}  // namespace
