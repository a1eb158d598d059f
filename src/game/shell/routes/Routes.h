/*
 * Ties the backend's calls to typed requests and typed answers, so that a handler for the wrong
 * answer does not compile. The answer arrives through the success callback; the returned
 * `IHttpRequest` stands for the call, not for what it yields, and whatever a callback captures
 * must live until the answer comes. Longer flows are split into separate calls, such as the start
 * and finish of a run, and the caller keeps them in order. The results of runs also go through
 * `UnsentRunResults`, which holds them across a restart of the game.
 */
#pragma once

#include "framework/services/http/CoreMessages.h"
#include "framework/services/http/HttpManager.h"
#include "game/protocol/messages/Account.h"
#include "game/protocol/messages/Appearance.h"
#include "game/protocol/messages/Files.h"
#include "game/protocol/messages/HomeMatches.h"
#include "game/protocol/messages/Jams.h"
#include "game/protocol/messages/LocalPlayer.h"
#include "game/protocol/messages/Seasons.h"
#include "game/protocol/messages/Shop.h"
#include "game/protocol/messages/Upgrades.h"
#include "game/shell/routes/DevRoutes.h"
#include "game/shell/routes/UnsentRunResults.h"

namespace Scrimlands {

/// The game's calls to its backend. Each is sent at once. Where no failure callback is taken, a failure ends in the
/// prompts of `HttpManager::HandleError`.
class Routes {
public:
    // A constant object, so that the calls of `DevRoutes` are reached through `Routes::Dev`.
    // `DevRoutes` has to stay a literal type that is complete here, or this line does not compile.
    static constexpr DevRoutes Dev{};

    // The routes of a run's result, which is kept until its answer comes.
    static constexpr std::string_view FINISH_HOME_MATCH_RUN = "/v1/match/home/run/finish";
    // A kept result stores its path as text in the account's document. Changing either constant
    // therefore affects new results only: one that was kept before the change still carries the
    // old path when it is read back.
    static constexpr std::string_view FINISH_JAM_MATCH_RUN = "/v1/match/jam/run/finish";

    // The account
    static Ptr<IHttpRequest> SetPlayerName(const std::string& name, ResponseCallback<TXSetNameResponse> onSuccess);
    // The first of two steps. The second, `GDPRDeleteMeFinish`, needs a deletion id, so it cannot
    // be made until the caller has one.
    static Ptr<IHttpRequest> GDPRDeleteMeStart(const std::string& analyticsInstanceId, const std::string& adUserId,
                                               ResponseCallback<DeleteMeResponse> onSuccess);
    static Ptr<IHttpRequest> GDPRDeleteMeFinish(const std::string& deletionId,
                                                ResponseCallback<EmptyResponse> onSuccess);
    static Ptr<IHttpRequest> LinkZvAuthToAccount(const ZelvaneLoginRequest& request,
                                                 ResponseCallback<ZelvaneLoginResponse> onSuccess);
    // The failure callback has no default here, so the caller has to decide what a failed
    // registration of the token means. `HttpManager::HandleError` can still be passed by name to
    // get the usual prompts.
    static Ptr<IHttpRequest> AddPushNotificationToken(const std::string& pushNotificationToken,
                                                      ResponseCallback<EmptyResponse> onSuccess,
                                                      FailureCallback onFailure);

    // Files and the home track
    static Ptr<IHttpRequest> GetFiles(const GetFilesRequest& request, ResponseCallback<GetFilesResponse> onSuccess);
    // A save takes two calls, this one and `FinishHomeTrackUpdate`. Both demand a failure
    // callback, because a failure at either step leaves the save incomplete and the caller has to
    // deal with that itself.
    static Ptr<IHttpRequest> StartHomeTrackUpdate(const StartHomeTrackSaveRequest& request,
                                                  ResponseCallback<StartHomeTrackSaveResponse> onSuccess,
                                                  FailureCallback onFailure);
    static Ptr<IHttpRequest> FinishHomeTrackUpdate(const FinishHomeTrackSaveRequest& request,
                                                   ResponseCallback<FinishHomeTrackSaveResponse> onSuccess,
                                                   FailureCallback onFailure);

    // Jams
    static Ptr<IHttpRequest> ListJamMatches(ResponseCallback<ListJamMatchesResponse> onSuccess);
    // Joining and hosting answer with the same type, `GetJamMatchResponse`, so one handler can
    // serve both ways into a match.
    static Ptr<IHttpRequest> JoinNewJamMatch(const JoinJamMatchRequest& request,
                                             ResponseCallback<GetJamMatchResponse> onSuccess);
    static Ptr<IHttpRequest> HostNewJamMatch(const HostJamMatchRequest& request,
                                             ResponseCallback<GetJamMatchResponse> onSuccess);
    static Ptr<IHttpRequest> StartJamMatch(const StartJamMatchRequest& request,
                                           ResponseCallback<StartJamMatchResponse> onSuccess);
    // Ends the match rather than a single run. Unlike `FinishJamMatchRun` it takes no request id.
    static Ptr<IHttpRequest> FinishJamMatch(const FinishJamMatchRequest& request,
                                            ResponseCallback<FinishJamMatchResponse> onSuccess);
    static Ptr<IHttpRequest> StartJamMatchRun(const StartJamMatchRunRequest& request,
                                              ResponseCallback<StartJamMatchRunResponse> onSuccess);
    /// The request id is the one under which the result is kept until its answer (`UnsentRunResults`).
    static Ptr<IHttpRequest> FinishJamMatchRun(const FinishJamMatchRunRequest& request, const std::string& requestId,
                                               ResponseCallback<FinishJamMatchRunResponse> onSuccess);
    // A restart has a response type of its own, so a handler written for `StartJamMatchRun` cannot
    // be passed here unchanged.
    static Ptr<IHttpRequest> RestartJamMatchRun(const RestartJamMatchRunRequest& request,
                                                ResponseCallback<RestartJamMatchRunResponse> onSuccess);
    // With the default, a failure ends in the usual prompts. A caller that passes its own callback
    // takes the place of `HandleError`, and has to call it from there if the prompts are still
    // wanted.
    static Ptr<IHttpRequest> GetJamResults(const GetJamMatchResultsRequest& request,
                                           ResponseCallback<GetJamMatchResultsResponse> onSuccess,
                                           FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> ClaimJamRewards(const ClaimJamMatchRewardsRequest& request,
                                             ResponseCallback<ClaimJamMatchRewardsResponse> onSuccess,
                                             FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> GetJamLeaderboard(const GetJamMatchLeaderboardRequest& request,
                                               ResponseCallback<GetJamMatchLeaderboardResponse> onSuccess);
    // Takes no request, in contrast to `GetJamLeaderboard`, which needs one to say what it asks
    // for. The response types differ as well, so mixing up the two similar names shows at compile
    // time.
    static Ptr<IHttpRequest> GetJamLeaderboards(ResponseCallback<GetJamMatchLeaderboardsResponse> onSuccess);
    // The success action receives no response, so the caller learns only that the upload was
    // finished. The default for a failure is an empty action, not `HandleError` as in
    // `GetJamResults` and `ClaimJamRewards`.
    static Ptr<IHttpRequest> FinishGhostUpload(const FinishGhostUploadRequest& request, Action onSuccess,
                                               Action onFailure = {});

    // Runs on the home track
    static Ptr<IHttpRequest> StartHomeMatchSession(ResponseCallback<StartHomeMatchSessionResponse> onSuccess);
    // Closes the session, not a run: the result of a run goes through `FinishHomeMatchRun`, under
    // a request id.
    static Ptr<IHttpRequest> FinishHomeMatchSession(const FinishHomeMatchSessionRequest& request,
                                                    ResponseCallback<EmptyResponse> onSuccess);
    static Ptr<IHttpRequest> StartHomeMatchRun(const StartHomeMatchRunRequest& request,
                                               ResponseCallback<StartHomeMatchRunResponse> onSuccess);
    // Keep the result first, then send it under the id that `KeptRunResult::Keep` returns, and
    // call `UnsentRunResults::Forget` with that id once the answer is in. For example, keeping run
    // A twice gives the same id both times, so the backend can recognise the second send as a
    // retry; a following run B gets a new id. A fresh id for a retry would let the same run be
    // counted twice.
    static Ptr<IHttpRequest> FinishHomeMatchRun(const FinishHomeMatchRunRequest& request, const std::string& requestId,
                                                ResponseCallback<FinishHomeMatchRunResponse> onSuccess);
    /// A result kept from an earlier start of the game, in the session of its run. The answer itself is not read.
    static Ptr<IHttpRequest> ResendRunResult(const UnsentRunResults::Result& result, Action onAnswered,
                                             FailureCallback onFailure);
    static Ptr<IHttpRequest> RestartHomeMatchRun(const RestartHomeMatchRunRequest& request,
                                                 ResponseCallback<RestartHomeMatchRunResponse> onSuccess);

    // Challenges and missions
    static Ptr<IHttpRequest> GetChallenges(ResponseCallback<GetChallengesResponse> onSuccess);
    // Claims here and below take a failure callback but default to `HandleError`, so a screen can
    // step in, for instance to undo what it has already shown, while simple callers leave it out.
    static Ptr<IHttpRequest> ClaimChallenge(const ClaimChallengeRequest& request,
                                            ResponseCallback<ClaimChallengeResponse> onSuccess,
                                            FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> SkipChallengeCooldown(const SkipChallengeCooldownRequest& request,
                                                   ResponseCallback<SkipChallengeCooldownResponse> onSuccess);
    static Ptr<IHttpRequest> GetMissions(ResponseCallback<GetMissionsResponse> onSuccess);
    static Ptr<IHttpRequest> ClaimMission(const ClaimMissionRequest& request,
                                          ResponseCallback<ClaimMissionResponse> onSuccess,
                                          FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> SkipMissionRegen(const SkipMissionRegenRequest& request,
                                              ResponseCallback<SkipMissionRegenResponse> onSuccess);

    // Upgrades and appearance
    static Ptr<IHttpRequest> UpgradeTrick(const UpgradeTrickRequest& request,
                                          ResponseCallback<UpgradeTrickResponse> onSuccess);
    // An overload rather than a default argument. Giving `onFailure` a default here would make a
    // call with two arguments ambiguous with the overload above. Taking the address of
    // `UpgradeTrick` needs a cast for the same reason: the name alone does not pick one.
    static Ptr<IHttpRequest> UpgradeTrick(const UpgradeTrickRequest& request,
                                          ResponseCallback<UpgradeTrickResponse> onSuccess, FailureCallback onFailure);
    // Answers with the same type as `ChangeAppearance`, so both can share the handler that applies
    // the new appearance.
    static Ptr<IHttpRequest> SetDefaultAppearance(const SetDefaultAppearanceRequest& request,
                                                  ResponseCallback<ChangeAppearanceResponse> onSuccess);
    static Ptr<IHttpRequest> ChangeAppearance(const ChangeAppearanceRequest& request,
                                              ResponseCallback<ChangeAppearanceResponse> onSuccess);
    static Ptr<IHttpRequest> UnlockMentor(const UnlockMentorRequest& request,
                                          ResponseCallback<UnlockMentorResponse> onSuccess);
    // `UnlockMentor` has no failure callback to override, whereas this call does. The two also
    // have separate request and response types.
    static Ptr<IHttpRequest> UpgradeMentor(const UpgradeMentorRequest& request,
                                           ResponseCallback<UpgradeMentorResponse> onSuccess,
                                           FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> UpgradeStats(const UpgradeStatsRequest& request,
                                          ResponseCallback<UpgradeStatsResponse> onSuccess);

    // Rewards and the shop
    static Ptr<IHttpRequest> PullTrackPiece(const BannerPullRequest& request,
                                            ResponseCallback<BannerPullResponse> onSuccess);
    static Ptr<IHttpRequest> ClaimBonusProgression(const ClaimBonusGameRewardsRequest& request,
                                                   ResponseCallback<ClaimBonusGameRewardsResponse> onSuccess,
                                                   FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> ClaimSeasonTrackReward(const ClaimSeasonTrackRewardsRequest& request,
                                                    ResponseCallback<ClaimSeasonTrackRewardsResponse> onSuccess,
                                                    FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> ClaimLeagueReward(const ClaimSeasonLeagueRewardsRequest& request,
                                               ResponseCallback<ClaimSeasonLeagueRewardsResponse> onSuccess,
                                               FailureCallback onFailure = HttpManager::HandleError);
    static Ptr<IHttpRequest> MarkSeasonViewed(ResponseCallback<EmptyResponse> onSuccess);
    // The failure callback is required, so a caller cannot leave a refused or lost purchase to the
    // default prompts by accident.
    static Ptr<IHttpRequest> PurchaseWithVirtualCurrency(
        const PurchaseWithVirtualCurrencyRequest& request,
        ResponseCallback<PurchaseWithVirtualCurrencyResponse> onSuccess, FailureCallback onFailure);
    static Ptr<IHttpRequest> GetShop(ResponseCallback<GetShopResponseData> onSuccess);

    // Answered by the mock server, whatever the host
    static Ptr<IHttpRequest> SavePlayerData(const SavePlayerDataRequest& request,
                                            ResponseCallback<EmptyResponse> onSuccess);
    // Takes the bare player id, while `SavePlayerData` takes a whole request.
    static Ptr<IHttpRequest> LoadPlayerData(const std::string& playerId,
                                            ResponseCallback<LoadPlayerDataResponse> onSuccess);
};

}  // namespace Scrimlands
