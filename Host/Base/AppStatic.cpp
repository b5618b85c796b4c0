#include "Host/Base/AppStatic.h"

#include <mutex>
#include <optional>
#include <vector>

namespace host {
namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

struct Registry {
    std::recursive_mutex mutex;  // a constructor may use other statics
    std::vector<Entry> entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::optional<Entry> TakeNewest() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (registry.entries.empty()) return std::nullopt;
    const Entry newest = registry.entries.back();
    registry.entries.pop_back();
    return newest;
}

}  // namespace

void* detail::CreateAppStatic(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*)) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (!slot) {
        slot = create();
        registry.entries.push_back({&slot, destroy});
    }
    return slot;
}

void EndAppStatics() {
    // Unlocked while destroying: a destructor may join a thread that is about to use a static.
    while (const std::optional<Entry> entry = TakeNewest()) {
        entry->destroy(*entry->slot);
        *entry->slot = nullptr;
    }
}

}  // namespace host
