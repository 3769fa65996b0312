#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text to Base64 of AES (ECB, PKCS7) and back. A key is 16, 24 or 32 bytes; the default one is "cipherKey" in
/// app.json. A bad key, bad Base64 or bad padding is logged and gives nothing.
///
/// ECB shows repeats and nothing is authenticated: this hides text from a glance, no more.
namespace kerbside::KQBaseCore::EncryptManager {

std::optional<std::string> Encrypt(std::string_view content);
std::optional<std::string> Encrypt(std::string_view content, std::string_view key);
std::optional<std::string> Decipher(std::string_view content);
std::optional<std::string> Decipher(std::string_view content, std::string_view key);

}  // namespace kerbside::KQBaseCore::EncryptManager
