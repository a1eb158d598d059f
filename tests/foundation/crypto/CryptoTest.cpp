/*
 * Compares digests, key derivation and AES with published results, then checks round trips and the
 * refusal of malformed input.
 */
#include "foundation/crypto/Aes.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/crypto/SecureRandom.h"
#include "foundation/util/CryptoUtils.h"

namespace Kandrel {
namespace {

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    // The pieces are hashed as one text, "abc". The result uses the URL alphabet but keeps its
    // padding.
    EXPECT_EQ(HashUtils::SHA256("a", "bc"), "ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0=");
    EXPECT_TRUE(
        ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))).starts_with("5bdcc146bf60754e"));
    EXPECT_EQ(ToHex(Pbkdf2(AsBytes("passwd"), AsBytes("salt"), 1, 8)), "55f883313812e5ae");
}

TEST(Aes, MatchesThePublishedVectorAndRefusesBadInput) {
    const Bytes key = FromHex("2B7E151628AED2A6ABF7158809CF4F3C"), iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = AesCbcEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), key, iv);
    EXPECT_TRUE(ToHex(cipher).starts_with("7649abac8119b246cee98e9b12e9197d"));
    // A full block of input gains a whole block of padding. The first block alone decrypts to
    // bytes ending in 0x2a, which is no valid padding.
    EXPECT_THROW(AesCbcDecrypt(ByteSpan(cipher).first(16), key, iv), FormatError);
    EXPECT_THROW(AesCbcEncrypt({}, Bytes(5), iv), std::invalid_argument);
    // The byte order mark at the start does not survive the round trip.
    EXPECT_EQ(EncryptUtils::DecryptAES(EncryptUtils::EncryptAES("\uFEFFé", key, iv), key, iv), "é");
}

TEST(BaseEncodings, RoundTripAndRefuseOtherText) {
    EXPECT_EQ(ToBase64(AsBytes("fooba")), "Zm9vYmE=");
    // Sizes 0 to 6 cover every remainder of a division by three, and so each form of padding.
    for (size_t size = 0; size < 7; ++size) {
        const Bytes bytes = SecureRandomBytes(size);
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(FromBase64Url(ToBase64Url(bytes)), bytes);
    }
    for (const char* text : {"A", "Zm=v", "Zm9_"}) EXPECT_THROW(FromBase64(text), FormatError) << text;
}

}  // namespace
}  // namespace Kandrel
