/*
 * Declares two contents for a play card, each an assembly driven by its own parameter struct. The
 * struct's flags say which parts are shown, and the setters hand the field and its new value to
 * Set instead of assigning directly. The level card, the texts and the button are exposed so that
 * code holding the content can reach them. The two classes have no common base beyond the assembly
 * template, so a parameter meant for both has to be added twice.
 */
#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/jams/LevelCard.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContentPlayCardJamParams {
    float m_rewardSize = 0.7f;  // stored only
    // The flags are independent. Nothing here makes rewards, leaderboard and texts exclude each
    // other, so a caller switching from one to another sets both flags.
    bool m_rewardsVisible = false;
    bool m_leaderboardVisible = false;
    bool m_textsVisible = true;
    bool m_infoVisible = false;
};

/// The content of a jam's card: its level above rewards, a leaderboard or two texts.
class ZVContentPlayCardJamUIA : public ParameterizedAssembly<ZVContentPlayCardJamParams> {
public:
    explicit ZVContentPlayCardJamUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }
    void SetParameterRewardsVisible(bool value) { Set(m_parameters.m_rewardsVisible, value); }
    void SetParameterLeaderboardVisible(bool value) { Set(m_parameters.m_leaderboardVisible, value); }
    void SetParameterTextsVisible(bool value) { Set(m_parameters.m_textsVisible, value); }
    void SetParameterInfoVisible(bool value) { Set(m_parameters.m_infoVisible, value); }

    Exposed<ZVContentLevelCardUIA> ZVContentLevelCard;
    Exposed<UIElement> LeaderboardContainer;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription1;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

struct NewZVContentPlayEditLevelParams {
    float m_rewardSize = 0.7f;  // stored only
    bool m_rewardsVisible = false;
    bool m_leaderboardVisible = false;
    // False here but true in the jam's struct: with default parameters this content has all four
    // flags off.
    bool m_textsVisible = false;
    bool m_infoVisible = false;
};

/// The same content for the player's own level.
class NewZVContentPlayEditLevelUIA : public ParameterizedAssembly<NewZVContentPlayEditLevelParams> {
public:
    explicit NewZVContentPlayEditLevelUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }
    void SetParameterRewardsVisible(bool value) { Set(m_parameters.m_rewardsVisible, value); }
    void SetParameterLeaderboardVisible(bool value) { Set(m_parameters.m_leaderboardVisible, value); }
    void SetParameterTextsVisible(bool value) { Set(m_parameters.m_textsVisible, value); }
    void SetParameterInfoVisible(bool value) { Set(m_parameters.m_infoVisible, value); }

    // Code shared by both contents cannot count on a LeaderboardContainer, which only the jam's
    // content exposes.
    Exposed<ZVContentLevelCardUIA> ZVContentLevelCard;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription1;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

}  // namespace Scrimlands
