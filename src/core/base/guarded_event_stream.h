#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/base/event_stream.h"
#include "core/base/subscription.h"

// Writes the two console lines that tell of a listener of `stream` that threw.
void reportListenerError(const std::string& stream, const std::string& error);

// An event stream for news that whoever learns it announces without knowing who listens: each
// listener runs guarded, so one that throws is reported on the console under the stream's name,
// the next still runs and the announcer never sees the error.
template <class T>
class GuardedEventStream {
public:
    using Listener = std::function<void(const T&)>;

    explicit GuardedEventStream(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] Subscription listen(Listener listener) {
        return _stream.listen([name = _name, listener = std::move(listener)](const T& value) {
            try {
                listener(value);
            } catch (const std::exception& error) {
                reportListenerError(name, error.what());
            } catch (...) {
                reportListenerError(name, "unknown error");
            }
        });
    }

    void add(const T& value) { _stream.add(value); }

    std::size_t listenerCount() const { return _stream.listenerCount(); }

private:
    EventStream<T> _stream;
    std::string _name;
};
