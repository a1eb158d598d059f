/*
 * Declares the requests that list and upload blocks and tracks, and that read or add leaderboard
 * scores. Each call takes a callback for the decoded answer and an optional plain action for a
 * failure, which is not told what went wrong. Left empty, that action does nothing, and
 * HttpManager::HandleError is not called in its place.
 */
#pragma once

#include "framework/services/http/IHttpRequest.h"
#include "game/protocol/messages/Developer.h"

namespace Scrimlands {

/// The calls of a development backend, reached as `Routes::Dev`. A failure shows no prompt.
class DevRoutes {
public:
    Ptr<IHttpRequest> GetBlocks(ResponseCallback<GetLevelsResponseData> onSuccess, Action onFailure = {}) const;
    Ptr<IHttpRequest> StartBlockUpload(const StartLevelUploadRequestData& request,
                                       ResponseCallback<StartLevelUploadResponseData> onSuccess,
                                       Action onFailure = {}) const;
    Ptr<IHttpRequest> FinishBlockUpload(const FinishLevelUploadRequestData& request,
                                        ResponseCallback<FinishLevelUploadResponseData> onSuccess,
                                        Action onFailure = {}) const;
    Ptr<IHttpRequest> GetBlockAssets(const GetLevelAssetsRequestData& request,
                                     ResponseCallback<GetLevelAssetsResponseData> onSuccess,
                                     Action onFailure = {}) const;
    // Answers in the same type as GetBlocks, and the track uploads share their types with the
    // block uploads; the path alone tells them apart.
    Ptr<IHttpRequest> GetTracks(ResponseCallback<GetLevelsResponseData> onSuccess, Action onFailure = {}) const;
    Ptr<IHttpRequest> StartTrackUpload(const StartLevelUploadRequestData& request,
                                       ResponseCallback<StartLevelUploadResponseData> onSuccess,
                                       Action onFailure = {}) const;
    Ptr<IHttpRequest> FinishTrackUpload(const FinishLevelUploadRequestData& request,
                                        ResponseCallback<FinishLevelUploadResponseData> onSuccess,
                                        Action onFailure = {}) const;
    // Unlike the block and track calls, the two leaderboard calls go out as logged-in routes, so
    // they count on a current session.
    Ptr<IHttpRequest> GetLeaderboard(const std::string& stage, ResponseCallback<DevLeaderboardResponse> onSuccess,
                                     Action onFailure = {}) const;
    Ptr<IHttpRequest> AddScoreToLeaderboard(const DevLeaderboardAddRequest& request,
                                            ResponseCallback<DevLeaderboardResponse> onSuccess,
                                            Action onFailure = {}) const;
};

}  // namespace Scrimlands
