#pragma once

#include "foundation/math/Color.h"
#include "framework/app/Manager.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/player/IPlayerInventoryManager.h"
#include "game/protocol/gamedata/Configs.h"
#include "game/protocol/messages/Upgrades.h"

namespace Scrimlands {

struct PlayerInventoryResponseData;
struct GameDataResponseData;

/// Where a mentor's social link leads.
enum class MediaType { None = 0, Instagram = 1, Tiktok = 2, ZelvaneWebsite = 3, ZelvaneTV = 4 };

/// The mentors of the catalogue with the player's levels and tokens: what can be unlocked or upgraded and at what
/// cost, the unlock and upgrade calls, the mentor badges, and the colours and icons of styles and links.
class MentorsManager : public MetaManager, public IPlayerInventoryManager {
public:
    using StyleMap = std::vector<std::pair<TrickStyle, Ptr<Mentor>>>;

    static const Color BACKGROUND_COLOR_FRESH;
    static const Color BACKGROUND_COLOR_WILD;
    /// The colour of the DARK style, which the game calls flow.
    static const Color BACKGROUND_COLOR_FLOW;
    static const Color BACKGROUND_COLOR_NONE;
    static constexpr std::string_view STREET_CRED_NAME = "streetCred";

    MentorsManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyInventoryData(const PlayerInventoryResponseData& inventory) override;
    /// The catalogue and the costs of the game data.
    void ApplyGameData(const GameDataResponseData& gameData);

    /// The sport's mentors, in the order in which the game data first listed their styles. Throws `std::out_of_range`
    /// for a sport without mentors.
    const StyleMap& GetMentors(Sport sport) const;
    /// Throws `std::out_of_range` when there is none.
    Mentor& GetMentorData(Sport sport, TrickStyle style) const;
    /// Null when there is none.
    Mentor* GetMentorData(const std::string& mentorId) const;
    int GetTokenCount(Sport sport) const;
    /// The street cred that upgrading from that level costs; 0 outside the cost table.
    int GetRequiredStreetCred(int level) const;
    /// The number of levels that the street-cred cost table lists.
    int StreetCredLevelCount() const { return int(m_mentorProgressionConfig.streetCredPerLevel.size()); }
    int LastMentorSportLevel() const { return m_mentorProgressionConfig.lastMentorSportLevel; }
    bool IsUnlockAvailable(Sport sport) const;
    /// Unlocked, below its last level, and the player's street cred pays for the next.
    bool CanUpgradeMentor(const Mentor& mentor) const;
    bool CanUpgradeMentor(const Mentor& mentor, int streetCred) const;
    bool CanUpgradeAnyMentor(Sport sport) const;
    /// Null when the sport has no mentors.
    Mentor* GetRandomMentor(Sport sport) const;

    /// Asks the backend to unlock the mentor; the caller has checked `IsUnlockAvailable`.
    void UnlockMentor(const std::string& mentorId, Action callback);
    /// Upgrades by one level, with the reward popup; without the street cred it opens the popup that says so.
    void UpgradeMentor(const Mentor& mentor, Action callback = {});

    static Color GetBackgroundColor(TrickStyle style);
    /// The icon of a social link, or empty.
    static std::string GetLinkIcon(const std::string& link);
    static MediaType GetMediaType(const std::string& link);

    /// The badge counts per sport: unlocked mentors of a style, below the last level, whose upgrade the street cred
    /// pays for.
    std::map<Sport, int> CountUpgradeableMentors(int streetCred) const;

protected:
    void OnDispose() override {}

private:
    void UpdateNotifications();
    void OnUnlocked(const UnlockMentorResponse& response, const Action& callback);
    int StreetCred() const;

    std::map<Sport, int> m_mentorTokens;
    std::map<Sport, StyleMap> m_mentors;
    std::map<std::string, Ptr<Mentor>> m_mentorsById;
    MentorProgressionConfigResponseData m_mentorProgressionConfig;
};

}  // namespace Scrimlands
