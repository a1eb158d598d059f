/*
 * Builds the reward claim screen and two pieces that go with it: a small icon with claimed and
 * current marks, and a card whose banner can fill up. The screen's constructor puts a fill on its
 * base, then BuildBackground adds picture, glow and dark bands, and BuildContent adds title,
 * reward list and claim controls. One flag, m_multipleRewards, drives both the icon row in the
 * footer and the reward area in the content. The containers for the rewards themselves get no
 * children here and are exposed for an owner to fill.
 */
#include "game/layouts/rewards/RewardClaimScreen.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Plates.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentMiniRewardIconUIA);
REGISTER_LAYOUT(ZVSingleRewardContainerUIA);
REGISTER_LAYOUT(ZVContainerRewardClaimUIA);

namespace {

// Shared by the banner and the frame around it: with the same angle and the same fill amount,
// their edges stay in line while m_titleFill changes.
constexpr float BANNER_FILL_ANGLE = 330;

// The color argument is the name of an animation in the glow skeleton, not a colour value. It goes
// through Set with a member pointer because it is a Setting bound to a parameter, while the calls
// through -> pass fixed values once.
void Glow(ElementBuilder element, Setting<std::string> color) {
    auto glow = element.Tint("FFFFFFE8").Graphics<SpineSkeleton>();
    glow->SetAsset("Effects/Glow_Additive/gacha_glow_SkeletonData");
    glow->SetAssetSize({0.8f, 0.8f});
    glow->SetAssetPivot({0.5f, 0});
    glow->SetPivot({0.5f, 0.85f});
    glow->SetAnimation("clip_bottom");
    glow.Set(&SpineSkeleton::SetAnimation1, color);
    glow->SetPlayAnimation(true);
    glow->SetBlendMode(BlendMode::ADDITIVE);
}

// The edge is both pivot and alignment: 1 pins the band to the top of the column, 0 to the bottom.
// The result is the element again, not its fill, so callers can go on to set a priority and add
// children.
ElementBuilder DarkBand(ElementBuilder column, std::string_view name, float edge, Color bottom, Color top) {
    auto band = column.Child(name, ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(edge));
    return FlatFill(band).Color("000000").Gradient(bottom, top, Axle::VERTICAL).UseGradient().Element();
}

}  // namespace

ZVContentMiniRewardIconUIA::ZVContentMiniRewardIconUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(), FixedSize());
    base.Child("BG").Active(Use(p.m_current)).Image(Solids::RECT).Color("FFCC00");
    // The outline is one picture drawn twice: black at full size and, inside the 0.04 relative
    // padding, in its own colours. Both must bind m_rewardIcon, or the black edge would keep the
    // old shape after a change of icon.
    auto outline = base.Child("lootbox", ContainerSize(), ContainerSize(), Layout().RelativePadding(0.04f));
    outline.Image(Use(p.m_rewardIcon)).Color("000000");
    outline.Child("lootbox 1").Image(Use(p.m_rewardIcon));
    // The tick sticks out past the corner. On an icon 100 wide and high it is 66 wide with its 0.8
    // point on the right edge, so it spans 47.2 to 113.2 across; upward it spans 47 to 112.
    auto check = base.Child("checkbox", ContainerSize(0.66f).PivotAndAlignment(0.8f, 1),
                            ContainerSize(0.65f).PivotAndAlignment(1, 1.12f));
    check.Active(Use(p.m_claimed)).Layer(1).Image("images/status/check_small");
    Initialized(base);
}

ZVSingleRewardContainerUIA::ZVSingleRewardContainerUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(500), Fill()).Padding(Lrtb(0, 0, 180, 200));
    auto card = base.Child("Container", ContainerSize(), ContainerSize().PivotAndAlignment(1));
    FlatFill(card).Color(Use(p.m_cardColor)).Visible(false);
    FlatBorder(card, 4).Clipping().Visible(false);
    card.Child("Rewards", ContainerSize(), ContainerSize().PivotAndAlignment(1),
               List().Alignment(Alignment::CENTER).Spacing(80).Padding(Lrtb(20, 20, 0, 0)))
        .As(Rewards);

    auto banner = base.Child("Title", ContentSize(1.1f), ContainerSize().MaxSize(40).PivotAndAlignment(0.3f, 1));
    FlatFill(banner).Color(Use(p.m_titleBannerColor)).FillAngle(BANNER_FILL_ANGLE).FillAmount(Use(p.m_titleFill));
    banner.Nest<ClaimFlashUIA>("Title Claim Flash").As(TitleClaimFlash);
    // Uppercase acts on the drawn text: "Overall Placement #3" appears as "OVERALL PLACEMENT #3",
    // while the parameter keeps its case.
    auto text = banner.Child("Text", GraphicsSize(), Anchored().Margins(4)).Text(Use(p.m_rewardDescription));
    text.Font(FontPaths::COND_BOLD).Color("000000").AutoSize().AutoSizeMax(50).Center().Middle().Uppercase();
    auto frame = banner.Child("Frame", ContainerSize().IgnoreLayout(), ContainerSize().MaxSize(80).PivotAndAlignment(0))
                     .Padding(Lrtb(12, 12, 0, 0));
    FlatBorder(frame, 4).Clipping().FillAngle(BANNER_FILL_ANGLE).FillAmount(Use(p.m_titleFill));
    Initialized(base);
}

ZVContainerRewardClaimUIA::ZVContainerRewardClaimUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    FlatFill(base).Color("0000009F").As(BaseElementGraphics);
    BuildBackground(base);
    // The column made by BuildBackground is named "BG" too, so the name alone does not tell these
    // two children of the base apart. This one starts inactive.
    FlatFill(base.Child("BG").Active(false)).Color("000000DA");
    BuildContent(base);
    Initialized(base);
}

void ZVContainerRewardClaimUIA::BuildBackground(ElementBuilder base) {
    auto& p = m_parameters;
    auto column = base.Child("BG", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    auto middle = column.Child("Middle", ContainerSize(), Fill()).Priority(2);
    auto picture = middle.Child("BG Image", ContainerSize(), Fill()).Priority(2).Image(Use(p.m_bgImage));
    picture.Color(Use(p.m_bgColor)).Fill().Pivot(0.5f, 1).Alignment(0.5f, 1);
    Glow(middle.Child("Glow"), Use(p.m_glowColor));
    // Both bands are black at the screen's edge and lighten to 1A1A1A toward the picture, which is
    // why the two colours swap places between header and footer.
    DarkBand(column, "Header", 1, "1A1A1A", "000000").Priority(3);

    auto footer = DarkBand(column, "Footer", 0, "000000", "1A1A1A").Priority(1);
    auto icons = footer.Child("Reward Indicator List", ContainerSize(), ContainerSize(),
                              List().Alignment(Alignment::CENTER).Spacing(12));
    icons.Active(Use(p.m_multipleRewards)).As(RewardIndicatorList);
    // The three icons show one state each: claimed, current and neither.
    icons.Nest<ZVContentMiniRewardIconUIA>("ZV Content Mini Reward Icon", {.m_claimed = true});
    icons.Nest<ZVContentMiniRewardIconUIA>("ZV Content Mini Reward Icon 1",
                                           {.m_rewardIcon = "images/rewards/lootbox_fresh", .m_current = true});
    icons.Nest<ZVContentMiniRewardIconUIA>("ZV Content Mini Reward Icon 2");
}

void ZVContainerRewardClaimUIA::BuildContent(ElementBuilder base) {
    auto content = base.Child("Content");
    auto titleBar = content.Child("Title Bar", ContentSize(), FixedSize().PivotAndAlignment(1).Offset(-20));
    FlatFill(titleBar).Color("000000").Visible(false);
    titleBar.Child("Title", GraphicsSize().MaxSize(1200), Fill())
        .TextId("rewards")
        .Font(FontPaths::BOLD)
        .Size(60)
        .Center()
        .Middle()
        .Uppercase();

    auto rewards =
        content.Child("Rewards", ContainerSize().PivotAndAlignment(0), ContainerSize()).Padding(Lrtb(0, 0, 120, 120));
    rewards.Active(Use(m_parameters.m_multipleRewards)).As(Rewards);
    rewards
        .Child("Reward Container List", ContainerSize(), ContainerSize(),
               List().Alignment(Alignment::CENTER).Spacing(40))
        .As(RewardContainerList);
    content.Child("Claim Touch Area", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .ConsumePointer()
        .As(ClaimTouchArea);

    auto bottom = content.Child("Bottom", ContainerSize().PivotAndAlignment(0), FixedSize(180).PivotAndAlignment(0))
                      .Padding(Lrtb(20, 20, 0, 20));
    auto claim =
        bottom.Child("Claim Button", ContainerSize().MaxSize(340).PivotAndAlignment(1), ContainerSize().MaxSize(180))
            .ConsumePointer()
            .As(ClaimButton);
    // One element, two handles: ClaimButton is the element, ClaimButtonController the Button on
    // it.
    claim.Button("claim").As(ClaimButtonController);
    claim.Nest<ZVButtonBaseUIA>("ZV Button Base");
}

}  // namespace Scrimlands
