/*
 * Builds the reward tile as a vertical list, the icon above the amount plate, and lays the claimed
 * mark over it; pictures, text, scale and visibility come from the parameters through Use.
 */
#include "game/layouts/rewards/RewardUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(RewardUIA);

RewardUIA::RewardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize(), List(Axle::VERTICAL).RelativePadding(0.04f));
    base.Modifier<ScaleModifier>()
        .Set<ScaleModifier, Float2>(&ScaleModifier::SetScale, Use(p.m_scale))
        .As(BaseElementModifier);
    // The first As binds the element and the second the image on it, so their places around Image
    // matter.
    base.Child("Icon", AspectRatio(), Fill()).As(Icon).Image(Use(p.m_rewardIcon)).As(IconGraphics);

    auto amount = base.Child("Amount", ContainerSize(), ContainerSize(0.25f).PivotAndAlignment(0))
                      .Active(Use(p.m_rewardHasAmount))
                      .Padding(2)
                      .As(Amount);
    FlatFill(amount).Color("000000").As(AmountGraphics);
    AmountText(amount.Child("Text"), Use(p.m_rewardAmount)).Center();
    // IgnoreLayout on both axes keeps the mark out of the vertical list, so it overlaps the icon
    // and takes no height from it.
    base.Child("Checkmark", ContainerSize(0.5f).PivotAndAlignment(1).IgnoreLayout(),
               ContainerSize(0.5f).PivotAndAlignment(1).IgnoreLayout())
        .Active(Use(p.m_claimed))
        .Image("checkmark_green");
    Initialized(base);
}

}  // namespace Scrimlands
