#pragma once

#include "core/base/shared_notifier.h"
#include "core/base/subscription.h"
#include "core/protocol/processor_events.h"

// The shared notifier of a controller of the processor's settings: besides its own edits, it
// notifies whenever the store's settings are replaced as a whole, so that every screen showing
// them redraws from the store.
template <class T>
class SettingsNotifier : public SharedNotifier<T> {
protected:
    SettingsNotifier()
        : _replaced(ProcessorEvents::settingsReplaced().listen(
              [this](const std::monostate&) { this->notifyListeners(); })) {}

private:
    Subscription _replaced;
};
