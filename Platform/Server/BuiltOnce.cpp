#include "Platform/Server/BuiltOnce.h"

#include <algorithm>

namespace platform {

std::string BuiltOnce::Get(const std::string& key, const Build& build) {
    std::unique_lock lock(_mutex);
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    if (found != _entries.end()) {
        const std::shared_future<std::string> value = found->value;
        lock.unlock();
        return value.get();
    }
    MakeRoom();
    std::promise<std::string> promise;
    const uint64_t number = ++_builds;
    _entries.push_back({key, promise.get_future().share(), number});
    lock.unlock();
    return BuildFor(number, build, std::move(promise));
}

size_t BuiltOnce::Size() const {
    const std::lock_guard lock(_mutex);
    return _entries.size();
}

std::string BuiltOnce::BuildFor(uint64_t number, const Build& build, std::promise<std::string> promise) {
    try {
        std::string value = build();
        promise.set_value(value);
        return value;
    } catch (...) {
        promise.set_exception(std::current_exception());
        const std::lock_guard lock(_mutex);
        std::erase_if(_entries, [&](const Entry& entry) { return entry.number == number; });
        throw;
    }
}

// One that is still being built goes too: those waiting for it hold its future and get it all the same, and so the
// bound holds however the keys come.
void BuiltOnce::MakeRoom() {
    while (!_entries.empty() && _entries.size() >= _capacity) _entries.pop_front();
}

}  // namespace platform
