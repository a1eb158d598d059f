/*
 * Declares a consent service whose public fields set the scene and whose private ones hold the
 * player's answers. Groups and SDKs should be listed before `Start`, because the report that
 * follows it is built from them. Whether the banner is needed can be trusted only after `Start`
 * has answered, since an earlier run's decision is known only from the file.
 */
#pragma once

#include "engine/platform/Consent.h"
#include "engine/platform/local/StandIn.h"

namespace engine {

/// Keeps the player's answers in a file. Nothing is consented to until the player says so.
class LocalConsent : public IConsent, public StandIn {
public:
    struct Group {
        std::string id;
        std::string name;
        // Changes only the status that is reported; the stored answer is left alone.
        bool alwaysActive = false;
    };

    struct Sdk {
        std::string id;
        std::string name;
        // The `id` of the group whose consent this SDK follows.
        std::string group;
    };

    LocalConsent(Dispatcher& dispatcher, std::filesystem::path file);

    void Start(const Parameters& parameters, StartCallback done) override;
    bool IsDarkMode() const override { return m_darkMode; }
    void SetDarkMode(bool dark) override;
    bool IsBannerRequired() const override { return asksForConsent && !m_answered; }
    Json BannerData() const override;
    Json PreferenceCenterData() const override;
    Json VendorListData() const override;
    Json SavedProfile() const override;
    Json Choices(ConsentSubject subject) const override;
    Json DataSubjectDetails() const override { return dataSubjectDetails; }
    // Taking the log empties it, so each entry is handed out once.
    std::vector<std::string> TakeLog() override { return std::exchange(m_log, {}); }
    void SetCategoryConsent(const std::string& id, bool consent, bool updateRelated) override;
    void SetConsent(ConsentSubject subject, const std::string& ids, bool consent) override;
    void DiscardPendingChanges() override;
    void Decide(ConsentDecision decision) override;
    void ClearSavedConsent() override;

    /// Off by default, since the local services collect nothing that needs consent.
    bool asksForConsent = false;
    // When set, `Start` hands this to its callback and goes no further.
    std::optional<std::string> startError;
    std::vector<Group> groups{
        {"necessary", "Strictly necessary", true}, {"analytics", "Analytics"}, {"ads", "Advertising"}};
    /// The application lists its own.
    std::vector<Sdk> sdks;
    std::string logoPath;
    Json dataSubjectDetails;

private:
    /// Consent by identifier, by kind of subject.
    using Answers = std::map<std::string, std::map<std::string, bool>>;

    void Load();
    void Save();
    void AnswerAll(bool consent);
    void Report();
    Json Style(std::string_view logoKey) const;
    std::string StatusOf(const std::string& groupId, bool consent) const;
    Json Describe(const Sdk& sdk) const;

    std::filesystem::path m_file;
    Answers m_saved;
    Answers m_pending;
    // Kept apart from `m_saved`, because a decision may hold no answers: closing the banner on a
    // first run saves an empty set and still counts as answered.
    bool m_answered = false;
    bool m_darkMode = false;
    std::vector<std::string> m_log;
};

}  // namespace engine
