#pragma once

#include <QObject>

#include "core/base/scheduler.h"

// Timers on the Qt event loop of the thread that owns this object. Installs itself while it lives.
class QtScheduler : public QObject, public Scheduler {
    Q_OBJECT

public:
    explicit QtScheduler(QObject* parent = nullptr);
    ~QtScheduler() override;

    void schedule(int delayMs, Task task) override;
};
