/*
 * Builds three kinds of reward tile for the claim's overview: a main reward, a resource and a box
 * that is tapped open. The first two share helpers for the glow, the amount plate and the "NEW"
 * badge, and differ in proportions, flash and text sizes. Each constructor adds its parts to a
 * vertical list, takes the overlays out of that list with IgnoreLayout, binds the exposed handles
 * on the way and ends with Initialized. Flags in the parameters switch parts on and off; the parts
 * are built either way.
 */
#include "game/layouts/rewards/claim/RewardOverviewCards.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

// Fills the whole card and ignores the layout on both axes, so it takes no room from the list.
// Both callers add it before the card's other children.
void RisingGlow(ElementBuilder card) {
    auto glow =
        card.Child("Gradient", ContainerSize().IgnoreLayout(), ContainerSize().PivotAndAlignment(0).IgnoreLayout());
    FlatFill(glow).Gradient("D0FFF681", "13FFFF00", Axle::VERTICAL).UseGradient();
}

/// Answers the dark plate, which starts with its icon.
template <class Params>
ElementBuilder AmountPlate(ElementBuilder card, const Params& p, float maxHeight, const Ruler& iconHeight) {
    // The visibility flag is on this outer row, while the caller gets the inner plate of the same
    // name. Padding set on the result therefore affects the plate, and the row's height cap stays
    // as it is.
    auto row = card.Child("Amount", ContainerSize(), ContainerSize().MaxSize(maxHeight)).Active(Use(p.m_amountVisible));
    auto plate = row.Child("Amount", ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(8));
    FlatFill(plate).Color("1A1A1A");
    // The icon has its own flag, so the plate can show an amount without it. For a main reward the
    // same flag also controls the large picture.
    plate.Child("Icon", AspectRatio(), iconHeight).Active(Use(p.m_rewardIconVisible)).Image(Use(p.m_rewardIcon));
    HeadingText(plate.Child("Text", GraphicsSize().MaxSize(260), ContainerSize()), Use(p.m_rewardAmount))
        .AutoSize()
        .Middle();
    return plate;
}

// Answers the badge so that the caller can add its own Active and Padding. Without an Active call
// the badge's visibility would not follow m_newItem.
ElementBuilder NewBadge(ElementBuilder card, float width, float height) {
    auto badge = card.Child("NEW", FixedSize(width).PivotAndAlignment(1).IgnoreLayout(),
                            FixedSize(height).PivotAndAlignment(1).IgnoreLayout(), List().Alignment(Alignment::CENTER));
    FlatFill(badge).Color("19D5A7");
    badge.Child("Star", GraphicsSize(), ContainerSize(0.6f).Alignment(0.55f)).Image("flow_star_icon");
    auto text = HeadingText(badge.Child("NEW Text", Fill(), GraphicsSize()), "NEW").TextId("new");
    text.AutoSize().AutoSizeMax(34).Center().Middle().Uppercase();
    return badge;
}

}  // namespace

REGISTER_LAYOUT(RewardItemClaimStateUIA);

RewardItemClaimStateUIA::RewardItemClaimStateUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize().MaxSize(540),
                     List(Axle::VERTICAL).Alignment(Alignment::MAX).Padding(Lbrt(8, 8, 8, 0)));
    // H binds the horizontal ruler's ratio to m_widthAspect, in place of the plain AspectRatio()
    // given to Base, so the card's proportions can be set by parameter.
    RisingGlow(base.H(&AspectRatio::SetRatio, Use(p.m_widthAspect)));
    auto flash =
        base.Child("Flash", ContainerSize().IgnoreLayout(), ContainerSize().PivotAndAlignment(1).IgnoreLayout())
            .Active(Use(p.m_flashVisible));
    // The effect itself is always enabled; whether it appears is decided by the "Flash" parent and
    // m_flashVisible.
    flash.Child("Element 2").Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    auto reward =
        base.Child("Reward Container", ContainerSize(), Fill(2.5f), List(Axle::VERTICAL).Alignment(Alignment::CENTER))
            .As(RewardContainer);
    // Ignores the layout vertically, so the picture can lie behind or over the containers below
    // without pushing them aside.
    reward.Child("Image", ContainerSize(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_rewardIconVisible))
        .Image(Use(p.m_rewardImage));
    // The three containers have independent flags and nothing here makes them exclusive: with two
    // flags on, both share the column. The caller chooses one kind.
    reward.Child("Trick Card container").Active(Use(p.m_trickCard)).Padding(8).As(TrickCardContainer);
    reward.Child("Track Container", ContainerSize(), Fill())
        .Active(Use(p.m_trackPiece))
        .Padding(Lbrt(8, 8, 8, 30))
        .As(TrackContainer);
    auto cosmetic = reward.Child("Cosmetic Item container").Active(Use(p.m_cosmeticItem)).As(CosmeticItemContainer);
    // The cosmetic container gets its content here, whereas the trick and track containers are
    // left empty for code that uses their handles.
    cosmetic.Nest<ZVContentCustomizeGridItemUIA>("ZV Content Customize Grid Item");

    AmountPlate(base, p, 60, ContainerSize().IgnoreLayout()).Padding(Lbrt(0, 4, 0, 4));
    auto texts =
        base.Child("Texts", ContainerSize(), ContentSize(), List(Axle::VERTICAL).Spacing(4).Padding(Lbrt(4, 4, 4, 0)))
            .Active(Use(p.m_headerVisible));
    // Element goes back from the fill to the element that carries it, so the text lands on the
    // strip itself and not on a child.
    auto copy = FlatFill(texts.Child("Copy", ContainerSize().IgnoreLayout(), GraphicsSize())).Element();
    BodyText(copy, Use(p.m_copyText)).Color("000000").AutoSize().AutoSizeMax(30).Weight(0.2f).Center().Uppercase();
    auto header =
        HeadingText(texts.Child("Header", ContainerSize(), GraphicsSize()), Use(p.m_headerText)).Color("000000");
    header.AutoSize().AutoSizeMax(46).Center().Middle().Uppercase();

    NewBadge(base, 140, 60).Active(Use(p.m_newItem)).Padding(Lbrt(8, 12, 8, 12));
    Initialized(base);
}

REGISTER_LAYOUT(RewardItem_resourceUIA);

RewardItem_resourceUIA::RewardItem_resourceUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.85f), ContainerSize(),
                     List(Axle::VERTICAL).Alignment(Alignment::MAX).Padding(Lbrt(8, 4, 8, 4)));
    RisingGlow(base);
    auto flash = base.Child("Flash", ContainerSize(), ContainerSize().PivotAndAlignment(1).IgnoreLayout())
                     .Active(Use(p.m_flashVisible))
                     .Child("Element 2", FixedSize(640), ContainerSize().MaxSize(370));
    // The quarter turn swaps the axes: the fixed width of 640 runs along the card's height, and
    // the height, at most 370, runs across it.
    flash.Transform().Rotation(-90);
    flash.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    // As has to come before Child: after it, RewardContainer would be bound to the image instead
    // of its container.
    base.Child("Reward Container", ContainerSize(), Fill())
        .As(RewardContainer)
        .Child("Image")
        .Image(Use(p.m_rewardImage));
    AmountPlate(base, p, 40, ContainerSize());
    // Shares the free height with the reward container by weight, 0.26 to 1: of 126 units the
    // picture gets 100 and the texts 26.
    auto texts = base.Child("Texts", ContainerSize(), Fill(0.26f), List(Axle::VERTICAL)).Active(Use(p.m_headerVisible));
    auto header =
        HeadingText(texts.Child("Header", ContainerSize(), Fill().MaxSize(100)), Use(p.m_headerText)).Color("000000");
    header.AutoSize().Center().Middle().Uppercase();

    NewBadge(base, 80, 40).Active(Use(p.m_newItem)).Padding(4);
    Initialized(base);
}

REGISTER_LAYOUT(RewardGachaUIA);

RewardGachaUIA::RewardGachaUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize(), List(Axle::VERTICAL).RelativePadding(0.04f));
    // Keeps the modifier itself in BaseElementModifier, so the scale can be reached directly as
    // well as through m_scale.
    base.Modifier<ScaleModifier>()
        .Set<ScaleModifier, Float2>(&ScaleModifier::SetScale, Use(p.m_scale))
        .As(BaseElementModifier);
    base.Child("Icon", AspectRatio(), Fill()).As(Icon).Image(Use(p.m_rewardIcon)).As(IconGraphics);
    // Left empty here; the row is bound to TapProgress for other code to fill with its marks.
    base.Child("TapProgress", ContainerSize(), ContainerSize(0.25f).PivotAndAlignment(0),
               List().Alignment(Alignment::CENTER).Spacing(10))
        .Active(Use(p.m_tapProgressVisible))
        .As(TapProgress);
    base.Child("Checkmark", ContainerSize(0.5f).PivotAndAlignment(1).IgnoreLayout(),
               ContainerSize(0.5f).PivotAndAlignment(1).IgnoreLayout())
        .Active(Use(p.m_claimed))
        .Image("checkmark_green");
    Initialized(base);
}

}  // namespace Scrimlands
