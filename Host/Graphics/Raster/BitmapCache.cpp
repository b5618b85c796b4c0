#include "Host/Graphics/Raster/BitmapCache.h"

namespace host {
namespace {

// The bookkeeping counts too, or thousands of tiny glyphs would seem to cost nothing.
size_t Cost(const Bitmap& bitmap) {
    return bitmap.ByteCount() + 192;
}

}  // namespace

BitmapCache::Entry& BitmapCache::Add(uint64_t key, Bitmap bitmap) {
    bitmap.id = key;
    _bytes += Cost(bitmap);
    return _entries[key] = {std::make_shared<const Bitmap>(std::move(bitmap))};
}

void BitmapCache::EndFrame() {
    const uint64_t ending = _frame++;
    if (_bytes <= _budget) return;

    std::vector<std::pair<uint64_t, uint64_t>> keysByAge;
    for (const auto& [key, entry] : _entries) {
        if (entry.lastUse != ending) keysByAge.emplace_back(entry.lastUse, key);
    }
    std::sort(keysByAge.begin(), keysByAge.end());
    // Making some room to spare keeps this from running in every frame.
    for (const auto& [lastUse, key] : keysByAge) {
        if (_bytes <= _budget / 4 * 3) break;
        _bytes -= Cost(*_entries.extract(key).mapped().bitmap);
    }
}

}  // namespace host
