/*
 * Declares the two consent dialogs with their parameters and the handles to their buttons. Both
 * inherit the card's parts from DialogCardParts, and the second adds those of the network error.
 * Text and layout are fixed in the constructors; an owner changes colours and flags through the
 * setters and works with the buttons through the Exposed members.
 */
#pragma once

#include "game/layouts/common/DialogCards.h"

namespace Scrimlands {

struct ZVContentLoadingTrackingInfoParams {
    Color m_containerColorWithPopup = "FFFFFF";
    bool m_cancelPopup = false;             // stored only
    std::string m_downloadSize = "258 Mb";  // stored only
};

/// Explains tracking before the player is asked to allow it.
class ZVContentLoadingTrackingInfoUIA : public ParameterizedAssembly<ZVContentLoadingTrackingInfoParams>,
                                        public DialogCardParts {
public:
    explicit ZVContentLoadingTrackingInfoUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterCancelPopup(bool value) { Set(m_parameters.m_cancelPopup, value); }
    void SetParameterDownloadSize(const std::string& value) { Set(m_parameters.m_downloadSize, value); }

    Exposed<UIElement> ButtonContainer;
    // The four members from here describe one button, the one labelled "Learn more", despite their
    // names.
    Exposed<UIElement> CancelButton;
    Exposed<Image> CancelButtonGraphics;
    Exposed<Button> CancelButtonController;
    Exposed<UIElement> ContentContainer1;
    // These four belong to the "Proceed" button. The number in ContentContainer2 follows the order
    // of the buttons in the row, with 1 for the button before it.
    Exposed<UIElement> ProceedButton;
    Exposed<Image> ProceedButtonGraphics;
    Exposed<Button> ProceedButtonController;
    Exposed<UIElement> ContentContainer2;
};

struct ZVContentLoadingCmpParams {
    Color m_containerColorWithPopup = "FFFFFF";
    bool m_errorPopup = false;
};

/// Stands behind the consent service's own screen, and reports when that cannot be reached.
class ZVContentLoadingCmpUIA : public ParameterizedAssembly<ZVContentLoadingCmpParams>,
                               public DialogCardParts,
                               public NetworkErrorParts {
public:
    explicit ZVContentLoadingCmpUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterErrorPopup(bool value) { Set(m_parameters.m_errorPopup, value); }

    Exposed<UIElement> ButtonContainer;
    // Button1, ButtonGraphics1 and ButtonController1 are three views of the single "Privacy
    // Settings" button: its element, its image and its click handling.
    Exposed<UIElement> Button1;
    Exposed<Image> ButtonGraphics1;
    Exposed<Pravix::Button> ButtonController1;
};

}  // namespace Scrimlands
