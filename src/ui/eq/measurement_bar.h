#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "core/base/subscription.h"
#include "core/models/solo_run.h"

class CheckButton;
class EqMeasurements;
class MeasureDialog;
class QAction;
class QDoubleSpinBox;
class QMenu;

// The measurement of the selected output and the target on the EQ curve: "Measurement" opens a
// menu to load, measure or remove the output's measurement, open the real-time analyser or match
// the outputs' levels, pick the smoothing and the window impulses are taken over, and load a target
// curve; "Target" and its level, and "Difference", choose what is drawn. The files loaded are
// remembered per processor and output and loaded again when that processor is seen next. Each
// control forwards one call to the curve's measurements and shows what they hold.
class MeasurementBar : public QWidget {
    Q_OBJECT

public:
    explicit MeasurementBar(EqMeasurements& measurements, QWidget* parent = nullptr);

    // The lines a measurement or target file may hold, for their tooltips.
    static QString formats();

    CheckButton* measurementButton() const { return _measurement; }
    QMenu* menu() const { return _menu; }
    CheckButton* targetButton() const { return _target; }
    QDoubleSpinBox* levelBox() const { return _level; }
    CheckButton* differenceButton() const { return _difference; }
    QAction* smoothingAction(int index) const { return _smoothings.at(index); }
    QAction* measuredFlatAction() const { return _takenFlat; }
    QAction* analyserAction() const { return _analyse; }
    QAction* levelMatchAction() const { return _matchLevels; }
    // What every measuring run solos outputs through.
    SoloRun& soloRun() { return _solo; }
    // "Automatic", then 3, 5, 10, 20, 50 and 100 ms.
    QAction* windowAction(int index) const { return _windows.at(static_cast<std::size_t>(index)); }

    // For the selected output; a file that fails says why and changes nothing.
    void loadMeasurement(const QString& path);
    void loadMeasurementOf(int channel, const QString& path);
    // Another position for the selected output, averaged with those loaded.
    void addMeasurement(const QString& path);
    void removeMeasurement();
    // "Measure with the microphone…": the outputs picked measured in turn, their takes loaded.
    MeasureDialog* openMeasure();
    void loadTarget(const QString& path);
    // The files remembered for `processor` loaded again; those that fail are named in one message.
    void restore(const QString& processor);

signals:
    // "Real-time analyser…" was chosen.
    void analyserWanted();
    // "Match levels…" was chosen.
    void levelMatchWanted();
    // The measuring dialog opens: whatever else plays test signals must stop.
    void measuringStarts();
    // After measuring: the automatic alignment, or the automatic EQ, was chosen.
    void alignWanted();
    void matchWanted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _buildMenu();
    QString _choose(const QString& title);
    void _update();
    // The file as the selected output's measurement, or as another position of it.
    void _read(int channel, const QString& path, bool another);
    void _remember(int channel);
    void _retranslate();
    static QString _processor();

    EqMeasurements& _measurements;
    // Outlives every measuring run, for what a run cut by a dropped link owes the processor.
    SoloRun _solo;
    CheckButton* _measurement;
    QMenu* _menu;
    QAction* _load;
    QAction* _measureTake;
    QAction* _analyse;
    QAction* _matchLevels;
    QAction* _add;
    QAction* _remove;
    QMenu* _takenMenu;
    QAction* _takenWithSettings;
    QAction* _takenFlat;
    QMenu* _smoothingMenu;
    std::array<QAction*, 6> _smoothings{};
    QMenu* _windowMenu;
    std::array<QAction*, 7> _windows{};
    QAction* _loadTarget;
    QAction* _flatTarget;
    CheckButton* _target;
    QDoubleSpinBox* _level;
    CheckButton* _difference;
    // The processor whose files were loaded last.
    std::optional<QString> _restored;
    std::vector<Subscription> _listeners;
};
