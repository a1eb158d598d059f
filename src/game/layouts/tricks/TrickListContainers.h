#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerTrickUpgradeButtonParams {
    bool m_upgradeAvailable = false;
};

/// The holder of a trick's upgrade button, there only while an upgrade is available.
class ZVContainerTrickUpgradeButtonUIA : public ParameterizedAssembly<ZVContainerTrickUpgradeButtonParams> {
public:
    explicit ZVContainerTrickUpgradeButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }
};

struct ZVTrickListCardContainerParams {
    bool m_arrowButtonEnabled = false;
};

/// A row of the trick list: a place or remove arrow, the card and its slot, and the upgrade button at its foot.
class ZVTrickListCardContainerUIA : public ParameterizedAssembly<ZVTrickListCardContainerParams> {
public:
    explicit ZVTrickListCardContainerUIA(UIElement parent = {}, Params params = {});

    void SetParameterArrowButtonEnabled(bool value) { Set(m_parameters.m_arrowButtonEnabled, value); }

    Exposed<UIElement> CardAndSlotContainer;
    Exposed<ZVContainerTrickUpgradeButtonUIA> ZVContainerTrickUpgradeButto;
};

struct ZVContainerFloatingTrickSlotParams {
    bool m_arrowButtonEnabled = true;
    bool m_upgradeAvailable = false;
};

/// The floating row of a trick, whose upgrade button and arrow lie over the card and its slot.
class ZVContainerFloatingTrickSlotUIA : public ParameterizedAssembly<ZVContainerFloatingTrickSlotParams> {
public:
    explicit ZVContainerFloatingTrickSlotUIA(UIElement parent = {}, Params params = {});

    void SetParameterArrowButtonEnabled(bool value) { Set(m_parameters.m_arrowButtonEnabled, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }

    Exposed<UIElement> CardAndSlotContainer;
    Exposed<ZVContainerTrickUpgradeButtonUIA> ZVContainerTrickUpgradeButto;
};

struct ZVContainerTricksTrickListParams {
    float m_gradientTopLayerOffset = 0;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
};

/// A scrolling column of trick rows.
class ZVContainerTricksTrickListUIA : public ParameterizedAssembly<ZVContainerTricksTrickListParams> {
public:
    explicit ZVContainerTricksTrickListUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }

    Exposed<UIElement> ContentContainer;
};

}  // namespace Scrimlands
