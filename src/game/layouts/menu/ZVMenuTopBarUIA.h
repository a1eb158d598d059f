#pragma once

#include "game/layouts/buttons/MenuButtonContents.h"

namespace Scrimlands {

struct ZVMenuTopBarParams {
    std::string m_buttonAction;  // stored only
};

/// The bar above the menus: buttons on the left, tokens on the right, and the customise button hanging below.
class ZVMenuTopBarUIA : public ParameterizedAssembly<ZVMenuTopBarParams> {
public:
    explicit ZVMenuTopBarUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<UIElement> LeftContainer;
    Exposed<UIElement> CustomizeContainer;
    Exposed<ZVButtonCustomizeCharacterUIA> ZVButtonCustomizeCharacter;
    Exposed<UIElement> RightContainer;
};

}  // namespace Scrimlands
