#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVTokenCostParams {
    std::string m_tokenImage = "images/tokens/token_gem_mini";
    bool m_tokenVisible = false;
    bool m_shearReverse = true;
};

/// A price tag: an amount on a pill, with an optional token over its right end.
class ZVTokenCostUIA : public ParameterizedAssembly<ZVTokenCostParams> {
public:
    explicit ZVTokenCostUIA(UIElement parent = {}, Params params = {});

    void SetParameterTokenImage(const std::string& value) { Set(m_parameters.m_tokenImage, value); }
    void SetParameterTokenVisible(bool value) { Set(m_parameters.m_tokenVisible, value); }
    void SetParameterShearReverse(bool value) { Set(m_parameters.m_shearReverse, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVTextCostUIA> ZVTextCost;
};

struct ZVTokenParams {
    std::string m_tokenImage = "images/tokens/token_skill_points";
    bool m_timerVisible = false;
};

/// A resource counter, with an optional countdown hanging below it.
class ZVTokenUIA : public ParameterizedAssembly<ZVTokenParams> {
public:
    explicit ZVTokenUIA(UIElement parent = {}, Params params = {});

    void SetParameterTokenImage(const std::string& value) { Set(m_parameters.m_tokenImage, value); }
    void SetParameterTimerVisible(bool value) { Set(m_parameters.m_timerVisible, value); }

    Exposed<ZVTextTimerUIA> ZVTextTimer;
    Exposed<ZVTextCostUIA> ZVTextCost;
};

/// Two rows for counters, hanging from the parent's top right corner.
class ZVContainerTokensUIA : public LayoutAssembly {
public:
    explicit ZVContainerTokensUIA(UIElement parent = {});

    Exposed<UIElement> TopContainer;
    Exposed<UIElement> BottomContainer;
};

}  // namespace Scrimlands
