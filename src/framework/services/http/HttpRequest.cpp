/*
 * Runs a network request through its attempts: `Send` resets the state and hands over to
 * `Transmit`, which builds the call and passes it to the engine. `Update` then counts unscaled
 * time until `IsDone`, and status, body and error are read from `m_request`. A forced timeout
 * takes another path: no call is made, and the elapsed time alone ends the attempt.
 */
#include "framework/services/http/HttpRequest.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"

namespace Tolvex {

void IHttpRequest::Send() {
    if (m_aborted) return;
    m_isSent = true;
    m_isFinished = false;
    // A rejection takes the place of the transport error in `Error`, so one left from the last
    // attempt would make this one look failed.
    m_rejection.clear();
    Transmit();
}

void IHttpRequest::Abort() {
    m_aborted = true;
    Cancel();
}

bool HttpRequest::IsErrorCodeFatal(int status) {
    // A conflict (an offer sold out, say) is the backend's answer to the request itself: asking again changes nothing.
    constexpr int CONFLICT = 409;
    return (status >= 400 && status <= 404) || status == CONFLICT || (status >= 500 && status <= 504);
}

void HttpRequest::Transmit() {
    // Cleared before the exit for a forced timeout, because there `IsDone` rests on this count
    // alone: a retry would otherwise be done at once.
    m_elapsedTimeSeconds = 0;
    if (IsForcedTimeout()) return;

    engine::HttpCall call{.method = engine::EnumName(Method()),
                          .url = Url(),
                          .headers = Data().headers,
                          .body = Data().body,
                          .timeoutSeconds = IsFileDownload() ? 0 : static_cast<float>(Options().timeout)};
    if (Options().authentication) {
        // Read for each attempt, since a re-login may have changed the session.
        call.headers.emplace_back("PLAYER_ID", App::AccountManager().PlayerId());
        call.headers.emplace_back("SESSION_ID", App::AccountManager().SessionId());
    }
    m_request = engine::Engine::Current().Web().Send(std::move(call));
}

void HttpRequest::Update() {
    if (IsSent() && !IsDone()) m_elapsedTimeSeconds += engine::Engine::Current().Time().UnscaledDeltaTime();
}

void HttpRequest::Cancel() {
    if (m_request) m_request->Abort();
}

bool HttpRequest::IsDone() const {
    if (IsForcedTimeout()) return m_elapsedTimeSeconds >= static_cast<float>(Options().timeout);
    return m_request && m_request->IsDone();
}

bool HttpRequest::IsSlow() const {
    return IsSent() && !IsFinished() && !IsDone() && m_elapsedTimeSeconds >= Options().slowThresholdSeconds;
}

float HttpRequest::DownloadProgress() const {
    // The maximum is kept across attempts: if one reached 0.6 and the next stands at 0.1, this
    // still gives 0.6.
    if (m_request) m_downloadProgress = std::max(m_downloadProgress, m_request->DownloadProgress());
    return m_downloadProgress;
}

int HttpRequest::StatusCode() const {
    constexpr int REQUEST_TIMEOUT = 408;
    if (IsForcedTimeout()) return REQUEST_TIMEOUT;
    return m_request ? m_request->Answer().status : 0;
}

ByteSpan HttpRequest::ResponseContent() const {
    return m_request ? ByteSpan(m_request->Answer().body) : ByteSpan();
}

std::string HttpRequest::TransportError() const {
    constexpr std::string_view PROTOCOL = "HTTP/1.1 ";
    if (IsForcedTimeout()) return "Request Timeout";
    if (!m_request) return {};
    const std::string& error = m_request->Answer().error;
    // An error such as "HTTP/1.1 404 Not Found" becomes "404 Not Found"; one without the prefix
    // passes unchanged.
    return error.starts_with(PROTOCOL) ? error.substr(PROTOCOL.size()) : error;
}

}  // namespace Tolvex
