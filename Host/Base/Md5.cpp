/*
 * Computes an MD5 digest through OpenSSL and spells its 16 bytes as 32 digits with ToHex, throwing
 * std::runtime_error when OpenSSL reports failure.
 */
#include "Host/Base/Md5.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "Host/Base/Strings.h"

namespace host {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return ToHex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

}  // namespace host
