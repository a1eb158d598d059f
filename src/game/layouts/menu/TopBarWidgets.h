#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/seasons/SeasonButtonUIA.h"
#include "game/layouts/tokens/ResourceWidgets.h"

// Widgets of a screen's top bar: the bonus game's progress and the build resources.

namespace Scrimlands {

struct BonusProgressionParams {
    float m_bonusProgressionAmount = 0.79f;
    std::string m_bonusProgressionIcon = "style_icon_mini_dark";
    bool m_claimVisible = false;
    Color m_barColor = "00FFFF";
    Color m_bgColor = "333333";
    bool m_progressVisible = true;
};

/// A pill with a progress ring and the bonus game's icon; once a bonus waits, a flashing claim button.
class BonusProgressionUIA : public ParameterizedAssembly<BonusProgressionParams> {
public:
    explicit BonusProgressionUIA(UIElement parent = {}, Params params = {});

    void SetParameterBonusProgressionAmount(float value) { Set(m_parameters.m_bonusProgressionAmount, value); }
    void SetParameterBonusProgressionIcon(const std::string& value) { Set(m_parameters.m_bonusProgressionIcon, value); }
    void SetParameterClaimVisible(bool value) { Set(m_parameters.m_claimVisible, value); }
    void SetParameterBarColor(Color value) { Set(m_parameters.m_barColor, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterProgressVisible(bool value) { Set(m_parameters.m_progressVisible, value); }

    Exposed<ClaimFlashUIA> ClaimFlash;
};

/// The season button followed by the bonus game's progress.
class BonusAndSeasonUIA : public LayoutAssembly {
public:
    explicit BonusAndSeasonUIA(UIElement parent = {});

    Exposed<SeasonButtonUIA> SeasonButton;
    Exposed<BonusProgressionUIA> BonusProgression;
};

/// The three kinds of track token and the build material, in one outlined row.
class BuildResourcesUIA : public LayoutAssembly {
public:
    explicit BuildResourcesUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<ResourceUIA> Fresh;
    Exposed<ResourceUIA> Wild;
    Exposed<ResourceUIA> Dark;
    Exposed<ResourceUIA> Plywood;
};

}  // namespace Scrimlands
