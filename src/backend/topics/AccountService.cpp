/*
 * Signs players in by name and password and gives them signed tokens that state who they are.
 * `SignIn` talks to a browser through HTTP basic authentication, registers a name it does not
 * know, and redirects into the game with the tokens. `Refresh` trades a refresh token and an id
 * token for a new set, and `IdentityOf` reads the identity out of an id token. Tokens are not
 * stored: a token counts by its signature, its kind and its expiry.
 */
#include "backend/topics/AccountService.h"

#include "backend/server/Router.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/crypto/SecureRandom.h"
#include "foundation/text/Strings.h"

namespace Scrimlands::Backend {
namespace {

using engine::Json;

// The name serves as the key under which the token is sent and also goes into its signature, so a
// token of one kind does not pass as another.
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

/// A browser asks its user for a name and a password when a page answers with this challenge.
constexpr std::string_view CHALLENGE = R"(Basic realm="Scrimlands account", charset="UTF-8")";
constexpr size_t MIN_PASSWORD_BYTES = 8;
constexpr size_t MAX_NAME_BYTES = 64;
constexpr size_t MAX_PASSWORD_BYTES = 1024;
constexpr size_t SALT_BYTES = 16;
constexpr size_t HASH_BYTES = 32;
/// Slow on purpose: a stolen store yields its passwords only one slow guess at a time.
constexpr int HASH_ITERATIONS = 600'000;

// Expiry is reported and not refused, because `Refresh` accepts an id token that has run out.
struct Claims {
    std::string subject;
    bool hasExpired;
};

int64_t UnixSeconds(engine::DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

/// A JSON web token.
std::string IssueToken(const Call& call, const TokenKind& kind, const std::string& identity) {
    // Fractions of a second are cut off: issued at second 1000.7 for 24 hours (86400 seconds), a
    // token has an `exp` of 87400.
    const Json claims = Json::Members{{"sub", identity}, {"exp", UnixSeconds(call.now + kind.lifetime)}};
    const std::string content = ToBase64Url(AsBytes(TOKEN_HEADER)) + "." + ToBase64Url(AsBytes(claims.ToString()));
    return content + "." + call.Sign(kind.name, content);
}

/// None unless this service has issued the token as one of that kind.
std::optional<Claims> ReadToken(const Call& call, const TokenKind& kind, std::string_view token) {
    const std::vector<std::string> parts = Split(token, '.');
    // The signature is tested before the content is decoded, so the parsing below meets only text
    // that this service has written.
    if (parts.size() != 3 || !call.IsSigned(kind.name, parts[0] + "." + parts[1], parts[2])) return std::nullopt;
    const Json claims = Json::Parse(AsText(FromBase64Url(parts[1])));
    // A token has expired as soon as the clock reaches the second in `exp`, not one later.
    return Claims{claims["sub"].AsString(), claims["exp"].AsInteger() <= UnixSeconds(call.now)};
}

// The result becomes the parameters of the link in `SignIn` and the JSON answer in `Refresh`, so a
// change to the names shows in both.
Json::Members IssueTokens(const Call& call, const std::string& identity) {
    Json::Members tokens{{"uid", identity}};
    for (const TokenKind& kind : {ID_TOKEN, ACCESS_TOKEN, REFRESH_TOKEN})
        tokens.emplace_back(kind.name, IssueToken(call, kind, identity));
    return tokens;
}

struct Given {
    std::string name, password;
};

/// The name and the password that the browser sends with its second try. None when there are none.
std::optional<Given> GivenCredentials(const Request& request) {
    const std::string header = request.Header("Authorization");
    constexpr std::string_view SCHEME = "basic ";
    // The scheme may come in any case, but the rest is taken from the unchanged header, since
    // Base64 depends on case.
    if (!ToLower(header).starts_with(SCHEME)) return std::nullopt;
    try {
        const std::string decoded(AsText(FromBase64(Trim(std::string_view(header).substr(SCHEME.size())))));
        // The first colon divides, so a password may contain colons and a name may not: "kim:a:b"
        // gives the name "kim" and the password "a:b". Only the name is trimmed.
        const size_t colon = decoded.find(':');
        if (colon == std::string::npos) return std::nullopt;
        return Given{Trim(decoded.substr(0, colon)), decoded.substr(colon + 1)};
    } catch (const FormatError&) {
        // Malformed Base64 counts as no credentials, so the browser is asked again.
        return std::nullopt;
    }
}

/// The page, which asks for a name and a password, with what went wrong the last time.
Response AskForCredentials(std::string_view message) {
    return {.status = int(Status::UNAUTHORIZED),
            .body = std::string(message),
            .contentType = "text/plain; charset=utf-8",
            .headers = {{"WWW-Authenticate", std::string(CHALLENGE)}}};
}

std::string HashOf(std::string_view password, std::string_view salt, int iterations) {
    return ToHex(Pbkdf2(AsBytes(password), FromHex(salt), iterations, HASH_BYTES));
}

// The identity comes from the name alone, so one name always gives the same identity. Names that
// differ in case are different users.
Credential Register(Call& call, const Given& given) {
    Credential credential{.name = given.name,
                          .identity = ToHex(Sha256(AsBytes(given.name))).substr(0, IDENTITY_DIGITS),
                          .salt = ToHex(SecureRandomBytes(SALT_BYTES)),
                          .iterations = HASH_ITERATIONS};
    // Needs the salt and the iterations, so it follows the building of the record.
    credential.hash = HashOf(given.password, credential.salt, credential.iterations);
    call.store.Save(credential);
    return credential;
}

bool IsPasswordOf(const Credential& credential, std::string_view password) {
    // Hashes with the iterations of the record, not the constant, so a password still matches
    // after `HASH_ITERATIONS` is changed. The comparison takes the same time wherever the hashes
    // differ.
    return ConstantTimeEquals(AsBytes(HashOf(password, credential.salt, credential.iterations)),
                              AsBytes(credential.hash));
}

/// Leads back into the game with tokens for the name, once its password is right. A name that is new is registered
/// with the password that comes with it.
Response SignIn(Call& call) {
    Require(!call.request.Query("application").empty(), Status::BAD_REQUEST, "No application is named");
    const std::optional<Given> given = GivenCredentials(call.request);
    if (!given) return AskForCredentials("Sign in with your name and password. A new name is registered.");
    if (given->name.empty()) return AskForCredentials("Give your name.");
    // Comes before the lookup and the slow hash, so oversized input costs neither. Sizes are in
    // bytes: a letter may count more than once.
    if (given->name.size() > MAX_NAME_BYTES || given->password.size() > MAX_PASSWORD_BYTES) {
        return AskForCredentials("The name or the password is too long.");
    }

    std::optional<Credential> credential = call.store.FindCredential(given->name);
    if (!credential) {
        // Tested for new names only; a registered one is judged by its hash alone.
        if (given->password.size() < MIN_PASSWORD_BYTES) {
            return AskForCredentials(
                fmt::format("A new name needs a password of at least {} characters.", MIN_PASSWORD_BYTES));
        }
        credential = Register(call, *given);
    } else if (!IsPasswordOf(*credential, given->password)) {
        return AskForCredentials("The name or the password is wrong.");
    }
    std::vector<std::string> parameters;
    for (const auto& [name, value] : IssueTokens(call, credential->identity))
        parameters.push_back(name + "=" + value.AsString());
    return {.status = 302, .location = fmt::format("{}?{}", RETURN_LINK, Join(parameters, "&"))};
}

Response Refresh(Call& call) {
    const Json sent = ParseBody(call.request)[REFRESH_TOKEN.name];
    Require(sent.IsString(), Status::BAD_REQUEST, "The refresh token is missing");
    const std::optional<Claims> refresh = ReadToken(call, REFRESH_TOKEN, sent.AsString());
    // The header holds the bare id token, without a scheme. A missing or foreign one gives none
    // and is refused below.
    const std::optional<Claims> held = ReadToken(call, ID_TOKEN, call.request.Header("Authorization"));
    // Only the refresh token must still be running. The id token may have expired, but it must
    // name the same subject.
    Require(refresh && !refresh->hasExpired && held && held->subject == refresh->subject, Status::UNAUTHORIZED,
            "The tokens are not valid");
    return PlainAnswer(IssueTokens(call, refresh->subject));
}

}  // namespace

void AddAccountServiceRoutes(Router& router) {
    router.Open("GET", "/", SignIn);
    router.Open("POST", "/api/v1/account-session/refresh", Refresh);
}

// Gives none for an expired token too, unlike the test of the id token in `Refresh`.
std::optional<std::string> IdentityOf(const Call& call, std::string_view idToken) {
    const std::optional<Claims> claims = ReadToken(call, ID_TOKEN, idToken);
    return claims && !claims->hasExpired ? std::optional(claims->subject) : std::nullopt;
}

}  // namespace Scrimlands::Backend
