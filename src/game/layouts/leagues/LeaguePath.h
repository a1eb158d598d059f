#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class OfferItemUIA;

struct LeagueEntryParams {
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
    bool m_claimed = false;
    float m_size = 240;
};

/// A reward card on the league path, centred on its container's right edge and standing above it. The whole card is
/// a button; the lock and claimed marks only show.
class LeagueEntryUIA : public ParameterizedAssembly<LeagueEntryParams> {
public:
    explicit LeagueEntryUIA(UIElement parent = {}, Params params = {});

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
    /// The card's width; its height follows at 0.7 of it.
    void SetParameterSize(float value) { Set(m_parameters.m_size, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

struct LeagueProgressionStepParams {
    LinearGradient m_sectionGradient{"A74D38", "E17552", Axle::VERTICAL};
    LinearGradient m_fillGradient{"F9A86F", "F9A86F", Axle::HORIZONTAL};
    bool m_thresholdVisible = true;
    float m_sectionProgress = 0.45f;
};

/// One section of the league path: its bar, the filled part, a divider at its left end and the section's reward.
class LeagueProgressionStepUIA : public ParameterizedAssembly<LeagueProgressionStepParams> {
public:
    explicit LeagueProgressionStepUIA(UIElement parent = {}, Params params = {});

    void SetParameterSectionGradient(const LinearGradient& value) { Set(m_parameters.m_sectionGradient, value); }
    void SetParameterFillGradient(const LinearGradient& value) { Set(m_parameters.m_fillGradient, value); }
    void SetParameterThresholdVisible(bool value) { Set(m_parameters.m_thresholdVisible, value); }
    void SetParameterSectionProgress(float value) { Set(m_parameters.m_sectionProgress, value); }

    Exposed<LeagueEntryUIA> LeagueEntry;
};

struct LeagueHeaderParams {
    std::string m_leagueName = "Silver League";
    float m_pointsRequired = 1000;
    std::string m_leagueBadge = "league_bmx_bronze";
};

/// A league's heading under the path: its badge, its name and the skill points that it takes.
class LeagueHeaderUIA : public ParameterizedAssembly<LeagueHeaderParams> {
public:
    explicit LeagueHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeagueName(const std::string& value) { Set(m_parameters.m_leagueName, value); }
    void SetParameterPointsRequired(float value) { Set(m_parameters.m_pointsRequired, value); }
    void SetParameterLeagueBadge(const std::string& value) { Set(m_parameters.m_leagueBadge, value); }

    Exposed<Image> BaseElementGraphics;
};

struct LeagueProgressionMenuParams {
    std::string m_header = "Freerun Leagues";
    float m_leaguePoints = 1250;
    float m_leagueProgression = 0.88f;
    bool m_adVisible = false;
};

/// The league path screen: the season's countdown, the path with the player's points drawn over it, the leagues'
/// headings and an offer of the season pass.
class LeagueProgressionMenuUIA : public ParameterizedAssembly<LeagueProgressionMenuParams> {
public:
    explicit LeagueProgressionMenuUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterAdVisible(bool value) { Set(m_parameters.m_adVisible, value); }

    Exposed<UIElement> Path;
    Exposed<Image> PathGraphics;
    Exposed<UIElement> ProgressBar;
    Exposed<UIElement> ProgressPoints;
    Exposed<OfferItemUIA> OfferItem;
};

}  // namespace Scrimlands
