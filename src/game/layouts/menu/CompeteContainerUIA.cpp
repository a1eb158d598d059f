/*
 * Builds an empty frame whose width alone is bound to a parameter.
 */
#include "game/layouts/menu/CompeteContainerUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(CompeteContainerUIA);

CompeteContainerUIA::CompeteContainerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // FixedSize() has no number because H passes m_containerWidth to its SetSize, 420 by default.
    auto base = Base(parent, FixedSize().PivotAndAlignment(1), ContainerSize().MaxSize(1000))
                    .H(&FixedSize::SetSize, Use(p.m_containerWidth));
    base.Layer(2).Padding(Lbrt(0, 0, 0, 50));
    Initialized(base);
}

}  // namespace Scrimlands
