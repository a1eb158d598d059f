/*
 * Plays a consent service on two sets of answers: `m_pending`, which the setters change at once,
 * and `m_saved`, which holds what was last loaded or decided. Starting reads the file into both, a
 * decision copies pending over saved and writes it, and discarding copies saved back over pending.
 * Answers are keyed by kind and then by identifier. Events go through `Later`, so listeners run
 * after the call that caused them has returned.
 */
#include "engine/platform/local/LocalConsent.h"

#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "foundation/text/Strings.h"

namespace engine {

namespace {

// Category answers have a key of their own, beside those that `NameOf` gives. It is written to the
// file, so changing it would leave saved category answers unread.
constexpr auto CATEGORY = "category";

// The enumerator's value is the index, so the order must follow `ConsentSubject`; a value past the
// end makes `at` throw. These names are also keys in the saved file.
const char* NameOf(ConsentSubject subject) {
    constexpr std::array NAMES{"categoryInterest", "sdk", "vendor", "vendorInterest", "adPartner"};
    return NAMES.at(size_t(subject));
}

const char* NameOf(ConsentDecision decision) {
    constexpr std::array NAMES{"BannerClose",        "BannerAcceptAll",           "BannerRejectAll",
                               "SavePendingChanges", "PreferenceCenterAcceptAll", "PreferenceCenterRejectAll"};
    return NAMES.at(size_t(decision));
}

// A kind or an identifier without an answer yields false, so silence never counts as consent. The
// lookup adds no entry, which `operator[]` on a map would do.
bool IsGiven(const auto& answers, const std::string& kind, const std::string& id) {
    const auto found = answers.find(kind);
    return found != answers.end() && found->second.contains(id) && found->second.at(id);
}

}  // namespace

LocalConsent::LocalConsent(Dispatcher& dispatcher, std::filesystem::path file)
    : StandIn(dispatcher), m_file(std::move(file)) {}

// `startError` is read when the queued step runs, so it may still be set after this call. The
// answers are loaded before `done`, which can therefore query them already, and the events come
// after it. A failed start raises no event and leaves the answers as they were.
void LocalConsent::Start(const Parameters& parameters, StartCallback done) {
    Record("Start", {Write(parameters)});
    Later([this, done] {
        const std::optional<std::string> error = startError;
        if (!error) Load();
        done(error);
        if (error) return;
        OnEvent.Raise(ConsentEvent::BANNER_DATA_AVAILABLE, Json::Members());
        OnEvent.Raise(ConsentEvent::VENDOR_LIST_DATA_AVAILABLE, Json::Members());
        Report();
    });
}

void LocalConsent::SetDarkMode(bool dark) {
    Record("SetDarkMode", {dark});
    m_darkMode = dark;
}

// The two colours swap roles between the modes. An empty `logoKey` leaves the logo out, which the
// vendor list relies on.
Json LocalConsent::Style(std::string_view logoKey) const {
    constexpr auto DARK = "#16181d", LIGHT = "#ffffff";
    Json data = Json::Members{{"backgroundColor", m_darkMode ? DARK : LIGHT}, {"textColor", m_darkMode ? LIGHT : DARK}};
    if (!logoKey.empty()) data.Set(logoKey, logoPath);
    return data;
}

Json LocalConsent::BannerData() const {
    return Style("logoLocalPathForBanner");
}

// Shows the pending answers, so the player's undecided changes are visible here, while
// `SavedProfile` keeps showing the last decision.
Json LocalConsent::PreferenceCenterData() const {
    Json::Array list;
    for (const Group& group : groups) {
        Json entry = Json::Members{{"CustomGroupId", group.id},
                                   {"GroupName", group.name},
                                   {"uiControlState", StatusOf(group.id, IsGiven(m_pending, CATEGORY, group.id))}};
        const Json interests = Choices(ConsentSubject::CATEGORY_LEGITIMATE_INTEREST);
        // The legitimate-interest status appears only for a group with a pending answer of that
        // kind; without one the key is absent, not "inactive".
        if (const Json* interest = interests.Find(group.id)) {
            entry.Set("uiControlState_LI", StatusOf(group.id, interest->AsBool()));
        }
        list.push_back(std::move(entry));
    }
    Json data = Style("logoLocalPathForPC");
    data.Set("groups", std::move(list));
    return data;
}

Json LocalConsent::VendorListData() const {
    return Style({});
}

Json LocalConsent::SavedProfile() const {
    Json::Array profile;
    for (const Group& group : groups) {
        profile.push_back(Json::Members{{"CustomGroupId", group.id},
                                        {"consent_status", StatusOf(group.id, IsGiven(m_saved, CATEGORY, group.id))},
                                        {"PurposeId", group.id},
                                        {"GroupName", group.name}});
    }
    return profile;
}

// Other subjects list only what has been answered, but SDKs are filled up from `sdks`. With a and
// b listed and only a answered with yes, the result is a: true, b: false.
Json LocalConsent::Choices(ConsentSubject subject) const {
    const auto found = m_pending.find(NameOf(subject));
    Json choices = found == m_pending.end() ? Json(Json::Members()) : Write(found->second);
    if (subject != ConsentSubject::SDK) return choices;
    for (const Sdk& sdk : sdks) choices.Set(sdk.id, IsGiven(m_pending, NameOf(subject), sdk.id));
    return choices;
}

// The answer is copied to the SDKs of the group and overwrites what they were given separately, so
// a differing answer for one SDK has to be set after this call. The file stays untouched until
// `Decide`.
void LocalConsent::SetCategoryConsent(const std::string& id, bool consent, bool updateRelated) {
    Record("SetCategoryConsent", {id, consent, updateRelated});
    m_pending[CATEGORY][id] = consent;
    for (const Sdk& sdk : sdks) {
        if (sdk.group == id) m_pending[NameOf(ConsentSubject::SDK)][sdk.id] = consent;
    }
    Later([this] { OnEvent.Raise(ConsentEvent::GROUPS_DATA_CHANGED, Json::Members()); });
}

void LocalConsent::SetConsent(ConsentSubject subject, const std::string& ids, bool consent) {
    Record("SetConsent", {NameOf(subject), ids, consent});
    // Empty parts are dropped: "a,,b" answers for a and b, and an empty list changes nothing.
    for (const std::string& id : Split(ids, ',', SplitOptions::RemoveEmpty)) m_pending[NameOf(subject)][id] = consent;
}

void LocalConsent::DiscardPendingChanges() {
    Record("DiscardPendingChanges");
    m_pending = m_saved;
}

// The answers have to be settled before `Save` copies them. Closing the banner first drops the
// undecided changes; saving pending changes matches none of the three conditions and stores them
// as they stand.
void LocalConsent::Decide(ConsentDecision decision) {
    Record("Decide", {NameOf(decision)});
    using enum ConsentDecision;
    if (decision == BANNER_CLOSE) m_pending = m_saved;
    if (decision == BANNER_ACCEPT_ALL || decision == PREFERENCE_CENTER_ACCEPT_ALL) AnswerAll(true);
    if (decision == BANNER_REJECT_ALL || decision == PREFERENCE_CENTER_REJECT_ALL) AnswerAll(false);
    Save();
    Later([this] { Report(); });
}

void LocalConsent::ClearSavedConsent() {
    Record("ClearSavedConsent");
    std::error_code error;
    // Given an error code, `remove` does not throw, and a file that is not there is no error, so
    // clearing twice logs nothing.
    std::filesystem::remove(m_file, error);
    if (error) m_log.push_back("The saved consent could not be removed: " + error.message());
    m_saved = m_pending = {};
    m_answered = false;
}

// Existing answers of all kinds are overwritten first; then groups and SDKs that had none are
// added. Vendors and partners are not listed here, so one without an answer stays without.
void LocalConsent::AnswerAll(bool consent) {
    for (auto& [kind, answers] : m_pending) {
        for (auto& [id, answer] : answers) answer = consent;
    }
    for (const Group& group : groups) m_pending[CATEGORY][group.id] = consent;
    for (const Sdk& sdk : sdks) m_pending[NameOf(ConsentSubject::SDK)][sdk.id] = consent;
}

// `m_answered` is set only once the file has been parsed. A missing or unreadable file therefore
// leaves no answers and the question open; only the unreadable one is logged.
void LocalConsent::Load() {
    m_saved = {};
    m_answered = false;
    try {
        if (const auto bytes = ReadFileIfPresent(m_file)) {
            m_saved = Read<Answers>(Json::Parse(AsText(*bytes)));
            m_answered = true;
        }
    } catch (const std::runtime_error& error) {
        m_log.push_back(fmt::format("The saved consent is unreadable: {}", error.what()));
    }
    m_pending = m_saved;
}

// Memory changes before the file is written, so a decision holds for this run even when writing
// fails. The failure goes to the log and not to the caller.
void LocalConsent::Save() {
    m_saved = m_pending;
    m_answered = true;
    try {
        WriteTextFile(m_file, Write(m_saved).ToString());
    } catch (const IOError& error) {
        m_log.push_back(error.what());
    }
}

// `alwaysActive` outranks the answer: the group "necessary" is "always active" even with `consent`
// false. An unknown group falls back to the answer alone.
std::string LocalConsent::StatusOf(const std::string& groupId, bool consent) const {
    const auto group = std::ranges::find(groups, groupId, &Group::id);
    if (group != groups.end() && group->alwaysActive) return "always active";
    return consent ? "active" : "inactive";
}

// Reads the saved answers, so a change that is still pending does not show in a report.
Json LocalConsent::Describe(const Sdk& sdk) const {
    const auto group = std::ranges::find(groups, sdk.group, &Group::id);
    return Json::Members{{"sdk_SdkId", sdk.id},
                         {"sdk_Name", sdk.name},
                         {"sdk_Description", ""},
                         {"sdk_status", StatusOf(sdk.group, IsGiven(m_saved, NameOf(ConsentSubject::SDK), sdk.id))},
                         {"parent_ConsentGroupId", sdk.group},
                         {"parent_GroupNameMobile", group == groups.end() ? "" : group->name},
                         {"parent_Status", StatusOf(sdk.group, IsGiven(m_saved, CATEGORY, sdk.group))}};
}

// One event carries the status of each listed SDK, whether or not it has changed, so listeners
// must not take an entry as proof of a change.
void LocalConsent::Report() {
    Json::Array statuses;
    for (const Sdk& sdk : sdks) statuses.push_back(Describe(sdk));
    OnEvent.Raise(ConsentEvent::SDK_CONSENT_VALUES_CHANGED, Json::Members{{"sdk_status_changes", std::move(statuses)}});
}

}  // namespace engine
