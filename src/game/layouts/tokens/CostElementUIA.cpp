/*
 * Lays out a price twice as wide as it is high.
 */
#include "game/layouts/tokens/CostElementUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(CostElementUIA);

CostElementUIA::CostElementUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(2), Fill(), List().Alignment(Alignment::CENTER));
    // Aligned right, so that a short amount stands next to the icon and the spare width falls to
    // its left.
    auto amount = base.Child("Amount", Fill(), ContainerSize(0.75f)).Text(Use(p.m_amount)).Color(Use(p.m_textColor));
    amount.Font(FontPaths::COND_BOLD).Preset(Presets::BODY).AutoSize().Right().Middle();
    base.Child("Icon", Fill(0.8f), ContainerSize()).Active(Use(p.m_iconVisible)).Image(Use(p.m_icon));
    Initialized(base);
}

}  // namespace Scrimlands
