#pragma once

#include "engine/serialization/Json.h"
#include "engine/serialization/TypeRegistry.h"
#include "framework/services/downloads/FileResponseData.h"

namespace Tolvex {

struct EmptyResponse {
    void Serialize(engine::Archive&) {}
};

struct VersionCheckRequest {
    std::string clientVersion;
    std::string platform;
    bool isSdClient = false;

    void Serialize(engine::Archive& archive);
};

/// A language on offer.
struct Locale {
    std::string identifier;
    std::string name;
    std::string icon;
    bool rootLanguage = false;
    bool live = false;

    void Serialize(engine::Archive& archive);
};

struct VersionCheckResponse {
    std::string minimumClientVersion;
    std::vector<Locale> locales;
    std::vector<FileResponseData> files;
    /// The name of the remote asset catalog.
    std::string catalog;
    /// In Unix milliseconds.
    int64_t serverTime = 0;

    void Serialize(engine::Archive& archive);
};

struct LoginRequest {
    /// None at a first login.
    std::optional<std::string> loginId;
    std::string locale;
    bool background = false;
    std::string platform;
    std::optional<bool> acceptTos;

    void Serialize(engine::Archive& archive);
};

struct PlayerAccountCreation {
    std::string loginId;

    void Serialize(engine::Archive& archive);
};

struct PlayerSession {
    std::string sessionId;

    void Serialize(engine::Archive& archive);
};

struct PlayerResponseData : engine::Serializable {
    std::string id;
    std::string tag;
    std::string name;
    std::vector<engine::Json> abTests;

    void Serialize(engine::Archive& archive) override;
};

/// What the framework knows of a login's answer. One without a session or an account is refused when it is read.
class ILoginResponse : public engine::Serializable {
public:
    /// Only when the backend has made a new account.
    std::optional<PlayerAccountCreation> accountCreation;
    PlayerSession session;
    std::optional<bool> canSetName;
    std::optional<bool> mustAcceptTos;

    bool IsNewAccount() const { return accountCreation.has_value(); }
    std::optional<std::string> LoginId() const;
    const std::string& AccountId() const { return Account().id; }
    const std::string& SessionId() const { return session.sessionId; }
    bool CanSetName() const { return canSetName.value_or(false); }
    bool MustAcceptTos() const { return mustAcceptTos.value_or(false); }

    void Serialize(engine::Archive& archive) override;

private:
    virtual const PlayerResponseData& Account() const = 0;
};

/// The base of a game's login answer.
template <std::derived_from<PlayerResponseData> TPlayerAccount>
class LoginResponse : public ILoginResponse {
public:
    TPlayerAccount account;

private:
    const PlayerResponseData& Account() const final { return account; }
};

struct ReloginCheckRequest {
    std::string sessionId;

    void Serialize(engine::Archive& archive);
};

struct ReloginCheckResponse {
    /// The backend asks for a full restart.
    bool relogin = false;
    std::string sessionId;

    void Serialize(engine::Archive& archive);
};

struct SetNameResponse {
    /// As it was stored.
    std::string name;
    bool wasSanitized = false;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
