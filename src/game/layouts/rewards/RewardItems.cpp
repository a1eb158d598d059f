#include "game/layouts/rewards/RewardItems.h"

namespace Scrimlands {

namespace {

/// An item's picture and plates overlap one another from the top down.
List ItemStack() {
    return List(Axle::VERTICAL, Alignment::CENTER).Spacing(-25);
}

void CardSpacer(ElementBuilder base) {
    base.Child("spacer", ContainerSize(), ContainerSize(0.14f)).Active(false);
}

template <class Params>
void AmountAndName(ElementBuilder base, const Params& p) {
    auto amount = base.Child("item_amount_container", ContentSize(), ContentSize().PivotAndAlignment(0))
                      .Active(Use(p.m_itemAmountVisible));
    amount.Padding(Lrtb(24, 24, 6, 6)).Image(Solids::ROUNDED_RECT).Stretch(7).Color("000000");
    amount.Child("text", GraphicsSize(), GraphicsSize())
        .Text(Use(p.m_itemAmountString))
        .Font(FontPaths::COND_BOLD)
        .LocalizedFont(false);

    auto name = base.Child("item_name_container", ContainerSize(), ContentSize().PivotAndAlignment(1))
                    .Active(Use(p.m_itemNameVisible));
    name.Padding(Lrtb(0, 0, 30, 0)).Image(Solids::ROUNDED_RECT).Stretch(7).Color("000000").Visible(false);
    auto text =
        name.Child("text", ContainerSize(), GraphicsSize()).Text(Use(p.m_itemNameString)).Font(FontPaths::COND_BOLD);
    text.Size(26).Center().Wrap().Underlay().UnderlayWeight(0.4f);
}

}  // namespace

REGISTER_LAYOUT(ZVRewardItemTrickCardUIA);

ZVRewardItemTrickCardUIA::ZVRewardItemTrickCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Fill(), ItemStack());
    base.Shear(-6, 0).As(BaseElementModifier);
    auto card = base.Child("card_container", Fill(), AspectRatio().MaxSize(600).PivotAndAlignment(1)).As(CardContainer);
    card.Padding(Lrtb(0, 0, 20, 0)).Image(Use(p.m_itemImage)).Visible(false).As(CardContainerGraphics);
    card.Nest<TrickCardIngameUIA>("Trick Card Ingame", {.m_pointsVisible = false}).As(TrickCardIngame);

    auto badge = card.Child("NEW", FixedSize(120).IgnoreLayout(), FixedSize(30).PivotAndAlignment(1).Offset(8),
                            List().Alignment(Alignment::CENTER));
    badge.Padding(Lrtb(8, 8, 10, 12)).Active(Use(p.m_newItem)).As(NEW);
    badge.Image("default").Stretch().Color("19D5A7").As(NEWGraphics);
    badge.Child("Star", GraphicsSize(), ContainerSize(0.8f).Alignment(0.55f).IgnoreLayout()).Image("flow_star_icon");
    auto text = badge.Child("NEW Text", Fill(), GraphicsSize()).Text("NEW").TextId("new").Font(FontPaths::BOLD);
    text.AutoSize().AutoSizeMax(20).Center().Middle().Uppercase();

    CardSpacer(base);
    AmountAndName(base, p);
    Initialized(base);
}

}  // namespace Scrimlands
