#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "core/base/lifetime.h"
#include "core/base/subscription.h"
#include "core/store/mode_model.h"
#include "ui/common/icons.h"
#include "widgets/dark_style.h"
#include "widgets/fitted_row.h"

class AnalyserPanel;
class ChannelCopyMenu;
class LevelMatchDialog;
class CheckButton;
class ClickButton;
class EditHistory;
class EqualizerCurve;
class FilterBox;
class FilterListMenu;
class MatchTargetPanel;
class MeasurementBar;
class FieldGrid;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class VolumeTuningDigitBox;

// The page for the EQ and crossover of one output (or a linked pair): the channel strip, the
// curve, the gain, frequency and Q of each band, and the high-pass and low-pass filters. Every
// control forwards one call to a controller, which stores, sends and announces; edits of the
// mode are recorded in the edit history.
class EqualizerPage : public QWidget {
    Q_OBJECT

public:
    explicit EqualizerPage(EditHistory& history, QWidget* parent = nullptr);

    EqualizerCurve* curve() const { return _curve; }
    ChannelCopyMenu* copyMenu() const { return _copyMenu; }
    FilterListMenu* filterList() const { return _filterList; }
    MeasurementBar* measurementBar() const { return _measurementBar; }
    ClickButton* matchTargetButton() const { return _matchTarget; }
    MatchTargetPanel* matchTargetPanel() const { return _matchPanel; }
    AnalyserPanel* analyserPanel() const { return _analyserPanel; }
    // The real-time analyser in place of the band boxes.
    void openAnalyser();
    LevelMatchDialog* openLevelMatch();
    CheckButton* linkedButton() const { return _linked; }
    ClickButton* volumeButton() const { return _volume; }
    ClickButton* resetButton() const { return _reset; }
    QPushButton* channelButton(int channel) const {
        return _strip[static_cast<std::size_t>(channel)].name;
    }
    VolumeTuningDigitBox* volumeBox(int channel) const {
        return _strip[static_cast<std::size_t>(channel)].volume;
    }
    QToolButton* muteButton(int channel) const {
        return _strip[static_cast<std::size_t>(channel)].mute;
    }
    QToolButton* soloButton(int channel) const {
        return _strip[static_cast<std::size_t>(channel)].solo;
    }
    // The rows of the band fields: gain, frequency and Q of each band, a column a band.
    static constexpr int gainRow = 0;
    static constexpr int frequencyRow = 1;
    static constexpr int qRow = 2;
    FieldGrid* bandFields() const { return _bands; }
    FilterBox* highPassBox() const { return _highFrequency; }
    FilterBox* lowPassBox() const { return _lowFrequency; }
    QComboBox* highSlopeBox() const { return _highSlope; }
    QComboBox* lowSlopeBox() const { return _lowSlope; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ChannelColumn {
        QPushButton* name;
        VolumeTuningDigitBox* volume;
        QToolButton* mute;
        QToolButton* solo;
    };

    QWidget* _channelStrip();
    QWidget* _bandRows();
    QWidget* _bottomBar();
    QWidget* _overlayRow();
    QComboBox* _slopeBox();
    void _connectCurve();
    void _connectBands();
    void _connectFilters();
    // The name of an edit, for the undo and redo buttons.
    QString _editedChannelsText() const;
    QString _bandEditText(const QString& pattern, int band) const;
    void _updateStrip();
    void _updateVolumes();
    void _updateMutes();
    void _updateBands();
    void _updateCrossOver();
    void _updateMatchTarget();
    void _retranslate();
    void _nameSlopes();
    void _openResetDialog();
    // "Linked" on while pairs differ asks once, naming every such pair, which side both outputs
    // of each pair take.
    void _changeLinked(bool on);
    static QString _linkQuestion(const std::vector<int>& pairs);
    // The name of the step that links the pairs, for the undo and redo buttons.
    static QString _linkText(const std::vector<int>& pairs);
    // A click on a solo button waits out the double-click interval: a double click lets every
    // channel play and must not solo one channel (muting fifteen) on its way.
    void _soloClicked(int channel);

    EditHistory& _history;
    ChannelCopyMenu* _copyMenu;
    FilterListMenu* _filterList;
    MeasurementBar* _measurementBar = nullptr;
    ClickButton* _matchTarget = nullptr;
    // While the automatic EQ proposes bands it takes the place of the band rows, whose values are
    // not the proposal's.
    void _openMatch();
    MatchTargetPanel* _matchPanel = nullptr;
    AnalyserPanel* _analyserPanel = nullptr;
    QWidget* _bandArea = nullptr;
    CheckButton* _linked;
    ClickButton* _volume;
    ClickButton* _reset;
    std::array<ChannelColumn, outputCount> _strip{};
    EqualizerCurve* _curve;
    FieldGrid* _bands = nullptr;
    FittedRow _names;
    QLabel* _highTitle = nullptr;
    QLabel* _lowTitle = nullptr;
    std::array<QLabel*, 4> _filterLabels{};
    FilterBox* _highFrequency = nullptr;
    FilterBox* _lowFrequency = nullptr;
    QComboBox* _highSlope = nullptr;
    QComboBox* _lowSlope = nullptr;
    std::vector<Subscription> _listeners;
    // Made once: an icon made at every refresh would be drawn and scaled down again.
    const QIcon _playingIcon = Icons::speaker(DarkStyle::colour(DarkStyle::Colour::text), false);
    const QIcon _mutedIcon = Icons::speaker(Icons::dimmed(), true);
    const QIcon _soloIcon = Icons::note(DarkStyle::colour(DarkStyle::Colour::text), false);
    const QIcon _notSoloIcon = Icons::note(Icons::dimmed(), true);
    // Counts solo clicks and double clicks, so that a waiting click knows it was overtaken.
    unsigned _soloClicks = 0;
    Lifetime _lifetime;
};
