/*
 * Packs and unpacks whole buffers, on the calling thread or on one of their own.
 */
#include "MainGame/Core/Util/Compression.h"

#include "Host/Base/Gzip.h"

namespace sumlace::Util {

std::string Compress(std::string_view bytes) {
    return host::Gzip(bytes, host::GzipSmallestOutput);
}

std::string Decompress(std::string_view bytes) {
    return host::Gunzip(bytes);
}

std::future<std::string> CompressAsync(std::string bytes) {
    // The task owns the moved bytes, so the view Compress gets stays valid. Destroying the future
    // waits for the task.
    return std::async(std::launch::async, Compress, std::move(bytes));
}

std::future<std::string> DecompressAsync(std::string bytes) {
    return std::async(std::launch::async, Decompress, std::move(bytes));
}

}  // namespace sumlace::Util
