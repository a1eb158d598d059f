#pragma once

#include "engine/time/DateTime.h"

namespace engine {
class Archive;
}

namespace Scrimlands {

/// The tokens of the publisher's account service, as it hands them out and as they are stored.
struct ZVAuthInfo {
    std::optional<std::string> uid;
    /// A JSON web token.
    std::optional<std::string> id_token;
    std::optional<std::string> access_token;
    std::optional<std::string> refresh_token;

    void Serialize(engine::Archive& archive);
};

/// The body of a token refresh.
struct ZVAuthRequest {
    std::string refresh_token;

    void Serialize(engine::Archive& archive);
};

/// The claims of an id token that the game reads.
struct JwtPayload {
    /// Seconds since 1970-01-01 UTC.
    int64_t exp = 0;

    /// A claim too far off to count in milliseconds counts as the farthest time there is, before or after.
    engine::DateTime getExpiryTime() const {
        constexpr int64_t FARTHEST_SECONDS = std::numeric_limits<int64_t>::max() / 1000;
        return engine::FromUnixMilliseconds(std::clamp(exp, -FARTHEST_SECONDS, FARTHEST_SECONDS) * 1000);
    }
    void Serialize(engine::Archive& archive);

    /// The payload of a token of three parts in base64url. None for a token that cannot be read.
    static std::optional<JwtPayload> Decode(std::string_view token);
    /// One part of a token in base64url, padded and turned into text. None when it is not base64.
    static std::optional<std::string> DecodePart(std::string part);
};

}  // namespace Scrimlands
