#include "framework/services/files/Hashes.h"

#include "engine/math/Random.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"

namespace Tolvex {

std::string HashUtils::Md5BytesToString(ByteSpan bytes) {
    return ToHex(Md5(bytes));
}

std::string HashUtils::Md5BytesToBase64String(ByteSpan bytes) {
    return ToBase64(Md5(bytes));
}

std::string HashUtils::Sha256BytesToString(ByteSpan bytes) {
    return ToHex(Sha256(bytes));
}

std::string HashUtils::SHA256Sum(ByteSpan bytes) {
    return Sha256BytesToString(bytes);
}

std::string HashUtils::SHA256Sum(std::string_view text) {
    return SHA256Sum(AsBytes(text));
}

std::string HashGenerator::Gpw(std::string text) const {
    // A generator of its own: reseeding the engine's would make the game's random numbers repeat.
    engine::Random random(m_secrets.hpwSeed);
    for (int count = static_cast<int>(text.size()); count >= 2; --count)
        std::swap(text[random.Range(0, count)], text[count - 1]);
    return text;
}

std::string HashGenerator::GenerateHash(std::string_view text, ByteSpan data) const {
    return HashUtils::SHA256Sum(fmt::format("{}{}{}", AsText(data), text, Gpw(m_secrets.hpw)));
}

Bytes HashGenerator::SaltedBytes(std::string_view key) const {
    constexpr int ITERATIONS = 3;
    constexpr size_t KEY_BYTES = 32;
    return Pbkdf2(AsBytes(key), AsBytes(Gpw(m_secrets.fpw)), ITERATIONS, KEY_BYTES, Pbkdf2Hash::Sha1);
}

}  // namespace Tolvex
