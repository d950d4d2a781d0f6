#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"
#include "core/base/value_limits.h"
#include "core/store/mode_model.h"
#include "widgets/fitted_row.h"

class BoundedNumberField;
class ChannelSelector;
class ChannelSelector2;
class EditHistory;
class OptionButton;
class QLabel;
class RichSlider;
class SwitchButton;
class ValueComboBox;

// The processor's two spatial effects. On the left the 4D surround: its switch, the role of
// every output, the effect, strength and gain, and its centre, surround and music/movie options.
// On the right the bass enhancement: its switch, the two bass outputs (never the same one), the
// stereo/mono output, the harmonic mode, strength, harmonics and limit, and its three frequencies.
// Every change is a step of the edit history; a slider held and moved is one step.
class PanoramicPage : public QWidget {
    Q_OBJECT

public:
    explicit PanoramicPage(EditHistory& history, QWidget* parent = nullptr);

    SwitchButton* surroundSwitch() const { return _surroundSwitch; }
    QLabel* outputName(int output) const { return _names[at(output)]; }
    ChannelSelector2* roleSelector(int output) const { return _roles[at(output)]; }
    RichSlider* surroundSlider(int index) const { return _surroundSliders[at(index)]; }
    OptionButton* optionButton(int index) const { return _options[at(index)]; }
    SwitchButton* bassSwitch() const { return _bassSwitch; }
    ChannelSelector* bassSelector(int index) const { return _bassChannels[at(index)]; }
    ValueComboBox* bassOutputBox() const { return _bassOutput; }
    ValueComboBox* harmonicModeBox() const { return _harmonicMode; }
    RichSlider* bassSlider(int index) const { return _bassSliders[at(index)]; }
    BoundedNumberField* frequencyField(int index) const { return _frequencies[at(index)]; }

protected:
    void changeEvent(QEvent* event) override;

private:
    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    QWidget* _surroundPanel();
    QWidget* _roleColumn();
    QWidget* _bassPanel();
    // A slider over the whole of `limits`, its ends captioned with them.
    RichSlider* _slider(Limits limits, int major);
    // A slider held and moved is one step; each click of its buttons is one too.
    void _connectSlider(RichSlider* slider, const char* step, void (*set)(int));
    void _updateSurround();
    void _updateBass();
    void _updateNames();
    void _retranslate();

    EditHistory& _history;
    QLabel* _surroundTitle;
    SwitchButton* _surroundSwitch;
    std::array<QLabel*, outputCount> _names{};
    FittedRow _fittedNames;
    std::array<ChannelSelector2*, outputCount> _roles{};
    std::array<RichSlider*, 3> _surroundSliders{};
    std::array<OptionButton*, 3> _options{};
    SwitchButton* _bassSwitch;
    std::array<ChannelSelector*, 2> _bassChannels{};
    ValueComboBox* _bassOutput;
    ValueComboBox* _harmonicMode;
    std::array<RichSlider*, 3> _bassSliders{};
    std::array<BoundedNumberField*, 3> _frequencies{};
    // Labels whose texts change with the language, in the order _retranslate sets them.
    std::vector<QLabel*> _captions;
    std::vector<Subscription> _listeners;
};
