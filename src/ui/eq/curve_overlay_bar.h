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

// The choices of what the EQ curve draws behind the selected output's response: the pair
// partner's curve, the curves of outputs picked from a menu, the pair summed and the phase. Each
// control forwards one call to the curve's overlays and shows what they hold.
class CurveOverlayBar : public QWidget {
    Q_OBJECT

public:
    explicit CurveOverlayBar(EqCurveOverlays& overlays, QWidget* parent = nullptr);

    CheckButton* partnerButton() const { return _partner; }
    CheckButton* outputsButton() const { return _outputs; }
    QMenu* outputsMenu() const { return _menu; }
    QAction* outputAction(int channel) const { return _actions[static_cast<std::size_t>(channel)]; }
    CheckButton* sumButton() const { return _sum; }
    CheckButton* phaseButton() const { return _phase; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _buildMenu();
    void _update();
    // Names and the selected output, which is drawn anyway.
    void _updateMenu();
    void _retranslate();

    EqCurveOverlays& _overlays;
    CheckButton* _partner;
    CheckButton* _outputs;
    QMenu* _menu;
    std::array<QAction*, outputCount> _actions{};
    CheckButton* _sum;
    CheckButton* _phase;
    std::vector<Subscription> _listeners;
};
