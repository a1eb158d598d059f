#include "framework/services/http/CoreMessages.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

std::optional<std::string> ILoginResponse::LoginId() const {
    return accountCreation ? std::optional(accountCreation->loginId) : std::nullopt;
}

void ILoginResponse::Serialize(engine::Archive& archive) {
    if (archive.IsReading() && (archive.Node()["session"].IsNull() || archive.Node()["account"].IsNull())) {
        archive.Fail("a login's answer needs a session and an account");
    }
    archive("accountCreation", accountCreation)("session", session)("canSetName", canSetName);
    archive("mustAcceptTos", mustAcceptTos)("account", const_cast<PlayerResponseData&>(Account()));
}

void VersionCheckRequest::Serialize(engine::Archive& archive) {
    archive("clientVersion", clientVersion)("platform", platform)("isSdClient", isSdClient);
}

void Locale::Serialize(engine::Archive& archive) {
    archive("identifier", identifier)("name", name)("icon", icon)("rootLanguage", rootLanguage)("live", live);
}

void VersionCheckResponse::Serialize(engine::Archive& archive) {
    archive("minimumClientVersion", minimumClientVersion)("locales", locales)("files", files)("catalog", catalog);
    archive("serverTime", serverTime);
}

void LoginRequest::Serialize(engine::Archive& archive) {
    archive("loginId", loginId)("locale", locale)("background", background)("platform", platform);
    archive("acceptTos", acceptTos);
}

void PlayerAccountCreation::Serialize(engine::Archive& archive) {
    archive("loginId", loginId);
}

void PlayerSession::Serialize(engine::Archive& archive) {
    archive("sessionId", sessionId);
}

void PlayerResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("tag", tag)("name", name)("abTests", abTests);
}

void ReloginCheckRequest::Serialize(engine::Archive& archive) {
    archive("sessionId", sessionId);
}

void ReloginCheckResponse::Serialize(engine::Archive& archive) {
    archive("relogin", relogin)("sessionId", sessionId);
}

void SetNameResponse::Serialize(engine::Archive& archive) {
    archive("name", name)("wasSanitized", wasSanitized);
}

}  // namespace Tolvex
