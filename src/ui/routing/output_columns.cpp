#include "ui/routing/output_columns.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/data_center/data_center.h"
#include "core/models/device.h"
#include "core/models/mix.h"
#include "core/models/volume.h"
#include "ui/routing/drop_area.h"
#include "ui/routing/output_card.h"
#include "ui/routing/route_card.h"
#include "ui/shell/edit_history.h"
#include "widgets/arrow_check_button.h"

namespace {

QString outputName(int output) {
    return QString::fromStdString(Device::instance().outputName(output));
}

}  // namespace

OutputColumns::OutputColumns(Rows rows, bool editableNames, EditHistory& history, QWidget* parent)
    : QWidget(parent), _rows(std::move(rows)), _history(history) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int output = 0; output < outputCount; ++output) {
        auto& column = _columns[at(output)];
        column.card = new OutputCard(output, editableNames, this);
        column.area = new DropArea(this);
        column.routes.resize(at(_rows.count), nullptr);
        layout->addWidget(_column(output), 1);
    }
    _updateNames();
    _updateSelection();
    refresh();
    _listeners.push_back(Mix::instance().listen([this] { refresh(); }));
    _listeners.push_back(Device::instance().listen([this] {
        _updateNames();
        refresh();
    }));
    _listeners.push_back(Volume::instance().listen([this] { _updateSelection(); }));
}

QWidget* OutputColumns::_column(int output) {
    const auto& column = _columns[at(output)];
    auto* widget = new QWidget(this);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(column.card, 0, Qt::AlignHCenter);
    // The arrow only points; pressing it does nothing.
    layout->addWidget(new ArrowCheckButton(widget), 1);
    layout->addWidget(column.area);
    return widget;
}

RouteCard* OutputColumns::routeCard(int row, int output) const {
    return _columns[at(output)].routes.at(at(row));
}

void OutputColumns::setDropHandling(DropHandling handling) {
    for (int output = 0; output < outputCount; ++output) {
        _columns[at(output)].area->setHandlers({[handling, output](const QMimeData* data) {
                                                    return handling.willAccept &&
                                                           handling.willAccept(output, data);
                                                },
                                                [handling, output] {
                                                    if (handling.left) {
                                                        handling.left(output);
                                                    }
                                                },
                                                [handling, output](const QMimeData* data) {
                                                    if (handling.dropped) {
                                                        handling.dropped(output, data);
                                                    }
                                                }});
    }
}

void OutputColumns::showFrames(bool dragging, bool hovering) {
    const auto& mix = Mix::instance();
    for (int output = 0; output < outputCount; ++output) {
        const bool framed = dragging && !mix.isOutputDisabled(output);
        _columns[at(output)].area->setFrame(!framed    ? DropArea::Frame::none
                                            : hovering ? DropArea::Frame::red
                                                       : DropArea::Frame::grey);
    }
}

void OutputColumns::refresh() {
    for (int output = 0; output < outputCount; ++output) {
        _refreshColumn(output);
    }
}

void OutputColumns::_refreshColumn(int output) {
    auto& column = _columns[at(output)];
    const auto& mix = Mix::instance();
    std::vector<Shown> shown;
    shown.reserve(at(_rows.count));
    for (int row = 0; row < _rows.count; ++row) {
        const int level = mix.percentage(_rows.kind, row, output);
        shown.push_back({level, level > 0 ? _rows.name(row) : QString()});
    }
    const bool disabled = mix.isOutputDisabled(output);
    const bool editable = DataCenter::routeEditable;
    if (shown == column.shown && disabled == column.disabled && editable == column.editable) {
        return;
    }
    for (int row = 0; row < _rows.count; ++row) {
        const auto& route = shown[at(row)];
        if (route.level > 0) {
            auto* card = _routeCard(row, output);
            card->showRoute(route.name, route.level, editable, disabled);
            card->show();
        } else if (auto* card = column.routes[at(row)]) {
            card->hide();
        }
    }
    column.shown = std::move(shown);
    column.disabled = disabled;
    column.editable = editable;
}

// Cards stay in the order of their rows, however late they are made.
RouteCard* OutputColumns::_routeCard(int row, int output) {
    auto& column = _columns[at(output)];
    if (auto* card = column.routes[at(row)]) {
        return card;
    }
    int position = 0;
    for (int before = 0; before < row; ++before) {
        position += column.routes[at(before)] != nullptr ? 1 : 0;
    }
    auto* card = new RouteCard(column.area);
    const int kind = _rows.kind;
    const auto names = [this, row, output] {
        return std::pair{_rows.name(row), outputName(output)};
    };
    card->setOnLevel([this, kind, row, output, names](int level) {
        const auto [route, out] = names();
        _history.record(tr("level of %1 on %2").arg(route, out),
                        [=] { Mix::setPercentage(kind, row, output, level); });
    });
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
    for (int output = 0; output < outputCount; ++output) {
        _columns[at(output)].card->setName(outputName(output));
    }
}

void OutputColumns::_updateSelection() {
    const int selected = Volume::selectedOutput();
    for (int output = 0; output < outputCount; ++output) {
        _columns[at(output)].card->setSelected(output == selected);
    }
}
