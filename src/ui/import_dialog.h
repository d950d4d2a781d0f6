#pragma once

#include "widgets/backdrop_dialog.h"

class QLabel;
class QProgressBar;

// Sends a preset into the processor slice by slice, each after the processor acknowledged the
// one before (the home screen sent the first), and shows how far it has come.
class ImportDialog : public BackdropDialog {
    Q_OBJECT

public:
    static constexpr int acknowledgements = 7;

    explicit ImportDialog(QWidget* window);

    int sliceCount() const { return _slices; }
    double progress() const { return static_cast<double>(_slices) / acknowledgements; }
    QProgressBar* progressBar() const { return _bar; }
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _onAcknowledged();

    QLabel* _title;
    QProgressBar* _bar;
    int _slices = 0;
    bool _closed = false;
};
