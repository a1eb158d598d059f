/*
 * Places a button of 100 by 100 beside its parent, without taking room in the parent's layout.
 */
#include "game/layouts/containers/ZVContainerXButtonUIA.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerXButtonUIA, "nQ_9PbFFJUW-Zes");

ZVContainerXButtonUIA::ZVContainerXButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Pivot 1 at alignment 0 puts the right edge on the parent's left edge, so the holder spans
    // -100 to 0.
    auto base =
        Base(parent, FixedSize(100).PivotAndAlignment(1, 0).IgnoreLayout(), FixedSize(100).Alignment(1).IgnoreLayout())
            .Active(Use(p.m_xButtonVisible))
            .Layer(1);
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true});
    Initialized(base);
}

}  // namespace Scrimlands
