/*
 * Declares the trick panel and its settings. Setters write single fields that the constructor has
 * bound to texts, colours and visibility, except the one marked as stored only. What has no
 * parameter, such as the card itself, the upgrade cost and the gem offer, is reached through the
 * Exposed handles.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class ClaimFlashUIA;
class CostElementUIA;

struct TrickInfoParams {
    std::string m_trickName = "-";
    Color m_headerColor = "287472";
    std::string m_trickRarity = "-";
    std::string m_trickType = "-";
    std::string m_rarityImage = "card_frame_epic";
    std::string m_modifierDescription = "-";  // stored only
    // Both power figures are strings, so the caller formats the numbers before setting them.
    std::string m_currentPower = "-";
    std::string m_upgradedPower = "-";
    Color m_styleColor = "35B7B5";
    // Mind the negative sense: pass false at the top level to hide the whole button column, cost
    // and power figures included.
    bool m_isNotMaxLevel = true;
    bool m_showPlaceButton = true;
    Color m_upgradeButtonColor = "FFCF09";
};

/// The panel about one trick: room for its card beside its name, rarity and type, and the button that upgrades it.
class TrickInfoUIA : public ParameterizedAssembly<TrickInfoParams> {
public:
    // Delegates with an empty parent and default parameters, so the panel can also be built
    // without arguments.
    TrickInfoUIA() : TrickInfoUIA({}, {}) {}
    TrickInfoUIA(UIElement parent, Params params);

    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterHeaderColor(Color value) { Set(m_parameters.m_headerColor, value); }
    void SetParameterTrickRarity(const std::string& value) { Set(m_parameters.m_trickRarity, value); }
    void SetParameterTrickType(const std::string& value) { Set(m_parameters.m_trickType, value); }
    void SetParameterRarityImage(const std::string& value) { Set(m_parameters.m_rarityImage, value); }
    void SetParameterModifierDescription(const std::string& value) { Set(m_parameters.m_modifierDescription, value); }
    void SetParameterCurrentPower(const std::string& value) { Set(m_parameters.m_currentPower, value); }
    void SetParameterUpgradedPower(const std::string& value) { Set(m_parameters.m_upgradedPower, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterIsNotMaxLevel(bool value) { Set(m_parameters.m_isNotMaxLevel, value); }
    void SetParameterShowPlaceButton(bool value) { Set(m_parameters.m_showPlaceButton, value); }
    void SetParameterUpgradeButtonColor(Color value) { Set(m_parameters.m_upgradeButtonColor, value); }

    // Empty after construction; the caller puts the card in here, and the slot's width follows it.
    Exposed<UIElement> TrickCardContainer;
    Exposed<UIElement> UpgradeButton;
    Exposed<Image> UpgradeButtonGraphics;
    Exposed<Image> UpgradeButtonGraphics1;
    Exposed<Button> UpgradeButtonController;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<CostElementUIA> CostElement;
    Exposed<UIElement> UpgradeWithGems;
    Exposed<Image> UpgradeWithGemsGraphics;
    Exposed<Image> UpgradeWithGemsGraphics1;

private:
    void BuildHeader(ElementBuilder column);
    void BuildInfo(ElementBuilder bottom);
    void BuildButtons(ElementBuilder bottom);
};

}  // namespace Scrimlands
