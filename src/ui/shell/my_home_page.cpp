/*
 * Builds the home page from the title bar, a tool bar and a stack of five pages. It keeps the tool
 * bar in step with the models by listening to the input source, the device link, the modes,
 * processor initialisation, offline sync and mode replacement. Import goes through ImportDialog,
 * saving through an optional question about unwritten edits to PresetSave, and writing through
 * SelectModeDialog; each dialog deletes itself on close. Shortcuts and buttons call the same
 * methods, and a language change re-sets the texts through _retranslate.
 */
#include "ui/shell/my_home_page.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QUndoStack>
#include <QVBoxLayout>
#include <memory>

#include "core/base/console.h"
#include "core/files/config7.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/offline_sync.h"
#include "core/models/preset_import.h"
#include "core/models/preset_save.h"
#include "core/models/source.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "ui/about/about_page.h"
#include "ui/common/edit_history.h"
#include "ui/common/shortcut_keys.h"
#include "ui/common/user_settings.h"
#include "ui/delay/delay_phase_page.h"
#include "ui/dialogs/import_again_offer.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/dialogs/select_mode_dialog.h"
#include "ui/dialogs/shortcut_help_dialog.h"
#include "ui/dialogs/sync_dialog.h"
#include "ui/eq/channel_copy_menu.h"
#include "ui/eq/equalizer_page.h"
#include "ui/routing/input_output_page.h"
#include "ui/shell/ab_compare_bar.h"
#include "ui/shell/title_bar.h"
#include "ui/shell/window_shortcuts_first.h"
#include "ui/surround/panoramic_page.h"
#include "widgets/backdrop_dialog.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/keyboard_focus.h"
#include "widgets/lazy_retranslation.h"
#include "widgets/page_stack.h"
#include "widgets/style_property.h"
#include "widgets/toast_overlay.h"

namespace {

// A tooltip that also names the key that does the same.
QString withKeys(const QString& text, QKeyCombination keys) {
    // With the text "Save" this gives "Save (" followed by the key's text and ")".
    return text + QStringLiteral(" (") + ShortcutKeys::text(keys) + QLatin1Char(')');
}

void setItemEnabled(QComboBox* box, int index, bool enabled) {
    // Only a QStandardItemModel, the combo box's own kind, has items to disable; any other model
    // leaves the item as it is.
    if (auto* model = qobject_cast<QStandardItemModel*>(box->model())) {
        model->item(index)->setEnabled(enabled);
    }
}

}  // namespace

// _abCompare takes *_history in its initialiser, so it relies on _history being declared, and
// therefore initialised, earlier.
MyHomePage::MyHomePage(QWidget* parent)
    : QWidget(parent),
      _history(new EditHistory(this)),
      _abCompare(new AbCompareBar(*_history, this)),
      _importAgain(new ImportAgainOffer(this, [this](const QString& path) { importFile(path); })),
      _titleBar(new TitleBar(this)),
      _pages(new PageStack(this)),
      _import(new ClickButton({}, this)),
      _recent(new ClickButton({}, this)),
      _save(new ClickButton({}, this)),
      _undo(new ClickButton({}, this)),
      _redo(new ClickButton({}, this)),
      _sourceLabel(new QLabel(this)),
      _source(new QComboBox(this)),
      _modeLabel(new QLabel(this)),
      _mode(new QComboBox(this)),
      _write(new ClickButton({}, this)) {
    setObjectName(QStringLiteral("homePage"));
    // The bridge must exist before the plugin reports anything.
    BluetoothLE::instance();

    // The order of these pages fixes their indices: the page constants such as inputOutputPage and
    // equalizerPage, the tab buttons and the titles in _retranslate all follow it.
    _pages->addWidget(new InputOutputPage(*_history, _pages));
    _pages->addWidget(new EqualizerPage(*_history, _pages));
    _pages->addWidget(new DelayPhasePage(*_history, _pages));
    _pages->addWidget(new PanoramicPage(*_history, _pages));
    _pages->addWidget(new AboutPage(_pages));
    auto* retranslation = new LazyRetranslation(this);
    for (int page = 0; page < _pages->count(); ++page) {
        retranslation->watch(_pages->widget(page));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_titleBar);
    layout->addWidget(_toolBar());
    // Stretch 1 gives the pages all the height the two bars leave.
    layout->addWidget(_pages, 1);

    // The tool bar was built above, so the tabs exist before their texts are set and the first
    // page is chosen.
    _addShortcuts();
    _retranslate();
    _changeTab(inputOutputPage);
    _sourceListener = Source::instance().listen([this] { _updateSource(); });
    _deviceListener = Device::instance().listenExceptProgress([this] { _updateLive(); });
    // Run once here so the boxes show the current link state before any change is reported.
    _updateLive();
    _effectListener = Effect::instance().listen([this] { _updateMode(); });
    _initStarted = ProcessorEvents::initStarted().listen(
        [this](ProcessorEvents::InitStart start) { _onInitStarted(start); });
    _syncListener = OfflineSync::instance().listen([this] { _onSync(); });
    // Every edit is a step of the history, and every other change of the active mode replaces it.
    connect(_history->stack(), &QUndoStack::indexChanged, this, &MyHomePage::_updateUnwritten);
    _modeReplaced = DataCenter::modeReplaced().listen([this] { _updateUnwritten(); });
}

MyHomePage::~MyHomePage() {
    // The history goes with the children, after this page is no longer a home page: the stack
    // it clears on the way must not call back into it.
    _history->stack()->disconnect(this);
}

QWidget* MyHomePage::_toolBar() {
    // Files and history sit on the left, the page tabs in the middle, and input, mode and write on
    // the right; both outer groups take stretch 1, so the tabs stay centred.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 8, 12, 8);

    _import->setAction([this] { chooseImport(); });
    // A narrow arrow beside "Import": the tool bar has no room for another word at 1280 px.
    _recent->setObjectName(QStringLiteral("recentButton"));
    _recent->setText(QStringLiteral("▾"));
    // Arrows, which every desktop reads as undo and redo, leave room for A and B; the tooltips
    // name the step.
    _undo->setText(QStringLiteral("↶"));
    _redo->setText(QStringLiteral("↷"));
    _undo->setObjectName(QStringLiteral("historyButton"));
    _redo->setObjectName(QStringLiteral("historyButton"));
    _mode->setObjectName(QStringLiteral("modeBox"));
    // With no recent presets the arrow gets an empty action.
    _updateRecent();
    _save->setAction([this] { chooseSave(); });
    _write->setAction([this] { writeToMode(); });
    auto* stack = _history->stack();
    // Any change of the step texts, of what can be undone or redone, or of the history's own texts
    // refreshes both buttons and their tooltips.
    connect(stack, &QUndoStack::undoTextChanged, this, &MyHomePage::_updateHistoryButtons);
    connect(stack, &QUndoStack::redoTextChanged, this, &MyHomePage::_updateHistoryButtons);
    connect(stack, &QUndoStack::canUndoChanged, this, &MyHomePage::_updateHistoryButtons);
    connect(stack, &QUndoStack::canRedoChanged, this, &MyHomePage::_updateHistoryButtons);
    connect(_history, &EditHistory::textsChanged, this, &MyHomePage::_updateHistoryButtons);

    auto* files = new QHBoxLayout;
    files->addWidget(_import);
    // A negative spacing draws the arrow 6 px closer to Import.
    files->addSpacing(-6);
    files->addWidget(_recent);
    files->addWidget(_save);
    files->addSpacing(8);
    files->addWidget(_undo);
    files->addWidget(_redo);
    files->addSpacing(8);
    files->addWidget(_abCompare);
    files->addStretch(1);
    layout->addLayout(files, 1);

    for (int page = 0; page < pageCount; ++page) {
        auto* tab = new CheckButton({}, bar);
        // Each tab's action shows its page; _changeTab then sets the checked state of every tab,
        // so only the tab of the page shown is checked.
        tab->setChangeAction([this, page](bool) { _changeTab(page); });
        _tabs[static_cast<std::size_t>(page)] = tab;
        layout->addWidget(tab);
    }

    for (int source = 0; source < Source::count; ++source) {
        // The item data is the index itself, so row i of each box stands for source i or slot i.
        _source->addItem({}, source);
    }
    for (int slot = 0; slot < modeCount; ++slot) {
        _mode->addItem({}, slot);
    }
    // The style's own popup draws every item in the box's colour; this delegate lets the style
    // sheet draw the ones that cannot be chosen grey.
    for (auto* box : {_source, _mode}) {
        box->setItemDelegate(new QStyledItemDelegate(box));
    }
    // activated fires only on a choice by the user, not on the setCurrentIndex calls the updates
    // make.
    connect(_source, &QComboBox::activated, this, [](int index) { Source::set(index); });
    connect(_mode, &QComboBox::activated, this, [](int index) { Effect::set(index); });
    _updateSource();
    _updateMode();

    auto* choices = new QHBoxLayout;
    choices->addStretch(1);
    choices->addWidget(_sourceLabel);
    choices->addWidget(_source);
    choices->addSpacing(12);
    choices->addWidget(_modeLabel);
    choices->addWidget(_mode);
    choices->addSpacing(12);
    choices->addWidget(_write);
    layout->addLayout(choices, 1);

    // The bars are worked with the mouse; keyboard focus belongs to the pages.
    for (auto* widget : bar->findChildren<QWidget*>()) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    return bar;
}

// Window-wide, so that they work whichever page has the focus. An open dialog holds the keyboard:
// the window behind it stays as it is.
void MyHomePage::_addShortcuts() {
    // Each shortcut is a window-wide QAction on this page, and its handler runs only while no
    // backdrop dialog is open in the window, so keys typed into a dialog leave the page untouched.
    const auto add = [this](const QList<QKeySequence>& keys, std::function<void()> run) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
            if (!BackdropDialog::isOpenIn(window())) {
                run();
            }
        });
        addAction(action);
    };
    using Keys = ShortcutKeys;
    add({Keys::importFile}, [this] { chooseImport(); });
    add({Keys::saveFile}, [this] { chooseSave(); });
    add({Keys::undo}, [this] { _history->undo(); });
    add({Keys::redo, Keys::redoAlternative}, [this] { _history->redo(); });
    add({Keys::write}, [this] { writeToMode(); });
    add({Keys::help}, [this] { showShortcutHelp(); });
    // Wraps a channel command so that it runs only while the equalizer page is shown, passing that
    // page's copy menu and the selected channel; on any other page the key does nothing.
    const auto onEqualizerPage = [this](std::function<void(ChannelCopyMenu&, int)> run) {
        return [this, run = std::move(run)] {
            if (_pages->currentIndex() == equalizerPage) {
                run(*findChild<EqualizerPage*>()->copyMenu(), DataCenter::selectedChannel);
            }
        };
    };
    add({Keys::copyChannel},
        onEqualizerPage([](ChannelCopyMenu& menu, int channel) { menu.copy(channel, false); }));
    add({Keys::pasteChannel},
        onEqualizerPage([](ChannelCopyMenu& menu, int) { menu.choosePasteTargets(); }));
    add({Keys::mirrorChannel},
        onEqualizerPage([](ChannelCopyMenu& menu, int channel) { menu.mirrorToPartner(channel); }));
    for (int page = 0; page < pageCount; ++page) {
        add({Keys::tab(page)}, [this, page] { _changeTab(page); });
    }
    new WindowShortcutsFirst(this);
}

void MyHomePage::chooseImport() {
    const auto path = QFileDialog::getOpenFileName(window(), {}, UserSettings::presetFolder(),
                                                   QStringLiteral("*.tuner"));
    // A cancelled dialog returns an empty path, and nothing is imported.
    if (!path.isEmpty()) {
        importFile(path);
    }
}

void MyHomePage::chooseSave(std::optional<PresetFile::ActiveEdits> activeEdits,
                            std::function<void()> saved) {
    // The saved callback runs only after a file was written; a cancelled dialog or a failed save
    // never calls it, so a caller waiting to close stays open.
    const auto path =
        QFileDialog::getSaveFileName(window(), tr("Please select an output file:"),
                                     UserSettings::presetFolder(), QStringLiteral("*.tuner"));
    if (!path.isEmpty()) {
        saveFileAsking(path, activeEdits, std::move(saved));
    }
}

// The presets read or written last, newest first; a click imports one again.
void MyHomePage::showRecent() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("recentMenu"));
    // The menu deletes itself once closed, and each entry captures its own path by value.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& path : UserSettings::recentPresets()) {
        const QFileInfo file(path);
        auto* entry =
            menu->addAction(file.fileName() + QStringLiteral("  —  ") + file.absolutePath());
        connect(entry, &QAction::triggered, this, [this, path] { importFile(path); });
    }
    // Opens just below the arrow button, at its bottom-left corner in screen coordinates.
    menu->popup(_recent->mapToGlobal(QPoint(0, _recent->height())));
}

void MyHomePage::_updateRecent() {
    _recent->setAction(UserSettings::recentPresets().isEmpty()
                           ? std::function<void()>()
                           : std::function<void()>([this] { showRecent(); }));
}

void MyHomePage::showShortcutHelp() {
    auto* dialog = new ShortcutHelpDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
}

void MyHomePage::_updateHistoryButtons() {
    const auto* stack = _history->stack();
    // A button with nothing to undo or redo gets an empty action.
    _undo->setAction(stack->canUndo() ? std::function<void()>([this] { _history->undo(); })
                                      : std::function<void()>());
    _redo->setAction(stack->canRedo() ? std::function<void()>([this] { _history->redo(); })
                                      : std::function<void()>());
    // With a step named "Gain" on top, the undo tooltip reads "Undo Gain" followed by the key;
    // with nothing to undo it reads just "Undo".
    _undo->setToolTip(withKeys(stack->canUndo() ? tr("Undo %1").arg(stack->undoText()) : tr("Undo"),
                               ShortcutKeys::undo));
    _redo->setToolTip(withKeys(stack->canRedo() ? tr("Redo %1").arg(stack->redoText()) : tr("Redo"),
                               ShortcutKeys::redo));
}

void MyHomePage::_changeTab(int page) {
    _pages->setCurrentIndex(page);
    // The page that was left hands its focus on to the next box in the chain, on the new page;
    // an arrow key there would change a value the user never chose.
    KeyboardFocus::releaseFrom(_pages);
    for (int i = 0; i < pageCount; ++i) {
        _tabs[static_cast<std::size_t>(i)]->setChecked(i == page);
    }
}

void MyHomePage::_updateSource() {
    // Blocking the box's signals keeps this refresh from reaching anything connected to its index
    // or item changes.
    const QSignalBlocker blocker(_source);
    const auto& source = Source::instance();
    for (int i = 0; i < Source::count; ++i) {
        setItemEnabled(_source, i, source.enabled(i));
    }
    _source->setCurrentIndex(source.selected());
}

void MyHomePage::_updateMode() {
    const QSignalBlocker blocker(_mode);
    for (int slot = 0; slot < modeCount; ++slot) {
        // Slots the processor never saved are drawn disabled; the current index is still set to
        // DataCenter::modeIndex whatever that slot's state.
        setItemEnabled(_mode, slot, Effect::instance().saved(slot));
    }
    _mode->setCurrentIndex(DataCenter::modeIndex);
    _updateUnwritten();
}

// The edits are played but kept in no mode until they are written into one.
void MyHomePage::_updateUnwritten() {
    const bool unwritten = DataCenter::activeModeEdited();
    for (QWidget* control : {static_cast<QWidget*>(_write), static_cast<QWidget*>(_mode)}) {
        // The style sheet reads the "unwritten" property on both the write button and the mode
        // box.
        StyleProperty::set(control, "unwritten", unwritten);
    }
    // The tooltips mention unwritten edits, so they are rebuilt too.
    _retranslateChoices();
}

// Input and mode show what the processor had when it was last read; without a link they are
// not live, and drawn so.
void MyHomePage::_updateLive() {
    for (auto* box : {_source, _mode}) {
        // The "live" property follows DataCenter::connected, while the boxes keep showing the last
        // values read.
        StyleProperty::set(box, "live", DataCenter::connected);
    }
    _retranslateChoices();
}

void MyHomePage::_onInitStarted(ProcessorEvents::InitStart start) {
    // After a factory reset the user may close the dialog; after a connection it closes itself.
    auto* dialog = new InitDialog(window(), start == ProcessorEvents::InitStart::factoryReset);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
}

// The processor's settings arrived and differ from those changed without it: the user chooses.
void MyHomePage::_onSync() {
    // Nothing opens unless the sync is asking, and a SyncDialog already directly under the window
    // keeps a second one from opening on a later notification.
    if (!OfflineSync::instance().asking() ||
        window()->findChild<SyncDialog*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* dialog = new SyncDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
}

void MyHomePage::importFile(const QString& path) {
    // The import is owned here until it moves into ImportDialog; on failure, or without a
    // processor, it is destroyed on return.
    auto import = std::make_unique<PresetImport>();
    const auto result = import->start(path.toStdString());
    if (!result.ok()) {
        // The outcome picks the message; any failure other than notPreset and damaged shows the
        // reader's own error text.
        switch (result.outcome) {
            case LoadResult::notPreset:
                ToastOverlay::show(tr("This file is not a preset or its version is not supported"));
                break;
            case LoadResult::damaged:
                ToastOverlay::show(tr("The preset file is damaged"));
                break;
            default:
                ToastOverlay::show(
                    tr("The file could not be read: %1").arg(QString::fromStdString(result.error)));
                break;
        }
        return;
    }
    // Only a file that was read without error enters the recent list.
    UserSettings::usedPreset(path);
    _updateRecent();
    if (!import->reachesProcessor()) {
        ToastOverlay::show(
            tr("Preset loaded — not connected. Connect to send it to the processor."));
        return;
    }
    auto* dialog = new ImportDialog(window(), std::move(import));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [](int result) {
        Console::line("ImportDialog " + std::to_string(result == QDialog::Accepted));
    });
    // Queued, so offering the import again runs after the dialog's own handling of the cut has
    // returned.
    connect(
        dialog, &ImportDialog::cut, _importAgain,
        [this, path](int slices) { _importAgain->offer(path, slices); }, Qt::QueuedConnection);
    dialog->present();
}

void MyHomePage::saveFileAsking(const QString& path,
                                std::optional<PresetFile::ActiveEdits> activeEdits,
                                std::function<void()> saved) {
    const auto save = [this, path, saved = std::move(saved)](PresetFile::ActiveEdits edits) {
        // saved runs only when saveFile reports success.
        if (saveFile(path, edits) && saved) {
            saved();
        }
    };
    // No question is asked when the caller already decided or the active mode has no unwritten
    // edits; then the given choice is used, or leaveOut by default.
    if (activeEdits || !DataCenter::activeModeEdited()) {
        save(activeEdits.value_or(PresetFile::ActiveEdits::leaveOut));
        return;
    }
    const int mode = DataCenter::modeIndex + 1;
    auto* dialog = new ConfirmDialog(window(), [mode] {
        return tr("Mode %1 has changes that are not written to the processor's slot. Include them "
                  "in the file?")
            .arg(mode);
    });
    dialog->setObjectName(QStringLiteral("includeUnwrittenEdits"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOkText([] { return tr("Include"); });
    dialog->addOther([] { return tr("Save without them"); });
    // Any result other than Include or Save without them, such as closing the dialog, saves
    // nothing.
    connect(dialog, &QDialog::finished, this, [save](int result) {
        if (result == QDialog::Accepted) {
            save(PresetFile::ActiveEdits::include);
        } else if (result == ConfirmDialog::other) {
            save(PresetFile::ActiveEdits::leaveOut);
        }
    });
    dialog->present();
}

bool MyHomePage::saveFile(const QString& path, PresetFile::ActiveEdits activeEdits) {
    // Read before saving, so the message describes the state the file was written from.
    const bool edited = DataCenter::activeModeEdited();
    // Config7::withExtension gives the name actually written, which is also the one stored in the
    // recent list.
    const auto written = Config7::withExtension(path.toStdString());
    const auto result = PresetSave::save(written, activeEdits);
    if (!result.ok()) {
        ToastOverlay::show(
            tr("The preset could not be saved: %1").arg(QString::fromStdString(result.error)));
        return false;
    }
    UserSettings::usedPreset(QString::fromStdString(written));
    _updateRecent();
    const int mode = DataCenter::modeIndex + 1;
    // Three messages: nothing was unwritten, the unwritten edits were included, or they were left
    // out.
    if (!edited) {
        ToastOverlay::show(tr("Preset saved"));
    } else if (activeEdits == PresetFile::ActiveEdits::include) {
        ToastOverlay::show(tr("Preset saved with the unwritten changes of Mode %1").arg(mode));
    } else {
        ToastOverlay::show(tr("Preset saved without the unwritten changes of Mode %1").arg(mode));
    }
    return true;
}

void MyHomePage::writeToMode() {
    auto* dialog = new SelectModeDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [dialog] {
        // chosenSlot counts from zero and the messages show it plus one, so slot 0 is Mode 1.
        const int slot = dialog->chosenSlot();
        Effect::writeTo(slot);
        // The message depends on DataCenter::connected at the moment of writing.
        ToastOverlay::show(
            DataCenter::connected
                ? tr("Written to Mode %1").arg(slot + 1)
                : tr("Kept as Mode %1 here; no processor is connected").arg(slot + 1));
    });
    dialog->present();
}

void MyHomePage::changeEvent(QEvent* event) {
    // A language change re-sets every tool bar text before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void MyHomePage::_retranslateChoices() {
    // Without a link each tooltip gets "Not connected" as its first line.
    const auto live = [](const QString& text) {
        return DataCenter::connected ? text : tr("Not connected") + QLatin1Char('\n') + text;
    };
    _source->setToolTip(live(tr("The processor's input; inputs it does not have are grey")));
    const auto unwritten = [](const QString& text) {
        return DataCenter::activeModeEdited()
                   ? tr("Mode %1 has changes that are not written to its slot")
                             .arg(DataCenter::modeIndex + 1) +
                         QLatin1Char('\n') + text
                   : text;
    };
    // unwritten wraps live, so for an edited Mode 2 without a link the tooltip reads the
    // unwritten-changes line, then "Not connected", then the description.
    _mode->setToolTip(
        unwritten(live(tr("The mode the processor plays; modes never written are grey"))));
    _write->setToolTip(unwritten(
        withKeys(tr("Write the settings into one of the processor's modes"), ShortcutKeys::write)));
}

void MyHomePage::_retranslate() {
    _import->setText(tr("Import"));
    _recent->setToolTip(tr("Recent presets: import one of the presets read or saved last"));
    _save->setText(tr("Save"));

    _updateHistoryButtons();
    // The titles follow the page order set in the constructor.
    const std::array<QString, pageCount> titles = {tr("Input/Output"), tr("EQ/Xover"),
                                                   tr("Delay/Phase"), tr("Atmos"), tr("About")};
    for (int page = 0; page < pageCount; ++page) {
        auto* tab = _tabs[static_cast<std::size_t>(page)];
        tab->setText(titles[static_cast<std::size_t>(page)]);
        tab->setToolTip(withKeys(titles[static_cast<std::size_t>(page)], ShortcutKeys::tab(page)));
    }
    _import->setToolTip(
        withKeys(tr("Import a preset file into the processor"), ShortcutKeys::importFile));
    _save->setToolTip(withKeys(tr("Save the six modes to a preset file"), ShortcutKeys::saveFile));
    _retranslateChoices();
    _sourceLabel->setText(tr("Input"));
    _modeLabel->setText(tr("Mode"));
    // The array's size is Source::count, and its order must match the source indices the box's
    // rows stand for.
    const std::array<QString, Source::count> sources = {
        tr("High Level"), tr("Combiner"),  tr("Low Level"),    tr("Optical Fiber"),
        tr("Coaxial"),    tr("WiFi Pair"), tr("WiFi Network"), tr("WiFi Direct")};
    for (int i = 0; i < Source::count; ++i) {
        _source->setItemText(i, sources[static_cast<std::size_t>(i)]);
    }
    for (int slot = 0; slot < modeCount; ++slot) {
        // Slots count from zero and labels from one.
        _mode->setItemText(slot, tr("Mode %1").arg(slot + 1));
    }
    _write->setText(tr("Write"));
}
