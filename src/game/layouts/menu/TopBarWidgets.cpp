/*
 * Builds three top-bar widgets as trees of elements: the bonus game's progress pill, a row pairing
 * it with the season button, and the row of build resources. Each constructor starts from `Base`,
 * adds children through chained builders, and ends with `Initialized` once the tree is complete.
 * In the pill, `Use` ties visuals to fields of `m_parameters`, and the setters change those same
 * fields, so later updates need no rebuild. The other two widgets hold no parameters of their own;
 * callers reach their parts through the `Exposed` members that `As` fills.
 */
#include "game/layouts/menu/TopBarWidgets.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(BonusProgressionUIA);
REGISTER_LAYOUT(BonusAndSeasonUIA);
REGISTER_LAYOUT(BuildResourcesUIA);

namespace {

// Backs both the ring's icon and the second bar's icon. It equals the default of
// `m_bonusProgressionIcon`, so until another icon is set the ring draws this image twice, once at
// full size and once at 0.86.
constexpr char ICON_BACKING[] = "style_icon_mini_dark";

/// The icons keep a blue gradient that is never switched on.
ImageBuilder IconGradient(ImageBuilder image) {
    return image.Gradient("485C6B", "B0EFFF", Axle::VERTICAL);
}

// Takes and returns a builder, so it can wrap `HeadingText` in the middle of a chain and leave the
// caller to go on styling.
TextBuilder StandardGradient(TextBuilder text) {
    return text.Gradient("000000", "FFFFFF", Axle::VERTICAL);
}

/// One half of the pill's round cap: a black half circle with a coloured one inside it.
void RoundCap(ElementBuilder row, const char* name, const char* fillName, float side, Bounds padding,
              Setting<Color> fill) {
    // The box is half as wide as it is tall, room for exactly half a circle: at a height of 40 it
    // is 20 wide.
    auto cap = row.Child(name, AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1)).Padding(padding).DebugDraw();
    // `side` is 0 for the left cap and 1 for the right. Pinning the full circle to that edge
    // pushes its other half out of the box, where clipping cuts it off.
    cap.Image("circle").Color("000000").Fill().Clipping().Pivot(side, 0.5f).Alignment(side, 0.5f);
    // The coloured half repeats the same geometry inside the black one, so both must use the same
    // `side` or the two arcs would face different ways.
    cap.Child(fillName, AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1))
        .Padding(6)
        .DebugDraw()
        .Image("circle")
        .Color(fill)
        .Fill()
        .Clipping()
        .Pivot(side, 0.5f)
        .Alignment(side, 0.5f);
}

}  // namespace

// `params` is moved into the base class before the body runs, so the body must read
// `m_parameters`; the argument is left in a moved-from state.
BonusProgressionUIA::BonusProgressionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), FixedSize().PivotAndAlignment(1)).Interactable(false);

    auto bonus = base.Child("Bonus Container", ContentSize(), ContainerSize()).ConsumePointer();
    // The button is built whatever `m_claimVisible` says. That flag only switches the flash, the
    // word on the pill and the label below it.
    bonus.Button("claim_bonus_game");

    auto bar = bonus.Child("Progress Bar", ContentSize(), ContainerSize(), List().Alignment(Alignment::CENTER));
    auto round =
        bar.Child("Round", ContentSize().PivotAndAlignment(0), ContainerSize(), List().Alignment(Alignment::CENTER));
    // Kept out of the layout, so it takes no slot in the row beside the caps and the filler.
    round.Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout(), List()).Padding(-8);
    // The row's order makes the pill: left cap, filler, right cap. This cap has no padding on its
    // right and the other none on its left, so both meet the filler without a gap.
    RoundCap(round, "L", "Fill L", 0, Lbrt(8, 8, 0, 8), Use(p.m_bgColor));

    auto filler =
        round.Child("Filler", ContentSize().PivotAndAlignment(0), ContainerSize()).Padding(Lbrt(40, 8, 12, 8));
    FlatFill(filler).Color("000000");
    // Shares `m_bgColor` with the insides of both caps, so one call to `SetParameterBgColor`
    // recolours the whole pill evenly.
    FlatFill(filler.Child("Filler", Fill().IgnoreLayout(), ContainerSize())).Color(Use(p.m_bgColor));
    // The nested flash is created enabled and stays so; showing and hiding it is left to this
    // parent, which follows `m_claimVisible`.
    auto flash = filler.Child("Flash", Anchored().Margins(-8).IgnoreLayout(), ContainerSize(0.74f))
                     .Active(Use(p.m_claimVisible));
    flash.Shear(15, 0);
    flash.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true}).As(ClaimFlash);
    auto claim = filler.Child("Claim", GraphicsSize(), ContainerSize()).Active(Use(p.m_claimVisible));
    StandardGradient(HeadingText(claim, "CLAIM"))
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(55)
        .Center()
        .Middle()
        .TextId("claim")
        .Uppercase();

    RoundCap(round, "R", "Fill R", 1, Lbrt(0, 8, 8, 8), Use(p.m_bgColor));

    // Anchored and outside the layout, so the ring lies over the pill and does not widen it.
    auto ring = round.Child("Progress Bar Container", Anchored().IgnoreLayout(), Anchored().IgnoreLayout()).Padding(8);
    // `m_progressVisible` hides only this dial. The icon is a sibling, so it stays in view.
    auto circle = ring.Child("Progress Bar", ContainerSize(), ContainerSize()).Active(Use(p.m_progressVisible));
    circle.Image("circle").Color("333333").Stretch();
    // The grey circle is the track and this one the progress, swept as a fraction of a full turn:
    // the default 0.79 covers about 284 of 360 degrees and leaves the rest grey.
    circle.Image("circle")
        .Color(Use(p.m_barColor))
        .Stretch()
        .FillMode(FillMode::RADIAL)
        .FillAmount(Use(p.m_bonusProgressionAmount));
    auto icon = ring.Child("Icon Container", AspectRatio().PivotAndAlignment(0), ContainerSize());
    IconGradient(icon.Image(ICON_BACKING));
    IconGradient(icon.Child("Icon", AspectRatio(), ContainerSize(0.86f)).Image(Use(p.m_bonusProgressionIcon)));

    auto second = bonus
                      .Child("Progress Bar Container", ContainerSize().PivotAndAlignment(1).IgnoreLayout(),
                             ContainerSize().IgnoreLayout())
                      .Padding(4);
    // Shows the same amount and colour as the ring but is not tied to `m_progressVisible`, so it
    // remains when the dial is hidden.
    auto secondBar = second.Child("Progress Bar", ContainerSize(), ContainerSize());
    secondBar.Image("rounded_filler").Color("333333").Stretch();
    secondBar.Image("rounded_filler")
        .Color(Use(p.m_barColor))
        .Stretch()
        .FillMode(FillMode::RADIAL)
        .FillAmount(Use(p.m_bonusProgressionAmount));
    IconGradient(second.Child("Bonus Progression Icon", ContainerSize(), ContainerSize(0.8f).Alignment(0.55f))
                     .Image(ICON_BACKING));

    // The label hangs under the widget's lower edge.
    auto label = base.Child("Bonus Progression Text", FixedSize(160),
                            ContainerSize().MaxSize(20).Pivot(1).Alignment(0).Offset(4))
                     .Active(Use(p.m_claimVisible))
                     .Padding(Lbrt(4, 0, 4, 0));
    FlatFill(label).Color("000000");
    StandardGradient(
        HeadingText(label.Child("Text", ContainerSize(), ContainerSize(1.12f).PivotAndAlignment(0)), "loot drop"))
        .Font(FontPaths::BODY)
        .AutoSize()
        .Center()
        .Middle()
        .TextId("loot_drop")
        .Uppercase();
    Initialized(base);
}

BonusAndSeasonUIA::BonusAndSeasonUIA(UIElement parent) {
    auto base = Base(parent, ContentSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(20));
    base.Nest<SeasonButtonUIA>("Season Button", {.m_rewardClaim = false,
                                                 .m_progressVisible = true,
                                                 .m_seasonIconOverlay = "808080",
                                                 .m_seasonPassInactive = true,
                                                 .m_bgColor = "FFCC00"})
        .As(SeasonButton);
    // Nested without parameters, so it starts from the defaults of `BonusProgressionParams`; live
    // values go in later through the setters of the exposed `BonusProgression`.
    base.Nest<BonusProgressionUIA>("Bonus Progression").As(BonusProgression);
    Initialized(base);
}

BuildResourcesUIA::BuildResourcesUIA(UIElement parent) {
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), FixedSize(60).PivotAndAlignment(1),
                     List().Spacing(4).Padding(Lbrt(4, 0, 0, 0)));
    FlatFill(base).As(BaseElementGraphics);
    FlatBorder(base, 4).Clipping().As(BaseElementGraphics1);
    // Nests one resource and stores it in the given member. `exposed` is taken by reference
    // because `As` has to fill the class's own member, not a copy.
    const auto resource = [&](const char* name, const char* icon, const char* amount, Exposed<ResourceUIA>& exposed) {
        base.Nest<ResourceUIA>(name, {.m_resourceIcon = icon, .m_resourceAmount = amount}).As(exposed);
    };
    // The calls run in display order. The amounts are starting text, replaced through the exposed
    // members: the fourth call, for example, shows "42000" until `Plywood` is updated.
    resource("Fresh", "resource_track_token_fresh", "650", Fresh);
    resource("Wild", "resource_track_token_wild", "87", Wild);
    resource("Dark", "resource_track_token_dark", "1024", Dark);
    resource("Plywood", "resource_build_material", "42000", Plywood);
    // Ignores the layout, so this strip, 4 wide, adds neither a slot nor the list's spacing of 4
    // to the row.
    FlatFill(base.Child("Left Side", FixedSize(4).PivotAndAlignment(1).IgnoreLayout(),
                        ContainerSize().MaxSize(60).PivotAndAlignment(1)))
        .Color("000000");
    Initialized(base);
}

}  // namespace Scrimlands
