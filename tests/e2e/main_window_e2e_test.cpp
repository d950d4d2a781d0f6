// The main window against the virtual processor, as a user goes through it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "core/files/config.h"
#include "core/models/device.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "core/store/store_contents.h"
#include "link/bluetooth_le.h"
#include "support/ui_fixture.h"
#include "ui/about/about_page.h"
#include "ui/delay/delay_phase_page.h"
#include "ui/delay/distances_dialog.h"
#include "ui/dialogs/device_dialog.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/dialogs/rename_dialog.h"
#include "ui/dialogs/select_mode_dialog.h"
#include "ui/dialogs/sync_dialog.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "ui/routing/input_card.h"
#include "ui/routing/input_output_page.h"
#include "ui/routing/mix_fragment.h"
#include "ui/routing/output_columns.h"
#include "ui/routing/route_card.h"
#include "ui/routing/route_drag.h"
#include "ui/routing/route_fragment.h"
#include "ui/shell/connection_control.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/title_bar.h"
#include "ui/surround/panoramic_page.h"
#include "widgets/bounded_number_field.h"
#include "widgets/channel_selector2.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/delay_tuning_digit_box.h"
#include "widgets/field_grid.h"
#include "widgets/gain_box.h"
#include "widgets/label_button.h"
#include "widgets/password_field.h"
#include "widgets/q_value_box.h"
#include "widgets/rich_slider.h"
#include "widgets/toast_overlay.h"
#include "widgets/tuning_digit_box.h"
#include "widgets/volume_tuning_digit_box.h"

namespace {

// Each test gets a new MainWindow shown at 1280 by 650, and a folder of its own for preset files
// that is removed afterwards. advance, plugin and console come from UiTest: advance lets the given
// milliseconds pass, and plugin is the virtual processor behind the link.
class MainWindowEndToEnd : public UiTest {
protected:
    MainWindowEndToEnd() {
        window.resize(1280, 650);
        window.show();
        // folder is a member, so it is already set when this runs; the directory has to exist
        // before a preset is saved into it.
        std::filesystem::create_directories(folder);
    }
    // Removing the folder keeps one test's presets out of the next one.
    ~MainWindowEndToEnd() override { std::filesystem::remove_all(folder); }

    ClickButton* connectButton() { return window.titleBar()->connectionControl()->button(); }

    DeviceDialog* openDeviceList() {
        // Lets pending work run before the click; the 700 ms afterwards give the device list time
        // to appear. The method returns nullptr when no DeviceDialog was opened.
        advance(10);
        connectButton()->click();
        advance(700);
        return window.findChild<DeviceDialog*>();
    }

    void connectWithPassword(const QString& password) {
        // The ASSERTs here end only this helper, not the test, so callers check
        // DataCenter::initialized themselves. The 6000 ms after the password let the init dialog
        // read the processor and close by itself.
        auto* devices = openDeviceList();
        ASSERT_NE(devices, nullptr);
        ASSERT_FALSE(devices->results().empty());
        devices->pick(0);
        advance(300);
        QTest::keyClicks(devices->passwordField(), password);
        advance(6000);
    }

    // The EQ page showing `channel`, its curve drawn.
    EqualizerPage* showChannel(int channel) {
        // Switches to the equalizer tab and picks the channel; grab() renders the curve so it is
        // drawn even if it has never been painted on screen.
        window.homePage()->_changeTab(MyHomePage::equalizerPage);
        auto* page = window.findChild<EqualizerPage*>();
        page->channelButton(channel)->click();
        page->curve()->grab();
        return page;
    }

    // Presses the marker of `band`, moves the mouse to `to` in `steps` movements, releases.
    static void dragMarker(EqualizerCurve* curve, int band, QPointF to, int steps = 1) {
        // When no marker carries `band`, marker stays at (0, 0) and the press lands in the corner.
        QPointF marker;
        for (const auto& m : curve->layout().markers()) {
            if (m.band == band) {
                marker = QPointF(m.centre.x, m.centre.y);
            }
        }
        QTest::mousePress(curve, Qt::LeftButton, Qt::NoModifier, marker.toPoint());
        for (int step = 1; step <= steps; ++step) {
            // Moves in a straight line: with steps 3 the curve gets points at one third, two
            // thirds and the target, so the last move always reaches `to`.
            const QPointF at = marker + (to - marker) * step / steps;
            // Built by hand so that the move event reports the left button as held while the
            // pointer travels.
            QMouseEvent move(QEvent::MouseMove, at, curve->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(curve, &move);
        }
        QTest::mouseRelease(curve, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    }

    // Types `text` over what the field holds and confirms it with Enter.
    void typeInto(QLineEdit* field, const char* text) {
        // The window must be active for the field to take focus and keys; selectAll makes the
        // typed text replace the old value.
        QApplication::setActiveWindow(&window);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    MainWindow window;
    // Named after the running test, so tests never share preset files.
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(MainWindowEndToEnd, ConnectWorkWithTheProcessorAndDisconnect) {
    auto* devices = openDeviceList();
    ASSERT_NE(devices, nullptr);
    // Only the virtual processor is listed.
    ASSERT_EQ(devices->results().size(), 1U);
    EXPECT_EQ(devices->results()[0].name, "KESTOVAR DSP-16 Demo");

    devices->pick(0);
    advance(300);
    // A wrong password must raise exactly one toast and leave the link down.
    QTest::keyClicks(devices->passwordField(), "111111");
    advance(300);
    EXPECT_EQ(window.toasts()->messages(),
              QStringList{"The password is incorrect, please re-enter"});
    EXPECT_FALSE(DataCenter::connected);

    // Waits repickMs before the list accepts the same device again.
    advance(DeviceDialog::repickMs);
    devices->pick(0);
    advance(300);
    QTest::keyClicks(devices->passwordField(), "123456");
    advance(300);
    // The right password closes the device list and opens the init dialog, which must close by
    // itself within 6000 ms.
    EXPECT_EQ(window.findChild<DeviceDialog*>(), nullptr);
    ASSERT_NE(window.findChild<InitDialog*>(), nullptr);
    advance(6000);
    EXPECT_EQ(window.findChild<InitDialog*>(), nullptr);  // it closed by itself
    EXPECT_TRUE(DataCenter::initialized);
    EXPECT_EQ(connectButton()->text(), "Disconnect");

    auto* about = window.findChild<AboutPage*>();
    EXPECT_EQ(about->modelLine()->text(), "Model: VDSP-16");
    EXPECT_EQ(about->firmwareLine()->text(), "Firmware: 2.6.0 demo");
    EXPECT_EQ(about->reserveButton(0)->text(), "Loudness");

    // A mode written with "Write".
    Volume::setOutput(3, -15.0);
    advance(200);
    window.homePage()->writeToMode();
    window.findChild<SelectModeDialog*>()->modeButton(2)->click();
    advance(500);
    EXPECT_EQ(plugin.processor().state().current, 2);
    EXPECT_EQ(plugin.processor().state().modes[2].volumes[3], -1500);

    // A rename confirmed with Enter.
    about->renameButton()->click();
    auto* rename = window.findChild<RenameDialog*>();
    QApplication::setActiveWindow(rename);
    rename->outputField(4)->clear();
    QTest::keyClicks(rename->outputField(4), "Door L");
    QTest::keyClick(rename->outputField(4), Qt::Key_Return);
    advance(500);
    EXPECT_EQ(plugin.processor().state().outputNames[4], "Door L");
    rename->reject();

    // A preset saved to a file.
    const auto preset = QString::fromStdString((folder / "tuning.tuner").string());
    window.homePage()->saveFileAsking(preset);
    // Taken after saving: these are the modes the second processor must end up holding.
    const auto savedModes = DataCenter::modes;

    // While connected, the same button disconnects.
    connectButton()->click();
    advance(500);
    EXPECT_FALSE(DataCenter::connected);
    EXPECT_EQ(connectButton()->text(), "Connect");

    // The file imported into a second processor.
    VirtualProcessorOptions second;
    second.deviceId = "DE:AD:00:00:00:17";
    second.name = "Second DSP";
    VirtualPlugin other(second);
    // The second processor starts with empty modes, so only the import can make them equal to the
    // saved ones.
    other.processor().state().modes = {};
    // The next connection reaches the second processor; the fixture's own plugin is installed
    // again at the end.
    BluetoothLE::installPlugin(&other);
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    window.homePage()->importFile(preset);
    // 20 s is enough for the whole import, after which its dialog must be gone.
    advance(20000);
    EXPECT_EQ(window.findChild<ImportDialog*>(), nullptr);
    for (int slot = 0; slot < modeCount; ++slot) {
        EXPECT_EQ(other.processor().state().modes[static_cast<std::size_t>(slot)],
                  savedModes[static_cast<std::size_t>(slot)])
            << slot;
    }
    BluetoothLE::installPlugin(&plugin);
}

TEST_F(MainWindowEndToEnd, ADraggedMarkerAndATypedQReachTheProcessor) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    auto* page = showChannel(2);
    auto* curve = page->curve();
    dragMarker(curve, 12, QPointF(curve->width() * 0.6, curve->height() * 0.3));
    // Typing 3.5 in the Q row of band 12 must arrive in the processor as 35.
    typeInto(page->bandFields()->edit({EqualizerPage::qRow, 12}), "3.5");
    advance(500);

    const auto& stored = DataCenter::activeMode.equalizers[2][12];
    const auto& processed = plugin.processor().state().modes[0].equalizers[2][12];
    // The drag must have moved the frequency off 315, and the processor must then agree with the
    // store on each field.
    EXPECT_NE(stored.frequency, 315);
    EXPECT_EQ(processed.frequency, stored.frequency);
    EXPECT_EQ(processed.gain, stored.gain);
    EXPECT_EQ(processed.q, 35);
    EXPECT_EQ(processed.enabled, stored.enabled);
}

TEST_F(MainWindowEndToEnd, UndoAndRedoTakeTheProcessorBackAndForth) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    auto* home = window.homePage();
    auto* page = showChannel(2);
    auto* curve = page->curve();
    const auto processed = [this](int band) {
        return plugin.processor().state().modes[0].equalizers[2][static_cast<std::size_t>(band)];
    };
    const auto original = processed(12);
    // A fresh connection starts with an empty history.
    EXPECT_FALSE(home->undoButton()->isEnabled());

    dragMarker(curve, 12, QPointF(curve->width() * 0.7, curve->height() * 0.25), 3);
    advance(500);
    const auto dragged = processed(12);
    EXPECT_NE(dragged.frequency, original.frequency);
    // Band index 12 is shown as band 13, and channel 2 as Mid L.
    EXPECT_EQ(home->undoButton()->toolTip(), "Undo band 13 on Mid L (Ctrl+Z)");

    QApplication::setActiveWindow(&window);
    // Ctrl+Z undoes the drag; Ctrl+Y redoes it, even though the tooltip names Ctrl+Shift+Z.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    advance(500);
    EXPECT_EQ(processed(12), original);
    EXPECT_EQ(home->redoButton()->toolTip(), "Redo band 13 on Mid L (Ctrl+Shift+Z)");
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    advance(500);
    EXPECT_EQ(processed(12), dragged);

    // Three edits, undone in reverse order.
    const auto before = DataCenter::activeMode;
    // Three edits of different kinds, the volume last, so the undo tooltip names the volume.
    typeInto(page->bandFields()->edit({EqualizerPage::gainRow, 3}), "4.5");
    page->highSlopeBox()->activated(2);  // -12 dB, where the processor had -24
    typeInto(page->volumeBox(2)->field(), "-6");
    advance(500);
    const auto edited = DataCenter::activeMode;
    EXPECT_EQ(plugin.processor().state().modes[0], edited);
    EXPECT_EQ(home->undoButton()->toolTip(), "Undo volume of Mid L (Ctrl+Z)");

    // Each click takes back only the newest remaining edit: after the first click the crossover
    // still holds its edit, and after the second the equalizer band still does.
    home->undoButton()->click();
    EXPECT_EQ(DataCenter::activeMode.volumes[2], before.volumes[2]);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[2], edited.crossOvers[2]);
    home->undoButton()->click();
    EXPECT_EQ(DataCenter::activeMode.crossOvers[2], before.crossOvers[2]);
    EXPECT_EQ(DataCenter::activeMode.equalizers[2][3], edited.equalizers[2][3]);
    home->undoButton()->click();
    EXPECT_EQ(DataCenter::activeMode, before);
    // Undo changes the store at once; the 500 ms let the restored mode reach the processor.
    advance(500);
    EXPECT_EQ(plugin.processor().state().modes[0], before);

    // A new image replaces what the history was about.
    EXPECT_TRUE(home->undoButton()->isEnabled());
    // Reconnecting reads a new image, which must leave both undo and redo disabled.
    connectButton()->click();
    advance(500);
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    EXPECT_FALSE(home->undoButton()->isEnabled());
    EXPECT_FALSE(home->redoButton()->isEnabled());
}

TEST_F(MainWindowEndToEnd, AGroupedStepAndATimeAlignmentReachTheProcessor) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    window.homePage()->_changeTab(MyHomePage::delayPhasePage);
    auto* page = window.findChild<DelayPhasePage*>();
    const auto delays = [this] { return plugin.processor().state().modes[0].delays; };
    const auto before = delays();
    for (const int channel : {9, 10}) {
        // Channels 9 and 10 are grouped, so one plus step on 9 must raise both delays by 1.
        page->groupBox(channel)->setChecked(true);
    }
    page->delayBox(9)->plusButton()->click();
    advance(500);
    EXPECT_EQ(delays()[9], before[9] + 1);
    EXPECT_EQ(delays()[10], before[10] + 1);

    page->distancesButton()->click();
    auto* dialog = window.findChild<DistancesDialog*>();
    ASSERT_NE(dialog, nullptr);
    // The farthest seat gets no delay and the nearer ones more: 25 less than the farthest gives
    // 37, and 60 less gives 88.
    for (const auto& [channel, distance] : {std::pair{0, "120"}, {1, "95"}, {2, "60"}}) {
        dialog->field(channel)->setText(QString::fromLatin1(distance));
    }
    dialog->applyButton()->click();
    advance(500);
    EXPECT_EQ(delays()[0], 0);
    EXPECT_EQ(delays()[1], 37);
    EXPECT_EQ(delays()[2], 88);
    EXPECT_EQ(delays(), DataCenter::activeMode.delays);
}

TEST_F(MainWindowEndToEnd, ADropALevelAndASlotReachTheProcessorsMatrices) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    window.homePage()->_changeTab(MyHomePage::inputOutputPage);
    auto* page = window.findChild<InputOutputPage*>();
    const auto processed = [this] {
        const auto& state = plugin.processor().state();
        return state.modes[static_cast<std::size_t>(state.current)];
    };

    page->_changeTab(InputOutputPage::lowLevelView);
    auto* low = page->routeView(InputOutputPage::lowLevelView)->columns();
    const auto input = RouteDrag::data(RouteDrag::Kind::input, 2);
    // setDragging brackets the drop the way a real drag would; the columns must accept input 2 on
    // output 9 before the drop.
    low->setDragging(true);
    ASSERT_TRUE(low->willAccept(9, QStringLiteral("2")));
    low->drop(9, input.get());
    low->setDragging(false);

    // The drop creates a card for input 2 on output 9, whose level is then set to 45.
    auto* card = low->routeCard(2, 9);
    ASSERT_NE(card, nullptr);
    typeInto(card->levelBox()->field(), "45");

    page->_changeTab(InputOutputPage::mixView);
    auto* mix = page->mixFragment();
    const int slot = 5;
    // Slot 5 is emptied first, so input 12 is dropped into a free slot, and mixMap[5] must become
    // 12.
    mix->slotCard(slot)->removeButton()->click();
    mix->setDraggingInput(true);
    mix->dropOnSlot(slot, 12);
    mix->setDraggingInput(false);
    advance(1000);

    EXPECT_EQ(processed().lowLevelRoutes[2][9], 45);
    EXPECT_EQ(processed().mixMap[slot], 12);
    EXPECT_EQ(processed().lowLevelRoutes, DataCenter::activeMode.lowLevelRoutes);
    EXPECT_EQ(processed().mixMap, DataCenter::activeMode.mixMap);
    EXPECT_EQ(processed().mixRoutes, DataCenter::activeMode.mixRoutes);
}

TEST_F(MainWindowEndToEnd, ARoleASliderAndAFrequencyReachTheProcessorsEffects) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    window.homePage()->_changeTab(MyHomePage::atmosPage);
    auto* page = window.findChild<PanoramicPage*>();
    const auto processed = [this] {
        const auto& state = plugin.processor().state();
        return state.modes[static_cast<std::size_t>(state.current)].panoramic;
    };

    // Picking role 2 on selector 4 must land in the processor as surround.ch5.
    auto* role = page->roleSelector(4);
    role->activated(role->findData(2));
    // One plus step takes the bass strength from its default 0 to 1.
    page->bassSlider(0)->plusButton()->click();
    typeInto(page->frequencyField(1)->field(), "125");
    advance(1000);

    EXPECT_EQ(processed().surround.ch5, 2);
    EXPECT_EQ(processed().dBass.strength, DataCenter::activeMode.panoramic.dBass.strength);
    EXPECT_EQ(processed().dBass.strength, 1);
    // 125 Hz is stored as 13, so 12.5 rounds up.
    EXPECT_EQ(processed().dBass.lp, 13);  // tens of hertz
    EXPECT_EQ(processed(), DataCenter::activeMode.panoramic);
}

// A car's radio at its worst: each fault ends with the user told what state the processor is in,
// and with no dialog left open over a link that is gone.
TEST_F(MainWindowEndToEnd, LinkFaultsWhileConnectingAreTold) {
    struct Case {
        const char* fault;
        QString message;
    };
    const std::vector<Case> cases = {
        {"drop-after-sent=9000", "The connection was lost while reading the processor's settings"},
        {"damaged-image",
         "The processor's settings could not be read: it names mode 8 as the current one; "
         "there are 6"},
        {"reject-write=1", "The radio refused the connection request. Please connect again."},
    };
    for (const auto& c : cases) {
        // Each case swaps in its own fault before connecting.
        plugin.processor().faults() = *VirtualProcessorOptions::Faults::parse(c.fault);
        // Only lines printed after this point belong to the current case.
        const auto from = console.lines().size();
        connectWithPassword("123456");
        advance(1000);
        std::vector<std::string> told;
        std::copy_if(console.lines().begin() + static_cast<std::ptrdiff_t>(from),
                     console.lines().end(), std::back_inserter(told),
                     [](const std::string& line) { return line.rfind("Toast: ", 0) == 0; });
        // Each fault must produce exactly one toast, with the message for that fault.
        EXPECT_EQ(told, std::vector<std::string>{"Toast: " + c.message.toStdString()}) << c.fault;
        EXPECT_EQ(window.findChild<InitDialog*>(), nullptr) << c.fault;
        if (auto* devices = window.findChild<DeviceDialog*>()) {
            // Only a refused greeting leaves the list open, ready for another pick at once.
            EXPECT_STREQ(c.fault, "reject-write=1");
            const auto* list = devices->findChild<QListWidget*>(QStringLiteral("deviceList"));
            // The processor's entry stays enabled, so the user can pick it again at once.
            EXPECT_TRUE(list->item(0)->flags() & Qt::ItemIsEnabled);
            devices->reject();
            advance(10);
        }
        EXPECT_FALSE(DataCenter::connected) << c.fault;
        EXPECT_EQ(connectButton()->text(), "Connect") << c.fault;
    }
}

// The processor applies each slice as it arrives: the user hears how far the import came and is
// offered it again once the processor is back.
TEST_F(MainWindowEndToEnd, AnImportCutOffByTheLinkIsOfferedAgainAfterTheReconnect) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    // 404 in every mode makes the preset differ from what the processor holds, so a partial import
    // can be told apart from a complete one.
    for (auto& mode : DataCenter::modes) {
        mode.delays[3] = 404;
    }
    const auto preset = QString::fromStdString((folder / "cut.tuner").string());
    window.homePage()->saveFile(preset, PresetFile::ActiveEdits::leaveOut);
    const auto savedModes = DataCenter::modes;

    window.homePage()->importFile(preset);
    auto* importing = window.findChild<ImportDialog*>();
    ASSERT_NE(importing, nullptr);
    // Steps of 10 ms until three slices are in, giving up after 2000 steps; then the link is cut
    // mid-import.
    for (int step = 0; step < 2000 && importing->progressBar()->value() < 3; ++step) {
        advance(10);
    }
    plugin.dropLink();
    advance(500);
    EXPECT_EQ(window.findChild<ImportDialog*>(), nullptr);
    const std::string told =
        "Toast: The import stopped after slice 3 of 8: the processor holds "
        "part of the preset. Import it again.";
    EXPECT_TRUE(console.contains(told));
    // The offer to import again waits for the reconnect; it must not appear while the link is
    // down.
    EXPECT_EQ(window.findChild<ConfirmDialog*>(QStringLiteral("importAgainDialog")), nullptr);

    connectWithPassword("123456");
    advance(100);
    auto* offer = window.findChild<ConfirmDialog*>(QStringLiteral("importAgainDialog"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->okButton()->text(), "Import again");
    offer->okButton()->click();
    advance(20000);
    for (std::size_t slot = 0; slot < modeCount; ++slot) {
        EXPECT_EQ(plugin.processor().state().modes[slot], savedModes[slot]) << slot;
    }
}

// Tuned at the desk, then connected: the user is asked, and each answer keeps what it says.
TEST_F(MainWindowEndToEnd, SettingsChangedOfflineAreKeptUntilTheUserChooses) {
    // Sets channel 6's level in hundredths and returns a snapshot of the whole store.
    const auto editOffline = [this](int hundredths) {
        Volume::setOutputHundredths(6, hundredths);
        advance(200);
        return StoreContents::ofStore();
    };
    const auto ask = [this] {
        connectWithPassword("123456");
        advance(100);
        return window.findChild<SyncDialog*>();
    };
    const auto disconnect = [this] {
        connectButton()->click();
        advance(500);
    };
    // The processor's settings, read once and kept while it is away.
    EXPECT_EQ(ask(), nullptr);
    disconnect();
    ASSERT_FALSE(DataCenter::connected);

    auto offline = editOffline(-725);
    auto* question = ask();
    ASSERT_NE(question, nullptr);
    // -725 on channel 6 of mode 1 is the only difference the question lists.
    EXPECT_EQ(question->differences()->text(), "Mode 1: levels: 1 channel");
    // Cancelling must stay disconnected and leave the offline store exactly as it was.
    question->cancelButton()->click();
    advance(500);
    EXPECT_FALSE(DataCenter::connected);
    EXPECT_EQ(StoreContents::ofStore(), offline);
    EXPECT_EQ(window.findChild<SyncDialog*>(), nullptr);

    question = ask();
    ASSERT_NE(question, nullptr);
    // Choosing the processor's settings replaces the offline -725 with the processor's level.
    question->useProcessorsButton()->click();
    advance(500);
    EXPECT_TRUE(DataCenter::connected);
    EXPECT_EQ(DataCenter::activeMode.volumes[6], plugin.processor().state().modes[0].volumes[6]);
    EXPECT_NE(DataCenter::activeMode.volumes[6], -725);

    disconnect();
    offline = editOffline(-650);
    question = ask();
    ASSERT_NE(question, nullptr);
    // Sending pushes the offline store into the processor through a dialog that cannot be
    // dismissed.
    question->sendButton()->click();
    advance(100);
    auto* sending = window.findChild<ImportDialog*>();
    ASSERT_NE(sending, nullptr);
    EXPECT_FALSE(sending->isDismissible());
    advance(20000);
    EXPECT_EQ(window.findChild<ImportDialog*>(), nullptr);
    EXPECT_EQ(plugin.processor().state().modes[0].volumes[6], -650);
    EXPECT_EQ(StoreContents::ofStore().activeMode, offline.activeMode);
}

// While the question is open the pages keep showing what was set offline: whenever the screens
// are told of the levels before the answer, they are told the offline one.
TEST_F(MainWindowEndToEnd, ThePagesShowTheOfflineSettingsUntilTheUserChooses) {
    connectWithPassword("123456");
    connectButton()->click();
    advance(500);
    ASSERT_FALSE(DataCenter::connected);
    auto* page = showChannel(6);
    Volume::setOutputHundredths(6, -725);
    Device::instance().setOutputName(3, "Door R");
    advance(200);
    std::vector<int> told;
    // The listener stays registered while levels lives and records channel 6 each time the screens
    // are told of levels.
    const auto levels =
        Volume::instance().listen([&told] { told.push_back(DataCenter::activeMode.volumes[6]); });

    connectWithPassword("123456");
    advance(100);
    auto* question = window.findChild<SyncDialog*>();
    ASSERT_NE(question, nullptr);
    // -725 hundredths is shown as -7.25 while the question is open, and every notification before
    // the answer carried -725.
    EXPECT_EQ(page->volumeBox(6)->value(), -7.25);
    EXPECT_EQ(page->channelButton(3)->text(), "Door R");
    ASSERT_FALSE(told.empty());
    for (const int level : told) {
        EXPECT_EQ(level, -725);
    }

    QTest::mouseClick(question->useProcessorsButton(), Qt::LeftButton);
    advance(500);
    const int processors = plugin.processor().state().modes[0].volumes[6];
    ASSERT_NE(processors, -725);
    // After the choice, the page shows the processor's level divided by 100.
    EXPECT_EQ(page->volumeBox(6)->value(), processors / 100.0);
}

// The processor plays edits that no mode of it keeps: closing asks, and writing them waits for
// the frames to go out before the window closes.
TEST_F(MainWindowEndToEnd, ClosingWithUnwrittenEditsOffersToWriteThem) {
    connectWithPassword("123456");
    ASSERT_TRUE(DataCenter::initialized);
    window.close();
    // Without unwritten edits, the window closes with no question.
    EXPECT_FALSE(window.isVisible());  // nothing unwritten: closed at once

    window.show();
    Volume::setOutput(0, -6.0);
    advance(200);
    const auto asked = [this] {
        return window.findChild<ConfirmDialog*>(QStringLiteral("writeBeforeClosing"));
    };
    window.close();
    ASSERT_NE(asked(), nullptr);
    EXPECT_EQ(asked()->question()->text(),
              "Mode 1 has changes that are not written to the processor.");
    EXPECT_EQ(asked()->okButton()->text(), "Write them to Mode 1");
    EXPECT_EQ(asked()->otherButton(0)->text(), "Save to a file…");
    EXPECT_EQ(asked()->otherButton(1)->text(), "Close anyway");
    // Each button must be at least as wide as its size hint, so no label is cut.
    for (auto* button : asked()->findChildren<ClickButton*>()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    asked()->cancelButton()->click();
    advance(10);
    EXPECT_TRUE(window.isVisible());

    window.close();
    // Clearing the console means the check below finds only frames sent by this write.
    console.clear();
    asked()->okButton()->click();
    // The window waits for the frames to go out and closes only afterwards.
    EXPECT_TRUE(window.isVisible());  // the frames are still on their way
    advance(1000);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(console.contains("SENDING: eef30100"));
    // Once written, mode 1 counts as unedited.
    EXPECT_FALSE(DataCenter::activeModeEdited());

    window.show();
    Volume::setOutput(0, -7.0);
    advance(200);
    window.close();
    ASSERT_NE(asked(), nullptr);
    // Close anyway closes at once and leaves the edit unwritten.
    asked()->otherButton(1)->click();
    advance(10);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(DataCenter::activeModeEdited());
}

}  // namespace
