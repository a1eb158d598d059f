/*
 * Builds each backend call as a Route and sends it through one helper. A method names the path,
 * adds a body or query parameters where the call has them, usually marks the route as logged in,
 * and hands its callbacks to Send, which attaches them and returns the request. Where a method
 * passes no failure callback, HttpManager::HandleError takes the failure. Calls whose repeats must
 * be told apart carry a request id, made fresh here or given by the caller. Saved player data goes
 * to the mock server instead, and the development calls wrap plain actions to fit the callback
 * types.
 */
#include "game/shell/routes/Routes.h"

#include "framework/services/http/Route.h"
#include "game/protocol/Headers.h"

namespace Scrimlands {
namespace {

// Response is deduced from the type of onSuccess, so callers do not name it, and it settles what
// the JSON answer is decoded to. HandleError stands in only when the last argument is left out: an
// empty callback that is passed on explicitly replaces it.
template <class Response>
Ptr<IHttpRequest> Send(Route route, ResponseCallback<Response> onSuccess,
                       FailureCallback onFailure = HttpManager::HandleError) {
    return route.WithJsonResponse(std::move(onSuccess), std::move(onFailure)).Send();
}

// Adapts a plain action to a callback that is given something the action has no use for. Argument
// has to be named in full, reference included, as in `const EmptyResponse&`, because it cannot be
// deduced from the action, and because Send deduces its Response from the resulting function type.
template <class Argument>
std::function<void(Argument)> IgnoringArgument(Action action) {
    // The callback runs after this function has returned, so it owns the action instead of
    // referring to the parameter.
    return [action = std::move(action)](Argument) {
        // Calling an empty std::function throws, and the development calls default their failure
        // action to an empty one.
        if (action) action();
    };
}

/// For a payment that a player may well make twice in a row, so that the backend can tell that from a retry.
Route WithRequestId(Route route) {
    // The id is made while the route is built, so one call of a route method has one id, and a
    // second call by the player gets another.
    return route.AddHeader(REQUEST_ID_HEADER, UnsentRunResults::NewRequestId());
}

}  // namespace

// The name travels in the query, and the call has no body.
Ptr<IHttpRequest> Routes::SetPlayerName(const std::string& name, ResponseCallback<TXSetNameResponse> onSuccess) {
    return Send(Route("/v1/player/setName").LoggedIn().QueryParameter("name", name), std::move(onSuccess));
}

// The first of two steps in deleting an account. The request is filled by position and both ids
// are strings, so swapping them would still compile: the analytics id has to come first and the ad
// user id second.
Ptr<IHttpRequest> Routes::GDPRDeleteMeStart(const std::string& analyticsInstanceId, const std::string& adUserId,
                                            ResponseCallback<DeleteMeResponse> onSuccess) {
    return Send(Route("/v1/gdpr/deleteAccount/start")
                    .Post(GdprDeleteAccountStartRequest{analyticsInstanceId, adUserId})
                    .LoggedIn(),
                std::move(onSuccess));
}

// The second step, which names the deletion to confirm by its id. The route is logged in, so the
// session must still be there at this point; the player can be forgotten on the device only
// afterwards.
Ptr<IHttpRequest> Routes::GDPRDeleteMeFinish(const std::string& deletionId, ResponseCallback<EmptyResponse> onSuccess) {
    return Send(
        Route("/v1/gdpr/deleteAccount/confirm").Post(GdprDeleteAccountConfirmClientRequest{deletionId}).LoggedIn(),
        std::move(onSuccess));
}

// Although the path is one for logging in, the route is itself logged in: the login is linked to
// the player of the current session, so there has to be one already.
Ptr<IHttpRequest> Routes::LinkZvAuthToAccount(const ZelvaneLoginRequest& request,
                                              ResponseCallback<ZelvaneLoginResponse> onSuccess) {
    return Send(Route("/v1/login/zv").Post(request).LoggedIn(), std::move(onSuccess));
}

// The caller's callback takes the place of HandleError, so a token that could not be stored is
// reported only if that callback does so.
Ptr<IHttpRequest> Routes::AddPushNotificationToken(const std::string& pushNotificationToken,
                                                   ResponseCallback<EmptyResponse> onSuccess,
                                                   FailureCallback onFailure) {
    return Send(Route("/v1/player/addPushNotificationToken")
                    .LoggedIn()
                    .QueryParameter("pushNotificationToken", pushNotificationToken),
                std::move(onSuccess), std::move(onFailure));
}

Ptr<IHttpRequest> Routes::GetFiles(const GetFilesRequest& request, ResponseCallback<GetFilesResponse> onSuccess) {
    return Send(Route("/v1/file/get").Post(request).LoggedIn(), std::move(onSuccess));
}

// Opens a save that FinishHomeTrackUpdate completes. Either step can fail by itself, so each takes
// its own failure callback, and the caller has to deal with a save that was started but not
// finished.
Ptr<IHttpRequest> Routes::StartHomeTrackUpdate(const StartHomeTrackSaveRequest& request,
                                               ResponseCallback<StartHomeTrackSaveResponse> onSuccess,
                                               FailureCallback onFailure) {
    return Send(Route("/v1/track/save/start").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

Ptr<IHttpRequest> Routes::FinishHomeTrackUpdate(const FinishHomeTrackSaveRequest& request,
                                                ResponseCallback<FinishHomeTrackSaveResponse> onSuccess,
                                                FailureCallback onFailure) {
    return Send(Route("/v1/track/save/finish").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

// The request has neither body nor parameters: the session alone tells the backend whose matches
// to list.
Ptr<IHttpRequest> Routes::ListJamMatches(ResponseCallback<ListJamMatchesResponse> onSuccess) {
    return Send(Route("/v1/match/jam/list").LoggedIn(), std::move(onSuccess));
}

// Joining can be paid for twice in a row on purpose. The fresh request id keeps the second join
// from being taken for a retry of the first.
Ptr<IHttpRequest> Routes::JoinNewJamMatch(const JoinJamMatchRequest& request,
                                          ResponseCallback<GetJamMatchResponse> onSuccess) {
    return Send(WithRequestId(Route("/v1/match/jam/join").Post(request).LoggedIn()), std::move(onSuccess));
}

// Carries a fresh request id for the same reason as joining, and answers in the same type, so one
// callback can take the player into a joined or a hosted match.
Ptr<IHttpRequest> Routes::HostNewJamMatch(const HostJamMatchRequest& request,
                                          ResponseCallback<GetJamMatchResponse> onSuccess) {
    return Send(WithRequestId(Route("/v1/match/jam/host").Post(request).LoggedIn()), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::StartJamMatch(const StartJamMatchRequest& request,
                                        ResponseCallback<StartJamMatchResponse> onSuccess) {
    return Send(Route("/v1/match/jam/start").Post(request).LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::FinishJamMatch(const FinishJamMatchRequest& request,
                                         ResponseCallback<FinishJamMatchResponse> onSuccess) {
    return Send(Route("/v1/match/jam/finish").Post(request).LoggedIn(), std::move(onSuccess));
}

// Retries are switched off, so the first failure goes straight to HandleError. The call carries no
// request id by which the backend could tell a repeated start from a new one.
Ptr<IHttpRequest> Routes::StartJamMatchRun(const StartJamMatchRunRequest& request,
                                           ResponseCallback<StartJamMatchRunResponse> onSuccess) {
    return Send(Route("/v1/match/jam/run/start").Post(request).LoggedIn().RetryCount(0), std::move(onSuccess));
}

// The id comes from the caller rather than from WithRequestId, because a result that did not get
// through may be sent again by ResendRunResult. Both sendings must carry the same id for the
// backend to see that they are one run.
Ptr<IHttpRequest> Routes::FinishJamMatchRun(const FinishJamMatchRunRequest& request, const std::string& requestId,
                                            ResponseCallback<FinishJamMatchRunResponse> onSuccess) {
    return Send(
        Route(std::string(FINISH_JAM_MATCH_RUN)).Post(request).LoggedIn().AddHeader(REQUEST_ID_HEADER, requestId),
        std::move(onSuccess));
}

// Not retried, like StartJamMatchRun: this call has no request id to mark a repeat either.
Ptr<IHttpRequest> Routes::RestartJamMatchRun(const RestartJamMatchRunRequest& request,
                                             ResponseCallback<RestartJamMatchRunResponse> onSuccess) {
    return Send(Route("/v1/match/jam/run/restart").Post(request).LoggedIn().RetryCount(0), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::GetJamResults(const GetJamMatchResultsRequest& request,
                                        ResponseCallback<GetJamMatchResultsResponse> onSuccess,
                                        FailureCallback onFailure) {
    return Send(Route("/v1/match/jam/results").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

// HandleError does not run for a failed claim unless the caller passes it in, so the caller
// decides what the player sees.
Ptr<IHttpRequest> Routes::ClaimJamRewards(const ClaimJamMatchRewardsRequest& request,
                                          ResponseCallback<ClaimJamMatchRewardsResponse> onSuccess,
                                          FailureCallback onFailure) {
    return Send(Route("/v1/match/jam/claimRewards").Post(request).LoggedIn(), std::move(onSuccess),
                std::move(onFailure));
}

// Fetches the one leaderboard that the request describes, whereas GetJamLeaderboards sends no body
// and leaves the choice to the backend.
Ptr<IHttpRequest> Routes::GetJamLeaderboard(const GetJamMatchLeaderboardRequest& request,
                                            ResponseCallback<GetJamMatchLeaderboardResponse> onSuccess) {
    return Send(Route("/v1/match/jam/getLeaderboard").Post(request).LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::GetJamLeaderboards(ResponseCallback<GetJamMatchLeaderboardsResponse> onSuccess) {
    return Send(Route("/v1/match/jam/getLeaderboards").LoggedIn(), std::move(onSuccess));
}

// Callers learn only that the upload was finished or that it failed, since both the empty answer
// and the failed request are dropped. An empty onFailure still replaces HandleError, so the
// failure then passes without a message.
Ptr<IHttpRequest> Routes::FinishGhostUpload(const FinishGhostUploadRequest& request, Action onSuccess,
                                            Action onFailure) {
    return Send(Route("/v1/ghost/upload/finish").Post(request).LoggedIn(),
                IgnoringArgument<const EmptyResponse&>(std::move(onSuccess)),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

Ptr<IHttpRequest> Routes::StartHomeMatchSession(ResponseCallback<StartHomeMatchSessionResponse> onSuccess) {
    return Send(Route("/v1/match/home/session/start").LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::FinishHomeMatchSession(const FinishHomeMatchSessionRequest& request,
                                                 ResponseCallback<EmptyResponse> onSuccess) {
    return Send(Route("/v1/match/home/session/finish").Post(request).LoggedIn(), std::move(onSuccess));
}

// Keeps the route's own retry setting, where the start of a jam match run sets it to zero.
Ptr<IHttpRequest> Routes::StartHomeMatchRun(const StartHomeMatchRunRequest& request,
                                            ResponseCallback<StartHomeMatchRunResponse> onSuccess) {
    return Send(Route("/v1/match/home/run/start").Post(request).LoggedIn(), std::move(onSuccess));
}

// Takes the request id from the caller, as FinishJamMatchRun does, so that a later resend of this
// result can repeat it.
Ptr<IHttpRequest> Routes::FinishHomeMatchRun(const FinishHomeMatchRunRequest& request, const std::string& requestId,
                                             ResponseCallback<FinishHomeMatchRunResponse> onSuccess) {
    return Send(
        Route(std::string(FINISH_HOME_MATCH_RUN)).Post(request).LoggedIn().AddHeader(REQUEST_ID_HEADER, requestId),
        std::move(onSuccess));
}

// Sends a kept run result again from its stored parts. LoggedIn is left out because it would name
// the current session: a run finished in session A and sent again after a login has opened session
// B must still go out as A. The request id is the stored one too, since a fresh id would make the
// result look like a second run. The content of the answer is dropped, so one callback serves both
// jam and home runs.
Ptr<IHttpRequest> Routes::ResendRunResult(const UnsentRunResults::Result& result, Action onAnswered,
                                          FailureCallback onFailure) {
    // In the run's own session, named as a logged-in route names the current one.
    return Send(Route(result.path)
                    .Post(result.body)
                    .AddHeader("PLAYER_ID", result.playerId)
                    .AddHeader("SESSION_ID", result.sessionId)
                    .AddHeader(REQUEST_ID_HEADER, result.requestId),
                IgnoringArgument<const EmptyResponse&>(std::move(onAnswered)), std::move(onFailure));
}

Ptr<IHttpRequest> Routes::RestartHomeMatchRun(const RestartHomeMatchRunRequest& request,
                                              ResponseCallback<RestartHomeMatchRunResponse> onSuccess) {
    return Send(Route("/v1/match/home/run/restart").Post(request).LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::GetChallenges(ResponseCallback<GetChallengesResponse> onSuccess) {
    return Send(Route("/v1/challenge/list").LoggedIn(), std::move(onSuccess));
}

// A failed claim goes to the caller's callback alone, which therefore has to undo whatever the
// caller did in advance.
Ptr<IHttpRequest> Routes::ClaimChallenge(const ClaimChallengeRequest& request,
                                         ResponseCallback<ClaimChallengeResponse> onSuccess,
                                         FailureCallback onFailure) {
    return Send(Route("/v1/challenge/claim").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

Ptr<IHttpRequest> Routes::SkipChallengeCooldown(const SkipChallengeCooldownRequest& request,
                                                ResponseCallback<SkipChallengeCooldownResponse> onSuccess) {
    return Send(Route("/v1/challenge/skipCooldown").Post(request).LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::GetMissions(ResponseCallback<GetMissionsResponse> onSuccess) {
    return Send(Route("/v1/mission/list").LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::ClaimMission(const ClaimMissionRequest& request,
                                       ResponseCallback<ClaimMissionResponse> onSuccess, FailureCallback onFailure) {
    return Send(Route("/v1/mission/claim").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

// Skipping the wait is a payment that may be repeated for one mission after another, so each call
// gets a request id of its own.
Ptr<IHttpRequest> Routes::SkipMissionRegen(const SkipMissionRegenRequest& request,
                                           ResponseCallback<SkipMissionRegenResponse> onSuccess) {
    return Send(WithRequestId(Route("/v1/mission/skipRegen").Post(request).LoggedIn()), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::UpgradeTrick(const UpgradeTrickRequest& request,
                                       ResponseCallback<UpgradeTrickResponse> onSuccess) {
    // Forwards to the overload below with the usual error handling, so that the path and the body
    // are set up in one place.
    return UpgradeTrick(request, std::move(onSuccess), HttpManager::HandleError);
}

Ptr<IHttpRequest> Routes::UpgradeTrick(const UpgradeTrickRequest& request,
                                       ResponseCallback<UpgradeTrickResponse> onSuccess, FailureCallback onFailure) {
    return Send(Route("/v1/inventory/upgradeTrick").Post(request).LoggedIn(), std::move(onSuccess),
                std::move(onFailure));
}

// Answers in the same type as ChangeAppearance, so one callback can apply the outcome of either
// call.
Ptr<IHttpRequest> Routes::SetDefaultAppearance(const SetDefaultAppearanceRequest& request,
                                               ResponseCallback<ChangeAppearanceResponse> onSuccess) {
    return Send(Route("/v1/player/setDefaultAppearance").Post(request).LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::ChangeAppearance(const ChangeAppearanceRequest& request,
                                           ResponseCallback<ChangeAppearanceResponse> onSuccess) {
    return Send(Route("/v1/player/changeAppearance").Post(request).LoggedIn(), std::move(onSuccess));
}

Ptr<IHttpRequest> Routes::UnlockMentor(const UnlockMentorRequest& request,
                                       ResponseCallback<UnlockMentorResponse> onSuccess) {
    return Send(Route("/v1/inventory/unlockMentor").Post(request).LoggedIn(), std::move(onSuccess));
}

// The failure callback is required here, while UnlockMentor leaves failures to HandleError.
Ptr<IHttpRequest> Routes::UpgradeMentor(const UpgradeMentorRequest& request,
                                        ResponseCallback<UpgradeMentorResponse> onSuccess, FailureCallback onFailure) {
    return Send(Route("/v1/inventory/upgradeMentor").Post(request).LoggedIn(), std::move(onSuccess),
                std::move(onFailure));
}

Ptr<IHttpRequest> Routes::UpgradeStats(const UpgradeStatsRequest& request,
                                       ResponseCallback<UpgradeStatsResponse> onSuccess) {
    return Send(Route("/v1/stats/upgrade").Post(request).LoggedIn(), std::move(onSuccess));
}

// Two pulls in a row may carry equal bodies, so only the fresh request id tells a second pull from
// a retry of the first.
Ptr<IHttpRequest> Routes::PullTrackPiece(const BannerPullRequest& request,
                                         ResponseCallback<BannerPullResponse> onSuccess) {
    return Send(WithRequestId(Route("/v1/banner/trackPiece/pull").Post(request).LoggedIn()), std::move(onSuccess));
}

// Like the two season claims below, this hands a failure to the caller in place of HandleError.
Ptr<IHttpRequest> Routes::ClaimBonusProgression(const ClaimBonusGameRewardsRequest& request,
                                                ResponseCallback<ClaimBonusGameRewardsResponse> onSuccess,
                                                FailureCallback onFailure) {
    return Send(Route("/v1/bonus/claim").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

Ptr<IHttpRequest> Routes::ClaimSeasonTrackReward(const ClaimSeasonTrackRewardsRequest& request,
                                                 ResponseCallback<ClaimSeasonTrackRewardsResponse> onSuccess,
                                                 FailureCallback onFailure) {
    return Send(Route("/v1/season/claim").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

Ptr<IHttpRequest> Routes::ClaimLeagueReward(const ClaimSeasonLeagueRewardsRequest& request,
                                            ResponseCallback<ClaimSeasonLeagueRewardsResponse> onSuccess,
                                            FailureCallback onFailure) {
    return Send(Route("/v1/season/league/claim").Post(request).LoggedIn(), std::move(onSuccess), std::move(onFailure));
}

// Names no season: the backend has only the session to go by when it records the view.
Ptr<IHttpRequest> Routes::MarkSeasonViewed(ResponseCallback<EmptyResponse> onSuccess) {
    return Send(Route("/v1/player/season/view").LoggedIn(), std::move(onSuccess));
}

// Buying the same item twice must count twice, while a retry of one purchase must count once,
// hence a fresh id for each call. The caller also receives the failure, as HandleError is not
// used.
Ptr<IHttpRequest> Routes::PurchaseWithVirtualCurrency(const PurchaseWithVirtualCurrencyRequest& request,
                                                      ResponseCallback<PurchaseWithVirtualCurrencyResponse> onSuccess,
                                                      FailureCallback onFailure) {
    return Send(WithRequestId(Route("/v1/shop/purchase").Post(request).LoggedIn()), std::move(onSuccess),
                std::move(onFailure));
}

Ptr<IHttpRequest> Routes::GetShop(ResponseCallback<GetShopResponseData> onSuccess) {
    return Send(Route("/v1/shop").LoggedIn(), std::move(onSuccess));
}

// ForceMockServer keeps the record with the mock backend, whichever server the other routes talk
// to. Saving and loading share one path: with a posted body it saves, with a player id in the
// query it loads.
Ptr<IHttpRequest> Routes::SavePlayerData(const SavePlayerDataRequest& request,
                                         ResponseCallback<EmptyResponse> onSuccess) {
    return Send(Route("/local/playerdata").Post(request).ForceMockServer(), std::move(onSuccess));
}

// The route is not logged in, so no session says whose data is meant and the player id has to be
// given in the query.
Ptr<IHttpRequest> Routes::LoadPlayerData(const std::string& playerId,
                                         ResponseCallback<LoadPlayerDataResponse> onSuccess) {
    return Send(Route("/local/playerdata").QueryParameter("playerId", playerId).ForceMockServer(),
                std::move(onSuccess));
}

// Here and in the development calls below, the failure action is wrapped and passed explicitly.
// That keeps Send from falling back on HandleError, even when the action is empty and the wrapper
// does nothing.
Ptr<IHttpRequest> DevRoutes::GetBlocks(ResponseCallback<GetLevelsResponseData> onSuccess, Action onFailure) const {
    return Send(Route("/dev/block"), std::move(onSuccess), IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

Ptr<IHttpRequest> DevRoutes::StartBlockUpload(const StartLevelUploadRequestData& request,
                                              ResponseCallback<StartLevelUploadResponseData> onSuccess,
                                              Action onFailure) const {
    return Send(Route("/dev/block/upload/start").Post(request), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

Ptr<IHttpRequest> DevRoutes::FinishBlockUpload(const FinishLevelUploadRequestData& request,
                                               ResponseCallback<FinishLevelUploadResponseData> onSuccess,
                                               Action onFailure) const {
    return Send(Route("/dev/block/upload/finish").Post(request), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

// Posts although it only fetches, because its request travels as a body.
Ptr<IHttpRequest> DevRoutes::GetBlockAssets(const GetLevelAssetsRequestData& request,
                                            ResponseCallback<GetLevelAssetsResponseData> onSuccess,
                                            Action onFailure) const {
    return Send(Route("/dev/block/getAssets").Post(request), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

Ptr<IHttpRequest> DevRoutes::GetTracks(ResponseCallback<GetLevelsResponseData> onSuccess, Action onFailure) const {
    return Send(Route("/dev/track"), std::move(onSuccess), IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

// Takes the same request type as StartBlockUpload, so a mix-up of the two would compile; only the
// path says that a track is meant.
Ptr<IHttpRequest> DevRoutes::StartTrackUpload(const StartLevelUploadRequestData& request,
                                              ResponseCallback<StartLevelUploadResponseData> onSuccess,
                                              Action onFailure) const {
    return Send(Route("/dev/track/upload/start").Post(request), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

Ptr<IHttpRequest> DevRoutes::FinishTrackUpload(const FinishLevelUploadRequestData& request,
                                               ResponseCallback<FinishLevelUploadResponseData> onSuccess,
                                               Action onFailure) const {
    return Send(Route("/dev/track/upload/finish").Post(request), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

// The stage selects the leaderboard and goes in the query, while the session of the logged-in
// route says who is asking.
Ptr<IHttpRequest> DevRoutes::GetLeaderboard(const std::string& stage,
                                            ResponseCallback<DevLeaderboardResponse> onSuccess,
                                            Action onFailure) const {
    return Send(Route("/dev/leaderboard/getHighest").LoggedIn().QueryParameter("stage", stage), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

// Answers in the same type as GetLeaderboard, so a caller can show the outcome with the callback
// it uses for reading.
Ptr<IHttpRequest> DevRoutes::AddScoreToLeaderboard(const DevLeaderboardAddRequest& request,
                                                   ResponseCallback<DevLeaderboardResponse> onSuccess,
                                                   Action onFailure) const {
    return Send(Route("/dev/leaderboard/addScore").Post(request).LoggedIn(), std::move(onSuccess),
                IgnoringArgument<IHttpRequest&>(std::move(onFailure)));
}

}  // namespace Scrimlands
