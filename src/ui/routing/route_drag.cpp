/*
 * Packs an index into a QMimeData under a type chosen by kind, and reads it back; run starts a
 * blocking QDrag that takes ownership of that data.
 */
#include "ui/routing/route_drag.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace {

QString typeOf(RouteDrag::Kind kind) {
    return kind == RouteDrag::Kind::input ? QStringLiteral("application/x-kestovar-input")
                                          : QStringLiteral("application/x-kestovar-slot");
}

}  // namespace

std::unique_ptr<QMimeData> RouteDrag::data(Kind kind, int index) {
    auto data = std::make_unique<QMimeData>();
    data->setData(typeOf(kind), QByteArray::number(index));
    return data;
}

std::optional<int> RouteDrag::index(const QMimeData* data, Kind kind) {
    // No data, or data of the other kind, gives no index, so a handler that asks for inputs
    // ignores a dragged slot.
    if (data == nullptr || !data->hasFormat(typeOf(kind))) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = QString::fromLatin1(data->data(typeOf(kind))).toInt(&ok);
    // A payload that is not a whole number also gives no index.
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString RouteDrag::describe(const QMimeData* data) {
    // Input is tried before slot, so data carrying both shows the input's index.
    for (const auto kind : {Kind::input, Kind::slot}) {
        if (const auto carried = index(data, kind)) {
            return QString::number(*carried);
        }
    }
    return QStringLiteral("null");
}

void RouteDrag::run(QWidget* card, QPoint grab, Kind kind, int index) {
    auto* drag = new QDrag(card);
    // The drag owns what it carries.
    drag->setMimeData(data(kind, index).release());
    drag->setPixmap(card->grab());
    drag->setHotSpot(grab);
    drag->exec(Qt::CopyAction);
}
