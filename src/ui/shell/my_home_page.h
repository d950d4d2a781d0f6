#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QWidget>

#include "core/base/subscription.h"
#include "core/files/preset_file.h"
#include "core/protocol/processor_events.h"

class CheckButton;
class ClickButton;
class AbCompareBar;
class EditHistory;
class ImportAgainOffer;
class PageStack;
class QComboBox;
class QLabel;
class TitleBar;

// The window's content: title bar, tool bar (preset files, undo and redo, the five tabs, source
// and mode, "Write") and the page area. It keeps the edit history of the pages.
class MyHomePage : public QWidget {
    Q_OBJECT

public:
    static constexpr int pageCount = 5;
    enum Page { inputOutputPage, equalizerPage, delayPhasePage, atmosPage, aboutPage };

    explicit MyHomePage(QWidget* parent = nullptr);
    ~MyHomePage() override;

    TitleBar* titleBar() const { return _titleBar; }
    PageStack* pages() const { return _pages; }
    CheckButton* tab(int page) const { return _tabs[static_cast<std::size_t>(page)]; }
    QComboBox* sourceBox() const { return _source; }
    QComboBox* modeBox() const { return _mode; }
    ClickButton* writeButton() const { return _write; }
    ClickButton* importButton() const { return _import; }
    ClickButton* saveButton() const { return _save; }
    ClickButton* undoButton() const { return _undo; }
    ClickButton* redoButton() const { return _redo; }
    EditHistory& history() const { return *_history; }
    AbCompareBar* abCompareBar() const { return _abCompare; }

    void _changeTab(int page);
    // Loads the preset and imports it into the processor; a file that does not load says why and
    // sends nothing.
    void importFile(const QString& path);
    // Writes the six modes to `path` (".tuner" appended when missing), with or without the
    // active mode's edits that its slot does not hold, and says which, or why it cannot; whether
    // it was written.
    bool saveFile(const QString& path, PresetFile::ActiveEdits activeEdits);
    // As `saveFile`, first asking whether the file takes the active mode's unwritten edits when
    // there are any (`activeEdits` unset); `saved` runs once the file was written.
    void saveFileAsking(const QString& path,
                        std::optional<PresetFile::ActiveEdits> activeEdits = std::nullopt,
                        std::function<void()> saved = {});
    // Writes the edited settings into a mode slot of the processor and switches to it.
    void writeToMode();
    // The file choosers of "Import" and "Save"; a chosen file is then saved as `saveFileAsking`
    // does.
    void chooseImport();
    void chooseSave(std::optional<PresetFile::ActiveEdits> activeEdits = std::nullopt,
                    std::function<void()> saved = {});
    // F1: the keyboard shortcuts.
    void showShortcutHelp();
    // "Recent": the presets read or written last, to import again.
    void showRecent();
    ClickButton* recentButton() const { return _recent; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* _toolBar();
    void _addShortcuts();
    void _updateHistoryButtons();
    void _updateSource();
    void _updateMode();
    void _updateLive();
    void _updateUnwritten();
    void _updateRecent();
    void _retranslateChoices();
    void _retranslate();
    void _onInitStarted(ProcessorEvents::InitStart start);
    void _onSync();

    EditHistory* _history;
    AbCompareBar* _abCompare;
    ImportAgainOffer* _importAgain;
    TitleBar* _titleBar;
    PageStack* _pages;
    ClickButton* _import;
    ClickButton* _recent;
    ClickButton* _save;
    ClickButton* _undo;
    ClickButton* _redo;
    std::array<CheckButton*, pageCount> _tabs{};
    QLabel* _sourceLabel;
    QComboBox* _source;
    QLabel* _modeLabel;
    QComboBox* _mode;
    ClickButton* _write;
    Subscription _sourceListener;
    Subscription _effectListener;
    Subscription _deviceListener;
    Subscription _syncListener;
    Subscription _modeReplaced;
    Subscription _initStarted;
};
