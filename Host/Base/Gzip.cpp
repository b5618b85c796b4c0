/*
 * Packs and unpacks gzip data in memory with zlib. Both directions run through Pump, which calls
 * deflate or inflate for one chunk at a time until the stream reports its end. The callers set up
 * the stream and hold a StreamEnd, so zlib's memory is freed even when Pump throws.
 */
#include "Host/Base/Gzip.h"

#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace host {
namespace {

// Adding 16 makes zlib use the gzip header and trailer in place of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, size_t maxSize) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that breaks off ends here too, as inflate reports Z_BUF_ERROR once it can't go on.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("damaged gzip data");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the output passes the limit by at most 16384 bytes.
        if (output.size() > maxSize) throw std::runtime_error("gzip data is too large");
    }
    return output;
}

}  // namespace

static_assert(GzipSmallestOutput == Z_BEST_COMPRESSION);

std::string Gzip(std::string_view bytes, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamEnd end(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Gunzip(std::string_view bytes, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, maxSize);
}

}  // namespace host
