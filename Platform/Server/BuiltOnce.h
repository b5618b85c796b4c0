#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <string>

namespace platform {

/// Keeps what took long to build, such as a drawn picture, so that it is built once however many ask for it. Any
/// thread may ask. Those asking for one key wait only for its build, never for another key's, and no lock is held
/// while a build runs.
class BuiltOnce {
public:
    using Build = std::function<std::string()>;

    /// Keeps at most `capacity` values; beyond it, the longest kept goes first.
    explicit BuiltOnce(size_t capacity) : _capacity(capacity) {}

    /// The kept value, or else the one that `build` makes on this thread, which those asking meanwhile then get too.
    /// An exception out of the build reaches all of them, and the next to ask builds again.
    std::string Get(const std::string& key, const Build& build);

    /// How many values are kept or being built.
    size_t Size() const;

private:
    struct Entry {
        std::string key;
        std::shared_future<std::string> value;
        uint64_t number;  ///< Of its build, as a key may come again once it has gone.
    };

    std::string BuildFor(uint64_t number, const Build& build, std::promise<std::string> promise);
    void MakeRoom();

    const size_t _capacity;
    mutable std::mutex _mutex;
    std::list<Entry> _entries;  ///< The longest kept first.
    uint64_t _builds = 0;
};

}  // namespace platform
