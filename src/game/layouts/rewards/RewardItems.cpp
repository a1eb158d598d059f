/*
 * Builds five kinds of reward item, each a picture or nested card with an amount and a name. Four
 * of them share one plan: a sheared base with the ItemStack list, then the picture, then
 * AmountAndName; as the stack runs from the top down, the plates have to be added after the
 * picture. The mini item has no stack and places its amount and name over the icon by alignment.
 * Cosmetic and track piece also get a corner from OwnedCorner.
 */
#include "game/layouts/rewards/RewardItems.h"

#include "game/layouts/common/Tags.h"
#include "game/layouts/rewards/RewardTrackCard.h"

namespace Scrimlands {

namespace {

/// An item's picture and plates overlap one another from the top down.
List ItemStack() {
    // With a spacing of -25 each child starts 25 units before the one above it ends: below a
    // picture 300 high, the next plate begins at 275.
    return List(Axle::VERTICAL, Alignment::CENTER).Spacing(-25);
}

// Added between picture and plates by the trick card, the cosmetic and the track piece. It starts
// inactive; 0.14 is its share of the container's height.
void CardSpacer(ElementBuilder base) {
    base.Child("spacer", ContainerSize(), ContainerSize(0.14f)).Active(false);
}

// Works for any params struct that has the four amount and name fields under these names; no
// common base is needed. Pass the assembly's m_parameters itself, not a copy, so that Use binds
// the fields the setters change.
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
    // Visible(false) hides only the plate's image, and the text on it still shows. Active above
    // switches plate and text together.
    name.Padding(Lrtb(0, 0, 30, 0)).Image(Solids::ROUNDED_RECT).Stretch(7).Color("000000").Visible(false);
    auto text =
        name.Child("text", ContainerSize(), GraphicsSize()).Text(Use(p.m_itemNameString)).Font(FontPaths::COND_BOLD);
    text.Size(26).Center().Wrap().Underlay().UnderlayWeight(0.4f);
}

// The corner is a black triangle with a green one, 0.75 as wide, set into it, which leaves a dark
// rim. The caller picks size and place, and gets the corner back to bind Active or set a layer.
ElementBuilder OwnedCorner(ElementBuilder card, const Ruler& horizontal, const Ruler& vertical) {
    constexpr char TRIANGLE[] = "images/solids/triangle_corner";
    auto corner = card.Child("OWNED", horizontal, vertical);
    corner.Image(TRIANGLE).Color("000000");
    corner
        .Child("triangle", ContainerSize(0.75f).PivotAndAlignment(1, 0.93f),
               ContainerSize().PivotAndAlignment(0.96f, 1))
        .Image(TRIANGLE)
        .Color("7BD505");
    auto label = corner.Child("OWNED Text", Anchored().MarginMin(19), GraphicsSize().Alignment(0.67f));
    auto text = label.Text("OWNED").TextId("owned").Font(FontPaths::COND_BOLD);
    text.AutoSize().AutoSizeMax(22).Right().Bottom().Underlay().UnderlayWeight(0.4f).Uppercase();
    // Turns the label so that it runs along the slanted side of the triangle.
    label.Transform().Rotation(40);
    return corner;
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
    // The container's own image is hidden, so what shows is this nested card, reachable through
    // TrickCardIngame.
    card.Nest<TrickCardIngameUIA>("Trick Card Ingame", {.m_pointsVisible = false}).As(TrickCardIngame);

    auto badge = card.Child("NEW", FixedSize(120).IgnoreLayout(), FixedSize(30).PivotAndAlignment(1).Offset(8),
                            List().Alignment(Alignment::CENTER));
    badge.Padding(Lrtb(8, 8, 10, 12)).Active(Use(p.m_newItem)).As(NEW);
    NewTag(badge).As(NEWGraphics);
    NewTagContent(badge, ContainerSize(0.8f).Alignment(0.55f).IgnoreLayout(), GraphicsSize()).AutoSizeMax(20);

    CardSpacer(base);
    AmountAndName(base, p);
    Initialized(base);
}

REGISTER_LAYOUT(ZVRewardItemUIA);

ZVRewardItemUIA::ZVRewardItemUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Fill(), ItemStack());
    base.Shear(-6, 0).As(BaseElementModifier);
    // Here m_itemImage is the visible picture, not a hidden image behind a nested card or tile.
    base.Child("icon", AspectRatio(), AspectRatio(0.8f)).Image(Use(p.m_itemImage));
    AmountAndName(base, p);
    Initialized(base);
}

REGISTER_LAYOUT(ZVRewardItemMiniUIA);

ZVRewardItemMiniUIA::ZVRewardItemMiniUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize());
    base.Shear(-6, 0).As(BaseElementModifier);
    base.Child("icon", GraphicsSize(), ContainerSize()).Image(Use(p.m_itemImage));

    // Half as high as the icon, with the 0.2 point of its height on the bottom edge: for an icon
    // 100 high it reaches from -10 to 40.
    auto corner = base.Child("item_amount_container", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0.2f, 0));
    corner.Padding(Lrtb(4, 0, 0, 0)).Active(Use(p.m_itemAmountVisible));
    auto amount = corner.Child("text", ContainerSize().PivotAndAlignment(1), ContainerSize())
                      .Text(Use(p.m_itemAmountString))
                      .Color(Use(p.m_itemAmountColor));
    amount.Font(FontPaths::COND_BOLD)
        .AutoSize()
        .AutoSizeMin(16)
        .AutoSizeMax(22)
        .Right()
        .Middle()
        .Underlay()
        .UnderlayWeight(0.4f);

    auto plate = base.Child("item_name_container", ContainerSize(), ContentSize().PivotAndAlignment(1))
                     .Active(Use(p.m_itemNameVisible));
    plate.Image(Solids::ROUNDED_RECT).Stretch(7).Color("000000").Visible(false);
    auto name =
        plate.Child("text", ContainerSize(), GraphicsSize()).Text(Use(p.m_itemNameString)).Font(FontPaths::MEDIUM);
    name.Size(22).AutoSize().AutoSizeMin(16).AutoSizeMax(30).Center().Underlay().UnderlayWeight(0.4f);
    Initialized(base);
}

REGISTER_LAYOUT(ZVRewardItemCosmeticUIA);

ZVRewardItemCosmeticUIA::ZVRewardItemCosmeticUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Fill(), ItemStack());
    base.Shear(-6, 0).As(BaseElementModifier);
    auto item = base.Child("item_container", Fill(), AspectRatio().MaxSize(420)).As(ItemContainer);
    item.Padding(Lrtb(0, 0, 20, 0)).Image(Use(p.m_itemImage)).Visible(false).As(ItemContainerGraphics);
    auto tile = item.Child("aspect_ratio_container", AspectRatio(0.85f), ContainerSize(1.12f)).As(AspectRatioContainer);
    auto outline = tile.Child("Outline", Anchored().Margins(-4), Anchored().Margins(-4));
    outline.Image(Solids::RECT).Stretch(8).OnlyEdges().Color("000000");
    // The outline reaches 4 beyond the tile on each side, and the offsets of 4 move the corner out
    // to that same edge. Change them together.
    OwnedCorner(tile, GraphicsSize().PivotAndAlignment(1).Offset(4),
                FixedSize(80).PivotAndAlignment(1).Offset(4).IgnoreLayout())
        .Active(Use(p.m_itemOwned));
    CardSpacer(base);
    AmountAndName(base, p);
    Initialized(base);
}

REGISTER_LAYOUT(ZVRewardItemTrackPieceUIA);

ZVRewardItemTrackPieceUIA::ZVRewardItemTrackPieceUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Fill(), ItemStack());
    base.Shear(-6, 0).As(BaseElementModifier);
    // The relative padding takes 0.05 of the width on each side: a card 400 wide keeps 360 for its
    // content.
    auto card = base.Child("card_container", Fill(), AspectRatio().MaxSize(420),
                           Layout().RelativePadding(Lrtb(0.05f, 0.05f, 0, 0)));
    // As binds whatever the chain stands on at that point: the element before Image, the image
    // after it. Moving either call changes what its handle gets.
    card.As(CardContainer)
        .Padding(Lrtb(0, 0, 20, 0))
        .Image(Use(p.m_itemImage))
        .Visible(false)
        .As(CardContainerGraphics);
    card.Nest<ZVContainerRewardTrackCardUIA>("ZV Container Reward Track Card",
                                             {.m_trackSetNameVisible = false, .m_sportIconVisible = true});
    // The corner overlaps the nested track card, hence the layer of its own.
    OwnedCorner(card, GraphicsSize().PivotAndAlignment(1), FixedSize(80).PivotAndAlignment(1))
        .Active(Use(p.m_itemOwned))
        .Layer(1);
    CardSpacer(base);
    AmountAndName(base, p);
    Initialized(base);
}

}  // namespace Scrimlands
