/*
 * Gives request handlers their checks, ids and signatures. A failed check leaves the handler by
 * throwing a `Refusal`, and a signature is checked by working it out again.
 */
#include "backend/server/Call.h"

#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/crypto/SecureRandom.h"

namespace Scrimlands::Backend {

void Require(bool condition, Status status, std::string_view reason) {
    if (!condition) throw Refusal(status, std::string(reason));
}

std::string NewId() {
    return ToHex(SecureRandomBytes(16));
}

std::string Call::Sign(std::string_view purpose, std::string_view text) const {
    // Each purpose gets a key of its own, so the same text signed for two purposes gives different
    // signatures.
    const Bytes key = HmacSha256(store.Key(), AsBytes(purpose));
    return ToBase64Url(HmacSha256(key, AsBytes(text)));
}

bool Call::IsSigned(std::string_view purpose, std::string_view text, std::string_view signature) const {
    // The comparison takes constant time, so its duration does not tell how much of a guess was
    // right.
    return ConstantTimeEquals(AsBytes(Sign(purpose, text)), AsBytes(signature));
}

FileResponseData Call::Served(FileResponseData file) const {
    file.url.insert(0, serverUrl);
    return file;
}

Career& PlayerCall::CareerIn(Sport sport) {
    Require(Holds(SPORTS, sport), Status::BAD_REQUEST, "Unknown sport");
    return account.careers[sport];
}

}  // namespace Scrimlands::Backend
