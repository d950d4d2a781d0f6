#pragma once

#include <vector>

#include "widgets/backdrop_dialog.h"

class QLabel;

// F1: the window's keyboard shortcuts, each with what it does. Any click or Esc closes it.
class ShortcutHelpDialog : public BackdropDialog {
    Q_OBJECT

public:
    explicit ShortcutHelpDialog(QWidget* window);

    // Each row as "keys: what they do", for checking what the help says.
    QStringList rows() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    QLabel* _title;
    std::vector<QLabel*> _keys;
    std::vector<QLabel*> _meanings;
};
