#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace sumlace {

/// Handlers of an event that an SDK raises on its own thread. They run there, in the order they were added.
/// Unlike a host::Signal, it may be changed and raised from any thread.
template <class... Args>
class CallbackList {
public:
    using Id = unsigned;

    Id Add(std::function<void(Args...)> handler) {
        const std::lock_guard lock(_mutex);
        _handlers.emplace(++_lastId, std::move(handler));
        return _lastId;
    }

    void Remove(Id id) {
        const std::lock_guard lock(_mutex);
        _handlers.erase(id);
    }

    void operator()(Args... args) const {
        std::unique_lock lock(_mutex);
        const auto handlers = _handlers;
        lock.unlock();
        for (const auto& [id, handler] : handlers) handler(args...);
    }

private:
    mutable std::mutex _mutex;
    std::map<Id, std::function<void(Args...)>> _handlers;
    Id _lastId = 0;
};

}  // namespace sumlace
