#include "backend/topics/AccountService.h"

#include "backend/server/Router.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/text/Strings.h"

namespace Scrimlands::Backend {
namespace {

using engine::Json;

struct TokenKind {
    std::string_view name;
    std::chrono::seconds lifetime;
};

constexpr TokenKind ID_TOKEN{"id_token", std::chrono::hours(24)};
constexpr TokenKind ACCESS_TOKEN{"access_token", std::chrono::hours(24)};
constexpr TokenKind REFRESH_TOKEN{"refresh_token", std::chrono::days(90)};

constexpr std::string_view TOKEN_HEADER = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::string_view RETURN_LINK = "scrimlands://login_success";
constexpr size_t IDENTITY_DIGITS = 24;

struct Claims {
    std::string subject;
    bool hasExpired;
};

int64_t UnixSeconds(engine::DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

/// A JSON web token.
std::string IssueToken(const Call& call, const TokenKind& kind, const std::string& identity) {
    const Json claims = Json::Members{{"sub", identity}, {"exp", UnixSeconds(call.now + kind.lifetime)}};
    const std::string content = ToBase64Url(AsBytes(TOKEN_HEADER)) + "." + ToBase64Url(AsBytes(claims.ToString()));
    return content + "." + call.Sign(kind.name, content);
}

/// None unless this service has issued the token as one of that kind.
std::optional<Claims> ReadToken(const Call& call, const TokenKind& kind, std::string_view token) {
    const std::vector<std::string> parts = Split(token, '.');
    if (parts.size() != 3 || !call.IsSigned(kind.name, parts[0] + "." + parts[1], parts[2])) return std::nullopt;
    const Json claims = Json::Parse(AsText(FromBase64Url(parts[1])));
    return Claims{claims["sub"].AsString(), claims["exp"].AsInteger() <= UnixSeconds(call.now)};
}

Json::Members IssueTokens(const Call& call, const std::string& identity) {
    Json::Members tokens{{"uid", identity}};
    for (const TokenKind& kind : {ID_TOKEN, ACCESS_TOKEN, REFRESH_TOKEN})
        tokens.emplace_back(kind.name, IssueToken(call, kind, identity));
    return tokens;
}

Response SignIn(Call& call) {
    Require(!call.request.Query("application").empty(), Status::BAD_REQUEST, "No application is named");
    const std::string identity = ToHex(Sha256(AsBytes(call.request.Query("user")))).substr(0, IDENTITY_DIGITS);
    std::vector<std::string> parameters;
    for (const auto& [name, value] : IssueTokens(call, identity)) parameters.push_back(name + "=" + value.AsString());
    return {.status = 302, .location = fmt::format("{}?{}", RETURN_LINK, Join(parameters, "&"))};
}

Response Refresh(Call& call) {
    const Json sent = ParseBody(call.request)[REFRESH_TOKEN.name];
    Require(sent.IsString(), Status::BAD_REQUEST, "The refresh token is missing");
    const std::optional<Claims> refresh = ReadToken(call, REFRESH_TOKEN, sent.AsString());
    const std::optional<Claims> held = ReadToken(call, ID_TOKEN, call.request.Header("Authorization"));
    Require(refresh && !refresh->hasExpired && held && held->subject == refresh->subject, Status::UNAUTHORIZED,
            "The tokens are not valid");
    return PlainAnswer(IssueTokens(call, refresh->subject));
}

}  // namespace

void AddAccountServiceRoutes(Router& router) {
    router.Open("GET", "/", SignIn);
    router.Open("POST", "/api/v1/account-session/refresh", Refresh);
}

std::optional<std::string> IdentityOf(const Call& call, std::string_view idToken) {
    const std::optional<Claims> claims = ReadToken(call, ID_TOKEN, idToken);
    return claims && !claims->hasExpired ? std::optional(claims->subject) : std::nullopt;
}

}  // namespace Scrimlands::Backend
