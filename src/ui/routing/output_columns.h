#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QScrollArea>

#include "core/base/subscription.h"
#include "core/store/mode_model.h"
#include "widgets/fitted_row.h"

class DropArea;
class EditHistory;
class OutputCard;
class QMimeData;
class RouteCard;

// The sixteen output columns of a routing view: the output's card, an arrow up to it and the
// drop area with a route card for every row routed to the output, scrolled when they do not fit.
// Rows are the inputs of a route kind, or the mix slots. Only the columns whose routes changed are
// redrawn, and a route card, once made, is kept and shown again rather than made anew. While a
// card is dragged, every output that takes drops shows a grey frame, and all of them a red one
// while the card is over one of them; the processor's absent outputs take nothing.
class OutputColumns : public QScrollArea {
    Q_OBJECT

public:
    struct Rows {
        int kind;
        int count;
        std::function<QString(int row)> name;
    };
    OutputColumns(Rows rows, bool editableNames, EditHistory& history, QWidget* parent = nullptr);

    OutputCard* outputCard(int output) const { return _columns[at(output)].card; }
    DropArea* dropArea(int output) const { return _columns[at(output)].area; }
    // The route card of `row` on `output`, or none while that route was never shown.
    RouteCard* routeCard(int row, int output) const;
    // What the owner does with what is dropped on `output`.
    void setOnDropped(std::function<void(int output, const QMimeData* data)> onDropped) {
        _onDropped = std::move(onDropped);
    }
    bool dragging() const { return _dragging; }
    bool hovering() const { return _hovering; }
    // The drop handling, callable without a mouse: a drag starts or ends; something dragged
    // comes over an output, leaves it, is dropped.
    void setDragging(bool dragging);
    bool willAccept(int output, const QString& data);
    void leave(const QString& data);
    void drop(int output, const QMimeData* data);
    // The routes and their names shown anew from the store.
    void refresh();

private:
    struct Shown {
        int level;
        QString name;
        bool operator==(const Shown&) const = default;
    };
    struct Column {
        OutputCard* card = nullptr;
        DropArea* area = nullptr;
        std::vector<RouteCard*> routes;
        std::vector<Shown> shown;
        bool disabled = false;
        bool editable = false;
        int nameSize = 0;
    };

    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    QWidget* _column(int output);
    void _showFrames();
    void _refreshColumn(int output, int nameSize);
    RouteCard* _routeCard(int row, int output);
    void _updateNames();
    void _updateSelection();

    Rows _rows;
    EditHistory& _history;
    FittedRow _routeNames;
    FittedRow _outputNames;
    std::array<Column, outputCount> _columns{};
    std::function<void(int, const QMimeData*)> _onDropped;
    bool _dragging = false;
    bool _hovering = false;
    std::vector<Subscription> _listeners;
};
