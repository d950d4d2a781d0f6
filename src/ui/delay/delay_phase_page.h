#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"
#include "core/models/delay_group.h"
#include "core/store/mode_model.h"
#include "ui/common/icons.h"
#include "widgets/dark_style.h"
#include "widgets/fitted_row.h"

class CheckButton;
class ClickButton;
class DelayTuningDigitBox;
class EditHistory;
class QCheckBox;
class QLabel;
class QToolButton;

// The delay, polarity and mute of every output, in four columns of four: a tick box that groups
// outputs for stepping, the name, the delay in milliseconds with the distance sound travels in
// that time below, the polarity button and the mute button. "Distances…" opens the time
// alignment. Every change of a delay, a polarity or a mute is a step of the edit history.
class DelayPhasePage : public QWidget {
    Q_OBJECT

public:
    // The outputs of each column, top to bottom.
    static constexpr std::array<std::array<int, 4>, 4> columns = {
        {{0, 2, 4, 6}, {1, 3, 5, 7}, {8, 10, 12, 14}, {9, 11, 13, 15}}};

    explicit DelayPhasePage(EditHistory& history, QWidget* parent = nullptr);

    const DelayGroup& group() const { return _group; }
    QCheckBox* groupBox(int channel) const { return _rows[at(channel)].grouped; }
    QLabel* nameLabel(int channel) const { return _rows[at(channel)].name; }
    DelayTuningDigitBox* delayBox(int channel) const { return _rows[at(channel)].delay; }
    CheckButton* phaseButton(int channel) const { return _rows[at(channel)].phase; }
    QToolButton* muteButton(int channel) const { return _rows[at(channel)].mute; }
    ClickButton* distancesButton() const { return _distances; }
    ClickButton* impulsesButton() const { return _impulses; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QCheckBox* grouped;
        QLabel* name;
        DelayTuningDigitBox* delay;
        CheckButton* phase;
        QToolButton* mute;
    };

    static std::size_t at(int channel) { return static_cast<std::size_t>(channel); }

    QWidget* _column(const std::array<int, 4>& channels);
    QWidget* _row(int channel, QWidget* parent);
    void _connectRow(int channel);
    // "1L" or "1L, 3L and 4R": the outputs an edit goes to, for the undo and redo buttons.
    QString _namesOf(const Delay::Channels& channels) const;
    static QString _processor();
    void _openDistances();
    void _openImpulses();
    // The distances entered before for the processor in use become the known ones again.
    void _restoreDistances();
    void _updateGroups();
    void _updateNames();
    void _updateDelays();
    void _updatePhases();
    void _updateMutes();
    void _retranslate();

    EditHistory& _history;
    DelayGroup _group;
    ClickButton* _distances;
    ClickButton* _impulses;
    std::array<Row, outputCount> _rows{};
    FittedRow _names;
    std::vector<Subscription> _listeners;
    // The processor whose distances are the known ones; none before the first.
    std::optional<QString> _distancesOf;
    // Made once: an icon made at every refresh would be drawn and scaled down again.
    const QIcon _playingIcon = Icons::speaker(DarkStyle::colour(DarkStyle::Colour::text), false);
    const QIcon _mutedIcon = Icons::speaker(Icons::dimmed(), true);
};
