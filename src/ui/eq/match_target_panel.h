#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"
#include "core/measurements/target_match.h"

class ClickButton;
class EditHistory;
class EqMeasurements;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// The automatic EQ of the selected output on the EQ page: the fit's options, its figures, and
// the proposed result drawn dashed on the curve until "Apply" (one step of the history, the bands
// that change sent, a linked partner following) or "Cancel" (nothing changed). It fits again when
// an option, the measurement, the crossovers or the target change, and closes when another output
// is chosen or the measurement goes.
class MatchTargetPanel : public QWidget {
    Q_OBJECT

public:
    MatchTargetPanel(EqMeasurements& measurements, EditHistory& history, QWidget* parent = nullptr);

    // Opens for the selected output with the default options, and fits.
    void start();
    void apply();
    void cancel();

    QSpinBox* fromBox() const { return _from; }
    QSpinBox* toBox() const { return _to; }
    QDoubleSpinBox* boostBox() const { return _boost; }
    QCheckBox* cutsOnlyBox() const { return _cutsOnly; }
    QSpinBox* bandsBox() const { return _bands; }
    QLabel* figures() const { return _figures; }
    ClickButton* applyButton() const { return _apply; }

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<TargetMatch::Position> _positions() const;
    void _fit();
    void _showFigures();
    void _close();
    void _follow();
    void _retranslate();
    void _showTarget();

    EqMeasurements& _measurements;
    EditHistory& _history;
    QLabel* _targetText;
    QCheckBox* _followCrossOvers;
    QLabel* _fromLabel;
    QSpinBox* _from;
    QLabel* _toLabel;
    QSpinBox* _to;
    QLabel* _boostLabel;
    QDoubleSpinBox* _boost;
    QCheckBox* _cutsOnly;
    QLabel* _bandsLabel;
    QSpinBox* _bands;
    QLabel* _figures;
    ClickButton* _cancel;
    ClickButton* _apply;
    // The output fitted, while the panel is open.
    std::optional<int> _channel;
    std::optional<TargetMatch::Proposal> _proposal;
    // Why there is no proposal.
    std::string _error;
    // What the last fit was made from: a change of either fits again.
    std::uint64_t _fittedMeasurement = 0;
    CrossOverModel _fittedCrossOver{};
    std::pair<double, std::string> _fittedTarget;
    std::vector<Subscription> _listeners;
};
