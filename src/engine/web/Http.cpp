/*
 * Sends an HTTP call through libcurl and blocks the calling thread until there is an answer, a
 * failure or an abort. `Send` checks the call, then makes one `Exchange` per hop: its constructor
 * sets up a curl handle and joins it to the client's multi handle, `Run` drives the transfer, and
 * curl's callbacks fill in the answer and the progress. Redirects are followed here rather than by
 * curl, so that `Redirected` can refuse or rewrite each hop. The multi handle outlives the
 * exchanges, which lets later calls reuse open connections.
 */
#include "engine/web/Http.h"

#include <curl/curl.h>

#include "engine/web/Url.h"
#include "foundation/text/Strings.h"

namespace engine {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int MAX_REDIRECTS = 16;
constexpr int POLL_MILLISECONDS = 200;
constexpr long CONNECT_SECONDS = 30;
/// Even a call without a timeout ends when nothing has moved for this long.
constexpr long STALL_SECONDS = 120;

using Clock = std::chrono::steady_clock;

HttpAnswer Failure(std::string error, WebResult result = WebResult::CONNECTION_ERROR) {
    return {.result = result, .error = std::move(error)};
}

/// A line break in the method or a header would let its text add headers, or a second request.
bool IsWellFormed(const HttpCall& call) {
    // The explicit length keeps the NUL in the set. It matters as well, because curl gets these
    // texts as C strings and would stop at it.
    const auto isLine = [](std::string_view text) { return text.find_first_of({"\r\n\0", 3}) == text.npos; };
    const auto isWord = [&](std::string_view text) {
        return !text.empty() && isLine(text) && text.find_first_of(" :") == text.npos;
    };
    return isWord(call.method) && isLine(call.url) && std::ranges::all_of(call.headers, [&](const auto& header) {
               return isWord(header.first) && isLine(header.second);
           });
}

/// The call that a redirect asks for; none when it must not be followed.
std::optional<HttpCall> Redirected(const HttpCall& call, int status, const std::string& location) {
    const auto from = Url::Parse(call.url.find("://") == call.url.npos ? "http://" + call.url : call.url);
    const auto to = Url::Parse(location);
    if (!from || !to || !to->IsWeb()) return std::nullopt;
    if (from->scheme == "https" && to->scheme != "https") return std::nullopt;
    if (!call.headers.empty() && (from->host != to->host || from->port != to->port)) return std::nullopt;

    HttpCall next = call;
    next.url = location;
    // A POST answered by 301 or 302 becomes a GET without a body, and so does any method after
    // 303. After 307 and 308 the method and body are repeated.
    if (status == 303 || (status < 303 && call.method == "POST")) {
        next.method = "GET";
        next.body.reset();
    }
    return next;
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::string_view ToString(WebResult result) {
    constexpr std::array NAMES{"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return NAMES.at(size_t(result));
}

/// One request and its answer.
class HttpClient::Exchange {
public:
    Exchange(HttpClient& client, const HttpCall& call, long timeoutMilliseconds) : m_client(client), m_call(call) {
        SetConnection(timeoutMilliseconds);
        SetRequest();
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_XFERINFODATA, &client.m_progress);
        Set(CURLOPT_NOPROGRESS, 0L);
        curl_multi_add_handle(client.m_connections, m_handle);
    }

    Exchange(const Exchange&) = delete;

    ~Exchange() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because curl uses it without copying it.
        curl_multi_remove_handle(m_client.m_connections, m_handle);
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    HttpAnswer Run() {
        while (!m_client.m_aborted) {
            int count = 0;
            const CURLMcode state = curl_multi_perform(m_client.m_connections, &count);
            if (state != CURLM_OK) return Failure(curl_multi_strerror(state));
            if (const CURLMsg* end = curl_multi_info_read(m_client.m_connections, &count))
                return Finish(end->data.result);
            curl_multi_poll(m_client.m_connections, nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return Failure("Request aborted");
    }

    /// Where the answer redirects to; empty when it does not.
    std::string Location() const {
        const char* location = nullptr;
        curl_easy_getinfo(m_handle, CURLINFO_REDIRECT_URL, &location);
        return location ? location : "";
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so a value must have the exact type
    // that the option reads: `1L`, not `1`.
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_handle, option, value); }
    void AddHeader(const std::string& line) { m_headers = curl_slist_append(m_headers, line.c_str()); }

    void SetConnection(long timeoutMilliseconds) {
        Set(CURLOPT_URL, m_call.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_DEFAULT_PROTOCOL, "http");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
        Set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        if (const auto url = Url::Parse(m_call.url); url && url->IsLoopback()) Set(CURLOPT_PROXY, "");
    }

    void SetRequest() {
        Set(CURLOPT_CUSTOMREQUEST, m_call.method.c_str());
        // The custom method changes just the word sent; without this, curl would wait for a body
        // that a HEAD answer lacks.
        if (m_call.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        if (m_call.body || m_call.method == "POST" || m_call.method == "PUT") {
            // The pointer must not be null even for an empty body, or curl would ask a read
            // callback for the data. curl keeps the pointer without copying the bytes, so the call
            // must outlive the transfer.
            const ByteSpan body = m_call.body && !m_call.body->empty() ? ByteSpan(*m_call.body) : AsBytes("");
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
            Set(CURLOPT_POSTFIELDS, body.data());
            if (!FindHeader(m_call.headers, "Content-Type")) AddHeader("Content-Type: application/octet-stream");
            // A name with a bare colon removes curl's own header, which could hold back a large
            // body until the server says to continue.
            AddHeader("Expect:");
        }
        // The library's way to send a header without a value is a semicolon.
        for (const auto& [name, value] : m_call.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, m_headers);
    }

    HttpAnswer Finish(CURLcode code) {
        // The total, connect and stall limits all end with this code. A failure returned from here
        // has status 0, even if a status line had arrived.
        if (code == CURLE_OPERATION_TIMEDOUT) return Failure("Request timeout");
        if (code == CURLE_WRITE_ERROR) return Failure("The answer is too large", WebResult::DATA_PROCESSING_ERROR);
        if (code != CURLE_OK) return Failure(curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_answer.status = int(status);
        // Only a 2xx answer carries what was asked for; a redirect left unfollowed is not it.
        const bool answered = status >= 200 && status < 300;
        m_answer.result = answered ? WebResult::SUCCESS : WebResult::PROTOCOL_ERROR;
        if (!answered) m_answer.error = m_statusLine;
        return std::move(m_answer);
    }

    static size_t OnBody(char* data, size_t, size_t size, Exchange* self) {
        Bytes& body = self->m_answer.body;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a chunk of 3 is more than the 2 left, and returning 0 makes curl stop with
        // `CURLE_WRITE_ERROR`.
        if (size > self->m_call.maxAnswerBytes - body.size()) return 0;
        body.insert(body.end(), data, data + size);
        return size;
    }

    static size_t OnHeader(char* data, size_t, size_t size, Exchange* self) {
        const std::string line = Trim(std::string_view(data, size), BLANKS);
        // Each status line starts a new set of headers, so those of an interim 1xx answer do not
        // mix with the final ones.
        if (line.starts_with("HTTP/")) {
            self->m_statusLine = line;
            self->m_answer.headers.clear();
        } else if (const size_t colon = line.find(':'); colon != line.npos) {
            self->m_answer.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1), BLANKS));
        }
        return size;
    }

    static int OnProgress(Progress* progress, curl_off_t toReceive, curl_off_t received, curl_off_t toSend,
                          curl_off_t sent) {
        progress->toReceive = toReceive;
        progress->received = received;
        progress->toSend = toSend;
        progress->sent = sent;
        return 0;
    }

    HttpClient& m_client;
    const HttpCall& m_call;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_statusLine;
    HttpAnswer m_answer;
};

HttpClient::HttpClient() {
    // A static is initialised once, even when threads race here, and keeps its result, so a failed
    // start fails every later client too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_connections = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!m_connections) throw IOError("The HTTP library could not be started");
}

HttpClient::~HttpClient() {
    curl_multi_cleanup(m_connections);
}

HttpAnswer HttpClient::Send(const HttpCall& first) {
    if (!IsWellFormed(first)) return Failure("Invalid method, URL or header");
    const Clock::time_point start = Clock::now();
    std::optional<HttpCall> redirected;
    for (int hops = 0; hops <= MAX_REDIRECTS; ++hops) {
        const HttpCall& call = redirected ? *redirected : first;
        const float secondsLeft = call.timeoutSeconds - std::chrono::duration<float>(Clock::now() - start).count();
        // The limit covers the whole chain: of 10 seconds, a hop that starts after 4 gets 6000 ms.
        // An overrun gives 1 ms, since 0 would mean no limit to curl.
        Exchange exchange(*this, call, call.timeoutSeconds > 0 ? std::max(1L, std::lround(secondsLeft * 1000)) : 0);
        HttpAnswer answer = exchange.Run();

        const std::string location = exchange.Location();
        if (answer.status / 100 != 3 || location.empty() || !call.followRedirects) return answer;
        // The next call is built in full before it replaces the one that `call` may refer to.
        redirected = Redirected(call, answer.status, location);
        if (!redirected) return Failure("Redirect refused");
    }
    return Failure("Redirect limit exceeded");
}

void HttpClient::Abort() {
    // The flag goes first: if woken before it is set, `Run` could see it clear and poll again for
    // up to `POLL_MILLISECONDS`.
    m_aborted = true;
    curl_multi_wakeup(m_connections);
}

}  // namespace engine
