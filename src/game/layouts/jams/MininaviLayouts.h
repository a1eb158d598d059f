#pragma once

#include "game/layouts/track/TrackPieceCards.h"

namespace Scrimlands {

struct ZVContainerMininaviTrickSlotParams {
    Bounds m_outlineSeams{8};
    bool m_addTrickVisible = true;
    bool m_trickTypeIconVisible = false;
    std::string m_trickTypeIcon = "images/trick_type_big";
    bool m_styleIconVisible = true;
    bool m_bottomBannerVisible = true;
    Color m_multiplierTextColor = "FFFFFF";  // stored only
    bool m_multiplierInactive = false;       // stored only
    bool m_multiplierActive = true;          // stored only
    bool m_multiplierVisible = true;
    std::string m_multiplier = "x2";  // stored only
    Color m_styleColor = "0CD4FF";
    Color m_bannerColor = "FFFFFF";  // stored only
    Color m_backgroundColor = "595959";
    Color m_emptyColor = "595959";  // stored only
    Color m_flowColor = "9A7FFF";   // stored only
    Color m_freshColor = "0CD4FF";  // stored only
    Color m_wildColor = "FF4FFD";   // stored only
    std::string m_styleIcon = "images/style/wild_icon";
    float m_outlineMargin = -5;
    bool m_upgradeAvailable = false;
    bool m_verticalShear = false;
};

/// A small trick slot of the mini navigation: style, trick type, banner and multiplier on a black card.
class ZVContainerMininaviTrickSlotUIA : public ParameterizedAssembly<ZVContainerMininaviTrickSlotParams> {
public:
    explicit ZVContainerMininaviTrickSlotUIA(UIElement parent = {}, Params params = {});

    void SetParameterOutlineSeams(Bounds value) { Set(m_parameters.m_outlineSeams, value); }
    void SetParameterOutlineMargin(float value) { Set(m_parameters.m_outlineMargin, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterWildColor(Color value) { Set(m_parameters.m_wildColor, value); }
    void SetParameterFreshColor(Color value) { Set(m_parameters.m_freshColor, value); }
    void SetParameterFlowColor(Color value) { Set(m_parameters.m_flowColor, value); }
    void SetParameterEmptyColor(Color value) { Set(m_parameters.m_emptyColor, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterBannerColor(Color value) { Set(m_parameters.m_bannerColor, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterMultiplier(const std::string& value) { Set(m_parameters.m_multiplier, value); }
    void SetParameterMultiplierVisible(bool value) { Set(m_parameters.m_multiplierVisible, value); }
    void SetParameterMultiplierActive(bool value) { Set(m_parameters.m_multiplierActive, value); }
    void SetParameterMultiplierInactive(bool value) { Set(m_parameters.m_multiplierInactive, value); }
    void SetParameterMultiplierTextColor(Color value) { Set(m_parameters.m_multiplierTextColor, value); }
    void SetParameterBottomBannerVisible(bool value) { Set(m_parameters.m_bottomBannerVisible, value); }
    void SetParameterStyleIconVisible(bool value) { Set(m_parameters.m_styleIconVisible, value); }
    void SetParameterTrickTypeIcon(const std::string& value) { Set(m_parameters.m_trickTypeIcon, value); }
    void SetParameterTrickTypeIconVisible(bool value) { Set(m_parameters.m_trickTypeIconVisible, value); }
    void SetParameterAddTrickVisible(bool value) { Set(m_parameters.m_addTrickVisible, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
    void SetParameterVerticalShear(bool value) { Set(m_parameters.m_verticalShear, value); }

    Exposed<Image> BaseElementGraphics;
};

/// A small track piece card with the trick slots of its spots standing on its upper edge and swap arrows at its sides.
class ZVContainerMininaviTrackPieceUIA : public TrackPieceCardAssembly {
public:
    explicit ZVContainerMininaviTrackPieceUIA(UIElement parent = {}, Params params = {});
};

/// A strip that previews a level as a row of five sample track pieces.
class ZVContainerJamsMininaviUIA : public LayoutAssembly {
public:
    explicit ZVContainerJamsMininaviUIA(UIElement parent = {});
};

}  // namespace Scrimlands
