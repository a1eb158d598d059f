/*
 * Shows one picture over the whole of its parent, switched by a parameter.
 */
#include "game/layouts/containers/ZVClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVClaimFlashUIA, "K2VVVjDu6UuvRTh");

ZVClaimFlashUIA::ZVClaimFlashUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), Anchored()).Active(Use(p.m_enabled));
    // The pivot at (1, 0.5) holds the middle of the right edge in place when the picture's
    // proportions differ from the area's.
    base.Image(Use(p.m_image)).Fill().Clipping().Pivot(1, 0.5f).As(BaseElementGraphics);
    Initialized(base);
}

}  // namespace Scrimlands
