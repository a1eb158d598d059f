#pragma once

#include "engine/serialization/Json.h"

namespace engine {

enum class ConsentEvent {
    /// The banner's and the preference centre's data can be read.
    BANNER_DATA_AVAILABLE,
    VENDOR_LIST_DATA_AVAILABLE,
    GROUPS_DATA_CHANGED,
    /// The consent report. Its property "sdk_status_changes" lists every SDK.
    SDK_CONSENT_VALUES_CHANGED,
    /// With the property "message".
    PROFILE_WARNING,
    NEW_PROFILE_VALUES_AVAILABLE,
};

/// How the player leaves the dialog.
enum class ConsentDecision {
    BANNER_CLOSE,
    BANNER_ACCEPT_ALL,
    BANNER_REJECT_ALL,
    SAVE_PENDING_CHANGES,
    PREFERENCE_CENTER_ACCEPT_ALL,
    PREFERENCE_CENTER_REJECT_ALL,
};

/// What a single choice in the dialog is about.
enum class ConsentSubject { CATEGORY_LEGITIMATE_INTEREST, SDK, VENDOR, VENDOR_LEGITIMATE_INTEREST, AD_PARTNER };

/// The consent-management service: it supplies the dialog's data and keeps the player's answers.
class IConsent {
public:
    using Parameters = std::map<std::string, std::string>;
    using StartCallback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsent() = default;

    /// After a start without an error, the data and a first report arrive through `OnEvent`.
    virtual void Start(const Parameters& parameters, StartCallback done) = 0;

    virtual bool IsDarkMode() const = 0;
    virtual void SetDarkMode(bool dark) = 0;

    /// True while the player has yet to answer the banner.
    virtual bool IsBannerRequired() const = 0;

    virtual Json BannerData() const = 0;
    virtual Json PreferenceCenterData() const = 0;
    virtual Json VendorListData() const = 0;
    /// The saved consent of each group.
    virtual Json SavedProfile() const = 0;
    /// The choices about one kind of subject, the pending ones included, as an object by identifier.
    virtual Json Choices(ConsentSubject subject) const = 0;
    /// Null when there are none.
    virtual Json DataSubjectDetails() const = 0;
    /// The log lines collected since the last call.
    virtual std::vector<std::string> TakeLog() = 0;

    /// Choices are pending until a decision saves them. `ids` is one identifier, or a list with commas.
    virtual void SetCategoryConsent(const std::string& id, bool consent, bool updateRelated) = 0;
    virtual void SetConsent(ConsentSubject subject, const std::string& ids, bool consent) = 0;
    virtual void DiscardPendingChanges() = 0;

    /// Returns at once, and ends with a consent report in a later frame.
    virtual void Decide(ConsentDecision decision) = 0;

    /// Removes the saved consent from the disk.
    virtual void ClearSavedConsent() = 0;

    /// With the event's properties.
    Event<ConsentEvent, const Json&> OnEvent;
};

}  // namespace engine
