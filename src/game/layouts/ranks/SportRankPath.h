/*
 * Declares the reward card, the step that contains it and the screen that shows the steps in a
 * row. The owner builds the screen, adds a step to Path for each rank, and reaches that rank's
 * reward through the step's SportRankEntry. Values are not handed down between the three: the
 * sport's colours exist on both screen and step, and the claim flag on both step and card, so the
 * owner sets each copy.
 */
#pragma once

#include "game/layouts/ranks/SportLevelUIA.h"

namespace Scrimlands {

// The constructor reads just m_size and m_titleVisible itself and hands the whole struct to
// RewardCardSettingsOf, so look there before changing another field.
struct SportRankEntryParams {
    bool m_locked = false;
    Color m_bgColor = "E2E9E9";
    Color m_bannerColor = "000000";
    bool m_claim = false;
    bool m_outlineGradient = false;
    std::string m_rewardIcon = "reward_gem";
    std::string m_rewardText = "2000";
    Color m_textColor = "FFFFFF";
    bool m_rewardIconVisible = false;
    std::string m_rewardImage = "reward_gacha";
    // Separate from m_claim: neither setter clears the other flag, so moving from one state to the
    // next takes both calls.
    bool m_claimed = false;
    // An upper limit and not the width itself: in a container 80 wide the card is 160 wide, and
    // the default of 200 does not matter.
    float m_size = 200;
    bool m_titleVisible = true;
};

/// The card with a rank's reward, which stands above its container and points down at it.
class SportRankEntryUIA : public ParameterizedAssembly<SportRankEntryParams> {
public:
    explicit SportRankEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterBannerColor(Color value) { Set(m_parameters.m_bannerColor, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }
    void SetParameterOutlineGradient(bool value) { Set(m_parameters.m_outlineGradient, value); }
    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterRewardText(const std::string& value) { Set(m_parameters.m_rewardText, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterRewardIconVisible(bool value) { Set(m_parameters.m_rewardIconVisible, value); }
    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterSize(float value) { Set(m_parameters.m_size, value); }
    void SetParameterTitleVisible(bool value) { Set(m_parameters.m_titleVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

struct SportRankProgressionStepParams {
    LinearGradient m_sectionGradient{"3B7E7E", "3B7E7E", Axle::VERTICAL};  // stored only
    LinearGradient m_fillGradient{"A2EEF7", "A2EEF7", Axle::HORIZONTAL};   // stored only
    // The filled share of the bar, from 0 for empty to 1 for full.
    float m_sectionProgress = 1;
    // A float that UseAsText turns into the text on the square.
    float m_rankNumber = 1;
    // Hides the bar together with its progress, which is a child of it; the rank's square and its
    // card stay.
    bool m_barVisible = true;
    // Side of the square, and indirectly the card's width, which is twice its container's up to
    // the card's own m_size.
    float m_rankSize = 120;
    Color m_rankColor = "FFFFFF";
    // Switches only the flash on the square. The card's look depends on the m_claim of
    // SportRankEntry.
    bool m_claim = false;
    // Drawn on top of m_rankColor, so change the two together to keep the number readable.
    Color m_numberColor = "000000";
    // Colours the filled part of the bar; m_sportBackgroundColor shows where progress has not
    // reached.
    Color m_sportHighlightColor = "A2EEF7";
    Color m_sportBackgroundColor = "2A5D93";
};

/// One rank on the path: the stretch of bar that leads to it, its number and its reward.
class SportRankProgressionStepUIA : public ParameterizedAssembly<SportRankProgressionStepParams> {
public:
    explicit SportRankProgressionStepUIA(UIElement parent = {}, Params params = {});

    void SetParameterSectionGradient(const LinearGradient& value) { Set(m_parameters.m_sectionGradient, value); }
    void SetParameterFillGradient(const LinearGradient& value) { Set(m_parameters.m_fillGradient, value); }
    void SetParameterSectionProgress(float value) { Set(m_parameters.m_sectionProgress, value); }
    void SetParameterRankNumber(float value) { Set(m_parameters.m_rankNumber, value); }
    void SetParameterBarVisible(bool value) { Set(m_parameters.m_barVisible, value); }
    void SetParameterRankSize(float value) { Set(m_parameters.m_rankSize, value); }
    void SetParameterRankColor(Color value) { Set(m_parameters.m_rankColor, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }
    void SetParameterNumberColor(Color value) { Set(m_parameters.m_numberColor, value); }
    void SetParameterSportHighlightColor(Color value) { Set(m_parameters.m_sportHighlightColor, value); }
    void SetParameterSportBackgroundColor(Color value) { Set(m_parameters.m_sportBackgroundColor, value); }

    // Parent of the number, the flash and the card, so moving or hiding it takes them along.
    Exposed<UIElement> SportRank;
    Exposed<Image> SportRankGraphics;
    Exposed<Image> SportRankGraphics1;
    Exposed<SportRankEntryUIA> SportRankEntry;
};

struct SportRankProgressionParams {
    // Shown in capitals whatever its case, as is m_sport: the default appears as RANK PROGRESSION.
    std::string m_header = "Rank Progression";
    float m_leaguePoints = 1250;        // stored only
    float m_leagueProgression = 0.88f;  // stored only
    std::string m_sport = "BMX";
    std::string m_sportImage = "sport_image_bmx_2";
    // Tints only the band in the backdrop. The level badge has a colour of its own, set through
    // SportLevel.
    Color m_sportColor = "6094CB";
    // This and the highlight colour reach only the start circle; the steps carry their own.
    Color m_sportBackgroundColor = "2A5D93";
    Color m_sportHighlightColor = "A2EEF7";
};

/// The screen with a sport's path of ranks. Its owner adds the steps to `Path`.
class SportRankProgressionUIA : public ParameterizedAssembly<SportRankProgressionParams> {
public:
    explicit SportRankProgressionUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterSportBackgroundColor(Color value) { Set(m_parameters.m_sportBackgroundColor, value); }
    void SetParameterSportHighlightColor(Color value) { Set(m_parameters.m_sportHighlightColor, value); }

    Exposed<SportLevelUIA> SportLevel;
    Exposed<UIElement> Scroller;
    // The type needs its namespace here, because the member above has the same name and hides it
    // inside this class.
    Exposed<Pravix::Scroller> ScrollerController;
    // Already contains the start circle, so removing all its children to rebuild the steps would
    // remove the circle too.
    Exposed<UIElement> Path;
    Exposed<Image> PathGraphics;
};

}  // namespace Scrimlands
