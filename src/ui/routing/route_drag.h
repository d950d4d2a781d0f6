#pragma once

#include <memory>
#include <optional>

class QMimeData;
class QPoint;
class QString;
class QWidget;

// What a card carries while it is dragged: an input or a mix slot, by its index, each in a MIME
// type of this application, so that a drop area can tell them apart and nothing from outside is
// taken for them. The drag image is a copy of the card, held where it was grabbed.
class RouteDrag {
public:
    enum class Kind { input, slot };

    RouteDrag() = delete;

    static std::unique_ptr<QMimeData> data(Kind kind, int index);
    static std::optional<int> index(const QMimeData* data, Kind kind);
    // The index a dragged object carries, or "null", for the console.
    static QString describe(const QMimeData* data);
    // Runs the drag in Qt's own loop; returns when the card is dropped or the drag is given up.
    static void run(QWidget* card, QPoint grab, Kind kind, int index);
};
