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

std::optional<int> RouteDrag::index(const QMimeData* data, Kind kind) {
    if (data == nullptr || !data->hasFormat(typeOf(kind))) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = QString::fromLatin1(data->data(typeOf(kind))).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void RouteDrag::run(QWidget* card, QPoint grab, Kind kind, int index) {
    auto* drag = new QDrag(card);
    auto* data = new QMimeData;
    data->setData(typeOf(kind), QByteArray::number(index));
    drag->setMimeData(data);
    drag->setPixmap(card->grab());
    drag->setHotSpot(grab);
    drag->exec(Qt::CopyAction);
}
