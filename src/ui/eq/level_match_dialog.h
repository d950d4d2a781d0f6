#pragma once

#include <QString>
#include <array>
#include <vector>

#include "audio/level_run.h"
#include "core/measurements/level_match.h"
#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"

class AudioDeviceBox;
class ClickButton;
class EditHistory;
class InputLevelBar;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class SoloRun;

// Matches the levels of the outputs picked: each plays the application's pink noise alone in
// turn while the microphone at the listening position hears it; then the left and right of each
// pair are proposed at the quieter of the two and the subwoofers at the front's level plus the
// balance chosen (which may change after hearing). "Apply" sets the volumes as one step of the
// edit history. The run goes on on the audio thread with its progress shown; "Cancel" ends it,
// and the mutes and solos are as before whatever ends it.
class LevelMatchDialog : public BackdropDialog {
    Q_OBJECT

public:
    LevelMatchDialog(QWidget* window, SoloRun& solo, EditHistory& history);

    QCheckBox* outputPick(int channel) const {
        return _picks.at(static_cast<std::size_t>(channel));
    }
    QDoubleSpinBox* balanceBox() const { return _balance; }
    ClickButton* measureButton() const { return _measure; }
    ClickButton* applyButton() const { return _apply; }
    QLabel* results() const { return _results; }
    QLabel* message() const { return _message; }

    void measure();
    // What the run heard of `channel`; the proposals follow.
    void hear(int channel, double level);
    void apply();

    // Ends a run that goes on, then closes.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _propose();
    void _showLevel(double peak);
    void _stopped(const QString& reason);
    void _remember() const;
    void _retranslate();

    EditHistory& _history;
    LevelRun _run;
    std::vector<LevelMatch::Heard> _heard;
    std::vector<LevelMatch::Proposal> _proposals;
    // Whether the message holds a warning about the level.
    bool _warned = false;
    QLabel* _title;
    QLabel* _hint;
    QLabel* _inputLabel;
    QLabel* _outputLabel;
    QLabel* _levelLabel;
    QLabel* _picksLabel;
    QLabel* _balanceLabel;
    AudioDeviceBox* _input;
    AudioDeviceBox* _output;
    std::array<QCheckBox*, outputCount> _picks{};
    QDoubleSpinBox* _balance;
    InputLevelBar* _level;
    QProgressBar* _progress;
    QLabel* _results;
    QLabel* _message;
    ClickButton* _cancel;
    ClickButton* _measure;
    ClickButton* _apply;
};
