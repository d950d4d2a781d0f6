#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/base/subscription.h"

class QWidget;

// Tells the user that an import stopped part-way, so that the processor holds part of the preset,
// and offers to import it again: at once while the processor is connected, otherwise once it is
// connected and initialised again.
class ImportAgainOffer : public QObject {
    Q_OBJECT

public:
    using ImportAgain = std::function<void(const QString& path)>;

    // The offer's dialogs open over `owner`'s window.
    ImportAgainOffer(QWidget* owner, ImportAgain importAgain);

    void offer(const QString& path, int slices);
    // "The import stopped after slice K of 8: ..."
    static QString message(int slices);

private:
    struct Pending {
        QString path;
        int slices;
    };

    void _present(const Pending& pending);
    void _onDevice();

    QWidget* _owner;
    ImportAgain _importAgain;
    std::optional<Pending> _pending;
    Subscription _device;
};
