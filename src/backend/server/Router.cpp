/*
 * Finds the handler for a request's method and path, and runs it. A player route wraps its
 * handler: it logs the player in, catches the account up, runs the handler or replays an earlier
 * answer, then saves the account and packs the answer. A refusal on the way is thrown past the
 * save.
 */
#include "backend/server/Router.h"

#include "backend/topics/Accounts.h"
#include "backend/topics/Ladders.h"
#include "foundation/compression/Deflate.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "game/protocol/Headers.h"

namespace Scrimlands::Backend {
namespace {

using engine::Json;

// This holds for bodies that `ParseBody` reads; `HttpServer` itself lets through up to 8 MiB.
constexpr size_t MAX_MESSAGE_BYTES = 1 << 20;
/// For this long, an equal request that has no id counts as a retry.
constexpr std::chrono::minutes RETRY_WINDOW{5};
/// Of requests that carry an id, this many of the latest are answered again, whatever came between.
constexpr size_t REMEMBERED_REQUEST_IDS = 64;

Json AnswerOnce(PlayerCall& call, const std::function<Json(PlayerCall&)>& handler) {
    const std::string requestId = call.request.Header(REQUEST_ID_HEADER);
    // The body is parsed and written out again, so a packed and a plain copy of one message give
    // the same fingerprint. The id is part of it: an old id with a new body is a new request.
    const std::string request =
        fmt::format("{}\n{}\n{}", call.request.path, requestId, ParseBody(call.request).ToString());
    const std::string fingerprint = ToHex(Sha256(AsBytes(request)));

    std::vector<Receipt>& receipts = call.account.receipts;
    const Receipt& last = call.account.receipt;
    // Without an id only the very last request counts, so A, B, A runs A twice.
    if (requestId.empty() && last.fingerprint == fingerprint && call.now < last.time + RETRY_WINDOW) {
        return Json::Parse(last.answer);
    }
    // Both lookups come before the season check, so a retry still gets its answer after the season
    // has changed.
    const auto earlier = std::ranges::find(receipts, fingerprint, &Receipt::fingerprint);
    if (!requestId.empty() && earlier != receipts.end()) return Json::Parse(earlier->answer);
    // The game looks for this very text. It restarts, and its login then brings the new season.
    Require(IsSeasonCurrent(call), Status::CONFLICT, "SEASON_CHANGED");
    // If this throws, no receipt is kept, and a retry runs the handler again.
    Json answer = handler(call);
    call.account.receipt = {fingerprint, call.now, answer.ToString()};
    if (!requestId.empty()) {
        receipts.push_back(call.account.receipt);
        if (receipts.size() > REMEMBERED_REQUEST_IDS) receipts.erase(receipts.begin());
    }
    return answer;
}

}  // namespace

Json ParseBody(const Request& request) {
    Require(request.body.size() <= MAX_MESSAGE_BYTES, Status::TOO_LARGE, "The message is too long");
    try {
        const ByteSpan body = AsBytes(request.body);
        // The limit is passed on to the unpacking as well, since a small packed body can hold a
        // far longer message.
        Json document = IsGzip(body) ? Json::Parse(AsText(Gunzip(body, MAX_MESSAGE_BYTES))) : Json::Parse(request.body);
        Require(document.IsObject(), Status::BAD_REQUEST, "The message is no object");
        return document;
    } catch (const FormatError& error) {
        throw Refusal(Status::BAD_REQUEST, error.what());
    }
}

Response GameAnswer(const Json& document) {
    return {.body = std::string(AsText(Gzip(AsBytes(document.ToString()))))};
}

Response PlainAnswer(const Json& document) {
    return {.body = document.ToString(), .contentType = "application/json"};
}

void Router::Open(std::string_view method, std::string_view path, Handler handler) {
    m_handlers[fmt::format("{} {}", method, path)] = std::move(handler);
}

void Router::AddPlayerRoute(std::string_view method, std::string_view path, Repeat repeat, PlayerHandler handler) {
    Open(method, path, [repeat, handler = std::move(handler)](Call& call) {
        Account account = Authenticate(call);
        PlayerCall playerCall{call, account};
        CatchUp(playerCall);
        const Json answer = repeat == Repeat::REPLAYED ? AnswerOnce(playerCall, handler) : handler(playerCall);
        // Saving a deleted account would write it back to the store.
        if (!playerCall.isAccountDeleted) call.store.Save(account);
        return GameAnswer(answer);
    });
}

Response Router::Dispatch(Call& call) const {
    const std::string route = call.request.method + " " + call.request.path;
    auto found = m_handlers.find(route);
    if (found == m_handlers.end()) found = m_handlers.find(route.substr(0, route.rfind('/') + 1) + "*");
    Require(found != m_handlers.end(), Status::NOT_FOUND, "Unknown route");
    return found->second(call);
}

std::vector<std::string> Router::Routes() const {
    std::vector<std::string> routes;
    for (const auto& [route, handler] : m_handlers) routes.push_back(route);
    return routes;
}

}  // namespace Scrimlands::Backend
