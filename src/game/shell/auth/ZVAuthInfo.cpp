/*
 * Maps the account tokens to archive fields and reads the expiry claim out of a JSON web token,
 * whose parts DecodePart turns from base64url into text for Decode.
 */
#include "game/shell/auth/ZVAuthInfo.h"

#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "framework/services/serialization/JsonConversions.h"

namespace Scrimlands {

void ZVAuthInfo::Serialize(engine::Archive& archive) {
    archive("uid", uid)("id_token", id_token)("access_token", access_token)("refresh_token", refresh_token);
}

void ZVAuthRequest::Serialize(engine::Archive& archive) {
    archive("refresh_token", refresh_token);
}

void JwtPayload::Serialize(engine::Archive& archive) {
    archive("exp", exp);
}

std::optional<std::string> JwtPayload::DecodePart(std::string part) {
    std::ranges::replace(part, '_', '/');
    std::ranges::replace(part, '-', '+');
    // Base64 is read in groups of four: a part of 6 characters gets two signs, one of 7 gets one,
    // and one of 8 gets none.
    if (part.size() % 4 == 2) part += "==";
    if (part.size() % 4 == 3) part += "=";
    try {
        const Bytes bytes = FromBase64(part);
        return std::string(bytes.begin(), bytes.end());
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<JwtPayload> JwtPayload::Decode(std::string_view token) {
    const std::vector<std::string> parts = Split(token, '.');
    if (parts.size() != 3) return std::nullopt;
    // The text of the first part is not used; decoding it only turns away a malformed token.
    if (!DecodePart(parts[0])) return std::nullopt;
    const std::optional<std::string> payload = DecodePart(parts[1]);
    if (!payload) return std::nullopt;
    return JsonConversions::FromJson<JwtPayload>(*payload, nullptr);
}

}  // namespace Scrimlands
