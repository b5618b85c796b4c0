#pragma once

#include <unordered_map>

#include "Host/Graphics/Raster/Bitmap.h"

namespace host {

/// Keeps the most recently used bitmaps, up to a number of bytes, and whatever the last frame needed.
class BitmapCache {
public:
    explicit BitmapCache(size_t budget) : _budget(budget) {}

    /// The key stands for all that `make` depends on, and becomes the bitmap's id.
    template <class Make>
    BitmapPtr Get(uint64_t key, const Make& make) {
        auto found = _entries.find(key);
        Entry& entry = found != _entries.end() ? found->second : Add(key, make());
        entry.lastUse = _frame;
        return entry.bitmap;
    }
    /// Takes effect at the end of the frame.
    void SetBudget(size_t budget) { _budget = budget; }
    void EndFrame();
    size_t ByteCount() const { return _bytes; }

private:
    struct Entry {
        BitmapPtr bitmap;
        uint64_t lastUse = 0;
    };

    Entry& Add(uint64_t key, Bitmap bitmap);

    size_t _budget;
    size_t _bytes = 0;
    uint64_t _frame = 0;
    std::unordered_map<uint64_t, Entry> _entries;
};

}  // namespace host
