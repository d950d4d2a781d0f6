#pragma once

#include <QStringList>

#include "core/measurements/filter_placement.h"
#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;

// What a filter list's placement changed or left out, shown before anything is applied, with
// "Apply" and "Cancel".
class PlacementDialog : public BackdropDialog {
    Q_OBJECT

public:
    PlacementDialog(QWidget* window, const FilterPlacement::Result& result);

    // One line a note, in the language shown.
    static QStringList lines(const std::vector<FilterPlacement::Note>& notes);
    QLabel* list() const { return _list; }
    ClickButton* applyButton() const { return _apply; }

protected:
    void changeEvent(QEvent* event) override;

private:
    static QString _line(const FilterPlacement::Note& note);
    void _retranslate();

    FilterPlacement::Result _result;
    QLabel* _title;
    QLabel* _list;
    ClickButton* _cancel;
    ClickButton* _apply;
};
