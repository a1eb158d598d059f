#pragma once

#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands {

/// One named athlete of the catalogue, with the player's level of it: one per sport and trick style.
class Mentor : public Object {
public:
    explicit Mentor(const MentorResponseData& data);

    /// "images/mentors/mentor_bmx_JaneDoe_slanted": the sport in lower case, the name without spaces.
    std::string ImageSlanted() const;
    /// "mentor_unlock_info_janedoe".
    std::string UnlockInfoTextId() const;
    bool IsUnlocked() const { return m_level >= 0; }
    /// Not unlocked yet, the sport's level reached where one is asked for, and enough of the sport's tokens.
    bool IsUnlockAvailable() const;
    bool IsUnlockAvailable(int sportLevel, int tokenCount) const;

    std::string m_mentorId;
    Sport m_sport = Sport::NONE;
    TrickStyle m_style = TrickStyle::NONE;
    std::string m_image;
    std::string m_name;
    std::string m_country;
    std::string m_quote;
    std::string m_color;
    /// One per level that upgrades reach.
    std::vector<std::string> m_rewardsPerLevel;
    std::vector<std::string> m_socialMediaLinks;
    std::optional<int> m_requiredSportLevel;
    /// The sport's mentor tokens that unlock it.
    int m_tokenCost = 0;
    /// -1 while locked.
    int m_level = -1;
};

}  // namespace Scrimlands
