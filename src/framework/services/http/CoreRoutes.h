#pragma once

#include "framework/services/analytics/AnalyticsEvent.h"
#include "framework/services/http/CoreMessages.h"
#include "framework/services/http/Route.h"
#include "framework/services/mail/MailMessages.h"

/// The framework's own calls to the backend. Those without a failure callback end in `HttpManager::HandleError`.
namespace Tolvex::CoreRoutes {

Ptr<IHttpRequest> VersionCheck(const VersionCheckRequest& request, ResponseCallback<VersionCheckResponse> onSuccess,
                               FailureCallback onFailure);
/// The handler is usually a `CompressedJsonResponseHandler<ILoginResponse>` that is given the game's empty response.
Ptr<IHttpRequest> Login(const LoginRequest& request, const std::map<std::string, std::string>& additionalHeaders,
                        std::shared_ptr<IResponseHandler> handler);
Ptr<IHttpRequest> Login(const LoginRequest& request, std::shared_ptr<IResponseHandler> handler);
Ptr<IHttpRequest> ReloginCheck(const std::string& playerId, const std::string& sessionId,
                               ResponseCallback<ReloginCheckResponse> onSuccess);
Ptr<IHttpRequest> AcceptToS(ResponseCallback<EmptyResponse> onSuccess);
Ptr<IHttpRequest> SetPlayerName(const std::string& name, ResponseCallback<SetNameResponse> onSuccess,
                                FailureCallback onFailure);
Ptr<IHttpRequest> SendAnalyticsEvent(const AnalyticsEventRequest& request, ResponseCallback<EmptyResponse> onSuccess,
                                     FailureCallback onFailure);
Ptr<IHttpRequest> SendBatchedAnalyticsEvent(const BatchedAnalyticsEventRequest& request,
                                            ResponseCallback<EmptyResponse> onSuccess, FailureCallback onFailure);
Ptr<IHttpRequest> ViewMail(std::vector<std::string> mailIds, ResponseCallback<EmptyResponse> onSuccess);

template <class T>
Ptr<IHttpRequest> ClaimMail(std::string mailId, ResponseCallback<T> onSuccess,
                            FailureCallback onFailure = HttpManager::HandleError) {
    return Route("/v1/mail/claimMailResources")
        .Post(ClaimMailRequest{std::move(mailId)})
        .LoggedIn()
        .WithJsonResponse(std::move(onSuccess), std::move(onFailure))
        .Send();
}

}  // namespace Tolvex::CoreRoutes
