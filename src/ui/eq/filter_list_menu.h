#pragma once

#include <QObject>
#include <QString>

#include "core/store/mode_model.h"

class ClickButton;
class EditHistory;
class QWidget;

// "Filters" on the EQ page: a filter list in the common text form imported onto the edited
// output (and its partner when linked) as one undo step, after showing what could not be placed
// as written; or the output's active bands exported as such a list.
class FilterListMenu : public QObject {
    Q_OBJECT

public:
    FilterListMenu(EditHistory& history, QWidget* page);

    ClickButton* button() const { return _button; }
    // The lines the import reads, for its tooltip.
    static QString formats();
    void importFrom(const QString& path);
    void exportTo(const QString& path);
    void retranslate();

private:
    void _showMenu();
    void _apply(const ChannelEqualizers& bands);

    EditHistory& _history;
    QWidget* _page;
    ClickButton* _button;
};
