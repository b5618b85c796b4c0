/*
 * Checks a token by issuing it afresh for the subject it claims and comparing the two whole, so
 * nothing is stored.
 */
#include "Platform/Server/SealedToken.h"

#include <openssl/crypto.h>

#include "Platform/ServiceData.h"

namespace platform::SealedToken {

std::string Issue(std::string_view purpose, const std::string& subject) {
    return subject + '_' + ServiceData::Seal(std::string(purpose) + ':' + subject);
}

std::optional<std::string> Open(std::string_view purpose, const std::string& token) {
    // Without a "_" the whole text becomes the subject, and the comparison then fails on length.
    const std::string subject = token.substr(0, token.find('_'));
    return SameSecret(token, Issue(purpose, subject)) ? std::optional(subject) : std::nullopt;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::SealedToken
