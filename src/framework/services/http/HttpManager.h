#pragma once

#include "framework/app/Manager.h"
#include "framework/services/http/IHttpRequest.h"

namespace Tolvex {

class Route;

struct HttpRequestVisualization {
    std::string route;
    float elapsedTimeSeconds = 0;
    std::string status;
};

/// The waiting and the unqueued requests, for a debug display.
struct HttpVisualizations {
    std::vector<HttpRequestVisualization> queuedRequests;
    std::vector<HttpRequestVisualization> unqueuedRequests;
};

/// Owns every request: sends it in its turn or at once, retries it, and calls its handler from `Update`.
class HttpManager : public Manager {
public:
    explicit HttpManager(ServerConnectionSettings settings) : m_settings(std::move(settings)) {}

    /// The usual failure callback: offers a retry when the backend could not be reached or is busy, else a restart.
    static void HandleError(IHttpRequest& request);
    /// No answer, or one that says to try again later: what `HandleError` offers a retry for.
    static bool IsConnectionError(int status);

    Ptr<IHttpRequest> SendRequest(const Route& route) { return SendRequest(route, m_settings.m_host); }
    Ptr<IHttpRequest> SendRequest(const Route& route, const std::string& host);
    /// Throws `std::invalid_argument` for a POST or PUT without a body.
    Ptr<IHttpRequest> SendRequest(HttpRequestData data);
    /// Unqueued, and without a timeout.
    Ptr<IHttpRequest> SendFileDownloadRequest(HttpMethod method, std::string url,
                                              std::shared_ptr<IResponseHandler> handler);
    /// Sends a request that has failed once more, unqueued.
    void ResendRequest(IHttpRequest& request);

    void Update();
    /// For an application that is closing: runs the network until every queued request has been sent and answered,
    /// each answer reaching its handler as in `Update`, or until `limit` has passed. False when the limit came first.
    bool FlushQueue(std::chrono::milliseconds limit);

    /// Without the one in flight.
    const std::deque<Ptr<IHttpRequest>>& GetQueuedRequests() const { return m_queue; }
    const std::vector<Ptr<IHttpRequest>>& GetUnqueuedRequests() const { return m_requests; }
    HttpVisualizations GetVisualizations() const;

protected:
    void OnDispose() override;

private:
    void SendNextQueued();
    /// Moves a request on; true when it has no attempt left to make.
    static bool Advance(IHttpRequest& request);
    static void Retry(IHttpRequest& request);
    static void Finish(IHttpRequest& request);

    ServerConnectionSettings m_settings;
    Ptr<IHttpRequest> m_queueRequest;
    std::deque<Ptr<IHttpRequest>> m_queue;
    std::vector<Ptr<IHttpRequest>> m_requests;
};

}  // namespace Tolvex
