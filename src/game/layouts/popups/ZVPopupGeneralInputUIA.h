#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVPopupGeneralInputParams {
    bool m_buttonVisible = true;
    bool m_imageVisible = true;
};

/// A labelled row that shows the player's name, with a button to change it.
class ZVPopupGeneralInputUIA : public ParameterizedAssembly<ZVPopupGeneralInputParams> {
public:
    explicit ZVPopupGeneralInputUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonVisible(bool value) { Set(m_parameters.m_buttonVisible, value); }
    void SetParameterImageVisible(bool value) { Set(m_parameters.m_imageVisible, value); }

    Exposed<UIElement> Label;
    Exposed<ZVTextHeaderAutosizeUIA> InputText;
    Exposed<ZVButtonBaseUIA> ChangeButton;
};

}  // namespace Scrimlands
