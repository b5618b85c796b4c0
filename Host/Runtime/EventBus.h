#pragma once

#include <any>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Base/Signal.h"

/// The typed event bus. A record's handlers run at once, in the order they were registered. Main thread only.
/// An exception out of one handler is logged, and the others still hear the record, as does the sender.
namespace host::EventBus {
namespace detail {

template <class Record>
struct Channel {
    /// What a handler was made from, so that an equal one can be unregistered.
    struct Registration {
        Lifetime receiver;
        std::any method;
        unsigned id;
    };

    Signal<const Record&> handlers;
    std::vector<Registration> registrations;
};

template <class Record>
std::function<void(const Record&)> Guard(std::function<void(const Record&)> handler) {
    return
        [handler = std::move(handler)](const Record& record) { Guarded("an event handler", [&] { handler(record); }); };
}

}  // namespace detail

template <class Record>
void Register(Lifetime owner, std::function<void(const Record&)> handler) {
    AppStatic<detail::Channel<Record>>().handlers.Add(std::move(owner), detail::Guard(std::move(handler)));
}

/// `Register(this, &GameManager::OnPause)`. Registered twice, it runs twice.
template <class Receiver, class Base, class Record>
void Register(Receiver* receiver, void (Base::*method)(const Record&)) {
    auto& channel = AppStatic<detail::Channel<Record>>();
    std::erase_if(channel.registrations, [](const auto& entry) { return !entry.receiver.IsAlive(); });
    const auto handler =
        detail::Guard<Record>([receiver, method](const Record& record) { (receiver->*method)(record); });
    channel.registrations.push_back({receiver, method, channel.handlers.Add(receiver, handler)});
}

/// Removes one registration of that receiver and method.
template <class Receiver, class Base, class Record>
void Unregister(Receiver* receiver, void (Base::*method)(const Record&)) {
    auto& channel = AppStatic<detail::Channel<Record>>();
    for (auto entry = channel.registrations.begin(); entry != channel.registrations.end(); ++entry) {
        const auto* registered = std::any_cast<decltype(method)>(&entry->method);
        if (entry->receiver != Lifetime(receiver) || !registered || *registered != method) continue;
        channel.handlers.Remove(entry->id);
        channel.registrations.erase(entry);
        return;
    }
}

/// `Send<Record>()` sends a record with its defaults.
template <class Record>
void Send(const Record& record = {}) {
    AppStatic<detail::Channel<Record>>().handlers(record);
}

}  // namespace host::EventBus
