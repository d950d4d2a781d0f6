/*
 * Lays out one column per output in a scroll area. Each column is a drop area headed by the
 * output's card and an arrow. It holds route cards for the rows whose Mix percentage on that
 * output is above zero, with the rows given by the caller as a kind, a count and a naming
 * function. The owner calls `setDragging` when a drag starts and ends, and the drop area's
 * handlers call `willAccept`, `leave` and `drop`, which frame the columns and pass drops to the
 * owner's callback. Route cards are created on first need and kept, and each column remembers what
 * it last showed so unchanged columns are skipped.
 */
#include "ui/routing/output_columns.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/base/console.h"
#include "core/models/device.h"
#include "core/models/mix.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/routing/card_style.h"
#include "ui/routing/drop_area.h"
#include "ui/routing/output_card.h"
#include "ui/routing/route_card.h"
#include "ui/routing/route_drag.h"
#include "widgets/arrow_check_button.h"
#include "widgets/shown_refresh.h"

namespace {

QString outputName(int output) {
    return QString::fromStdString(Device::instance().outputName(output));
}

}  // namespace

OutputColumns::OutputColumns(Rows rows, bool editableNames, EditHistory& history, QWidget* parent)
    : QScrollArea(parent), _rows(std::move(rows)), _history(history) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(this);
    auto* layout = new QHBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int output = 0; output < outputCount; ++output) {
        auto& column = _columns[at(output)];
        column.card = new OutputCard(output, editableNames, inner);
        column.area = new DropArea(inner);
        // Handlers are the accept test, the leave and the drop, in that order; the test sees the
        // drag as text from `RouteDrag::describe`.
        column.area->setHandlers({[this, output](const QMimeData* data) {
                                      return willAccept(output, RouteDrag::describe(data));
                                  },
                                  [this] { leave({}); },
                                  [this, output](const QMimeData* data) { drop(output, data); }});
        // Each entry stays null until its row first gets a level on this output; `_routeCard` then
        // creates the card.
        column.routes.resize(at(_rows.count), nullptr);
        layout->addWidget(_column(output), 1);
    }
    setWidget(inner);
    // The window's background shows through: the scroll area and its page filled it again, twice
    // over the whole page at every repaint.
    viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    _updateNames();
    _updateSelection();
    refresh();
    // Listeners call `request()` on these rather than refreshing at once; device changes renew
    // both, since output names and row names can come from the device.
    auto* names = new ShownRefresh(this, [this] { _updateNames(); });
    auto* routes = new ShownRefresh(this, [this] { refresh(); });
    _listeners.push_back(Mix::instance().listen([routes] { routes->request(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([names, routes] {
        names->request();
        routes->request();
    }));
    // A selection change only updates the card highlights.
    _listeners.push_back(Volume::instance().listen([this] { _updateSelection(); }));
}

// A card dropped anywhere on the column, its name included, goes to that output.
QWidget* OutputColumns::_column(int output) {
    const auto& column = _columns[at(output)];
    column.area->addToHeading(column.card, 0, Qt::AlignHCenter);
    // The arrow only points; pressing it does nothing.
    column.area->addToHeading(new ArrowCheckButton(column.area), 1);
    return column.area;
}

RouteCard* OutputColumns::routeCard(int row, int output) const {
    return _columns[at(output)].routes.at(at(row));
}

void OutputColumns::setDragging(bool dragging) {
    _dragging = dragging;
    // Ending a drag also clears the hover, so the next drag starts with grey frames.
    if (!dragging) {
        _hovering = false;
    }
    _showFrames();
}

bool OutputColumns::willAccept(int output, const QString& data) {
    // A disabled output refuses the drag, and the frames are left as they were.
    if (Mix::instance().isOutputDisabled(output)) {
        return false;
    }
    Console::line("onWillAccept: " + data.toStdString());
    _hovering = true;
    _showFrames();
    return true;
}

void OutputColumns::leave(const QString& data) {
    Console::line("onLeave: " + data.toStdString());
    _hovering = false;
    _showFrames();
}

void OutputColumns::drop(int output, const QMimeData* data) {
    Console::line("onAccept: " + RouteDrag::describe(data).toStdString());
    _hovering = false;
    _showFrames();
    if (_onDropped) {
        _onDropped(output, data);
    }
}

void OutputColumns::_showFrames() {
    const auto& mix = Mix::instance();
    for (int output = 0; output < outputCount; ++output) {
        // All enabled columns are framed at once, and `_hovering` is one flag for all of them:
        // grey during a drag, red on every enabled column while the pointer is over any accepting
        // one, none for disabled outputs or outside a drag.
        const bool framed = _dragging && !mix.isOutputDisabled(output);
        _columns[at(output)].area->setFrame(!framed     ? DropArea::Frame::none
                                            : _hovering ? DropArea::Frame::red
                                                        : DropArea::Frame::grey);
    }
}

// One size for the names on every route card of the view: those of all its inputs, routed or not.
void OutputColumns::refresh() {
    QStringList names;
    for (int row = 0; row < _rows.count; ++row) {
        names.push_back(_rows.name(row));
    }
    _routeNames.fit(font(), names, CardStyle::nameWidth, CardStyle::nameSize);
    // One size fits every row name, routed or not, so the size stays put as routes come and go.
    const int nameSize = _routeNames.size();
    for (int output = 0; output < outputCount; ++output) {
        _refreshColumn(output, nameSize);
    }
}

void OutputColumns::_refreshColumn(int output, int nameSize) {
    auto& column = _columns[at(output)];
    const auto& mix = Mix::instance();
    std::vector<Shown> shown;
    shown.reserve(at(_rows.count));
    for (int row = 0; row < _rows.count; ++row) {
        const int level = mix.percentage(_rows.kind, row, output);
        // Unrouted rows keep an empty name, so renaming an input routed nowhere on this output
        // does not force a rebuild.
        shown.push_back({level, level > 0 ? _rows.name(row) : QString()});
    }
    const bool disabled = mix.isOutputDisabled(output);
    const bool editable = DataCenter::routeEditable;
    // Nothing is touched when levels, names, disabled state, editability and size all match the
    // last pass.
    if (shown == column.shown && disabled == column.disabled && editable == column.editable &&
        nameSize == column.nameSize) {
        return;
    }
    for (int row = 0; row < _rows.count; ++row) {
        const auto& route = shown[at(row)];
        if (route.level > 0) {
            auto* card = _routeCard(row, output);
            card->showRoute(route.name, nameSize, route.level, editable, disabled);
            card->show();
        } else if (auto* card = column.routes[at(row)]) {
            card->hide();
        }
    }
    column.shown = std::move(shown);
    column.disabled = disabled;
    column.editable = editable;
    column.nameSize = nameSize;
}

// Cards stay in the order of their rows, however late they are made.
RouteCard* OutputColumns::_routeCard(int row, int output) {
    auto& column = _columns[at(output)];
    if (auto* card = column.routes[at(row)]) {
        return card;
    }
    int position = 0;
    // Counts the cards made for earlier rows, hidden ones too, since they stay in the layout: with
    // cards for rows 0 and 2, a new card for row 1 goes to position 1.
    for (int before = 0; before < row; ++before) {
        position += column.routes[at(before)] != nullptr ? 1 : 0;
    }
    auto* card = new RouteCard(column.area);
    const int kind = _rows.kind;
    // Names are read when an edit happens, so the history label uses the input and output names of
    // that moment.
    const auto names = [this, row, output] {
        return std::pair{_rows.name(row), outputName(output)};
    };
    card->setOnLevel([this, kind, row, output, names](int level) {
        const auto [route, out] = names();
        _history.record(tr("level of %1 on %2").arg(route, out),
                        [=] { Mix::setPercentage(kind, row, output, level); });
    });
    // Removing sets the level to 0, after which `_refreshColumn` hides the card.
    card->setOnRemove([this, kind, row, output, names] {
        const auto [route, out] = names();
        _history.record(tr("removal of %1 from %2").arg(route, out),
                        [=] { Mix::setPercentage(kind, row, output, 0); });
    });
    column.area->cards()->insertWidget(position, card, 0, Qt::AlignHCenter);
    column.routes[at(row)] = card;
    return card;
}

void OutputColumns::_updateNames() {
    QStringList names;
    for (int output = 0; output < outputCount; ++output) {
        names.push_back(outputName(output));
    }
    // One size for all output names, applied to every card.
    _outputNames.fit(font(), names, OutputCard::nameWidth, OutputCard::nameSize);
    const int size = _outputNames.size();
    for (int output = 0; output < outputCount; ++output) {
        _columns[at(output)].card->setName(names[output], size);
    }
}

void OutputColumns::_updateSelection() {
    // Only the selected output's card is highlighted; none is if the selection matches no output.
    const int selected = Volume::selectedOutput();
    for (int output = 0; output < outputCount; ++output) {
        _columns[at(output)].card->setSelected(output == selected);
    }
}
