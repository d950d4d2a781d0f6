#pragma once

#include <memory>

#include "core/base/subscription.h"
#include "widgets/backdrop_dialog.h"

class PresetImport;
class QLabel;
class QProgressBar;

// Shows how far a preset import has come and closes when it is done. The import goes on as long
// as the dialog is open; closing it early (a click beside it) ends it. An import that ends before
// its last slice, closed early or cut off by the link, is announced with `cut`. One that is not
// `dismissible` closes only when the import ends.
class ImportDialog : public BackdropDialog {
    Q_OBJECT

public:
    ImportDialog(QWidget* window, std::unique_ptr<PresetImport> import, bool dismissible = true);
    ~ImportDialog() override;

    const PresetImport& import() const { return *_import; }
    QProgressBar* progressBar() const { return _bar; }
    void done(int result) override;

signals:
    // The import ended after `slices` acknowledged slices; the processor holds part of it.
    void cut(int slices);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _onProgress();

    QLabel* _title;
    QProgressBar* _bar;
    std::unique_ptr<PresetImport> _import;
    Subscription _progress;
    bool _closed = false;
};
