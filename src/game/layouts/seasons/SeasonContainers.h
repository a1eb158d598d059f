/*
 * Declares the season popup's scrolling body and the dialog that announces a new season. Both are
 * built entirely in their constructors and are then reached through exposed handles; the dialog
 * can also be changed through its setters, while the body takes no parameters.
 */
#pragma once

#include "game/layouts/common/DialogCards.h"
#include "game/layouts/seasons/SeasonPassButtons.h"

namespace Scrimlands {

/// The body of the season popup: the free and the premium path of rewards, each behind its button.
class ZVContainerSeasonProgressionUIA : public LayoutAssembly {
public:
    explicit ZVContainerSeasonProgressionUIA(UIElement parent = {});

    Exposed<ZVButtonSeasonFreePassUIA> ZVButtonSeasonFreePass;
    Exposed<ZVButtonSeasonPremiumPassUIA> ZVButtonSeasonPremiumPass;
    // The two paths start as empty lists, to be filled with rewards through these handles.
    Exposed<UIElement> FreePass;
    Exposed<UIElement> XPContainer;
    Exposed<UIElement> PremiumPass;
};

struct ZVContainerNewSeasonPopupParams {
    Color m_containerColorWithPopup = "FFFFFF";
    // Handed to ExitConfirmation, which is built on the dialog's base beside the card.
    bool m_cancelPopup = false;
    std::string m_downloadSize = "258 Mb";  // stored only
    // Switches the spacer, the premium ticket and the button that offers it as one group; with the
    // default, the dialog offers just the restart.
    bool m_premiumPassVisible = false;
};

/// Says that a new season has begun and the game must restart.
class ZVContainerNewSeasonPopupUIA : public ParameterizedAssembly<ZVContainerNewSeasonPopupParams>,
                                     public DialogCardParts,
                                     public ExitConfirmationParts {
public:
    explicit ZVContainerNewSeasonPopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterCancelPopup(bool value) { Set(m_parameters.m_cancelPopup, value); }
    void SetParameterDownloadSize(const std::string& value) { Set(m_parameters.m_downloadSize, value); }
    void SetParameterPremiumPassVisible(bool value) { Set(m_parameters.m_premiumPassVisible, value); }

    Exposed<UIElement> PremiumPass;
    Exposed<ZVButtonSeasonPremiumPassUIA> ZVButtonSeasonPremiumPass1;
    Exposed<UIElement> ButtonContainer;
    // This handle and the next three belong to the restart button and are passed as one group to
    // DialogButton; the four from GetSeasonPass on do the same for the offer.
    Exposed<UIElement> RestartButton;
    Exposed<Image> RestartButtonGraphics;
    Exposed<Button> RestartButtonController;
    Exposed<UIElement> ContentContainer4;
    Exposed<UIElement> GetSeasonPass;
    Exposed<Image> GetSeasonPassGraphics;
    Exposed<Button> GetSeasonPassController;
    Exposed<UIElement> ContentContainer5;
};

}  // namespace Scrimlands
