#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ScoreChallengeIndicatorParams {
    std::string m_challengeName = "BMX CHALLENGE 5";
    std::string m_score = "50 000";
    bool m_challengeCleared = false;
};

/// A challenge's name over its score, with a box that is ticked once it is cleared.
class ScoreChallengeIndicatorUIA : public ParameterizedAssembly<ScoreChallengeIndicatorParams> {
public:
    explicit ScoreChallengeIndicatorUIA(UIElement parent = {}, Params params = {});

    void SetParameterChallengeName(const std::string& value) { Set(m_parameters.m_challengeName, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterChallengeCleared(bool value) { Set(m_parameters.m_challengeCleared, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> Cleared;
    Exposed<Image> ClearedGraphics;
};

struct ScoreChallengeListingParams {
    std::string m_listingText = "Sick Score!";
    std::string m_score = "100 000";
    std::string m_scoreChallengeIcon = "default";
    std::string m_rewardIcon = "default";
    bool m_claimButtton = false;
    Color m_checkboxCleared = "555555";
    LinearGradient m_scoreChallengeClearedBg{"222222", "333333", Axle::HORIZONTAL};
    bool m_expanded = true;
    float m_scoreContainerSize = 30;
};

/// A row of a score challenge: a claim button with the reward, a part with the name, score and box that folds away,
/// and the challenge's icon. Its parts are reached by name only.
class ScoreChallengeListingUIA : public ParameterizedAssembly<ScoreChallengeListingParams> {
public:
    ScoreChallengeListingUIA() : ScoreChallengeListingUIA({}, {}) {}
    ScoreChallengeListingUIA(UIElement parent, Params params);

    void SetParameterListingText(const std::string& value) { Set(m_parameters.m_listingText, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterScoreChallengeIcon(const std::string& value) { Set(m_parameters.m_scoreChallengeIcon, value); }
    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterClaimButtton(bool value) { Set(m_parameters.m_claimButtton, value); }
    void SetParameterCheckboxCleared(Color value) { Set(m_parameters.m_checkboxCleared, value); }
    void SetParameterScoreChallengeClearedBg(const LinearGradient& value) {
        Set(m_parameters.m_scoreChallengeClearedBg, value);
    }
    void SetParameterExpanded(bool value) { Set(m_parameters.m_expanded, value); }
    /// The most that the row may be high.
    void SetParameterScoreContainerSize(float value) { Set(m_parameters.m_scoreContainerSize, value); }
};

/// The row's own `ScoreContainerSize` is stored only.
struct TrackChallengeListingParams : ScoreChallengeListingParams {
    Color m_textColor = "FFFFFF";
};

/// A thin row of a track's challenge, with a prize marker and the claim button laid over the row.
class TrackChallengeListingUIA : public ParameterizedAssembly<TrackChallengeListingParams> {
public:
    explicit TrackChallengeListingUIA(UIElement parent = {}, Params params = {});

    void SetParameterListingText(const std::string& value) { Set(m_parameters.m_listingText, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterScoreChallengeIcon(const std::string& value) { Set(m_parameters.m_scoreChallengeIcon, value); }
    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterClaimButtton(bool value) { Set(m_parameters.m_claimButtton, value); }
    void SetParameterCheckboxCleared(Color value) { Set(m_parameters.m_checkboxCleared, value); }
    void SetParameterScoreChallengeClearedBg(const LinearGradient& value) {
        Set(m_parameters.m_scoreChallengeClearedBg, value);
    }
    void SetParameterExpanded(bool value) { Set(m_parameters.m_expanded, value); }
    void SetParameterScoreContainerSize(float value) { Set(m_parameters.m_scoreContainerSize, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<UIElement> ClaimButton;
    Exposed<Image> ClaimButtonGraphics;
    Exposed<Image> ClaimButtonGraphics1;
    Exposed<Button> ClaimButtonController;
};

/// One modifier of a run: its icon and what it does. Its two values are fields of its own.
class ModifierListingUIA : public LayoutAssembly {
public:
    static constexpr char DEFAULT_DESCRIPTION[] =
        "Applies flow until you reach the next Spot but only if the Spot is WILD.";
    static constexpr char DEFAULT_ICON[] = "modifier_flow";

    ModifierListingUIA() : ModifierListingUIA(UIElement()) {}
    explicit ModifierListingUIA(UIElement parent, std::string description = DEFAULT_DESCRIPTION,
                                std::string icon = DEFAULT_ICON);

    const std::string& ParameterModifierDescription() const { return m_parameterModifierDescription; }
    const std::string& ParameterModifierIcon() const { return m_parameterModifierIcon; }
    void SetParameterModifierDescription(const std::string& value) { Set(m_parameterModifierDescription, value); }
    void SetParameterModifierIcon(const std::string& value) { Set(m_parameterModifierIcon, value); }

private:
    std::string m_parameterModifierDescription;
    std::string m_parameterModifierIcon;
};

}  // namespace Scrimlands
