#pragma once

#include <atomic>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of a name, in any letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// What is sent. Only http and https are spoken, and certificates are verified.
struct HttpCall {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    /// Goes as "application/octet-stream" unless a header says otherwise.
    std::optional<Bytes> body;
    /// Of real time, for the whole exchange; 0 for none.
    float timeoutSeconds = 0;
    /// A call with headers follows a redirect only within its own host, since they may hold credentials.
    bool followRedirects = true;
    /// A longer answer is a `DATA_PROCESSING_ERROR`.
    size_t maxAnswerBytes = size_t{1} << 30;
};

enum class WebResult { IN_PROGRESS, SUCCESS, CONNECTION_ERROR, PROTOCOL_ERROR, DATA_PROCESSING_ERROR };

/// "InProgress", "Success", "ConnectionError", ...
std::string_view ToString(WebResult result);

/// What came of a call.
struct HttpAnswer {
    /// `PROTOCOL_ERROR` is any status outside 2xx; a timeout and an abort are a `CONNECTION_ERROR`.
    WebResult result = WebResult::IN_PROGRESS;
    /// 0 unless a whole answer arrived.
    int status = 0;
    /// Empty on success; else "HTTP/1.1 404 Not Found", "Request timeout", "Request aborted" or the like.
    std::string error;
    HttpHeaders headers;
    Bytes body;

    std::string_view Text() const { return AsText(body); }
};

/// Makes one call at a time on the thread that asks, which waits for it. For workers: the main thread uses
/// `WebRequest`.
class HttpClient {
public:
    /// Bytes of the current call so far, and in all; a total is 0 while it is unknown.
    struct Progress {
        std::atomic<int64_t> sent, toSend, received, toReceive;
    };

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    ~HttpClient();

    /// Every failure is told by the answer; none is thrown.
    HttpAnswer Send(const HttpCall& call);

    /// From any thread: ends the current call at once, and every later one before it starts.
    void Abort();

    /// Readable from any thread.
    const Progress& CurrentProgress() const { return m_progress; }

private:
    class Exchange;

    void* m_connections;  // the library's handle, which keeps connections open between calls
    std::atomic<bool> m_aborted;
    Progress m_progress;
};

}  // namespace engine
