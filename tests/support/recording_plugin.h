/*
 * Fakes the BLE plugin for tests. Each command is logged with the manual clock's time and answered
 * from a table the test fills. Events reach listeners through the plugin's own emitter via
 * deliver.
 */
#pragma once

#include <vector>

#include "core/base/manual_scheduler.h"
#include "link/ble_plugin.h"

// A plugin that records every command with the time it arrived and lets the test deliver events.
class RecordingPlugin : public BlePlugin {
public:
    struct Call {
        QString method;
        QVariantMap arguments;
        std::int64_t at;
    };

    explicit RecordingPlugin(const ManualScheduler& clock) : _clock(clock) {}

    QVariant invokeMethod(const QString& method, const QVariantMap& arguments) override {
        calls.push_back({method, arguments, _clock.now()});
        // A method with no entry in answers gets a default, invalid QVariant.
        return answers.value(method);
    }

    void deliver(const QVariantMap& event) { emitEvent(event); }

    std::vector<Call> callsTo(const QString& method) const {
        std::vector<Call> found;
        for (const auto& call : calls) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::vector<Call> calls;
    QVariantMap answers;

private:
    // Held by reference, so the clock must outlive the plugin.
    const ManualScheduler& _clock;
};
