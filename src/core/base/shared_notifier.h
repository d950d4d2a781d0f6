#pragma once

#include "core/base/notifier.h"

// A notifier with exactly one instance, created on first use and kept for the run; screens and the
// class-level operations reach the same object.
template <class T>
class SharedNotifier : public Notifier {
public:
    static T& instance() {
        static T _instance;
        return _instance;
    }
    static void notify() { instance().notifyListeners(); }

protected:
    SharedNotifier() = default;
};
