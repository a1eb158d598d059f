#pragma once

#include "framework/services/http/HttpContent.h"
#include "framework/services/http/HttpManager.h"
#include "framework/services/http/ResponseHandlers.h"
#include "framework/services/serialization/SerializationManager.h"

namespace Tolvex {

/// One call to the backend, built in a chain:
///
///     Route("/v1/mail/view").Post(request).LoggedIn().WithJsonResponse(onSuccess, HttpManager::HandleError).Send();
///
/// The response's type is that of `onSuccess` when this is a `ResponseCallback`; else it is named.
class Route {
public:
    explicit Route(std::string path) : m_path(std::move(path)) {}

    Route& Get() { return Set(m_method, HttpMethod::GET); }
    Route& Delete() { return Set(m_method, HttpMethod::DELETE); }
    // A body is taken as it is now, and goes as compressed JSON unless the name says otherwise.
    Route& Post(const auto& body) { return Body<CompressedJsonContent>(HttpMethod::POST, body); }
    Route& PostUncompressed(const auto& body) { return Body<JsonContent>(HttpMethod::POST, body); }
    Route& Put(const auto& body) { return Body<CompressedJsonContent>(HttpMethod::PUT, body); }
    Route& Delete(const auto& body) { return Body<CompressedJsonContent>(HttpMethod::DELETE, body); }

    // A name that is given twice throws `std::invalid_argument`.
    Route& AddHeader(std::string name, std::string value);
    Route& AddHeaders(const std::map<std::string, std::string>& headers);
    Route& QueryParameter(std::string name, std::string value);
    Route& QueryParameter(std::string name, int value) {
        return QueryParameter(std::move(name), std::to_string(value));
    }
    Route& QueryParameter(std::string name, std::same_as<bool> auto value) {
        return QueryParameter(std::move(name), value ? "True" : "False");
    }

    Route& LoggedIn() { return Set(m_options.authentication, true); }
    Route& Timeout(int seconds) { return Set(m_options.timeout, seconds); }
    Route& RetryCount(int count) { return Set(m_options.retries, count); }
    Route& TimeoutAndRetryCount(int seconds, int count) { return Timeout(seconds).RetryCount(count); }
    Route& UseQueue(bool queue) { return Set(m_options.queue, queue); }
    Route& SuppressDebugLogs(bool suppress) { return Set(m_options.suppressDebugLogs, suppress); }
    /// For trying out the error prompts: nothing is sent until the player retries.
    Route& ForceTimeout() { return Set(m_isForcedTimeout, true); }
    Route& ForceMockServer() { return Set(m_options.requestType, RequestType::MockServerRequest); }

    Route& WithResponseHandler(std::shared_ptr<IResponseHandler> handler) {
        return Set(m_responseHandler, std::move(handler));
    }
    /// The answer is compressed JSON.
    template <class T>
    Route& WithJsonResponse(ResponseCallback<T> onSuccess, FailureCallback onFailure) {
        return With<CompressedJsonResponseHandler<T>>(std::move(onSuccess), std::move(onFailure));
    }
    template <class T>
    Route& WithUncompressedJsonResponse(ResponseCallback<T> onSuccess, FailureCallback onFailure) {
        return With<JsonResponseHandler<T>>(std::move(onSuccess), std::move(onFailure));
    }
    template <class T>
    Route& WithBsonResponse(ResponseCallback<T> onSuccess, FailureCallback onFailure) {
        return With<BsonResponseHandler<T>>(std::move(onSuccess), std::move(onFailure));
    }
    Route& WithBinaryResponse(ResponseCallback<Bytes> onSuccess, FailureCallback onFailure);

    Ptr<IHttpRequest> Send() const;
    Ptr<IHttpRequest> SendTo(const std::string& host) const;

    /// The request that sending to a host makes.
    HttpRequestData ToRequestData(const std::string& host) const;

private:
    template <class T>
    Route& Set(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        return *this;
    }

    template <class Content>
    Route& Body(HttpMethod method, const auto& body) {
        m_content.reset(new Content(engine::Write(body, {SerializationManager::CurrentTypes()})));
        return Set(m_method, method);
    }

    template <class Handler>
    Route& With(auto onSuccess, FailureCallback onFailure) {
        return Adopt(new Handler(std::move(onSuccess), std::move(onFailure)));
    }
    /// Out of line, so that the shared pointer is compiled once and not for each type of response.
    Route& Adopt(IResponseHandler* handler);

    HttpMethod m_method = HttpMethod::GET;
    std::string m_path;
    NameValues m_headers;
    NameValues m_queryParams;
    bool m_isForcedTimeout = false;
    std::shared_ptr<IHttpContent> m_content;
    HttpRequestOptions m_options;
    std::shared_ptr<IResponseHandler> m_responseHandler;
};

}  // namespace Tolvex
