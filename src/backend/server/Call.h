#pragma once

#include <random>

#include "backend/data/Downloads.h"
#include "backend/data/GameData.h"
#include "backend/server/HttpServer.h"
#include "backend/store/Store.h"

namespace Scrimlands::Backend {

/// Why a request is refused. The game takes each of these for fatal, not for a lost connection.
enum class Status {
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    UNAFFORDABLE = 402,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    /// The account is not in the state that the request assumes.
    CONFLICT = 409,
    TOO_LARGE = 413,
    /// What the analytics service answers to an event that it will not take, which its clients do not send again.
    UNPROCESSABLE = 422,
};

/// Ends a request, and undoes all that it has done. The reason is the body of the answer.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// Refuses the request unless the condition holds.
void Require(bool condition, Status status, std::string_view reason);

/// What a pointer or an optional holds. Without it, the request is refused as not found.
template <class Found>
auto RequireFound(Found found, std::string_view what) {
    Require(bool(found), Status::NOT_FOUND, fmt::format("Unknown {}", what));
    return std::move(*found);
}

/// Hexadecimal digits that nobody can guess.
std::string NewId();

/// One request, with all that its handler may use. It is one transaction.
struct Call {
    const Request& request;
    const GameData& data;
    const Downloads& downloads;
    Store& store;
    std::mt19937& random;
    const std::string& serverUrl;
    engine::DateTime now;
    /// The sport level that new accounts are brought to.
    int startLevel = 1;

    /// From `min` to `max`, both included.
    int Roll(int min, int max) { return std::uniform_int_distribution(min, max)(random); }

    /// A signature that only this backend can make, and that is good for no other purpose.
    std::string Sign(std::string_view purpose, std::string_view text) const;
    bool IsSigned(std::string_view purpose, std::string_view text, std::string_view signature) const;

    /// The record with this server's host in its address. Stored records have none, since the port may change.
    FileResponseData Served(FileResponseData file) const;
};

/// A request of a player who has logged in. The account is saved when the handler returns.
struct PlayerCall : Call {
    Account& account;
    bool isAccountDeleted = false;

    /// Refuses a sport that cannot be played.
    Career& CareerIn(Sport sport);
};

}  // namespace Scrimlands::Backend
