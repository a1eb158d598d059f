#pragma once

namespace engine {
class Archive;
}

namespace Scrimlands {

struct TXSetNameResponse {
    /// As stored.
    std::string name;
    bool wasSanitized = false;

    void Serialize(engine::Archive& archive);
};

struct GdprDeleteAccountStartRequest {
    /// The analytics service's instance id.
    std::string firebaseId;
    /// The advertising service's user id.
    std::string ironsourceId;

    void Serialize(engine::Archive& archive);
};

struct DeleteMeResponse {
    std::string deletionId;

    void Serialize(engine::Archive& archive);
};

struct GdprDeleteAccountConfirmClientRequest {
    std::string deletionId;

    void Serialize(engine::Archive& archive);
};

struct ZelvaneLoginRequest {
    std::string jwtIdToken;

    void Serialize(engine::Archive& archive);
};

struct ZelvaneLoginResponse {
    std::string loginId;
    /// The signed-in identity belongs to another game account.
    bool relogin = false;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
