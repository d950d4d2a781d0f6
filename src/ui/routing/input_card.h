#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "ui/routing/card_style.h"
#include "ui/routing/phase_box.h"
#include "ui/routing/route_drag.h"

class EditableLabel;
class FittedRow;
class QLabel;
class QToolButton;

// A card in the input row or the slot row of a routing view: the name (editable in place where
// the view allows it) and the polarity box below it; on a mix slot also a remove button. An
// enabled card can be dragged; its context menu (also from the keyboard) offers the same places
// without a drag ("Route to" an output, or a mix slot). A disabled card still shows its
// polarity.
class InputCard : public QWidget {
    Q_OBJECT

public:
    using Target = std::pair<int, QString>;  // an output or a slot, and its name

    struct Actions {
        // What the card carries when dragged.
        RouteDrag::Kind kind = RouteDrag::Kind::input;
        int index = 0;
        std::function<void(bool dragging)> onDrag;
        std::function<void()> onPhaseTap;
        // The context menu: its title, the places it offers, and what choosing one does.
        std::function<QString()> menuTitle;
        std::function<std::vector<Target>()> targets;
        std::function<void(int target)> onTarget;
        // A remove button is shown only when there is something to do.
        std::function<void()> onRemove;
        // A confirmed edit of the name.
        std::function<void(const QString&)> onRename;
    };

    InputCard(bool editableName, QWidget* parent = nullptr);

    void setActions(Actions actions);
    // What the card shows: the name, the polarity (true = 180°), and whether it can be used.
    void showInput(const QString& name, bool inverted, bool enabled);
    // The pixel size of the name, one for every card of a row: the size that `names` all fit.
    void setNameSize(int size);
    // Fitted in `row`, which keeps the size while the names stay the same.
    static int nameSizeFor(FittedRow& row, const QStringList& names);

    EditableLabel* editableName() const { return _editable; }
    QLabel* plainName() const { return _plain; }
    PhaseBox* phaseBox() const { return _phase; }
    QToolButton* removeButton() const { return _remove; }
    // The choices of the context menu, and choosing one.
    std::vector<Target> targets() const;
    void choose(int target);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _showPhase();

    Actions _actions;
    EditableLabel* _editable = nullptr;
    QLabel* _plain = nullptr;
    PhaseBox* _phase;
    QToolButton* _remove;
    int _nameSize = CardStyle::nameSize;
    bool _inverted = false;
    bool _usable = true;
    std::optional<QPoint> _grab;
};
