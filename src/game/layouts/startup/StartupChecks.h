/*
 * Declares the dialogs shown when the start cannot simply go on: maintenance, a required update,
 * or a download. Each combines a layout base with part structs from the shared dialog code, which
 * the helpers fill; the members declared here add what is particular to the dialog. Three of them
 * also take parameters, whose setters change an existing dialog one field at a time.
 */
#pragma once

#include "game/layouts/common/DialogCards.h"

namespace Scrimlands {

/// Says that the server is under maintenance.
class ZVContentLoadingServerOfflineUIA : public LayoutAssembly, public DialogCardParts {
public:
    explicit ZVContentLoadingServerOfflineUIA(UIElement parent = {});

    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> Button;
    Exposed<Image> ButtonGraphics;
    // The member Button above hides the type of that name inside this class, so the type needs its
    // namespace here.
    Exposed<Pravix::Button> ButtonController;
    Exposed<UIElement> ContentContainer1;
};

struct ZVContentLoadingVersionCheckParams {
    Color m_containerColorWithPopup = "FFFFFF";
    // Shows the network error popup over the dialog; off at first.
    bool m_errorPopup = false;
};

/// Says that the game must be updated.
class ZVContentLoadingVersionCheckUIA : public ParameterizedAssembly<ZVContentLoadingVersionCheckParams>,
                                        public DialogCardParts,
                                        public NetworkErrorParts {
public:
    // Without arguments the fields keep the initialisers of the struct: a white card and no popup.
    explicit ZVContentLoadingVersionCheckUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterErrorPopup(bool value) { Set(m_parameters.m_errorPopup, value); }

    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> Button1;
    Exposed<Image> ButtonGraphics1;
    Exposed<Pravix::Button> ButtonController1;
    Exposed<UIElement> ContentContainer2;
};

struct ZVContentDownloadCheckParams {
    Color m_containerColorWithPopup = "FFFFFF";
    // Opens the question whether to quit. The cancel button does not set it by itself; the owner
    // does so through SetParameterCancelPopup.
    bool m_cancelPopup = false;
    // Shown as it is, so the string must carry its unit; nothing here computes it from a number of
    // bytes.
    std::string m_downloadSize = "258 Mb";
};

/// Asks before a download; cancelling it leads to the question whether to quit.
class ZVContentDownloadCheckUIA : public ParameterizedAssembly<ZVContentDownloadCheckParams>,
                                  public DialogCardParts,
                                  public ExitConfirmationParts {
public:
    explicit ZVContentDownloadCheckUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterCancelPopup(bool value) { Set(m_parameters.m_cancelPopup, value); }
    void SetParameterDownloadSize(const std::string& value) { Set(m_parameters.m_downloadSize, value); }

    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> CancelButton1;
    Exposed<Image> CancelButtonGraphics1;
    Exposed<Button> CancelButtonController1;
    Exposed<UIElement> ContentContainer4;
    Exposed<UIElement> DownloadButton;
    Exposed<Image> DownloadButtonGraphics;
    Exposed<Button> DownloadButtonController;
    Exposed<UIElement> ContentContainer5;
};

struct ZVVersionCheckParams {
    Color m_containerColorWithPopup = "FFFFFF";
    bool m_errorPopup = false;
};

/// An earlier design of the update notice.
class ZVVersionCheckUIA : public ParameterizedAssembly<ZVVersionCheckParams>,
                          public DialogCardParts,
                          public ErrorPopupParts {
public:
    explicit ZVVersionCheckUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterErrorPopup(bool value) { Set(m_parameters.m_errorPopup, value); }

    // One controller sits on the inherited container and the next one on the error popup. Both are
    // made with the key "button_tos", so go by the member and not by the key.
    Exposed<Button> ContainerController;
    Exposed<Button> ErrorPopupController;
};

}  // namespace Scrimlands
