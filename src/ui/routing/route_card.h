#pragma once

#include <functional>

#include <QWidget>

#include "ui/routing/card_style.h"

class QLabel;
class QToolButton;
class TuningDigitBox;

// One route in an output's drop area: the input's (or mix slot's) name, its level in percent and
// a button that removes it. The level and the remove button work only where routes may be
// edited; on an output the processor leaves out the card is dimmed and cannot be removed.
class RouteCard : public QWidget {
    Q_OBJECT

public:
    explicit RouteCard(QWidget* parent = nullptr);

    // The name at `nameSize`, one for every route card of a view.
    void showRoute(const QString& name, int nameSize, int level, bool editable,
                   bool outputDisabled);
    void setOnLevel(std::function<void(int)> onLevel);
    void setOnRemove(std::function<void()> onRemove);

    QLabel* nameLabel() const { return _name; }
    TuningDigitBox* levelBox() const { return _level; }
    QToolButton* removeButton() const { return _remove; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* _name;
    TuningDigitBox* _level;
    QToolButton* _remove;
    std::function<void()> _onRemove;
    CardStyle::Look _look = CardStyle::Look::enabled;
};
