/*
 * Turns text into Base64-wrapped AES-256 ciphertext and back, and fills Parameters maps with
 * checked fields. Encrypting runs the cipher and then Base64, and decrypting undoes the two in
 * reverse. Both go through RunCipher, which reads the key from the settings anew on every call.
 * The field helpers insert through AddField, which refuses a key that is already there. The md5
 * field digests what the map holds at that moment, so it has to come after the fields that it
 * covers.
 */
#include <memory>

#include <openssl/evp.h>

#include "Host/Base/Md5.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"

namespace sumlace::Util {
namespace {

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;

enum Direction { Decrypting = 0, Encrypting = 1 };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RunCipher(std::string input, Direction direction) {
    std::string key = GameConfig::EncryptKeyWord();
    if (key.size() != KeySize) throw std::runtime_error("the setting services.encrypt_key needs 32 characters");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding lengthens the text by 1 to 16 bytes when encrypting: 5 bytes become 16, and 16
    // become 32. One spare block therefore holds the longest result.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, direction) ||
        !EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail)) {
        throw std::runtime_error("the text doesn't fit the cipher");
    }
    // The update step wrote `body` bytes and the final step `tail` more behind them; the rest of
    // the buffer is spare.
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string bytes) {
    // The encoder also writes a terminating zero, hence the + 1. For 4 bytes, (4 + 2) / 3 * 4
    // gives 8 characters and the buffer has 9; the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder counts a zero byte for each padding character.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // The decoder returns -1 for bad input, which is below any padding. "TQ==" decodes to 3 bytes,
    // less 2 of padding, so 1 remains.
    if (size < padding) throw std::runtime_error("the text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

void AddField(Parameters& dic, const std::string& key, std::optional<std::string> value) {
    if (!dic.emplace(key, std::move(value)).second) throw std::invalid_argument(key + " is set twice");
}

}  // namespace

std::string CalculateMD5Hash(std::string_view input) {
    return host::Md5Hex(input);
}

void AddMD5Field(Parameters& paramDic) {
    std::string values;
    // A field without a value adds nothing to the digest. The loop runs before the insertion, so
    // the md5 field doesn't cover itself, and a second call on the same map throws.
    for (const auto& [key, value] : paramDic) values += value.value_or("");
    AddField(paramDic, "md5", CalculateMD5Hash(values + GameConfig::MD5_Key()));
}

void SetValuableField(Parameters& dic, const std::string& key, const std::optional<std::string>& value) {
    // A missing or empty value leaves the map without the key, while SetDoubleValuableField adds
    // its key even when there is no number.
    if (value && !value->empty()) AddField(dic, key, value);
}

void SetDoubleValuableField(Parameters& dic, const std::string& publisherRevenue,
                            std::optional<double> impressionDataPublisherRevenue) {
    std::optional<std::string> text;
    if (impressionDataPublisherRevenue) text = ToText(*impressionDataPublisherRevenue);
    AddField(dic, publisherRevenue, text);
}

std::string Encrypt(std::string_view toE) {
    return ToBase64(RunCipher(std::string(toE), Encrypting));
}

std::string Decrypt(std::string_view toD) {
    return RunCipher(FromBase64(std::string(toD)), Decrypting);
}

}  // namespace sumlace::Util
