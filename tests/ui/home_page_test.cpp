#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/base/console.h"
#include "core/files/config.h"
#include "core/files/config7.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/preset_import.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/ui_fixture.h"
#include "ui/about/about_page.h"
#include "ui/about/change_password_dialog.h"
#include "ui/common/edit_history.h"
#include "ui/common/user_settings.h"
#include "ui/delay/delay_phase_page.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/select_mode_dialog.h"
#include "ui/dialogs/shortcut_help_dialog.h"
#include "ui/eq/equalizer_page.h"
#include "ui/eq/paste_dialog.h"
#include "ui/shell/ab_compare_bar.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/theme.h"
#include "ui/shell/title_bar.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/delay_tuning_digit_box.h"
#include "widgets/field_grid.h"
#include "widgets/gain_box.h"
#include "widgets/label_button.h"
#include "widgets/page_stack.h"
#include "widgets/password_field.h"
#include "widgets/toast_overlay.h"
#include "widgets/volume_tuning_digit_box.h"

namespace {

class HomePageTest : public UiTest {
protected:
    HomePageTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        // The window starts without a processor; a test that needs one says so.
        DataCenter::connected = false;
        std::filesystem::create_directories(folder);
        window.show();
    }
    ~HomePageTest() override { std::filesystem::remove_all(folder); }

    MyHomePage& home() { return *window.homePage(); }
    AboutPage& about() { return *window.findChild<AboutPage*>(); }
    QString path(const char* name) const {
        return QString::fromStdString((folder / name).string());
    }

    std::unique_ptr<FrameRecorder> link;
    MainWindow window;
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(HomePageTest, OnlySavedModesCanBeChosen) {
    DataCenter::savedModes = 0b000101;
    Effect::notify();
    auto* model = qobject_cast<QStandardItemModel*>(home().modeBox()->model());
    std::vector<bool> enabled;
    for (int slot = 0; slot < modeCount; ++slot) {
        enabled.push_back(model->item(slot)->isEnabled());
    }
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, false, false}));
}

// The brightest channel of any pixel of a row of the open list: the text's colour.
int brightestIn(QAbstractItemView* view, int row) {
    const auto image = view->grab().toImage();
    const auto area = view->visualRect(view->model()->index(row, 0)) & image.rect();
    int brightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const auto colour = image.pixelColor(x, y);
            brightest = std::max({brightest, colour.red(), colour.green(), colour.blue()});
        }
    }
    return brightest;
}

TEST_F(HomePageTest, ModesThatCannotBeChosenAreDrawnGrey) {
    Theme::apply(*qApp);
    DataCenter::savedModes = 0b000101;
    Effect::notify();
    auto* box = home().modeBox();
    box->showPopup();
    auto* view = box->view();
    EXPECT_GT(brightestIn(view, 2), 0xe0);  // white text
    EXPECT_LT(brightestIn(view, 1), 0x90);  // grey text on a dark row
    box->hidePopup();
}

// Dialogs are drawn inside the window, so the dimmed backdrop needs no compositor and messages
// show above every dialog, also one opened after the message.
TEST_F(HomePageTest, MessagesShowAboveEveryDialog) {
    const auto topmost = [this] {
        QWidget* top = nullptr;
        for (auto* child : window.children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible()) {
                top = widget;
            }
        }
        return top;
    };
    home().writeToMode();
    auto* dialog = window.findChild<SelectModeDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isWindow());
    // The title bar stays uncovered, for moving, maximising and closing the window.
    EXPECT_EQ(dialog->geometry(), window.rect().adjusted(0, window.titleBar()->height(), 0, 0));
    ToastOverlay::show(QStringLiteral("Seen"));
    EXPECT_EQ(topmost(), window.toasts());
    home().showShortcutHelp();
    EXPECT_EQ(topmost(), window.toasts());
}

// An open dialog holds the keyboard: the window's shortcuts wait until it is closed.
TEST_F(HomePageTest, ShortcutsWorkAndWaitWhileADialogIsOpen) {
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(home().pages()->currentIndex(), MyHomePage::equalizerPage);
    EXPECT_TRUE(home().tab(MyHomePage::equalizerPage)->isChecked());
    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<ShortcutHelpDialog*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->rows().contains("Ctrl+O: Import a preset file"));
    EXPECT_TRUE(help->rows().contains("Ctrl+W: Write the settings into a mode"));
    QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(home().pages()->currentIndex(), MyHomePage::equalizerPage);
    EXPECT_EQ(window.findChild<SelectModeDialog*>(), nullptr);
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(home().pages()->currentIndex(), MyHomePage::atmosPage);
    EXPECT_EQ(home().importButton()->toolTip(), "Import a preset file into the processor (Ctrl+O)");
}

// Copy, paste and mirror of the EQ page from the keyboard, for the selected output, and only
// while that page is shown.
TEST_F(HomePageTest, TheEqPageCopiesAndMirrorsFromTheKeyboard) {
    QApplication::setActiveWindow(&window);
    DataCenter::activeMode.equalizers[6][2] = {1, -450, 300, 40};
    Equalizer::selectChannel(6);
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(DataCenter::activeMode.equalizers[7][2], DataCenter::activeMode.equalizers[6][2]);
    home()._changeTab(MyHomePage::equalizerPage);
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DataCenter::activeMode.equalizers[7][2], DataCenter::activeMode.equalizers[6][2]);
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(window.findChild<PasteDialog*>(), nullptr);
}

// No box keeps the focus when its page is left or a dialog closes: the next arrow key would
// change a value the user never chose.
TEST_F(HomePageTest, NoBoxHasTheFocusAfterAPageOrADialogWasShown) {
    QApplication::setActiveWindow(&window);
    const auto inABox = [] {
        return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    };
    EXPECT_FALSE(inABox());
    home()._changeTab(MyHomePage::equalizerPage);
    window.findChild<EqualizerPage*>()->bandFields()->edit({EqualizerPage::gainRow, 0});
    ASSERT_TRUE(inABox());
    home()._changeTab(MyHomePage::delayPhasePage);
    EXPECT_FALSE(inABox());

    auto* change = new ChangePasswordDialog(&window);
    change->setAttribute(Qt::WA_DeleteOnClose);
    change->present();
    change->newPassword()->setFocus();
    ASSERT_TRUE(inABox());
    change->reject();
    EXPECT_FALSE(inABox());
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&window);
    EXPECT_FALSE(inABox());

    // A dialog closed while the window is not the active one (a file chooser of its own was
    // just closed): the window, once active again, gives the focus to no box.
    home()._changeTab(MyHomePage::equalizerPage);
    home().writeToMode();
    auto* modes = window.findChild<SelectModeDialog*>();
    modes->modeButton(0)->setFocus();
    QWidget chooser;
    chooser.show();
    QApplication::setActiveWindow(&chooser);
    QTest::mouseClick(modes->modeButton(0), Qt::LeftButton);
    QApplication::setActiveWindow(&window);
    EXPECT_FALSE(inABox());
}

// Undo, redo and the window's other keys work whatever box has the focus: a box's own text
// history never takes them.
TEST_F(HomePageTest, TheWindowsKeysWorkWhileABoxHasTheFocus) {
    home()._changeTab(MyHomePage::equalizerPage);
    QApplication::setActiveWindow(&window);
    auto* eq = window.findChild<EqualizerPage*>();
    auto* gain = eq->bandFields()->edit({EqualizerPage::gainRow, 3});
    QApplication::processEvents();
    QTest::keyClicks(gain, "-4");
    QTest::keyClick(gain, Qt::Key_Return);
    ASSERT_EQ(DataCenter::activeMode.equalizers[0][3].gain, -400);
    auto* next = QApplication::focusWidget();
    ASSERT_EQ(next, gain);  // Enter moved the box along the row
    ASSERT_EQ(eq->bandFields()->editing(), (FieldGrid::Cell{EqualizerPage::gainRow, 4}));
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DataCenter::activeMode.equalizers[0][3].gain, 0);
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DataCenter::activeMode.equalizers[0][3].gain, -400);
    QTest::keyClicks(next, "-9");
    QTest::keyClick(next, Qt::Key_Escape);  // drops the typing and lets the box go
    EXPECT_EQ(qobject_cast<QLineEdit*>(next)->text(), "0.00");
    EXPECT_EQ(QApplication::focusWidget(), &window);
    EXPECT_EQ(DataCenter::activeMode.equalizers[0][4].gain, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DataCenter::activeMode.equalizers[0][3].gain, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(home().pages()->currentIndex(), MyHomePage::delayPhasePage);
}

TEST_F(HomePageTest, TabsShowTheirPageAndFollowTheCheckedState) {
    home().tab(MyHomePage::aboutPage)->click();
    EXPECT_EQ(home().pages()->currentIndex(), MyHomePage::aboutPage);
    EXPECT_TRUE(home().tab(MyHomePage::aboutPage)->isChecked());
    EXPECT_FALSE(home().tab(MyHomePage::inputOutputPage)->isChecked());
}

TEST_F(HomePageTest, SavingSaysWhetherThePresetWasWritten) {
    home().saveFileAsking(path("plain"));
    EXPECT_TRUE(std::filesystem::exists(folder / "plain.tuner"));
    EXPECT_EQ(window.toasts()->messages().back(), "Preset saved");

    home().saveFileAsking(path("missing/folder/x"));
    EXPECT_TRUE(window.toasts()->messages().back().startsWith("The preset could not be saved"));
}

// Edits of the active mode that no slot holds: "Save" asks whether the file takes them, and the
// file, read back, holds what was answered; the store and the processor stay as they were.
TEST_F(HomePageTest, SavingAsksWhetherTheFileTakesTheUnwrittenEdits) {
    DataCenter::connected = true;
    DataCenter::selectMode(0);
    DataCenter::activeMode.volumes[0] = -300;
    DataCenter::modes[0].volumes[0] = -300;
    Volume::setOutput(0, -6.0);
    advance(200);
    link->frames.clear();
    const auto slotBefore = DataCenter::modes;
    const auto asked = [this] {
        return window.findChild<ConfirmDialog*>(QStringLiteral("includeUnwrittenEdits"));
    };
    struct Answer {
        const char* name;
        std::function<ClickButton*(ConfirmDialog*)> button;
        std::optional<int> saved;  // the volume the file holds, none when nothing is written
        const char* message;
    };
    const std::vector<Answer> answers = {
        {"include", [](ConfirmDialog* d) { return d->okButton(); }, -600,
         "Preset saved with the unwritten changes of Mode 1"},
        {"without", [](ConfirmDialog* d) { return d->otherButton(); }, -300,
         "Preset saved without the unwritten changes of Mode 1"},
        {"cancel", [](ConfirmDialog* d) { return d->cancelButton(); }, std::nullopt, nullptr},
    };
    for (const auto& answer : answers) {
        const auto file = folder / (std::string(answer.name) + ".tuner");
        home().saveFileAsking(QString::fromStdString(file.string()));
        ASSERT_NE(asked(), nullptr) << answer.name;
        EXPECT_EQ(asked()->question()->text(),
                  "Mode 1 has changes that are not written to the processor's slot. Include "
                  "them in the file?");
        EXPECT_EQ(asked()->okButton()->text(), "Include");
        EXPECT_EQ(asked()->otherButton()->text(), "Save without them");
        answer.button(asked())->click();
        advance(10);
        EXPECT_EQ(asked(), nullptr);
        EXPECT_TRUE(link->frames.empty()) << answer.name;
        EXPECT_EQ(DataCenter::modes, slotBefore) << answer.name;
        EXPECT_EQ(DataCenter::activeMode.volumes[0], -600) << answer.name;
        EXPECT_EQ(std::filesystem::exists(file), answer.saved.has_value()) << answer.name;
        if (answer.saved) {
            EXPECT_EQ(window.toasts()->messages().back(), answer.message);
            const auto kept = std::make_pair(DataCenter::modes, DataCenter::activeMode);
            ASSERT_TRUE(Config::load(file.string()).ok());
            EXPECT_EQ(DataCenter::modes[0].volumes[0], *answer.saved) << answer.name;
            EXPECT_NE(DataCenter::savedModes & 1, 0);
            std::tie(DataCenter::modes, DataCenter::activeMode) = kept;
        }
    }
}

// While the active mode differs from its slot, "Write" and the mode box say so; writing keeps
// what is being edited, and its history, into whichever slot it goes.
TEST_F(HomePageTest, UnwrittenEditsAreMarkedAndWritingKeepsTheHistory) {
    DataCenter::connected = true;
    DataCenter::selectMode(0);
    DataCenter::savedModes = 0b111;
    const auto marked = [this] {
        const bool write = home().writeButton()->property("unwritten").toBool();
        EXPECT_EQ(home().modeBox()->property("unwritten").toBool(), write);
        EXPECT_EQ(home().writeButton()->toolTip().startsWith(
                      "Mode " + QString::number(DataCenter::modeIndex + 1) +
                      " has changes that are not written to its slot"),
                  write);
        return write;
    };
    EXPECT_FALSE(marked());
    home().history().record(QStringLiteral("delay"), [] { Delay::set({0}, 1.0); });
    EXPECT_TRUE(marked());
    home().history().record(QStringLiteral("delay"), [] { Delay::set({1}, 2.0); });
    const int delay = DataCenter::activeMode.delays[0];

    for (const int slot : {0, 2}) {
        home().writeToMode();
        window.findChildren<SelectModeDialog*>().back()->modeButton(slot)->click();
        EXPECT_EQ(DataCenter::modeIndex, slot);
        EXPECT_FALSE(marked()) << slot;
        ASSERT_TRUE(home().undoButton()->isEnabled()) << slot;
        home().history().undo();
        EXPECT_TRUE(marked()) << slot;
    }
    EXPECT_EQ(DataCenter::activeMode.delays[0], 0);
    EXPECT_EQ(DataCenter::modes[2].delays[0], delay);
    home().history().redo();
    EXPECT_FALSE(marked());
}

// "Recent" lists the presets read or written last, newest first, and imports one again; the
// preset dialogs open in the folder of the last one.
TEST_F(HomePageTest, RecentPresetsAreListedAndImportedAgain) {
    EXPECT_FALSE(home().recentButton()->isEnabled());
    home().saveFileAsking(path("first"));
    home().saveFileAsking(path("second.TUNER"));
    home().saveFileAsking(path("first"));
    EXPECT_EQ(UserSettings::recentPresets(),
              (QStringList{path("first.tuner"), path("second.TUNER")}));
    EXPECT_EQ(UserSettings::presetFolder(), QString::fromStdString(folder.string()));
    ASSERT_TRUE(home().recentButton()->isEnabled());

    home().recentButton()->click();
    auto* menu = home().findChild<QMenu*>(QStringLiteral("recentMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_TRUE(menu->actions()[1]->text().startsWith("second.TUNER"));
    menu->actions()[1]->trigger();
    EXPECT_EQ(window.toasts()->messages().back(),
              "Preset loaded — not connected. Connect to send it to the processor.");
    EXPECT_EQ(UserSettings::recentPresets().front(), path("second.TUNER"));
}

// Input and mode show what the processor had when it was last read: without a link they are
// drawn as not live and say so.
TEST_F(HomePageTest, InputAndModeAreMarkedNotLiveWithoutALink) {
    for (const bool connected : {false, true}) {
        DataCenter::connected = connected;
        Device::notify();
        for (auto* box : {home().sourceBox(), home().modeBox()}) {
            EXPECT_EQ(box->property("live").toBool(), connected);
            EXPECT_EQ(box->toolTip().startsWith("Not connected"), !connected);
        }
    }
}

TEST_F(HomePageTest, AFileThatDoesNotLoadSaysWhyAndOpensNoDialog) {
    std::ofstream(folder / "notes.tuner") << "hello";
    home().importFile(path("notes.tuner"));
    EXPECT_EQ(window.findChild<ImportDialog*>(), nullptr);
    EXPECT_EQ(window.toasts()->messages(),
              QStringList{"This file is not a preset or its version is not supported"});

    // A folder or a failing drive is read like any file: a message, never an abort.
    for (const auto& [file, reason] : {std::pair{path("absent.tuner"), "No such file or directory"},
                                       {path(""), "Is a directory"},
                                       {QStringLiteral("/proc/self/mem"), "Input/output error"}}) {
        home().importFile(file);
        EXPECT_EQ(window.toasts()->messages().back(),
                  "The file could not be read: cannot read " + file + ": " + reason);
    }
    EXPECT_EQ(window.findChild<ImportDialog*>(), nullptr);
}

TEST_F(HomePageTest, APresetThatLoadsShowsTheImportsProgress) {
    DataCenter::connected = true;
    ASSERT_TRUE(Config7::save((folder / "a.tuner").string()).ok());
    home().importFile(path("a.tuner"));
    auto* dialog = window.findChild<ImportDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->import().slices(), 0);
}

// Without a processor a preset is loaded into the application only: no dialog, no frame, every
// page showing the file's values at once, and a message saying how to send it.
TEST_F(HomePageTest, WithoutAProcessorAPresetIsLoadedAndShownOnEveryPage) {
    DataCenter::activeMode.equalizers[0][4].gain = 350;
    DataCenter::activeMode.volumes[2] = -1200;
    DataCenter::activeMode.delays[5] = 40;
    DataCenter::modes[DataCenter::modeIndex] = DataCenter::activeMode;
    ASSERT_TRUE(Config7::save((folder / "desk.tuner").string()).ok());
    DataCenter::activeMode = {};
    DataCenter::modes = {};
    Device::refresh();
    link->frames.clear();
    auto* delay = window.findChild<DelayPhasePage*>()->delayBox(5)->field();
    const auto defaultDelay = delay->text();

    home().importFile(path("desk.tuner"));
    EXPECT_EQ(window.findChild<ImportDialog*>(), nullptr);
    EXPECT_TRUE(link->frames.empty());
    EXPECT_EQ(window.toasts()->messages().back(),
              "Preset loaded — not connected. Connect to send it to the processor.");
    auto* eq = window.findChild<EqualizerPage*>();
    EXPECT_EQ(eq->bandFields()->text({EqualizerPage::gainRow, 4}), "3.50");
    EXPECT_EQ(eq->volumeBox(2)->field()->text(), "-12.00");
    EXPECT_NE(delay->text(), defaultDelay);

    // Edited through a page, undone and saved, still without a frame.
    auto* volume = eq->volumeBox(2)->field();
    QApplication::setActiveWindow(&window);
    volume->setFocus();
    volume->selectAll();
    QTest::keyClicks(volume, "-6");
    QTest::keyClick(volume, Qt::Key_Return);
    advance(200);
    EXPECT_EQ(DataCenter::activeMode.volumes[2], -600);
    home().history().undo();
    advance(200);
    EXPECT_EQ(DataCenter::activeMode.volumes[2], -1200);
    EXPECT_EQ(volume->text(), "-12.00");
    home().saveFileAsking(path("edited.tuner"));
    EXPECT_TRUE(std::filesystem::exists(folder / "edited.tuner"));
    EXPECT_FALSE(Device::unsavedChanges());
    EXPECT_TRUE(link->frames.empty());
}

TEST_F(HomePageTest, WriteSavesIntoTheChosenModeAndSwitchesToIt) {
    DataCenter::selectMode(0);
    DataCenter::activeMode.phases[1] = 1;
    home().writeToMode();
    auto* dialog = window.findChild<SelectModeDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->modeButton(3)->click();
    EXPECT_EQ(DataCenter::modes[3].phases[1], 1);
    EXPECT_NE(DataCenter::savedModes & (1 << 3), 0);
    EXPECT_EQ(DataCenter::modeIndex, 3);
    EXPECT_EQ(window.toasts()->messages().back(), "Kept as Mode 4 here; no processor is connected");

    DataCenter::connected = true;
    home().writeToMode();
    window.findChildren<SelectModeDialog*>().back()->modeButton(2)->click();
    EXPECT_EQ(window.toasts()->messages().back(), "Written to Mode 3");
}

TEST_F(HomePageTest, UndoAndRedoNameTheirStepAndWorkFromTheKeyboard) {
    auto& history = home().history();
    auto* undo = home().undoButton();
    auto* redo = home().redoButton();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Undo (Ctrl+Z)");
    history.record(QStringLiteral("delay of 1L"), [] { Delay::set({0}, 1.5); });
    history.record(QStringLiteral("delay of 2L"), [] { Delay::set({2}, 2.5); });
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Undo delay of 2L (Ctrl+Z)");

    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DataCenter::activeMode.delays[2], 0);
    EXPECT_EQ(undo->toolTip(), "Undo delay of 1L (Ctrl+Z)");
    EXPECT_EQ(redo->toolTip(), "Redo delay of 2L (Ctrl+Shift+Z)");
    undo->click();
    EXPECT_EQ(DataCenter::activeMode.delays[0], 0);
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(DataCenter::activeMode.delays[0], 150);
    EXPECT_EQ(DataCenter::activeMode.delays[2], 250);
    EXPECT_FALSE(redo->isEnabled());
}

// A and B in the tool bar: stored, lit while playing, switched in one undo step, and saying what a
// switch would change.
TEST_F(HomePageTest, ABSwitchesBetweenTwoStoredTuningsInOneStep) {
    DataCenter::connected = true;
    auto* bar = home().abCompareBar();
    auto* a = bar->slotButton(0);
    auto* b = bar->slotButton(1);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->toolTip(),
              "Nothing kept in A yet: store the current tuning with the arrow beside it");

    bar->storeInto(0);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(a->isChecked());
    auto& history = home().history();
    history.record(QStringLiteral("delay of 1L"), [] { Delay::set({0, 1}, 1.5); });
    EXPECT_FALSE(a->isChecked());
    bar->storeInto(1);
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(a->toolTip(), "Switch to tuning A; it differs in delays: 2 channels");
    link->frames.clear();

    a->click();
    advance(200);
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(DataCenter::activeMode.delays[1], 0);
    EXPECT_EQ(link->frames.size(), 2U);
    EXPECT_EQ(home().undoButton()->toolTip(), "Undo switch to A (Ctrl+Z)");
    history.undo();
    advance(200);
    EXPECT_EQ(DataCenter::activeMode.delays[1], 150);
    EXPECT_TRUE(b->isChecked());
}

// What replaces the whole active mode leaves nothing to undo into it.
TEST_F(HomePageTest, ANewModeAPresetOrTheFactoryResetStartAFreshHistory) {
    ASSERT_TRUE(Config7::save((folder / "a.tuner").string()).ok());
    DataCenter::savedModes = 0b11;
    const std::vector<std::pair<const char*, std::function<void()>>> replacements = {
        {"another mode", [this] { home().modeBox()->activated(1); }},
        {"a preset", [this] { home().importFile(path("a.tuner")); }},
        {"the factory reset", [] { Device::restoreFactory(); }},
    };
    double delay = 0;
    for (const auto& [name, replace] : replacements) {
        delay += 1;
        home().history().record(QStringLiteral("delay"), [delay] { Delay::set({0}, delay); });
        ASSERT_TRUE(home().undoButton()->isEnabled()) << name;
        replace();
        EXPECT_FALSE(home().undoButton()->isEnabled()) << name;
    }
}

TEST_F(HomePageTest, TheAboutPageShowsTheProcessorAndSwitchesItsReserves) {
    DataCenter::modelName = "";
    DataCenter::reserveButtons = {"Bass", "Loud", ""};
    const auto now = LocalDateTime::now();
    int month = now.month - 19;
    int year = now.year;
    while (month < 1) {
        month += 12;
        --year;
    }
    DataCenter::activationTime = LocalDateTime{year, month, 1};
    Device::notify();
    // Without a link what the processor told last is kept, marked as not live.
    EXPECT_EQ(about().modelLine()->text(), "Model: (not connected)");
    EXPECT_FALSE(about().modelLine()->property("live").toBool());
    DataCenter::connected = true;
    Device::notify();
    EXPECT_EQ(about().modelLine()->text(), "Model: ");
    EXPECT_TRUE(about().modelLine()->property("live").toBool());
    EXPECT_TRUE(about().activationLine()->text().endsWith(" (warranty expired)"));
    // A switch the processor names nothing on is not there; a name it is known to use is shown in
    // the window's language.
    EXPECT_FALSE(about().reserveButton(2)->isVisibleTo(&about()));
    EXPECT_EQ(about().roleLine()->text(), "User: Normal");
    EXPECT_EQ(about().versionLine()->text(), "Version: " KESTOVAR_TEST_VERSION);
    EXPECT_FALSE(about().passwordButton()->isEnabled());

    about().reserveButton(1)->click();
    EXPECT_TRUE(DataCenter::reserveFlags[1]);
    EXPECT_TRUE(about().reserveButton(1)->isChecked());
}

// The path is what users copy into a report, so it can be selected.
TEST_F(HomePageTest, TheAboutPageSaysWhereTheLogIs) {
    auto* line = about().logLine();
    EXPECT_EQ(line->text(), "Log: standard error");
    EXPECT_TRUE(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    Console::setLogFile("/root/.cache/KESTOVAR/kestovar.log");
    Device::notify();
    EXPECT_EQ(line->text(), "Log: /root/.cache/KESTOVAR/kestovar.log");
    Console::setLogFile({});
}

// A step names the outputs it touched by the names they have now; the first file dialog opens in
// the user's documents, not where the program runs.
TEST_F(HomePageTest, StepsFollowARenameAndFilesStartInTheDocuments) {
    home().history().record(QStringLiteral("volume of 3L"), [] { Volume::setOutput(4, -3.0); });
    home().history().record(QStringLiteral("delay of 3L, 13L"), [] { Delay::set({4}, 1.0); });
    Device::instance().setOutputName(4, "Mid L");
    EXPECT_EQ(home().undoButton()->toolTip(), "Undo delay of Mid L, 13L (Ctrl+Z)");
    home().history().undo();
    EXPECT_EQ(home().undoButton()->toolTip(), "Undo volume of Mid L (Ctrl+Z)");
    EXPECT_EQ(home().redoButton()->toolTip(), "Redo delay of Mid L, 13L (Ctrl+Shift+Z)");

    EXPECT_EQ(UserSettings::presetFolder(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace
