#pragma once

#include "engine/serialization/EnumNames.h"

namespace engine {

/// The operating system's questions to the player, such as whether notifications may be shown.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual void Request(const std::string& permission, std::function<void(bool granted)> done) = 0;
};

enum class ReviewError { NONE, REQUEST_FAILED, LAUNCH_FAILED };
ENUM_NAMES(ReviewError, NONE, REQUEST_FAILED, LAUNCH_FAILED)

struct ReviewInfo {
    std::string ticket;
};

/// One stage of the review flow, polled until it is done.
struct ReviewOperation : Object {
    bool isDone = false;
    ReviewError error = ReviewError::NONE;
    /// What a request that succeeded gives.
    ReviewInfo info;
};

/// The store's flow for rating the game. It does not tell whether the player did.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual Ptr<ReviewOperation> RequestFlow() = 0;
    virtual Ptr<ReviewOperation> LaunchFlow(const ReviewInfo& info) = 0;
};

/// Links out of the game, and deep links into it.
class ILinks {
public:
    virtual ~ILinks() = default;

    /// Opens an address outside the game.
    virtual void OpenUrl(const std::string& url) = 0;
    /// The deep link that started the application; empty when none did.
    virtual std::string StartUrl() const = 0;

    Event<const std::string&> OnDeepLink;
};

}  // namespace engine
