/*
 * Shows the progress of a `PresetImport` whose slice count drives the bar. A finished import
 * accepts the dialog and an interrupted one rejects it. `done` stops the import on any close and
 * emits `cut` at most once, and only when the import was interrupted.
 */
#include "ui/dialogs/import_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <utility>

#include "core/models/preset_import.h"

ImportDialog::ImportDialog(QWidget* window, std::unique_ptr<PresetImport> import, bool dismissible)
    : BackdropDialog(window, QSize(360, 120), dismissible),
      _title(new QLabel(panel())),
      _bar(new QProgressBar(panel())),
      _import(std::move(import)) {
    setObjectName(QStringLiteral("importDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _title->setText(tr("Importing"));
    _bar->setRange(0, PresetImport::acknowledgements);
    _bar->setTextVisible(false);
    content()->addWidget(_title);
    content()->addWidget(_bar);
    // Draws the state the import is already in, before any notification arrives.
    _onProgress();
    _progress = _import->listen([this] { _onProgress(); });
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::done(int result) {
    // Every close, a click beside the dialog included, stops the import.
    _import->stop();
    // `std::exchange` sets `_closed` in the same step, so a second `done` never emits `cut` again.
    if (!std::exchange(_closed, true) && _import->interrupted()) {
        emit cut(_import->slices());
    }
    BackdropDialog::done(result);
}

void ImportDialog::_onProgress() {
    _bar->setValue(_import->slices());
    // A finished import is checked first, so it is accepted even if it also reports interrupted.
    if (_import->finished()) {
        acceptAfterAFrame();
    } else if (_import->interrupted()) {
        reject();
    }
}

void ImportDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _title->setText(tr("Importing"));
    }
    BackdropDialog::changeEvent(event);
}
