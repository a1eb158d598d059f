/*
 * Keeps the mentor catalogue by sport and lays the player's levels and tokens over it. Login data
 * brings both: the game data builds the Mentor objects and the cost table, then the inventory
 * writes levels into those objects and refreshes the badges. The upgrade checks and badge counts
 * read this shared state. The static helpers at the end use none of it and map a style to a
 * colour, or a social link to an icon or media type.
 */
#include "game/meta/mentors/MentorsManager.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "foundation/text/Strings.h"
#include "framework/app/managers/NotificationManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/protocol/messages/Login.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

// One row serves both GetLinkIcon and GetMediaType, so the icon and the type of a link cannot
// disagree.
struct LinkRule {
    std::string_view part;
    std::string_view icon;
    MediaType type;
};

/// The first rule whose text a link contains decides.
constexpr LinkRule LINK_RULES[] = {
    {"instagram", "social_icon_instagram", MediaType::Instagram},
    {"tiktok", "social_icon_tiktok", MediaType::Tiktok},
    {"zelvane", "social_icon_zelvane", MediaType::ZelvaneWebsite},
};

// A link that contains both "instagram" and "tiktok" matches the first row and counts as
// Instagram. The pointer leads into the constant table, so it stays valid.
const LinkRule* FindLinkRule(const std::string& link) {
    for (const LinkRule& rule : LINK_RULES) {
        if (Contains(link, rule.part)) return &rule;
    }
    return nullptr;
}

// The result must equal the context under which the game defines the badge, or UpdateNotifications
// finds none. Sport::NONE, for example, gives "none.mentors".
std::string BadgeContext(Sport sport) {
    return ToLower(engine::EnumName(sport)) + ".mentors";
}

}  // namespace

const Color MentorsManager::BACKGROUND_COLOR_FRESH = "0CD4FF";
const Color MentorsManager::BACKGROUND_COLOR_WILD = "FF4FFD";
const Color MentorsManager::BACKGROUND_COLOR_FLOW = "9A7FFF";
const Color MentorsManager::BACKGROUND_COLOR_NONE = "D8D9DA";

MentorsManager::MentorsManager() = default;

void MentorsManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    if (!login) throw InvalidOperationError("Invalid login data");
    // The catalogue has to come first: ApplyInventoryData looks mentors up by id and skips those
    // it does not find, so their levels would be lost.
    ApplyGameData(login->gameData);
    ApplyInventoryData(login->inventory);
}

// Applying the data again puts a new Mentor in the place of the old one, at the same position in
// the style list. The new object is built from the game data alone, so the inventory must be
// applied afterwards to bring the player's levels back.
void MentorsManager::ApplyGameData(const GameDataResponseData& gameData) {
    for (const MentorResponseData& data : gameData.mentors) {
        auto mentor = New<Mentor>(data);
        StyleMap& styles = m_mentors[data.sport];
        auto existing =
            std::find_if(styles.begin(), styles.end(), [&](const auto& entry) { return entry.first == data.style; });
        if (existing != styles.end()) {
            existing->second = mentor;
        } else {
            styles.emplace_back(data.style, mentor);
        }
        m_mentorsById[data.mentorId] = mentor;
    }
    m_mentorProgressionConfig = gameData.configs.mentorProgressionConfig;
}

void MentorsManager::ApplyInventoryData(const PlayerInventoryResponseData& inventory) {
    m_mentorTokens = inventory.mentorTokens;
    // Only the mentors that the inventory lists get a level here; the others keep the one they
    // had, while the tokens are replaced as a whole.
    for (const auto& [mentorId, level] : inventory.mentors) {
        if (Mentor* mentor = GetMentorData(mentorId)) mentor->m_level = level;
    }
    UpdateNotifications();
}

const MentorsManager::StyleMap& MentorsManager::GetMentors(Sport sport) const {
    return m_mentors.at(sport);
}

Mentor& MentorsManager::GetMentorData(Sport sport, TrickStyle style) const {
    for (const auto& [mentorStyle, mentor] : m_mentors.at(sport)) {
        if (mentorStyle == style) return *mentor;
    }
    throw std::out_of_range(
        fmt::format("There is no mentor of the style {} for {}.", engine::EnumName(style), engine::EnumName(sport)));
}

Mentor* MentorsManager::GetMentorData(const std::string& mentorId) const {
    for (const auto& [sport, styles] : m_mentors) {
        for (const auto& [style, mentor] : styles) {
            if (mentor->m_mentorId == mentorId) return mentor.Get();
        }
    }
    return nullptr;
}

int MentorsManager::GetTokenCount(Sport sport) const {
    auto found = m_mentorTokens.find(sport);
    return found == m_mentorTokens.end() ? 0 : found->second;
}

// With costs {10, 20, 30}, level 2 costs 30 and level 3 costs 0. The price alone therefore does
// not stop an upgrade beyond the table, and CanUpgradeMentor also compares the level with the
// number of reward entries.
int MentorsManager::GetRequiredStreetCred(int level) const {
    const std::vector<int>& costs = m_mentorProgressionConfig.streetCredPerLevel;
    if (level < 0 || level >= int(costs.size())) return 0;
    return costs[size_t(level)];
}

bool MentorsManager::CanUpgradeMentor(const Mentor& mentor) const {
    return CanUpgradeMentor(mentor, StreetCred());
}

bool MentorsManager::CanUpgradeMentor(const Mentor& mentor, int streetCred) const {
    return mentor.IsUnlocked() && mentor.m_level < int(mentor.m_rewardsPerLevel.size()) &&
           streetCred >= GetRequiredStreetCred(mentor.m_level);
}

bool MentorsManager::CanUpgradeAnyMentor(Sport sport) const {
    auto found = m_mentors.find(sport);
    if (found == m_mentors.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const auto& entry) { return CanUpgradeMentor(*entry.second); });
}

Mentor* MentorsManager::GetRandomMentor(Sport sport) const {
    auto found = m_mentors.find(sport);
    if (found == m_mentors.end() || found->second.empty()) return nullptr;
    const int index = engine::Engine::Current().Random().Range(0, int(found->second.size()));
    return found->second[size_t(index)].second.Get();
}

// Only sports with at least one such mentor get an entry. With four costs, levels 0 to 2 can count
// and level 3 cannot, since 3 < 4 - 1 fails. The bound is tested before the cost is read, which
// keeps the index inside the table; an empty table gives -1 and counts nobody.
std::map<Sport, int> MentorsManager::CountUpgradeableMentors(int streetCred) const {
    const std::vector<int>& costs = m_mentorProgressionConfig.streetCredPerLevel;
    std::map<Sport, int> counts;
    for (const auto& [sport, styles] : m_mentors) {
        for (const auto& [style, mentor] : styles) {
            // The last entry of the cost table is never paid: the badge stops one level earlier.
            const bool upgradeable = mentor->IsUnlocked() && mentor->m_level < int(costs.size()) - 1 &&
                                     streetCred >= costs[size_t(mentor->m_level)] &&
                                     mentor->m_style != TrickStyle::NONE;
            if (upgradeable) ++counts[sport];
        }
    }
    return counts;
}

void MentorsManager::UpdateNotifications() {
    if (!App::TryInstance()) return;
    const std::map<Sport, int> counts = CountUpgradeableMentors(StreetCred());
    for (Sport sport : SPORTS) {
        auto found = counts.find(sport);
        // The game defines the badges at start-up; one that is missing has nobody to show it.
        if (Tolvex::Notification* badge = App::NotificationManager().FindNotification(BadgeContext(sport))) {
            // A sport without an entry in the counts gets 0, which clears a count shown earlier.
            badge->SetCount(found == counts.end() ? 0 : found->second);
        }
    }
}

int MentorsManager::StreetCred() const {
    return Game::TryInstance() ? Game::PlayerData().StreetCred() : 0;
}

Color MentorsManager::GetBackgroundColor(TrickStyle style) {
    switch (style) {
        case TrickStyle::FRESH: return BACKGROUND_COLOR_FRESH;
        case TrickStyle::WILD: return BACKGROUND_COLOR_WILD;
        case TrickStyle::DARK: return BACKGROUND_COLOR_FLOW;
        default: return BACKGROUND_COLOR_NONE;
    }
}

// An empty link is a normal case and returns without a log entry; a link that matches no row is
// logged as an error.
std::string MentorsManager::GetLinkIcon(const std::string& link) {
    if (link.empty()) return "";
    if (const LinkRule* rule = FindLinkRule(link)) return std::string(rule->icon);
    engine::LogError("Failed to get icon for link.");
    return "";
}

MediaType MentorsManager::GetMediaType(const std::string& link) {
    if (link.empty()) return MediaType::None;
    if (const LinkRule* rule = FindLinkRule(link)) return rule->type;
    engine::LogError("Failed to get type for link.");
    return MediaType::None;
}

}  // namespace Scrimlands
