#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/format_error.h"

// The in-process publish/subscribe hub. Whoever learns something about the processor announces it
// on a topic; whatever screen is interested at that moment reacts, synchronously, inside publish.
class BroadcastReceiver {
public:
    static BroadcastReceiver& instance();

    // Appends `handler` to the topic's list, creating the list for payload type T on first use.
    template <class T>
    void subscribe(std::string_view topic, std::function<void(T)> handler);

    // Calls every handler of the topic in subscription order. A handler that throws is reported
    // on the console and the next one still runs. Throws FormatError when the topic's list was
    // created for another payload type.
    template <class T>
    void publish(std::string_view topic, T argument);

    // Drops every handler of the topic, not only the caller's.
    void unsubscribe(std::string_view topic);

private:
    BroadcastReceiver() = default;

    struct HandlerListBase {
        virtual ~HandlerListBase() = default;
    };
    template <class T>
    struct HandlerList : HandlerListBase {
        std::vector<std::function<void(T)>> handlers;
    };

    static void _reportHandlerError(std::string_view topic, const std::string& error);

    std::map<std::string, std::unique_ptr<HandlerListBase>, std::less<>> _handlers;
};

template <class T>
void BroadcastReceiver::subscribe(std::string_view topic, std::function<void(T)> handler) {
    auto found = _handlers.find(topic);
    if (found == _handlers.end()) {
        found = _handlers.emplace(std::string(topic), std::make_unique<HandlerList<T>>()).first;
    }
    auto* list = dynamic_cast<HandlerList<T>*>(found->second.get());
    if (list == nullptr) {
        throw FormatError("Type mismatch between Publisher Arguments and what Subscriber Expects");
    }
    list->handlers.push_back(std::move(handler));
}

template <class T>
void BroadcastReceiver::publish(std::string_view topic, T argument) {
    const auto found = _handlers.find(topic);
    if (found == _handlers.end()) {
        return;
    }
    const auto* list = dynamic_cast<const HandlerList<T>*>(found->second.get());
    if (list == nullptr) {
        throw FormatError("Type mismatch between Publisher Arguments and what Subscriber Expects");
    }
    // A handler may unsubscribe the topic (a dialog that closes itself), so run over a copy.
    const auto handlers = list->handlers;
    for (const auto& handler : handlers) {
        try {
            handler(argument);
        } catch (const std::exception& error) {
            _reportHandlerError(topic, error.what());
        } catch (...) {
            _reportHandlerError(topic, "unknown error");
        }
    }
}
