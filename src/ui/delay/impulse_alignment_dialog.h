#pragma once

#include <array>
#include <optional>

#include <QString>

#include "core/measurements/impulse.h"
#include "core/measurements/impulse_alignment.h"
#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"

class ClickButton;
class EditHistory;
class QCheckBox;
class QLabel;
class QSpinBox;

// Time alignment from impulse responses: an impulse file for each output measured (a measurement
// program's text export, or a mono WAV file with its time zero at the sample given), then
// "Propose" lists each output's arrival, the distance it stands for, the proposed delay and
// polarity, how far above its noise the impulse is and how it sums at its crossover with the
// output above it, as measured and as proposed. The impulses were taken with the delays and
// polarities as they are, or with none of them when the user says so. The files chosen are
// remembered for the processor and chosen again the next time. "Apply" sets them as one step
// of the edit history, only where they differ. An impulse too close to its noise is refused and
// named.
class ImpulseAlignmentDialog : public BackdropDialog {
    Q_OBJECT

public:
    // `processor` is the id of the processor in use, for the files remembered.
    ImpulseAlignmentDialog(QWidget* window, EditHistory& history, const QString& processor);

    // Reads `path` as the impulse of `channel`; a file that fails says why and keeps the one
    // chosen before.
    void choose(int channel, const QString& path);
    // Leaves `channel` out.
    void forget(int channel);
    void propose();

    QSpinBox* timeZeroBox(int channel) const {
        return _rows[static_cast<std::size_t>(channel)].timeZero;
    }
    ClickButton* fileButton(int channel) const {
        return _rows[static_cast<std::size_t>(channel)].file;
    }
    ClickButton* forgetButton(int channel) const {
        return _rows[static_cast<std::size_t>(channel)].forget;
    }
    QLabel* delayText(int channel) const { return _rows[static_cast<std::size_t>(channel)].delay; }
    QLabel* polarityText(int channel) const {
        return _rows[static_cast<std::size_t>(channel)].polarity;
    }
    QLabel* crossingText(int channel) const {
        return _rows[static_cast<std::size_t>(channel)].crossing;
    }
    // Whether the impulses were taken with no delay and no output inverted.
    QCheckBox* measuredFlatBox() const { return _measuredFlat; }
    QLabel* message() const { return _message; }
    // How the outputs sum at their crossovers as measured and as proposed.
    QLabel* sumText() const { return _sum; }
    ClickButton* proposeButton() const { return _propose; }
    ClickButton* applyButton() const { return _apply; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QLabel* name = nullptr;
        ClickButton* file = nullptr;
        ClickButton* forget = nullptr;
        QSpinBox* timeZero = nullptr;
        QLabel* arrival = nullptr;
        QLabel* distance = nullptr;
        QLabel* delay = nullptr;
        QLabel* polarity = nullptr;
        QLabel* confidence = nullptr;
        QLabel* crossing = nullptr;
        QString path;
        std::optional<Impulse> impulse;
    };

    QWidget* _grid();
    // Whether the row's file reads as an impulse.
    bool _read(int channel);
    // The files remembered for the processor chosen again; those gone are named.
    void _restore();
    void _remember() const;
    void _showFile(int channel);
    void _clearProposal();
    void _showProposal();
    std::vector<QLabel*> _proposalCells(const Row& row) const;
    // What the outputs played while measured: as now, or no delay and no inversion.
    ImpulseAlignment::Output _measuredOutput(int channel, const Impulse& impulse) const;
    void _applyProposal();
    void _retranslate();

    EditHistory& _history;
    QString _processor;
    QLabel* _title;
    QLabel* _hint;
    std::array<QLabel*, 8> _headers{};
    std::array<Row, outputCount> _rows;
    std::optional<ImpulseAlignment::Result> _result;
    QCheckBox* _measuredFlat;
    QLabel* _sum;
    QLabel* _message;
    ClickButton* _propose;
    ClickButton* _cancel;
    ClickButton* _apply;
};
