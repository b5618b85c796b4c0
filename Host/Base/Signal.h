#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Host/Base/Lifetime.h"

namespace host {

/// A list of handlers, run in the order they were added. A running handler may add or remove handlers and may
/// destroy the signal: one that is added waits for the next call, one that is removed no longer runs.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = unsigned;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Id Add(Lifetime owner, Handler handler) {
        RemoveIf([](const Slot& slot) { return !slot.owner.IsAlive(); });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler), ++_lastId}));
        return _lastId;
    }

    template <class Owner, class Base, class... Params>
    Id Add(Owner* owner, void (Base::*method)(Params...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(Id id) {
        RemoveIf([id](const Slot& slot) { return slot.id == id; });
    }
    void RemoveOwnedBy(const Lifetime& owner) {
        RemoveIf([&owner](const Slot& slot) { return slot.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }

    bool IsEmpty() const {
        for (const auto& slot : _slots) {
            if (slot->owner.IsAlive()) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        for (const auto slots = _slots; const auto& slot : slots) {
            if (!slot->removed && slot->owner.IsAlive()) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Lifetime owner;
        Handler handler;
        Id id;
        bool removed = false;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_slots, [&](const auto& slot) { return slot->removed = matches(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    Id _lastId = 0;
};

}  // namespace host
