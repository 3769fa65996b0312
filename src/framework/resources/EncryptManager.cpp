/*
 * Turns text into Base64 of AES blocks and back. Encrypt pads, runs the cipher and then encodes;
 * Decipher decodes, checks for whole blocks, runs the cipher and strips the padding, so the two
 * undo each other under the same key. A check that fails logs through Fail and hands an empty
 * optional up to the caller.
 */
#include "framework/resources/EncryptManager.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"

namespace kerbside::KQBaseCore::EncryptManager {
namespace {

constexpr size_t kBlock = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::nullopt_t Fail(std::string_view problem) {
    log::Error("cipher: {}", problem);
    return std::nullopt;
}

/// Runs whole blocks through AES, each on its own.
std::optional<std::string> RunCipher(std::string_view blocks, std::string_view key, int mode) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) return Fail("the key is not 16, 24 or 32 bytes long");
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    const auto setKey = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    // mbedtls counts the key length in bits, so 16 bytes become 128.
    setKey(&aes, Bytes(key), static_cast<unsigned>(key.size() * 8));
    std::string result(blocks.size(), '\0');
    // The input must be a multiple of 16 bytes, which both callers see to; a partial last block
    // would be read and written past its end.
    for (size_t at = 0; at < blocks.size(); at += kBlock) {
        mbedtls_aes_crypt_ecb(&aes, mode, Bytes(blocks) + at, WritableBytes(result) + at);
    }
    mbedtls_aes_free(&aes);
    return result;
}

/// `convert` is mbedtls's Base64 encoder or decoder.
template <class Converter>
std::optional<std::string> RunBase64(Converter convert, std::string_view input) {
    // Encoding makes 4 characters of 3 bytes and needs room for a closing zero, so this size is
    // enough: 16 bytes need 25 and get 36. Decoding shrinks the text.
    std::string output(input.size() * 2 + 4, '\0');
    size_t length = 0;
    if (convert(WritableBytes(output), output.size(), &length, Bytes(input), input.size()) != 0) {
        return Fail("the text is not Base64");
    }
    output.resize(length);
    return output;
}

std::string DefaultKey() {
    return AppInfo::Get().Text("cipherKey");
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view content) {
    return Encrypt(content, DefaultKey());
}

std::optional<std::string> Encrypt(std::string_view content, std::string_view key) {
    // The padding is 1 to 16 bytes, never 0: 20 bytes get 12 bytes of value 12, and 16 bytes get a
    // whole extra block. Decipher can therefore always take the count from the last byte.
    const size_t padding = kBlock - content.size() % kBlock;
    const auto blocks =
        RunCipher(std::string(content).append(padding, static_cast<char>(padding)), key, MBEDTLS_AES_ENCRYPT);
    return blocks ? RunBase64(mbedtls_base64_encode, *blocks) : std::nullopt;
}

std::optional<std::string> Decipher(std::string_view content) {
    return Decipher(content, DefaultKey());
}

std::optional<std::string> Decipher(std::string_view content, std::string_view key) {
    const auto blocks = RunBase64(mbedtls_base64_decode, content);
    if (!blocks) return std::nullopt;
    // An empty result has to stop here, because back() below needs a last byte.
    if (blocks->empty() || blocks->size() % kBlock != 0) return Fail("the text is not whole blocks");
    auto plain = RunCipher(*blocks, key, MBEDTLS_AES_DECRYPT);
    if (!plain) return std::nullopt;

    const size_t padding = static_cast<unsigned char>(plain->back());
    if (padding == 0 || padding > kBlock || !plain->ends_with(std::string(padding, plain->back()))) {
        return Fail("the padding is wrong");
    }
    plain->resize(plain->size() - padding);
    return plain;
}

}  // namespace kerbside::KQBaseCore::EncryptManager
