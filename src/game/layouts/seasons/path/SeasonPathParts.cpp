/*
 * Builds the pieces of the season path: the reward row with its progress bar, the purchase tile,
 * the numbered milestone, and the reward or placeholder beneath it. The constructors create a base
 * element, hang children on it and finish with Initialized. Values wrapped in Use come from
 * m_parameters, which the setters write, while plain literals are set once here. Milestones and
 * entries share the width of 240, which is what keeps a reward under its milestone.
 */
#include "game/layouts/seasons/path/SeasonPathParts.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {
/// How far the season score's plate reaches past its text on either side.
constexpr float SCORE_PLATE_MARGIN = 10;
}  // namespace

REGISTER_LAYOUT(SeasonRewardPathUIA);

SeasonRewardPathUIA::SeasonRewardPathUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // params has already been moved into the base class, so the code below has to read
    // m_parameters.
    auto& p = m_parameters;
    const auto pathFill = [&](ElementBuilder element) {
        return FlatFill(element).Gradient(Use(p.m_pathGradient)).UseGradient();
    };
    auto base = Base(parent, ContentSize(), FixedSize(200));

    auto bar = base.Child("Bar", Anchored(), ContainerSize()).Padding(4).As(Bar);
    FlatFill(bar).Color("333333").As(BarGraphics);
    pathFill(bar).FillAmount(Use(p.m_seasonProgression)).As(BarGraphics1);
    FlatBorder(bar, 4).Clipping().As(BarGraphics2);

    // The progress is drawn twice from one parameter: as the fill amount of BarGraphics1 and as
    // the width of this element. At 0.78 the element takes 78 percent of the bar's width, and its
    // children move with it.
    auto fill = bar.Child("Fill", ContainerSize().PivotAndAlignment(0), ContainerSize(), List())
                    .H(&ContainerSize::SetRatio, Use(p.m_seasonProgression))
                    .As(Fill);
    FlatFill(fill).Color("333333").As(FillGraphics);
    pathFill(fill).As(FillGraphics1);
    FlatBorder(fill, Lbrt(4, 4, 0, 4)).Visible(false).As(FillGraphics2);
    // The list divides the fill into a flat stretch and a gradient tip of at most 350, so a fill
    // 1000 wide leaves 650 to the flat part.
    FlatFill(fill.Child("Color", Pravix::Fill(), ContainerSize())).Color(Use(p.m_pathColor));
    pathFill(fill.Child("Gradient", Pravix::Fill().MaxSize(350), ContainerSize()));
    // Marks the front of the progress. It ignores the layout because, as a list item, it would
    // take width from the two stretches.
    FlatFill(fill.Child("Highlight", ContainerSize().MaxSize(10).PivotAndAlignment(1).IgnoreLayout(), ContainerSize()));

    // Starts empty; entries are added through the Container handle. Three entries of 240 make the
    // row 200 + 3 * 240 + 2 * 120 + 20 = 1180 wide, and base, sized by its content, grows with it.
    auto entries = base.Child("Container", ContentSize().PivotAndAlignment(0), ContainerSize(),
                              List().Spacing(120).Padding(Lbrt(200, 13, 20, 20)))
                       .As(Container);
    // Hidden, yet they have to be built: ContainerGraphics and its two siblings get their targets
    // here.
    FlatFill(entries).Color("333333").Visible(false).As(ContainerGraphics);
    pathFill(entries).FillAmount(Use(p.m_seasonProgression)).Visible(false).As(ContainerGraphics1);
    FlatBorder(entries, 4).Clipping().Visible(false).As(ContainerGraphics2);
    Initialized(base);
}

REGISTER_LAYOUT(SeasonPathPurchaseButtonUIA);

SeasonPathPurchaseButtonUIA::SeasonPathPurchaseButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(200)).Padding(12);
    base.Button(Use(p.m_purchasePass)).As(BaseElementController);

    auto plate = base.Child("Button Graphic", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    plate.Image(Use(p.m_buttonBgGraphic)).Stretch().Color(Use(p.m_buttonColor));
    // The gradient's colours are fixed, and m_gradientOutline merely shows or hides the rim.
    auto rim = FlatFill(plate).Seams(12).OnlyEdges().Clipping().Visible(Use(p.m_gradientOutline));
    rim.Gradient("FFD133", "FFE87C", Axle::VERTICAL).UseGradient();
    FlatBorder(plate, 8).Clipping();
    // The nested flash is enabled for good; the element around it decides through m_flash whether
    // it shows.
    plate.Child("Element 2")
        .Padding(8)
        .Active(Use(p.m_flash))
        .Tint("FFF69D9A")
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    // The state banner takes at most 56 and the texts fill the rest: 200 less 12 of padding at
    // both ends is 176, which leaves 120 for the name.
    auto content = base.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    auto texts =
        content.Child("Texts", ContainerSize(), Fill(), List())
            .Child("Text", Fill(), Fill(), List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(Lbrt(4, 0, 4, 4)));
    auto name = texts.Child("Top", ContainerSize(), GraphicsSize()).Text("Pass le Supreme").TextId("pass_name_super");
    name.Color(Use(p.m_textColor)).Center().Bottom().LineSpace(0.15f).Font(FontPaths::BOLD).Wrap().Uppercase();

    auto state = content.Child("State", ContainerSize(), ContainerSize().MaxSize(56).PivotAndAlignment(0))
                     .Padding(Lbrt(8, 8, 8, 4));
    // The left padding of 40, against 6 on the other sides, keeps the text clear of the badge that
    // overlaps the banner's left end.
    auto banner = state.Child("Element 1", ContainerSize(), ContainerSize(), List().Padding(Lbrt(40, 6, 6, 6)));
    FlatFill(banner).Color(Use(p.m_stateBannerColor));
    auto stateText = banner.Child("Text", Fill(), ContainerSize()).Text(Use(p.m_activeText)).Color("808080");
    stateText.AutoSize().Center().Middle().Font(FontPaths::BOLD).Uppercase();
    banner.Child("Checkmark", GraphicsSize(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_active))
        .Image("checkmark_green");
    state.Child("Season Icon 1", GraphicsSize().PivotAndAlignment(0).Offset(-8), ContainerSize(1.2f).IgnoreLayout())
        .Image("season_pass_badge");
    Initialized(base);
}

REGISTER_LAYOUT(SeasonProgressionStepUIA);

SeasonProgressionStepUIA::SeasonProgressionStepUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(240), ContainerSize());
    // Centred on the step's left edge, then moved left by 60, half of the 120 spacing. The second
    // milestone's left edge is at 200 + 240 + 120 = 560, so its score sits at 500, midway between
    // the centres at 320 and 680.
    auto score = base.Child("Season Score", ContainerSize().Alignment(0).Offset(-60), ContainerSize())
                     .Padding(Lbrt(0, 16, 0, 16))
                     .Active(Use(p.m_scoreVisible));
    // The score sits on the bar halfway between two milestones, where the bar's fill and its white front pass under
    // it: a solid dark plate a little wider than the text keeps it legible over any of them. The plate is drawn a layer
    // under the text and over the bar.
    auto scoreElement = score.Child("Element 1", GraphicsSize(), ContainerSize()).Layer(1);
    // The negative margin widens the plate, so a text 100 wide gets a plate of 120.
    FlatFill(
        scoreElement.Child("Plate", Anchored().Margins(-SCORE_PLATE_MARGIN).IgnoreLayout(), Anchored().IgnoreLayout())
            .Layer(-1))
        .Color("000000");
    auto scoreText = scoreElement.Text(Use(p.m_seasonScore)).Font(FontPaths::COND_BOLD).Size(26).Weight(0.2f);
    scoreText.Center().Middle().OutlineWidth(0.2f).Underlay().UnderlayOffset(0.06f, -0.06f);
    FlatFill(base.Child("Divider", FixedSize(6), ContainerSize()).Active(false)).Color("FFFFFF22");

    // At 1.2 of its container the diamond stands out of the strip: 84 in the 70 high row of the
    // season screen. The black image forms the rim, since the padding of 8 insets the coloured
    // one.
    auto step = base.Child("Step Graphic", GraphicsSize(), ContainerSize(1.2f)).Padding(8).As(StepGraphic);
    step.Image("diamond_shape").Color("000000").As(StepGraphicGraphics);
    step.Child("Step Graphic 2", GraphicsSize(), ContainerSize()).Image("diamond_shape").Color(Use(p.m_stepColor));
    auto number =
        step.Child("Points", ContainerSize(), ContainerSize(0.5f)).Text(UseAsText(p.m_stepNumber)).Color("000000");
    number.AutoSize().Center().Middle().Font(FontPaths::COND_BOLD);
    Initialized(base);
}

REGISTER_LAYOUT(SeasonEntryUIA);

SeasonEntryUIA::SeasonEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(240), ContainerSize()).Padding(4);
    FlatFill(base).Color(Use(p.m_bgColor)).As(BaseElementGraphics);
    auto outline = FlatBorder(base, 4).Clipping().Color(Use(p.m_outlineColor)).As(BaseElementGraphics1);
    outline.Gradient("FFD133", "FFE87C", Axle::VERTICAL).UseGradient(Use(p.m_outlineGradient));
    base.Button("claim").As(BaseElementController);

    // With pivot 0 and alignment 1 the arrow stands on the entry's top edge. At 14 high or less it
    // fits in the 20 that the reward row keeps free above its entries.
    base.Child("Arrow", ContainerSize().MaxSize(40).IgnoreLayout(),
               ContainerSize().MaxSize(14).PivotAndAlignment(0, 1).IgnoreLayout())
        .Image("pointer_triangle_up")
        .Color(Use(p.m_arrowColor));
    base.Child("Claim Flash", ContainerSize(), ContainerSize().MaxSize(124).PivotAndAlignment(1))
        .Active(Use(p.m_claim))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    base.Child("Locked", ContainerSize(0.23f).PivotAndAlignment(1), ContainerSize(0.33f).PivotAndAlignment(1))
        .Active(Use(p.m_locked))
        .Image("lock_icon")
        .Color("1B1B1B");
    base.Child("Reward Container", ContainerSize().IgnoreLayout(),
               ContainerSize().MaxSize(130).PivotAndAlignment(1).IgnoreLayout())
        .Image(Use(p.m_rewardImage));

    auto plate = base.Child("Title", ContainerSize(), ContainerSize().MaxSize(36).PivotAndAlignment(0),
                            List().Alignment(Alignment::CENTER).Padding(Lbrt(0, 0, 0, 4)));
    FlatFill(plate).Color(Use(p.m_highlightColor));
    plate.Child("Icon", GraphicsSize(), Anchored().Margins(-4, -3))
        .Active(Use(p.m_rewardIconVisible))
        .Image(Use(p.m_rewardIcon));
    // Inside its padding the entry is 240 - 8 = 232 wide, so the cap of 224 keeps a long title off
    // the sides.
    auto title = plate.Child("Title", GraphicsSize().MaxSize(224), ContainerSize());
    title.TextId(Use(p.m_rewardText)).Color(Use(p.m_textColor)).AutoSize().Middle().Font(FontPaths::COND_BOLD);
    title.Modifier<ScaleModifier>();

    base.Child("Claimed", ContainerSize(0.3f).PivotAndAlignment(1), ContainerSize(0.4f).PivotAndAlignment(1))
        .Active(Use(p.m_claimed))
        .Image("checkmark_green");
    Initialized(base);
}

REGISTER_LAYOUT(SeasonEntryEmptyUIA);

// As wide as a real entry, because a missing item would pull the later rewards 240 + 120 = 360 to
// the left, under the wrong milestones.
SeasonEntryEmptyUIA::SeasonEntryEmptyUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(240), ContainerSize()).Padding(50);
    base.Child("Diamond").Image("diamond_shape").Color("0D7286");
    Initialized(base);
}

}  // namespace Scrimlands
