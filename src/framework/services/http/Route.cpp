/*
 * Collects the parts of a backend call and turns them into request data. The chained methods fill
 * the fields, `Send` or `SendTo` passes the route to the `HttpManager`, and `ToRequestData` joins
 * host, path and parameters into the URL. Sending changes no field of the route, and the request
 * shares its response handler.
 */
#include "framework/services/http/Route.h"

#include "framework/app/App.h"
#include "framework/services/files/ZipUtils.h"
#include "framework/services/http/HttpUtils.h"

namespace Tolvex {

static void AddOnce(NameValues& pairs, std::string name, std::string value) {
    if (std::ranges::any_of(pairs, [&](const auto& pair) { return pair.first == name; })) {
        throw std::invalid_argument("A route is given this name twice: " + name);
    }
    pairs.emplace_back(std::move(name), std::move(value));
}

Bytes CompressedJsonContent::Bytes() const {
    return ZipUtils::CompressString(ToString());
}

Route& Route::AddHeader(std::string name, std::string value) {
    AddOnce(m_headers, std::move(name), std::move(value));
    return *this;
}

Route& Route::AddHeaders(const std::map<std::string, std::string>& headers) {
    // A repeated name throws midway, and the headers added before it stay.
    for (const auto& [name, value] : headers) AddHeader(name, value);
    return *this;
}

Route& Route::QueryParameter(std::string name, std::string value) {
    AddOnce(m_queryParams, std::move(name), std::move(value));
    return *this;
}

Route& Route::WithBinaryResponse(ResponseCallback<Bytes> onSuccess, FailureCallback onFailure) {
    return With<BinaryResponseHandler>(std::move(onSuccess), std::move(onFailure));
}

Route& Route::Adopt(IResponseHandler* handler) {
    // Takes ownership of `handler` and lets go of the one set before, so the last response type
    // chosen wins.
    m_responseHandler.reset(handler);
    return *this;
}

Ptr<IHttpRequest> Route::Send() const {
    return App::HttpManager().SendRequest(*this);
}

Ptr<IHttpRequest> Route::SendTo(const std::string& host) const {
    return App::HttpManager().SendRequest(*this, host);
}

HttpRequestData Route::ToRequestData(const std::string& host) const {
    // The content gives its bytes here, at sending; a route without content has no body rather
    // than an empty one.
    return {.method = m_method,
            .url = HttpUtils::FormURL(host, m_path, m_queryParams),
            .headers = m_headers,
            .body = m_content ? std::optional(m_content->Bytes()) : std::nullopt,
            .options = m_options,
            .isForcedTimeout = m_isForcedTimeout,
            .handler = m_responseHandler};
}

}  // namespace Tolvex
