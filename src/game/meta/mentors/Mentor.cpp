/*
 * Holds a mentor's catalogue data, builds the asset and text ids that follow from its name, and
 * decides whether it can be unlocked.
 */
#include "game/meta/mentors/Mentor.h"

#include "foundation/text/Strings.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

std::string WithoutSpaces(std::string_view text) {
    return Replace(text, " ", "");
}

}  // namespace

// The catalogue carries no player level, so m_level keeps its -1 and a new mentor starts locked.
Mentor::Mentor(const MentorResponseData& data)
    : m_mentorId(data.mentorId),
      m_sport(data.sport),
      m_style(data.style),
      m_image(data.image),
      m_name(data.name),
      m_country(data.country),
      m_quote(data.quote),
      m_color(data.color),
      m_rewardsPerLevel(data.rewardsPerLevel),
      m_socialMediaLinks(data.socialMediaLinks),
      m_requiredSportLevel(data.requiredSportLevel),
      m_tokenCost(data.tokenCost) {}

std::string Mentor::ImageSlanted() const {
    return "images/mentors/mentor_" + ToLower(engine::EnumName(m_sport)) + "_" + WithoutSpaces(m_name) + "_slanted";
}

std::string Mentor::UnlockInfoTextId() const {
    return "mentor_unlock_info_" + ToLower(WithoutSpaces(m_name));
}

// With a required level of 5 and a cost of 20, level 5 and 20 tokens are enough, while level 4
// fails however many tokens there are.
bool Mentor::IsUnlockAvailable(int sportLevel, int tokenCount) const {
    if (IsUnlocked()) return false;
    if (m_requiredSportLevel && sportLevel < *m_requiredSportLevel) return false;
    return tokenCount >= m_tokenCost;
}

}  // namespace Scrimlands
