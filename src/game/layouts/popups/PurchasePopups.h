/*
 * Declares the purchase window, its price tile, and a season pass wrapper that has no parameters
 * of its own. A parameters struct gives the starting values through its member initialisers; a
 * caller names the ones it wants to differ, and the setters pass later values to Set. The Exposed
 * members are filled while the constructor runs. The window holds a tile and the wrapper holds a
 * window, so a price set from the wrapper travels through PurchasePopup and then
 * PurchasePopupButton.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"

// A purchase popup: the window with its header, content and information box, its price button, and a season pass
// variant.

namespace Scrimlands {

// The window sets some of these with designated initialisers, which C++ accepts in declaration
// order only. Moving m_buttonColor above m_text would stop that call from compiling.
struct PurchasePopupButtonParams {
    std::string m_outlineImage = "default";
    std::string m_text = "1500";
    std::string m_icon = "reward_gem";
    Color m_buttonColor = "FFD133";
    // The icon and the outline start hidden, so changing m_icon or m_outlineImage shows nothing
    // until the matching flag is on.
    bool m_iconVisible = false;
    bool m_textVisible = true;
    bool m_outlineVisible = false;
};

/// A coloured price tile with its text, an optional icon and an optional outline picture.
class PurchasePopupButtonUIA : public ParameterizedAssembly<PurchasePopupButtonParams> {
public:
    explicit PurchasePopupButtonUIA(UIElement parent = {}, Params params = {});

    // The setters pass the member itself to Set instead of assigning to it, because the
    // constructor has handed the same member to Use. A new parameter needs both halves of this
    // pair.
    void SetParameterOutlineImage(const std::string& value) { Set(m_parameters.m_outlineImage, value); }
    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterIcon(const std::string& value) { Set(m_parameters.m_icon, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterIconVisible(bool value) { Set(m_parameters.m_iconVisible, value); }
    void SetParameterTextVisible(bool value) { Set(m_parameters.m_textVisible, value); }
    void SetParameterOutlineVisible(bool value) { Set(m_parameters.m_outlineVisible, value); }

    // The fill, which takes m_buttonColor; the next handle is the border drawn around it.
    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

// The season pass names nine of these members in declaration order, so reordering them can break
// its constructor.
struct PurchasePopupParams {
    std::string m_smallHeaderText = "Purchase";
    std::string m_contentListItem = "reward_gacha";
    Color m_popupBgColor = "FFFFFF";
    std::string m_contentBgImage = "";
    // Has an effect only while m_infoVisible is on, because the extra button sits inside the
    // information area.
    bool m_extraInfoVisible = false;
    std::string m_infoText =
        "Here we can write something we need to tell the players. This whole infobox can also be disabled in "
        "Parameters.";
    bool m_outlineVisible = false;
    std::string m_headerIconRight = "";
    bool m_infoVisible = true;
    std::string m_popupBgImage = "default";
    bool m_smallHeaderVisible = true;
    bool m_bigHeaderVisible = true;
    // Covers the left and the right icon together; there is no separate flag for one of them.
    bool m_headerIconVisible = true;
    std::string m_headerIconLeft = "resource_jam_token";
    std::string m_bigHeaderText = "Super Pass";
    std::string m_outlineImage = "button_bg_superpass";
    bool m_headerHighlight = false;
};

/// The popup window: a header between two icons, the item over its background, an information box and the price.
class PurchasePopupUIA : public ParameterizedAssembly<PurchasePopupParams> {
public:
    explicit PurchasePopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterSmallHeaderText(const std::string& value) { Set(m_parameters.m_smallHeaderText, value); }
    void SetParameterBigHeaderText(const std::string& value) { Set(m_parameters.m_bigHeaderText, value); }
    void SetParameterHeaderIconLeft(const std::string& value) { Set(m_parameters.m_headerIconLeft, value); }
    void SetParameterHeaderIconVisible(bool value) { Set(m_parameters.m_headerIconVisible, value); }
    void SetParameterBigHeaderVisible(bool value) { Set(m_parameters.m_bigHeaderVisible, value); }
    void SetParameterSmallHeaderVisible(bool value) { Set(m_parameters.m_smallHeaderVisible, value); }
    void SetParameterPopupBgImage(const std::string& value) { Set(m_parameters.m_popupBgImage, value); }
    void SetParameterOutlineImage(const std::string& value) { Set(m_parameters.m_outlineImage, value); }
    void SetParameterInfoVisible(bool value) { Set(m_parameters.m_infoVisible, value); }
    void SetParameterOutlineVisible(bool value) { Set(m_parameters.m_outlineVisible, value); }
    void SetParameterInfoText(const std::string& value) { Set(m_parameters.m_infoText, value); }
    void SetParameterExtraInfoVisible(bool value) { Set(m_parameters.m_extraInfoVisible, value); }
    void SetParameterContentBgImage(const std::string& value) { Set(m_parameters.m_contentBgImage, value); }
    void SetParameterPopupBgColor(Color value) { Set(m_parameters.m_popupBgColor, value); }
    void SetParameterContentListItem(const std::string& value) { Set(m_parameters.m_contentListItem, value); }
    void SetParameterHeaderIconRight(const std::string& value) { Set(m_parameters.m_headerIconRight, value); }
    void SetParameterHeaderHighlight(bool value) { Set(m_parameters.m_headerHighlight, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<UIElement> MainContent;
    // The way to the price, whose text and colour are parameters of the tile and not of the
    // window.
    Exposed<PurchasePopupButtonUIA> PurchasePopupButton;

private:
    // Both builders add children to base, so the constructor calls them at the point where their
    // part belongs in the column, and before Initialized.
    void BuildHeader(ElementBuilder base);
    void BuildInfo(ElementBuilder base);
};

/// The purchase popup dressed for the season pass.
class PurchasePopupSeasonPassUIA : public LayoutAssembly {
public:
    explicit PurchasePopupSeasonPassUIA(UIElement parent = {});

    // Parameters that should change after construction are set on this window, as the wrapper has
    // no setters.
    Exposed<PurchasePopupUIA> PurchasePopup;
};

}  // namespace Scrimlands
