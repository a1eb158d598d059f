#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

/// The frame of a button that chooses a sport.
class ZVButtonSportSelectionUIA : public LayoutAssembly {
public:
    explicit ZVButtonSportSelectionUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The frame of the top bar's season button.
class ZVButtonSeasonUIA : public LayoutAssembly {
public:
    explicit ZVButtonSeasonUIA(UIElement parent = {});

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The frame of the top bar's mail button.
class ZVButtonMessagingUIA : public LayoutAssembly {
public:
    explicit ZVButtonMessagingUIA(UIElement parent = {});

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The frame of the top bar's back button.
class ZVButtonBackUIA : public LayoutAssembly {
public:
    explicit ZVButtonBackUIA(UIElement parent = {});

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The square frame of a reward.
class ZVButtonRewardUIA : public LayoutAssembly {
public:
    explicit ZVButtonRewardUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The square frame of a lesser reward.
class ZVButtonRewardMiniUIA : public LayoutAssembly {
public:
    explicit ZVButtonRewardMiniUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The frame of a mission in a list.
class ZVButtonMissionEntryUIA : public LayoutAssembly {
public:
    explicit ZVButtonMissionEntryUIA(UIElement parent = {});
};

/// The frame of a mentor in the top bar.
class ZVButtonMentorTopBarUIA : public LayoutAssembly {
public:
    explicit ZVButtonMentorTopBarUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

struct ZVButtonMentorParams {
    float m_buttonWidth = 190;
    float m_buttonHeight = 250;
};

/// The frame of a mentor's button.
class ZVButtonMentorUIA : public ParameterizedAssembly<ZVButtonMentorParams> {
public:
    explicit ZVButtonMentorUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonWidth(float value) { Set(m_parameters.m_buttonWidth, value); }
    void SetParameterButtonHeight(float value) { Set(m_parameters.m_buttonHeight, value); }

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

}  // namespace Scrimlands
