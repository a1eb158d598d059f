#pragma once

/// Digests as text: lower-case hexadecimal unless the name says otherwise.
namespace Tolvex::HashUtils {

std::string Md5BytesToString(ByteSpan bytes);
std::string Md5BytesToBase64String(ByteSpan bytes);
std::string Sha256BytesToString(ByteSpan bytes);
std::string SHA256Sum(ByteSpan bytes);
/// Of the text's UTF-8 bytes.
std::string SHA256Sum(std::string_view text);

}  // namespace Tolvex::HashUtils

namespace Tolvex {

/// Hashes and keys that depend on secrets of the installation.
class HashGenerator {
public:
    struct Secrets {
        /// Mixed into the hashes.
        std::string hpw;
        /// The salt of derived keys.
        std::string fpw;
        /// Seeds the shuffle of both.
        uint32_t hpwSeed = 0;
    };

    explicit HashGenerator(Secrets secrets) : m_secrets(std::move(secrets)) {}

    static std::string GenerateMD5Hash(ByteSpan input) { return HashUtils::Md5BytesToString(input); }

    /// The characters shuffled, the same way at every call.
    std::string Gpw(std::string text) const;
    std::string GenerateHash(std::string_view text, ByteSpan data = {}) const;
    std::string GenerateHash(ByteSpan data) const { return GenerateHash({}, data); }
    /// A key of 32 bytes derived from a password.
    Bytes SaltedBytes(std::string_view key) const;

private:
    Secrets m_secrets;
};

}  // namespace Tolvex
