/*
 * Declares the parts from which the season screen is put together, with their parameters and
 * handles. A struct holds the starting look, the constructor moves it into the assembly, and the
 * setters change one field at a time through Set. The Container of a reward path takes one item
 * per milestone, either an entry or the empty placeholder, so that the columns match. A change of
 * state that touches several fields needs several setter calls.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct SeasonRewardPathParams {
    // A share of the whole bar from 0 to 1, not a count of milestones. It serves directly as the
    // ratio of the fill's width, so 1.2 would make the fill a fifth wider than its bar.
    float m_seasonProgression = 0.78f;
    LinearGradient m_pathGradient{"02DEFF", "89F0FF", Axle::HORIZONTAL};
    Color m_pathColor = "02DEFF";
};

/// One reward path of a season: a bar filled up to the player's progress, under a row for its entries.
class SeasonRewardPathUIA : public ParameterizedAssembly<SeasonRewardPathParams> {
public:
    explicit SeasonRewardPathUIA(UIElement parent = {}, Params params = {});

    void SetParameterSeasonProgression(float value) { Set(m_parameters.m_seasonProgression, value); }
    // Goes together with SetParameterPathColor: the flat part of the fill meets the start of the
    // gradient, so a seam shows unless the first gradient colour equals the path colour, as 02DEFF
    // does in the defaults.
    void SetParameterPathGradient(const LinearGradient& value) { Set(m_parameters.m_pathGradient, value); }
    void SetParameterPathColor(Color value) { Set(m_parameters.m_pathColor, value); }

    Exposed<UIElement> Bar;
    Exposed<Image> BarGraphics;
    Exposed<Image> BarGraphics1;
    Exposed<Image> BarGraphics2;
    Exposed<UIElement> Fill;
    Exposed<Image> FillGraphics;
    Exposed<Image> FillGraphics1;
    Exposed<Image> FillGraphics2;
    Exposed<UIElement> Container;
    Exposed<Image> ContainerGraphics;
    Exposed<Image> ContainerGraphics1;
    Exposed<Image> ContainerGraphics2;
};

// The season screen fills this struct with designated initializers, which C++ requires in
// declaration order, so reordering the fields breaks that code.
struct SeasonPathPurchaseButtonParams {
    Color m_buttonColor = "7C25C9";
    bool m_gradientOutline = false;
    std::string m_pathName = "PREMIUM";  // stored only
    std::string m_passText = "PASS";     // stored only
    bool m_stars = false;                // stored only
    std::string m_activeText = "ACTIVE";
    Color m_textColor = "FFFFFF";
    std::string m_buttonBgGraphic = "default";
    // Shows the tick on the banner and leaves m_activeText alone. A tile that turns from offered
    // to owned needs both, for example from GET and false to ACTIVE and true.
    bool m_active = true;
    Color m_stateBannerColor = "FFFFFF";
    // Becomes the button's action, so a tile for another pass needs its own value here.
    std::string m_purchasePass = "purchase_premium";
    bool m_flash = false;
};

/// The tile that sells the premium pass, or says that it is owned.
class SeasonPathPurchaseButtonUIA : public ParameterizedAssembly<SeasonPathPurchaseButtonParams> {
public:
    explicit SeasonPathPurchaseButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterGradientOutline(bool value) { Set(m_parameters.m_gradientOutline, value); }
    void SetParameterPathName(const std::string& value) { Set(m_parameters.m_pathName, value); }
    void SetParameterPassText(const std::string& value) { Set(m_parameters.m_passText, value); }
    void SetParameterStars(bool value) { Set(m_parameters.m_stars, value); }
    void SetParameterActiveText(const std::string& value) { Set(m_parameters.m_activeText, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterButtonBgGraphic(const std::string& value) { Set(m_parameters.m_buttonBgGraphic, value); }
    void SetParameterActive(bool value) { Set(m_parameters.m_active, value); }
    void SetParameterStateBannerColor(Color value) { Set(m_parameters.m_stateBannerColor, value); }
    void SetParameterPurchasePass(const std::string& value) { Set(m_parameters.m_purchasePass, value); }
    void SetParameterFlash(bool value) { Set(m_parameters.m_flash, value); }

    Exposed<Button> BaseElementController;
};

struct SeasonProgressionStepParams {
    // Kept as a number; UseAsText converts it for display inside the diamond.
    float m_stepNumber = 1;
    Color m_stepColor = "02DEFF";
    // Finished text: the caller formats both numbers, and no progress is worked out from them.
    std::string m_seasonScore = "150/300";
    // Hides the score and its dark plate together, as the plate is a descendant of the score's
    // element.
    bool m_scoreVisible = true;
};

/// A numbered milestone, with the score that leads up to it.
class SeasonProgressionStepUIA : public ParameterizedAssembly<SeasonProgressionStepParams> {
public:
    explicit SeasonProgressionStepUIA(UIElement parent = {}, Params params = {});

    void SetParameterStepNumber(float value) { Set(m_parameters.m_stepNumber, value); }
    void SetParameterStepColor(Color value) { Set(m_parameters.m_stepColor, value); }
    void SetParameterSeasonScore(const std::string& value) { Set(m_parameters.m_seasonScore, value); }
    void SetParameterScoreVisible(bool value) { Set(m_parameters.m_scoreVisible, value); }

    Exposed<UIElement> StepGraphic;
    Exposed<Image> StepGraphicGraphics;
};

struct SeasonEntryParams {
    // This flag, m_claim and m_claimed are independent, and with none of them set the entry reads
    // as pending. The lock and the tick share a corner, so the caller should not set both.
    bool m_locked = false;
    Color m_bgColor = "E2E9E9";
    Color m_highlightColor = "000000";
    bool m_claim = false;
    // Counts while m_outlineGradient is false; otherwise the outline uses a gradient with fixed
    // colours.
    Color m_outlineColor = "000000";
    bool m_outlineGradient = false;
    std::string m_rewardIcon = "reward_gem";
    // Passed on as a text id, unlike m_seasonScore, which goes in as plain text.
    std::string m_rewardText = "2000";
    Color m_textColor = "FFFFFF";
    // Has to be set as well when an icon is wanted, since m_rewardIcon only names the image.
    bool m_rewardIconVisible = false;
    std::string m_rewardImage = "reward_gacha";
    Color m_arrowColor = "000000";
    bool m_claimed = false;
};

/// The reward of one milestone of a path: locked, pending, claimable or claimed.
class SeasonEntryUIA : public ParameterizedAssembly<SeasonEntryParams> {
public:
    explicit SeasonEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterHighlightColor(Color value) { Set(m_parameters.m_highlightColor, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterOutlineGradient(bool value) { Set(m_parameters.m_outlineGradient, value); }
    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterRewardText(const std::string& value) { Set(m_parameters.m_rewardText, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterRewardIconVisible(bool value) { Set(m_parameters.m_rewardIconVisible, value); }
    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }
    void SetParameterArrowColor(Color value) { Set(m_parameters.m_arrowColor, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    // Attached in every state, as m_claim switches the flash and not the button.
    Exposed<Button> BaseElementController;
};

/// Stands in for a milestone without a reward.
class SeasonEntryEmptyUIA : public LayoutAssembly {
public:
    explicit SeasonEntryEmptyUIA(UIElement parent = {});
};

}  // namespace Scrimlands
