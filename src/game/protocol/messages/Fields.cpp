// The fields of this folder's records as they travel. One file, so that the archive's templates compile once.

#include "engine/serialization/Archive.h"
#include "game/protocol/messages/Account.h"
#include "game/protocol/messages/Appearance.h"
#include "game/protocol/messages/Challenges.h"
#include "game/protocol/messages/Developer.h"
#include "game/protocol/messages/Files.h"
#include "game/protocol/messages/HomeMatches.h"
#include "game/protocol/messages/Jams.h"
#include "game/protocol/messages/LocalPlayer.h"
#include "game/protocol/messages/Login.h"
#include "game/protocol/messages/Missions.h"
#include "game/protocol/messages/Seasons.h"
#include "game/protocol/messages/Shop.h"
#include "game/protocol/messages/Upgrades.h"

namespace Scrimlands {

// Both maps are keyed by sport but are separate, so a sport can appear in one and be missing from
// the other.
void PlayerAppearanceResponseData::Serialize(engine::Archive& archive) {
    archive("bodyTypeBySport", bodyTypeBySport)("cosmeticsBySportAndSlot", cosmeticsBySportAndSlot);
}

// Changes one sport at a time: the sport is a field of its own and cosmeticsBySlot has only the
// slot as key, unlike the nested map of the player's full look.
void ChangeAppearanceRequest::Serialize(engine::Archive& archive) {
    archive("bodyType", bodyType)("sport", sport)("cosmeticsBySlot", cosmeticsBySlot);
}

void SetDefaultAppearanceRequest::Serialize(engine::Archive& archive) {
    archive("preset", preset);
}

void ChangeAppearanceResponse::Serialize(engine::Archive& archive) {
    archive("appearance", appearance);
}

void TXSetNameResponse::Serialize(engine::Archive& archive) {
    archive("name", name)("wasSanitized", wasSanitized);
}

// Two outside ids travel under separate keys, so either can be told apart from the other.
void GdprDeleteAccountStartRequest::Serialize(engine::Archive& archive) {
    archive("firebaseId", firebaseId)("ironsourceId", ironsourceId);
}

void DeleteMeResponse::Serialize(engine::Archive& archive) {
    archive("deletionId", deletionId);
}

// Carries the same deletionId key as DeleteMeResponse, which is how a confirmation is tied to the
// deletion it belongs to.
void GdprDeleteAccountConfirmClientRequest::Serialize(engine::Archive& archive) {
    archive("deletionId", deletionId);
}

void ZelvaneLoginRequest::Serialize(engine::Archive& archive) {
    archive("jwtIdToken", jwtIdToken);
}

void ZelvaneLoginResponse::Serialize(engine::Archive& archive) {
    archive("loginId", loginId)("relogin", relogin);
}

void LocalPlayerDataOld::Serialize(engine::Archive& archive) {
    archive("playerId", playerId)("data", data);
}

// Uses the same two keys as LocalPlayerDataOld, so the two records look alike as they travel. The
// load response below has only data.
void SavePlayerDataRequest::Serialize(engine::Archive& archive) {
    archive("playerId", playerId)("data", data);
}

void LoadPlayerDataResponse::Serialize(engine::Archive& archive) {
    archive("data", data);
}

// These keys begin with a capital, unlike the others in this folder. They must match exactly what
// the other side or a stored record uses, so do not bring them in line with the rest.
void PlayerAccount::Serialize(engine::Archive& archive) {
    archive("Id", Id)("SessionId", SessionId)("LocalPlayerData", LocalPlayerData);
}

void PlayerMatchmakingResponseData::Serialize(engine::Archive& archive) {
    archive("rp", rp)("league", league);
}

void PlayerSeasonResponseData::Serialize(engine::Archive& archive) {
    archive("viewed", viewed);
}

void TXPlayerResponseData::Serialize(engine::Archive& archive) {
    // The base goes first and gets the same archive without a key of its own. Its fields therefore
    // sit on the same level as the ones below, and a key used in both would clash.
    PlayerResponseData::Serialize(archive);
    archive("matchmakingBySport", matchmakingBySport)("season", season)("appearance", appearance);
}

// One response brings the player's whole starting state, from inventory and progression to shop
// and season, along with the static game data. The parts are separate records, so each can change
// its fields without touching this list.
void TXLoginResponse::Serialize(engine::Archive& archive) {
    // The qualified name picks the base's version; a plain Serialize call here would call this
    // method again without end.
    LoginResponse::Serialize(archive);
    archive("inventory", inventory)("progression", progression)("gameData", gameData)("jams", jams);
    archive("challenges", challenges)("missions", missions)("homeTrack", homeTrack)("mails", mails)("stats", stats);
    archive("shop", shop)("season", season)("pushNotificationTokens", pushNotificationTokens);
}

void PlayerChallengeResponseData::Serialize(engine::Archive& archive) {
    archive("grade", grade)("requiredScore", requiredScore)("claimable", claimable);
}

// activeChallenge and nextAvailableAt are both optional, so a sport can have a challenge, a
// running cooldown or neither, and readers must test each.
void PlayerSportChallengesResponseData::Serialize(engine::Archive& archive) {
    archive("sport", sport)("activeChallenge", activeChallenge)("nextAvailableAt", nextAvailableAt);
}

void PlayerChallengesResponseData::Serialize(engine::Archive& archive) {
    archive("challengesBySport", challengesBySport);
}

void ClaimChallengeRequest::Serialize(engine::Archive& archive) {
    archive("sport", sport)("sportLevel", sportLevel)("grade", grade);
}

// Brings the rewards and what follows from the claim in one go: a new level if one was reached,
// and either the next challenge or the time it comes. These are optionals, so test them before
// use.
void ClaimChallengeResponse::Serialize(engine::Archive& archive) {
    archive("resources", resources)("newSportLevel", newSportLevel)("nextChallengeAt", nextChallengeAt);
    archive("challenge", challenge)("newMentors", newMentors);
}

// Sends the sport and its level with the price, so a request made for an earlier level can be
// recognised.
void SkipChallengeCooldownRequest::Serialize(engine::Archive& archive) {
    archive("sport", sport)("sportLevel", sportLevel)("expectedGemCost", expectedGemCost);
}

void SkipChallengeCooldownResponse::Serialize(engine::Archive& archive) {
    archive("inventory", inventory)("challenge", challenge);
}

// A step of progress names no mission, only what was done and how often. One report can thus count
// for several missions with the same category and action.
void MissionProgressRequestData::Serialize(engine::Archive& archive) {
    archive("category", category)("action", action)("amount", amount);
}

// Holds only the player's side of a mission. The required amount and the reward are in the static
// MissionResponseData, to be found through missionId.
void PlayerMissionResponseData::Serialize(engine::Archive& archive) {
    archive("missionId", missionId)("currentAmount", currentAmount)("claimable", claimable);
}

// One entry stands for a game mode and a sport together, so the list in the next record can hold
// the same sport more than once.
void PlayerSportMissionsResponseData::Serialize(engine::Archive& archive) {
    archive("gameMode", gameMode)("sport", sport)("missions", missions)("nextRegenTime", nextRegenTime);
}

void PlayerMissionsResponseData::Serialize(engine::Archive& archive) {
    archive("progressBySport", progressBySport);
}

void ClaimMissionRequest::Serialize(engine::Archive& archive) {
    archive("missionId", missionId);
}

void ClaimMissionResponse::Serialize(engine::Archive& archive) {
    archive("resources", resources)("nextRegenTime", nextRegenTime);
}

// Names the game mode and sport whose regeneration is skipped, not a mission, matching how the
// entries above are divided.
void SkipMissionRegenRequest::Serialize(engine::Archive& archive) {
    archive("gameMode", gameMode)("sport", sport)("expectedGemCost", expectedGemCost);
}

void SkipMissionRegenResponse::Serialize(engine::Archive& archive) {
    archive("inventory", inventory)("missions", missions);
}

// Hosting sends no ticket price. Joining, below, adds expectedTicketCost, so the two requests are
// not interchangeable.
void HostJamMatchRequest::Serialize(engine::Archive& archive) {
    archive("sport", sport)("buyMissingTickets", buyMissingTickets)("expectedGemCost", expectedGemCost);
    archive("displayPlacement", displayPlacement);
}

void JoinJamMatchRequest::Serialize(engine::Archive& archive) {
    archive("sport", sport)("expectedTicketCost", expectedTicketCost)("buyMissingTickets", buyMissingTickets);
    archive("expectedGemCost", expectedGemCost)("displayPlacement", displayPlacement);
}

// endsAt and expiresAt are separate times, and ended and claimed separate flags, so a match can be
// over while its rewards still wait.
void JamMatchResponseData::Serialize(engine::Archive& archive) {
    archive("matchId", matchId)("track", track)("endsAt", endsAt)("expiresAt", expiresAt)("ended", ended);
    archive("claimed", claimed)("sport", sport)("ownerTag", ownerTag)("leaderboard", leaderboard)("premium", premium);
    archive("displayPlacement", displayPlacement);
}

void GetJamMatchResponse::Serialize(engine::Archive& archive) {
    // The match's own fields stay on the top level, so this response can be read like a plain jam
    // match with resources added.
    JamMatchResponseData::Serialize(archive);
    archive("resources", resources);
}

void ListJamMatchesResponse::Serialize(engine::Archive& archive) {
    archive("jams", jams);
}

void StartJamMatchRequest::Serialize(engine::Archive& archive) {
    archive("jamMatchId", jamMatchId);
}

// Returns ongoingMatchId, a different key from the jamMatchId that was sent. Finishing the match
// and starting a run both take the ongoing one.
void StartJamMatchResponse::Serialize(engine::Archive& archive) {
    archive("ongoingMatchId", ongoingMatchId);
}

void FinishJamMatchRequest::Serialize(engine::Archive& archive) {
    archive("ongoingMatchId", ongoingMatchId);
}

void FinishJamMatchResponse::Serialize(engine::Archive& archive) {
    archive("leaderboard", leaderboard)("missions", missions);
}

void StartJamMatchRunRequest::Serialize(engine::Archive& archive) {
    archive("ongoingMatchId", ongoingMatchId);
}

// The runId given here is what the restart and finish requests send, so it has to be kept until
// the run is over.
void StartJamMatchRunResponse::Serialize(engine::Archive& archive) {
    archive("runId", runId)("leaderboard", leaderboard);
}

void RestartJamMatchRunRequest::Serialize(engine::Archive& archive) {
    archive("runId", runId);
}

// Reports the outcome, score and mission progress with the MD5 of the ghost. The ghost's data is
// not part of this record; only its digest travels here.
void JamMatchRunResultsRequestData::Serialize(engine::Archive& archive) {
    archive("outcome", outcome)("score", score)("missionProgress", missionProgress)("ghostMd5", ghostMd5);
}

void FinishJamMatchRunRequest::Serialize(engine::Archive& archive) {
    archive("runId", runId)("results", results);
}

// The data is sent to presignedUrl, while ghostUploadId is kept for FinishGhostUploadRequest,
// which reports that the upload is done.
void GhostUploadResponseData::Serialize(engine::Archive& archive) {
    archive("ghostUploadId", ghostUploadId)("presignedUrl", presignedUrl);
}

// Comes after the run's results and before the ghost itself: the ghostUpload part starts the
// separate upload.
void FinishJamMatchRunResponse::Serialize(engine::Archive& archive) {
    archive("leaderboard", leaderboard)("missions", missions)("ghostUpload", ghostUpload);
}

void FinishGhostUploadRequest::Serialize(engine::Archive& archive) {
    archive("ghostUploadId", ghostUploadId);
}

void GetJamMatchResultsRequest::Serialize(engine::Archive& archive) {
    archive("jamMatchId", jamMatchId);
}

// Shows the rating change and the reward without the resulting totals. Those come with the claim
// response below, so looking at results and claiming them stay two steps.
void GetJamMatchResultsResponse::Serialize(engine::Archive& archive) {
    archive("leaderboard", leaderboard)("rpChange", rpChange)("rewardGacha", rewardGacha);
}

void ClaimJamMatchRewardsRequest::Serialize(engine::Archive& archive) {
    archive("jamMatchId", jamMatchId);
}

// Gives the change and the value after it. With a rating of 100 and a change of 20, rpChange is 20
// and resultingRp is 120, so do not add the change a second time.
void ClaimJamMatchRewardsResponse::Serialize(engine::Archive& archive) {
    archive("rpChange", rpChange)("resultingRp", resultingRp)("resultingLeague", resultingLeague);
    archive("resources", resources);
}

void GetJamMatchLeaderboardRequest::Serialize(engine::Archive& archive) {
    archive("jamMatchId", jamMatchId);
}

void GetJamMatchLeaderboardResponse::Serialize(engine::Archive& archive) {
    archive("leaderboard", leaderboard);
}

// Repeats the jamMatchId beside the leaderboard because several of these travel in one list. The
// response for a single match needs no id, as its request named the match.
void JamMatchLeaderboardResponseData::Serialize(engine::Archive& archive) {
    archive("jamMatchId", jamMatchId)("leaderboard", leaderboard);
}

void GetJamMatchLeaderboardsResponse::Serialize(engine::Archive& archive) {
    archive("leaderboards", leaderboards);
}

void StartHomeMatchSessionResponse::Serialize(engine::Archive& archive) {
    archive("sessionId", sessionId);
}

void FinishHomeMatchSessionRequest::Serialize(engine::Archive& archive) {
    archive("sessionId", sessionId);
}

// Takes the sessionId from the session response above and gives the sport per run, so the runs of
// one session can be in different sports.
void StartHomeMatchRunRequest::Serialize(engine::Archive& archive) {
    archive("sessionId", sessionId)("sport", sport);
}

void StartHomeMatchRunResponse::Serialize(engine::Archive& archive) {
    archive("runId", runId)("leaderboard", leaderboard);
}

void RestartHomeMatchRunRequest::Serialize(engine::Archive& archive) {
    archive("runId", runId);
}

// The same fields as a jam run's results, but without a ghost digest, and the finish response
// below likewise has no ghost upload.
void HomeMatchRunResultsRequestData::Serialize(engine::Archive& archive) {
    archive("outcome", outcome)("score", score)("missionProgress", missionProgress);
}

void FinishHomeMatchRunRequest::Serialize(engine::Archive& archive) {
    archive("runId", runId)("results", results);
}

void FinishHomeMatchRunResponse::Serialize(engine::Archive& archive) {
    archive("claimableChallenge", claimableChallenge)("leaderboard", leaderboard)("missions", missions);
}

void GetFilesRequest::Serialize(engine::Archive& archive) {
    archive("names", names);
}

void GetFilesResponse::Serialize(engine::Archive& archive) {
    archive("files", files);
}

// Saving a track takes two exchanges. This one announces the sublevels and the MD5 of the assets,
// and carries no file contents.
void StartHomeTrackSaveRequest::Serialize(engine::Archive& archive) {
    archive("sublevels", sublevels)("assetMd5", assetMd5);
}

void StartHomeTrackSaveResponse::Serialize(engine::Archive& archive) {
    archive("levelUploadId", levelUploadId)("assets", assets);
}

// Sent once the assets from the start response have been dealt with. The levelUploadId ties it to
// that start, and only the response to this message holds the track.
void FinishHomeTrackSaveRequest::Serialize(engine::Archive& archive) {
    archive("levelUploadId", levelUploadId);
}

void FinishHomeTrackSaveResponse::Serialize(engine::Archive& archive) {
    archive("track", track);
}

void UnlockMentorRequest::Serialize(engine::Archive& archive) {
    archive("mentorId", mentorId);
}

// Sends the level along with the id, so a repeated request can be told from one for the next
// level. The trick and stat upgrades below do the same.
void UpgradeMentorRequest::Serialize(engine::Archive& archive) {
    archive("mentorId", mentorId)("level", level);
}

void UpgradeTrickRequest::Serialize(engine::Archive& archive) {
    archive("trickId", trickId)("level", level);
}

// baseValue and level travel separately, and no final value is sent; the multipliers per level are
// in the static configs.
void PlayerStatResponseData::Serialize(engine::Archive& archive) {
    archive("name", name)("family", family)("baseValue", baseValue)("level", level);
}

void PlayerStatsResponseData::Serialize(engine::Archive& archive) {
    archive("statsBySport", statsBySport);
}

void UpgradeStatsRequest::Serialize(engine::Archive& archive) {
    archive("sport", sport)("statFamily", statFamily)("level", level);
}

void UpgradeStatsResponse::Serialize(engine::Archive& archive) {
    archive("resources", resources)("stats", stats);
}

// Only looks are described here. The value and discount shown are separate from the offer's price,
// so changing them does not change what is paid.
void OfferVisualsResponseData::Serialize(engine::Archive& archive) {
    archive("visualPreset", visualPreset)("offerLayout", offerLayout)("bgImage", bgImage)("offerImage", offerImage);
    archive("headerText", headerText)("subtitleText", subtitleText)("copyText", copyText);
    archive("specialBannerText", specialBannerText)("heroSlotsVisible", heroSlotsVisible)("value", value);
    archive("discount", discount);
}

void PlayerOfferPurchaseLimitResponseData::Serialize(engine::Archive& archive) {
    archive("purchasesLeft", purchasesLeft)("purchaseLimit", purchaseLimit);
}

// purchaseLimit is a nested record with the number left and the limit, while purchased and owned
// are flags of their own. With a limit of 3 and one purchase made, purchasesLeft is 2.
void OfferResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("currency", currency)("price", price)("purchaseLimit", purchaseLimit)("visuals", visuals);
    archive("items", items)("purchased", purchased)("owned", owned);
}

void PlacementResponseData::Serialize(engine::Archive& archive) {
    archive("placementId", placementId)("location", location)("layout", layout)("displayOrder", displayOrder);
    archive("expiresAt", expiresAt)("offers", offers);
}

void ShopResponseData::Serialize(engine::Archive& archive) {
    archive("nextRefreshAt", nextRefreshAt)("placements", placements);
}

void GetShopResponseData::Serialize(engine::Archive& archive) {
    archive("shop", shop);
}

// Sends the placement as well as the offer, since an offer's id alone does not say where in the
// shop it was bought.
void PurchaseWithVirtualCurrencyRequest::Serialize(engine::Archive& archive) {
    archive("offerId", offerId)("placementId", placementId);
}

// Repeats purchaseLimit, purchased and owned under the names they have in OfferResponseData, so
// the offer on display can be brought up to date without fetching the shop again.
void PurchaseWithVirtualCurrencyResponse::Serialize(engine::Archive& archive) {
    archive("offerId", offerId)("resources", resources)("purchaseLimit", purchaseLimit)("purchased", purchased);
    archive("owned", owned);
}

void BannerPullRequest::Serialize(engine::Archive& archive) {
    archive("bannerId", bannerId);
}

void RefillEnergyRequest::Serialize(engine::Archive& archive) {
    archive("expectedGemCost", expectedGemCost);
}

void SeasonResponseData::Serialize(engine::Archive& archive) {
    archive("number", number)("startedAt", startedAt)("endsAt", endsAt);
}

// Claims one milestone on one branch, whereas the league claim below is addressed by sport.
void ClaimSeasonTrackRewardsRequest::Serialize(engine::Archive& archive) {
    archive("branch", branch)("milestone", milestone);
}

void ClaimSeasonLeagueRewardsRequest::Serialize(engine::Archive& archive) {
    archive("sport", sport)("milestone", milestone);
}

// Sends the highest milestone reached instead of one to claim, so a single request can cover
// several.
void ClaimBonusGameRewardsRequest::Serialize(engine::Archive& archive) {
    archive("highestMilestone", highestMilestone);
}

void DevLeaderboardAddRequest::Serialize(engine::Archive& archive) {
    archive("stage", stage)("score", score);
}

void DevLeaderboardResponse::Serialize(engine::Archive& archive) {
    archive("stage", stage)("entries", entries);
}

void GetLevelsResponseData::Serialize(engine::Archive& archive) {
    archive("levels", levels);
}

void GetLevelAssetsResponseData::Serialize(engine::Archive& archive) {
    archive("levelId", levelId)("levelInfos", levelInfos)("assets", assets);
}

void LevelUploadRequestData::Serialize(engine::Archive& archive) {
    // This override replaces the base's version, so without this call the base's fields would be
    // missing from an upload.
    BaseLevelUploadRequestData::Serialize(archive);
    archive("sports", sports)("spots", spots);
}

}  // namespace Scrimlands
