#include "framework/services/http/CoreRoutes.h"

namespace Tolvex::CoreRoutes {

Ptr<IHttpRequest> VersionCheck(const VersionCheckRequest& request, ResponseCallback<VersionCheckResponse> onSuccess,
                               FailureCallback onFailure) {
    return Route("/v1/check").Post(request).WithJsonResponse(onSuccess, onFailure).Send();
}

Ptr<IHttpRequest> Login(const LoginRequest& request, const std::map<std::string, std::string>& additionalHeaders,
                        std::shared_ptr<IResponseHandler> handler) {
    return Route("/v1/login").Post(request).AddHeaders(additionalHeaders).WithResponseHandler(handler).Send();
}

Ptr<IHttpRequest> Login(const LoginRequest& request, std::shared_ptr<IResponseHandler> handler) {
    return Login(request, {}, std::move(handler));
}

Ptr<IHttpRequest> ReloginCheck(const std::string& playerId, const std::string& sessionId,
                               ResponseCallback<ReloginCheckResponse> onSuccess) {
    return Route("/v1/relogin")
        .Post(ReloginCheckRequest{sessionId})
        .AddHeader("PLAYER_ID", playerId)
        .WithJsonResponse(onSuccess, HttpManager::HandleError)
        .Send();
}

Ptr<IHttpRequest> AcceptToS(ResponseCallback<EmptyResponse> onSuccess) {
    return Route("/v1/player/acceptTos").Get().LoggedIn().WithJsonResponse(onSuccess, HttpManager::HandleError).Send();
}

Ptr<IHttpRequest> SetPlayerName(const std::string& name, ResponseCallback<SetNameResponse> onSuccess,
                                FailureCallback onFailure) {
    return Route("/v1/player/setName")
        .Get()
        .QueryParameter("name", name)
        .LoggedIn()
        .WithJsonResponse(onSuccess, onFailure)
        .Send();
}

Ptr<IHttpRequest> SendAnalyticsEvent(const AnalyticsEventRequest& request, ResponseCallback<EmptyResponse> onSuccess,
                                     FailureCallback onFailure) {
    return Route("/v1/analytics/event")
        .Post(request)
        .LoggedIn()
        .UseQueue(false)
        .WithJsonResponse(onSuccess, onFailure)
        .Send();
}

Ptr<IHttpRequest> SendBatchedAnalyticsEvent(const BatchedAnalyticsEventRequest& request,
                                            ResponseCallback<EmptyResponse> onSuccess, FailureCallback onFailure) {
    return Route("/v1/analytics/eventBatch")
        .Post(request)
        .LoggedIn()
        .UseQueue(false)
        .SuppressDebugLogs(true)
        .WithJsonResponse(onSuccess, onFailure)
        .Send();
}

Ptr<IHttpRequest> ViewMail(std::vector<std::string> mailIds, ResponseCallback<EmptyResponse> onSuccess) {
    return Route("/v1/mail/view")
        .Post(ViewMailRequest{std::move(mailIds)})
        .LoggedIn()
        .WithJsonResponse(onSuccess, HttpManager::HandleError)
        .Send();
}

}  // namespace Tolvex::CoreRoutes
