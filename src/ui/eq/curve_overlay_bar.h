#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"
#include "core/store/mode_model.h"

class CheckButton;
class EqCurveOverlays;
class QAction;
class QMenu;
class SeatSum;

// The choices of what the EQ curve draws behind the selected output's response: the pair
// partner's curve, the curves of outputs picked from a menu, the pair summed, the outputs picked
// heard together at the seat ("Sum…", with presets) and the phase. Each control forwards one call
// to the curve's overlays or its sum at the seat and shows what they hold.
class CurveOverlayBar : public QWidget {
    Q_OBJECT

public:
    CurveOverlayBar(EqCurveOverlays& overlays, SeatSum& seatSum, QWidget* parent = nullptr);

    CheckButton* partnerButton() const { return _partner; }
    CheckButton* outputsButton() const { return _outputs; }
    QMenu* outputsMenu() const { return _menu; }
    QAction* outputAction(int channel) const { return _actions[static_cast<std::size_t>(channel)]; }
    CheckButton* sumButton() const { return _sum; }
    CheckButton* seatSumButton() const { return _seat; }
    QMenu* seatSumMenu() const { return _seatMenu; }
    // "This side's drivers", "Left + right" and "Subwoofer + front", in that order.
    QAction* presetAction(int preset) const {
        return _presets.at(static_cast<std::size_t>(preset));
    }
    QAction* seatAction(int channel) const {
        return _seatActions[static_cast<std::size_t>(channel)];
    }
    QAction* clearSeatAction() const { return _clearSeat; }
    CheckButton* phaseButton() const { return _phase; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _buildMenu();
    void _buildSeatMenu();
    // What each output would be summed from and what each preset would pick, as the menu opens.
    void _updateSeatMenu();
    void _update();
    // Names and the selected output, which is drawn anyway.
    void _updateMenu();
    void _retranslate();

    EqCurveOverlays& _overlays;
    SeatSum& _seatSum;
    CheckButton* _partner;
    CheckButton* _outputs;
    QMenu* _menu;
    std::array<QAction*, outputCount> _actions{};
    CheckButton* _sum;
    CheckButton* _seat;
    QMenu* _seatMenu;
    QAction* _seatTitle = nullptr;
    std::array<QAction*, 3> _presets{};
    std::array<QAction*, outputCount> _seatActions{};
    QAction* _clearSeat = nullptr;
    CheckButton* _phase;
    std::vector<Subscription> _listeners;
};
