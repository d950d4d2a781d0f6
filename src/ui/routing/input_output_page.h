#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"

class CheckButton;
class ClickButton;
class EditHistory;
class LevelTuningDigitBox;
class MixFragment;
class QCheckBox;
class QLabel;
class QStackedWidget;
class RouteFragment;

// The routing of the processor's inputs to its outputs, one view at a time (high-level,
// low-level, digital inputs, mix slots), and below them what belongs to the processor as a whole
// or to the view on show: Bluetooth slave mode, the master volume and the noise gate of the view
// (the mix view shares the third gate). Frequency mixing is the fourth view on processors of
// protocol 2 and above, a dialog on those of protocol 1.
class InputOutputPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int viewCount = 4;
    enum View { highLevelView, lowLevelView, digitalView, mixView };

    explicit InputOutputPage(EditHistory& history, QWidget* parent = nullptr);

    int currentView() const { return _view; }
    void _changeTab(int view);
    CheckButton* tab(int view) const { return _tabs[static_cast<std::size_t>(view)]; }
    ClickButton* mixingButton() const { return _mixing; }
    RouteFragment* routeView(int view) const;
    MixFragment* mixFragment() const { return _mixFragment; }
    QCheckBox* slaveBox() const { return _slave; }
    LevelTuningDigitBox* masterBox() const { return _master; }
    QCheckBox* gateBox() const { return _gate; }
    LevelTuningDigitBox* thresholdBox() const { return _threshold; }
    LevelTuningDigitBox* timeBox() const { return _time; }
    QCheckBox* standbyBox() const { return _standby; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* _topBar();
    QWidget* _bottomBar();
    void _connectBottomBar();
    void _askForSlave();
    void _openMixing();
    void _updateTabs();
    void _updateSlave();
    void _updateMaster();
    void _updateGate();
    void _retranslate();

    EditHistory& _history;
    int _view = highLevelView;
    std::array<CheckButton*, viewCount> _tabs{};
    ClickButton* _mixing;
    QStackedWidget* _views;
    std::array<RouteFragment*, 3> _routeViews{};
    MixFragment* _mixFragment;
    QCheckBox* _slave;
    QLabel* _masterLabel;
    LevelTuningDigitBox* _master;
    QCheckBox* _gate;
    LevelTuningDigitBox* _threshold;
    LevelTuningDigitBox* _time;
    QCheckBox* _standby;
    std::vector<Subscription> _listeners;
};
