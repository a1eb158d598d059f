/*
 * Keeps the players' accounts from first login to deletion. LogIn finds an account by the device's
 * login id, then by a bearer token, and otherwise makes one; BeginSession then gives it a fresh
 * session id and gathers the state that the game starts with. Later requests name the account and
 * the session in their headers, which Authenticate checks against the digest stored at login.
 * Handlers that take a PlayerCall change call.account in place, while LogIn takes a plain Call and
 * saves the account itself.
 */
#include "backend/topics/Accounts.h"

#include "backend/server/Router.h"
#include "backend/topics/AccountService.h"
#include "backend/topics/Appearance.h"
#include "backend/topics/Files.h"
#include "backend/topics/Jams.h"
#include "backend/topics/Ladders.h"
#include "backend/topics/Mail.h"
#include "backend/topics/Missions.h"
#include "backend/topics/Shop.h"
#include "backend/topics/Trials.h"
#include "backend/topics/Upgrades.h"
#include "backend/topics/Waits.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "game/protocol/messages/Account.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands::Backend {
namespace {

constexpr std::string_view LOGIN_PURPOSE = "login";
constexpr std::string_view BEARER = "Bearer ";

constexpr size_t TAG_DIGITS = 12;
constexpr size_t MIN_NAME_LENGTH = 3;
constexpr size_t MAX_NAME_LENGTH = 16;
constexpr size_t KEPT_PUSH_TOKENS = 8;
constexpr size_t MAX_PUSH_TOKEN_BYTES = 512;

/// The secret that a device logs in with. It is the account's id, signed, so it need not be stored.
std::string LoginIdOf(const Call& call, const Account& account) {
    // FindByLoginId splits this at the dot again, so neither the id nor the signature may contain
    // one.
    return account.id + "." + call.Sign(LOGIN_PURPOSE, account.id);
}

std::string DigestOf(std::string_view secret) {
    return ToHex(Sha256(AsBytes(secret)));
}

// Both sides are digests and are compared in constant time, so the time taken does not tell where
// they differ. An account with an empty digest matches no session, since a digest has 64 digits.
bool IsCurrentSession(const Account& account, std::string_view sessionId) {
    return ConstantTimeEquals(AsBytes(account.sessionDigest), AsBytes(DigestOf(sessionId)));
}

std::optional<Account> FindByLoginId(Call& call, const std::string& loginId) {
    const std::vector<std::string> parts = Split(loginId, '.');
    // The count is checked first, since the parts are then read by index. A missing login id
    // arrives as empty text and ends here too.
    if (parts.size() != 2 || !call.IsSigned(LOGIN_PURPOSE, parts[0], parts[1])) return std::nullopt;
    return call.store.FindAccount(parts[0]);
}

std::optional<Account> FindByBearerToken(Call& call) {
    const std::string header = call.request.Header("Authorization");
    if (!header.starts_with(BEARER)) return std::nullopt;
    return call.store.FindAccountLinkedTo(IdentityOf(call, header.substr(BEARER.size())).value_or(""));
}

Account NewAccount(Call& call) {
    Account account{.id = NewId(),
                    .tag = NewId().substr(0, TAG_DIGITS),
                    .name = fmt::format("Rider{}", call.Roll(1000, 9999)),
                    .createdAt = call.now,
                    .season = CurrentSeason(call).number};
    // The inventory comes before the clothes, because Wear refuses a cosmetic that the account
    // does not own.
    account.inventory = call.data.rules.newPlayer.inventory;
    // Energy counts from the account's start, not from whatever time was copied with the rules.
    account.inventory.energy.lastRegenAt = call.now;
    PlayerCall playerCall{call, account};
    DressNewPlayer(playerCall);
    for (Sport sport : SPORTS) PassTrialsBelow(playerCall, sport, call.startLevel);
    DealFirstMissions(playerCall);
    return account;
}

TXPlayerResponseData Describe(const PlayerCall& call) {
    const Account& account = call.account;
    TXPlayerResponseData player;
    player.id = account.id;
    player.tag = account.tag;
    player.name = account.name;
    player.season.viewed = account.hasViewedSeason;
    player.appearance = account.appearance;
    for (const auto& [sport, career] : account.careers) {
        const League league = call.data.LeagueAt(sport, career.rankPoints).leagueName;
        player.matchmakingBySport[engine::EnumName(sport)] = {career.rankPoints, engine::EnumName(league)};
    }
    return player;
}

/// The catalogues with the blocks, and with each piece's spots where its built block has them.
GameDataResponseData GameDataOf(const Call& call) {
    GameDataResponseData gameData = call.data.catalogues;
    gameData.blocks = AllBlocks(call);
    for (TrackPieceResponseData& piece : gameData.trackPieces) {
        // A piece whose block is not built keeps the catalogue's spots. gameData is a copy, so the
        // shared catalogue stays as it was.
        if (call.downloads.IsBlock(piece.blockId)) piece.spots = call.downloads.TrickSpotsOf(piece.blockId);
    }
    return gameData;
}

/// Ends the account's earlier session.
TXLoginResponse BeginSession(PlayerCall& call) {
    Account& account = call.account;
    // The season comes first, then the time that has passed, and only then the response, so that
    // everything below shows the account as it stands now.
    EnterCurrentSeason(call);
    CatchUp(call);

    TXLoginResponse response;
    response.session.sessionId = NewId();
    // Only one digest is kept, so logging in on a second device makes the first one's session id
    // fail in IsCurrentSession.
    account.sessionDigest = DigestOf(response.session.sessionId);
    account.receipt = {};
    account.homeVisit = account.jamVisit = {};

    response.canSetName = !account.hasChosenName;
    response.mustAcceptTos = !account.hasAcceptedTerms;
    response.account = Describe(call);
    response.inventory = account.inventory;
    response.progression = ProgressionOf(call);
    response.gameData = GameDataOf(call);
    response.jams = ListJams(call).jams;
    response.challenges = ListTrials(call);
    response.missions = ListMissions(call);
    response.homeTrack = HomeTrackOf(call);
    response.mails = InboxOf(call);
    response.stats = StatsOf(call);
    response.shop = GetShop(call).shop;
    response.season = CurrentSeason(call);
    response.pushNotificationTokens = account.pushTokens;
    return response;
}

VersionCheckResponse CheckVersion(Call& call, const VersionCheckRequest&) {
    const ServiceRules& service = call.data.rules.service;
    return {service.minimumClientVersion, service.locales, StartupFiles(call), service.catalog,
            engine::ToUnixMilliseconds(call.now)};
}

/// A device whose login id leads nowhere gets a new account: refused, the game could only restart for ever.
TXLoginResponse LogIn(Call& call, const LoginRequest& request) {
    call.store.DeleteExpired(call.now);
    std::optional<Account> account = FindByLoginId(call, request.loginId.value_or(""));
    // Noted before the other lookups, because a device that came by a bearer token or got a new
    // account still needs the login id in accountCreation.
    const bool isKnownDevice = account.has_value();
    if (!account) account = FindByBearerToken(call);
    if (!account) account = NewAccount(call);
    // Must precede BeginSession, which works out mustAcceptTos from it.
    if (request.acceptTos.value_or(false)) account->hasAcceptedTerms = true;

    PlayerCall playerCall{call, *account};
    TXLoginResponse response = BeginSession(playerCall);
    if (!isKnownDevice) response.accountCreation = {LoginIdOf(call, *account)};
    // Comes after BeginSession, so that the store gets the new session digest; otherwise the next
    // request would fail in Authenticate.
    call.store.Save(*account);
    return response;
}

ReloginCheckResponse CheckSession(Call& call, const ReloginCheckRequest& request) {
    std::optional<Account> account = call.store.FindAccount(call.request.Header("PLAYER_ID"));
    // An unknown account, a session replaced by a later login, and an account still in an earlier
    // season each send the game back to LogIn, where BeginSession enters the current season.
    const bool goesOn = account && IsCurrentSession(*account, request.sessionId) && IsSeasonCurrent({call, *account});
    return {.relogin = !goesOn, .sessionId = goesOn ? request.sessionId : ""};
}

EmptyResponse AcceptTerms(PlayerCall& call) {
    call.account.hasAcceptedTerms = true;
    return {};
}

/// Control characters and the brackets of markup become underscores, since other players' games show the name.
std::string Sanitized(const std::string& name) {
    std::u32string letters = ToCodePoints(name);
    // One underscore stands for each letter replaced, so the name keeps its length: "a<b>" becomes
    // "a_b_".
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7f' || letter == U'<' || letter == U'>'; },
        U'_');
    return ToUtf8(letters);
}

TXSetNameResponse SetName(PlayerCall& call) {
    const std::string asked = call.request.Query("name");
    Require(IsValidUtf8(asked), Status::BAD_REQUEST, "The name is not UTF-8");
    const std::string name = Sanitized(Trim(asked));
    // Counted in UTF-16 units, so a letter outside the basic plane, such as most emoji, counts
    // twice: eight of them fill the 16.
    const size_t length = Utf16Length(name);
    Require(length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH, Status::BAD_REQUEST,
            "The name is too short or too long");
    // The same name may be sent again, so a repeated request succeeds. The cleaned name is
    // compared: "Al<x" sent twice is "Al_x" both times.
    Require(!call.account.hasChosenName || call.account.name == name, Status::CONFLICT, "The name is chosen");
    call.account.name = name;
    call.account.hasChosenName = true;
    // The boards of the jams that the player is in show them by the name they have now.
    RenameInAllJams(call);
    // The second value tells the game that its text was changed, even if only by Trim: " Ann"
    // comes back as "Ann" with true.
    return {name, name != asked};
}

EmptyResponse AddPushToken(PlayerCall& call) {
    const std::string token = call.request.Query("pushNotificationToken");
    Require(!token.empty() && token.size() <= MAX_PUSH_TOKEN_BYTES && IsValidUtf8(token), Status::BAD_REQUEST,
            "The token is malformed");
    std::vector<std::string>& tokens = call.account.pushTokens;
    if (!Holds(tokens, token)) tokens.push_back(token);
    // At most one token was added, so dropping the first is enough: a ninth pushes out the oldest.
    // A token already held keeps its place.
    if (tokens.size() > KEPT_PUSH_TOKENS) tokens.erase(tokens.begin());
    return {};
}

/// An identity that has an account already takes the device there.
ZelvaneLoginResponse Link(PlayerCall& call, const ZelvaneLoginRequest& request) {
    const std::optional<std::string> identity = IdentityOf(call, request.jwtIdToken);
    Require(identity.has_value(), Status::UNAUTHORIZED, "The token is not valid");
    const std::optional<Account> linked = call.store.FindAccountLinkedTo(*identity);
    // The current account stays as it is; the device gets the other account's login id to log in
    // with.
    if (linked && linked->id != call.account.id) return {LoginIdOf(call, *linked), true};
    call.account.identity = *identity;
    return {LoginIdOf(call, call.account), false};
}

DeleteMeResponse StartDeletion(PlayerCall& call, const GdprDeleteAccountStartRequest&) {
    // A repeated start gives the same id, so one that the game already holds still works in
    // ConfirmDeletion.
    if (call.account.deletionId.empty()) call.account.deletionId = NewId();
    return {call.account.deletionId};
}

EmptyResponse ConfirmDeletion(PlayerCall& call, const GdprDeleteAccountConfirmClientRequest& request) {
    // The empty id is ruled out because it would equal the empty deletionId of an account that has
    // not started a deletion.
    Require(!request.deletionId.empty() && request.deletionId == call.account.deletionId, Status::NOT_FOUND,
            "Unknown deletion");
    LeaveAllJams(call);
    call.store.DeleteAccount(call.account.id);
    // call.account still holds the data after this, so the flag is what shows that the account is
    // gone.
    call.isAccountDeleted = true;
    return {};
}

}  // namespace

void AddAccountRoutes(Router& router) {
    router.OpenPost("/v1/check", CheckVersion);
    router.OpenPost("/v1/login", LogIn);
    router.OpenPost("/v1/relogin", CheckSession);
    router.Post("/v1/login/zv", Link, Repeat::HARMLESS);
    router.Get("/v1/player/acceptTos", AcceptTerms);
    router.Get("/v1/player/setName", SetName);
    router.Get("/v1/player/addPushNotificationToken", AddPushToken);
    router.Post("/v1/gdpr/deleteAccount/start", StartDeletion, Repeat::HARMLESS);
    router.Post("/v1/gdpr/deleteAccount/confirm", ConfirmDeletion, Repeat::HARMLESS);
}

Account Authenticate(Call& call) {
    std::optional<Account> account = call.store.FindAccount(call.request.Header("PLAYER_ID"));
    // An unknown player and a wrong session get the same answer.
    Require(account && IsCurrentSession(*account, call.request.Header("SESSION_ID")), Status::UNAUTHORIZED,
            "The session is not valid");
    return std::move(*account);
}

void CatchUp(PlayerCall& call) {
    RegenerateTickets(call);
    RegenerateMissions(call);
    RenewShop(call);
}

}  // namespace Scrimlands::Backend
