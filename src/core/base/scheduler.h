#pragma once

#include <functional>

// One-shot timers on the event loop. The application installs a Qt implementation, tests a manual
// clock; every timer of the system goes through the installed one so that tests never wait.
class Scheduler {
public:
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs `task` once, `delayMs` milliseconds from now, on the event loop.
    virtual void schedule(int delayMs, Task task) = 0;

    // Makes `scheduler` the one that `after` uses; the caller keeps it alive while it is installed.
    static void install(Scheduler* scheduler);
    static void uninstall(Scheduler* scheduler);
    static Scheduler& current();
    static void after(int delayMs, Task task) { current().schedule(delayMs, std::move(task)); }

private:
    static inline Scheduler* _current = nullptr;
};
