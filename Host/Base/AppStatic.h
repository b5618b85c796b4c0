#pragma once

#include <atomic>

namespace host {
namespace detail {

void* CreateAppStatic(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));

}  // namespace detail

/// The one T of this run of the app, made on first use. All of them end in reverse order when the app shuts down,
/// so a process can start the game again from scratch. This takes the place of every mutable global.
template <class T>
T& AppStatic() {
    static std::atomic<void*> slot;
    void* instance = slot.load(std::memory_order_acquire);
    if (!instance) {
        instance = detail::CreateAppStatic(
            slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(instance);
}

/// Called by the Runtime as its last act.
void EndAppStatics();

}  // namespace host
