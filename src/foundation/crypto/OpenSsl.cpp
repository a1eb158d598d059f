// The ciphers, digests and random bytes, all from OpenSSL, whose headers stay inside this file.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "foundation/crypto/Aes.h"
#include "foundation/crypto/Digests.h"
#include "foundation/crypto/SecureRandom.h"

namespace Kandrel {
namespace {

void Check(bool succeeded, std::string_view what) {
    if (!succeeded) throw std::runtime_error(fmt::format("The cryptography library failed to {}.", what));
}

int IntSize(size_t size) {
    if (size > INT32_MAX - AES_BLOCK_BYTES) throw std::invalid_argument("The data is too long.");
    return static_cast<int>(size);
}

/// OpenSSL gives a null pointer meanings of its own, so empty data gets an address.
const uint8_t* Address(ByteSpan bytes) {
    static constexpr uint8_t NOTHING = 0;
    return bytes.empty() ? &NOTHING : bytes.data();
}

const EVP_CIPHER* CipherFor(ByteSpan key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes.");
    }
}

Bytes RunCipher(ByteSpan input, ByteSpan key, ByteSpan iv, bool encrypt) {
    if (iv.size() != AES_BLOCK_BYTES) throw std::invalid_argument("An AES initialisation vector has 16 bytes.");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), iv.data(), encrypt),
          "start AES");

    Bytes output(input.size() + AES_BLOCK_BYTES);
    int body = 0, tail = 0;
    Check(EVP_CipherUpdate(context.get(), output.data(), &body, Address(input), IntSize(input.size())), "run AES");
    if (!EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        throw FormatError("The cipher text has a wrong length or padding.");
    }
    output.resize(body + tail);
    return output;
}

Bytes Digest(ByteSpan data, const EVP_MD* algorithm) {
    Bytes digest(EVP_MD_get_size(algorithm));
    Check(EVP_Digest(Address(data), data.size(), digest.data(), nullptr, algorithm, nullptr), "make a digest");
    return digest;
}

}  // namespace

Bytes AesCbcEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv) {
    return RunCipher(plain, key, iv, true);
}

Bytes AesCbcDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv) {
    return RunCipher(cipher, key, iv, false);
}

Bytes Md5(ByteSpan data) {
    return Digest(data, EVP_md5());
}

Bytes Sha256(ByteSpan data) {
    return Digest(data, EVP_sha256());
}

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
    Bytes code(EVP_MD_get_size(EVP_sha256()));
    Check(HMAC(EVP_sha256(), Address(key), IntSize(key.size()), Address(data), data.size(), code.data(), nullptr),
          "make an HMAC");
    return code;
}

Bytes Pbkdf2(ByteSpan password, ByteSpan salt, int iterations, size_t length, Pbkdf2Hash hash) {
    if (iterations < 1 || length < 1) throw std::invalid_argument("PBKDF2 needs an iteration and a length.");
    Bytes key(length);
    Check(PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(Address(password)), IntSize(password.size()), Address(salt),
                            IntSize(salt.size()), iterations, hash == Pbkdf2Hash::Sha1 ? EVP_sha1() : EVP_sha256(),
                            IntSize(length), key.data()),
          "derive a key");
    return key;
}

bool ConstantTimeEquals(ByteSpan a, ByteSpan b) {
    return a.size() == b.size() && CRYPTO_memcmp(Address(a), Address(b), a.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    Check(count == 0 || RAND_bytes(bytes.data(), IntSize(count)) == 1, "make random bytes");
    return bytes;
}

}  // namespace Kandrel
