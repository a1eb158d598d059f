/*
 * Joins the byte-based digest and cipher functions to callers that hold text, converting on the
 * way in and out.
 */
#include "foundation/util/CryptoUtils.h"

#include "foundation/crypto/Aes.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/text/TextEncoding.h"

namespace Kandrel {

std::string HashUtils::SHA256(std::string_view text, std::string_view salt) {
    // The encoder leaves the padding off. A 32-byte digest gives 43 characters, so one "="
    // completes the 44.
    return ToBase64Url(Sha256(AsBytes(std::string(text).append(salt)))) + "=";
}

Bytes EncryptUtils::EncryptAES(std::string_view text, ByteSpan key, ByteSpan iv) {
    return AesCbcEncrypt(AsBytes(text), key, iv);
}

std::string EncryptUtils::DecryptAES(ByteSpan cipher, ByteSpan key, ByteSpan iv) {
    return DecodeMarkedText(AesCbcDecrypt(cipher, key, iv));
}

}  // namespace Kandrel
