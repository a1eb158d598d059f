/*
 * Declares the shop's section, the slot for an offer and the purchase card. Owners fill them
 * through the exposed members, which the constructors connect, and adjust them through setters
 * that write to the stored parameters.
 */
#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContainerOfferPlacementParams {
    std::string m_titleLocaId;
    // Governs the entire refresh corner, button included.
    bool m_refreshTimerVisible = true;
    // Counts only while m_refreshTimerVisible is true. For a button without a timer, leave both on
    // and hide the exposed timer instead.
    bool m_refreshButtonVisible = true;
};

/// A section of the shop: a title and a refresh corner, under which its owner stacks the offers.
class ZVContainerOfferPlacementUIA : public ParameterizedAssembly<ZVContainerOfferPlacementParams> {
public:
    explicit ZVContainerOfferPlacementUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitleLocaId(const std::string& value) { Set(m_parameters.m_titleLocaId, value); }
    void SetParameterRefreshTimerVisible(bool value) { Set(m_parameters.m_refreshTimerVisible, value); }
    void SetParameterRefreshButtonVisible(bool value) { Set(m_parameters.m_refreshButtonVisible, value); }

    // The section's slant, exposed so that an owner can alter it.
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVTextTimerUIA> RefreshTimer;
    // The element that m_refreshButtonVisible switches. The button itself is ZVButtonBase, nested
    // in it.
    Exposed<UIElement> RefreshButtonContainer;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The empty slot of one offer.
class ZVContainerOfferUIA : public LayoutAssembly {
public:
    explicit ZVContainerOfferUIA(UIElement parent = {});
};

struct ZVContainerPurchaseSuccessParams {
    Color m_containerColorWithPopup = "FFFFFF";
    // Switches the button row and leaves the card and its two lines in place.
    bool m_yesnoVisible = true;
};

/// The card that thanks for a purchase. Its button sends "yes_button".
class ZVContainerPurchaseSuccessUIA : public ParameterizedAssembly<ZVContainerPurchaseSuccessParams> {
public:
    explicit ZVContainerPurchaseSuccessUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterYesnoVisible(bool value) { Set(m_parameters.m_yesnoVisible, value); }

    Exposed<UIElement> Container;
    Exposed<Image> ContainerGraphics;
    // Holds the card's two lines. ContentContainer1 belongs to the button instead.
    Exposed<UIElement> ContentContainer;
    Exposed<Text> HeaderTextGraphics;
    Exposed<Text> BodyTextGraphics;
    Exposed<UIElement> YesnoButtonContainer;
    Exposed<UIElement> YesButton;
    Exposed<Image> YesButtonGraphics;
    Exposed<Button> YesButtonController;
    Exposed<UIElement> ContentContainer1;
};

}  // namespace Scrimlands
