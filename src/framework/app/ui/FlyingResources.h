#pragma once

#include "foundation/math/Float2.h"
#include "ui/elements/tree/UIElement.h"

namespace Tolvex {

struct ResourceInfo;

/// The effect of gaining a resource: icons burst out of one element and fly into another. The target element owns it.
///
///     New<FlyingResources>(card, counter, info, 120, Bind(this, &TopBar::ShowNewAmount));
class FlyingResources : public Object {
public:
    /// The callback comes after 1.5 s, wherever the icons are.
    FlyingResources(UIElement startElement, UIElement targetElement, const ResourceInfo& resourceInfo, int amount,
                    Action callback);

    /// The next icon's share of the amount. The shares of all icons add up to it.
    int GetIncrementValue();

private:
    struct FlyParameters;

    void Explode(const std::string& iconName, Float2 startOffset);
    void StartFlyingTween(UIElement icon, FlyParameters flight);
    void EndFlight(UIElement icon);
    /// Lets go of the effect once its icons and its timer have all ended.
    void EndPart();

    UIElement m_targetElement;
    std::string m_claimSound;
    float m_startSize;
    float m_endSize;
    int m_flyAmount;
    int m_amountLeftToVisualize;
    int m_runningParts;
    float m_shortestDelay = 999;
};

}  // namespace Tolvex
