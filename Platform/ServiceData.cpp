/*
 * Derives lasting ids from one secret per data folder. The first call of Seal reads the secret
 * from its file or makes it, and later calls key an HMAC with the copy in memory.
 */
#include "Platform/ServiceData.h"

#include <mutex>

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"

namespace platform::ServiceData {
namespace {

constexpr size_t IdBytes = 16;

struct Secret {
    std::once_flag loaded;
    std::string text;
};

std::string LoadOrMakeSecret() {
    const std::filesystem::path file = Folder() / "secret";
    // An empty file counts as none, and a new secret replaces it.
    if (const auto kept = host::ReadFile(file); kept && !kept->empty()) return *kept;
    std::string made = RandomHex();
    try {
        host::WriteFileAtomically(file, made);
    } catch (const std::system_error& error) {
        host::Log::Warning(std::string("The services' ids will change at the next start: ") + error.what());
    }
    // Even unsaved, the secret serves for the rest of this run.
    return made;
}

// Reads 16 bytes, so the 32-byte SHA-256 digest is cut to its first half and gives 32 digits.
std::string HexOf(const unsigned char* bytes) {
    return host::ToHex({reinterpret_cast<const char*>(bytes), IdBytes});
}

}  // namespace

std::filesystem::path Folder() {
    return host::Application::DataFolder() / "Services";
}

std::string Seal(std::string_view text) {
    Secret& secret = host::AppStatic<Secret>();
    // Threads that arrive together wait for one load. If it throws, the next call tries again.
    std::call_once(secret.loaded, [&] { secret.text = LoadOrMakeSecret(); });

    unsigned char digest[EVP_MAX_MD_SIZE];
    if (!HMAC(EVP_sha256(), secret.text.data(), static_cast<int>(secret.text.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return HexOf(digest);
}

std::string RandomHex() {
    unsigned char bytes[IdBytes];
    if (RAND_bytes(bytes, IdBytes) != 1) throw std::runtime_error("The system gives no random numbers");
    return HexOf(bytes);
}

}  // namespace platform::ServiceData
