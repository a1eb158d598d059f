/*
 * Builds the reward claim screen, a reward indicator and a mini icon as trees of elements. Each
 * constructor creates its root with Base, adds the children, hands out selected parts through As
 * and ends with Initialized. Values wrapped in Use are tied to the m_parameters fields that the
 * header's setters change later; plain literals are fixed when the tree is built.
 */
#include "game/layouts/rewards/claim/RewardsClaimUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

REGISTER_LAYOUT(RewardsClaimUIA);

RewardsClaimUIA::RewardsClaimUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    // The last two hex digits are the opacity: 9F is 159 of 255, so a black of about 62 % dims
    // whatever lies behind the screen.
    FlatFill(base).Color("0000009F").As(BaseElementGraphics);
    BuildBackground(base);

    auto content = base.Child("Content");
    auto titleBar = content.Child("Title Bar", ContentSize(), FixedSize().PivotAndAlignment(1).Offset(-20));
    FlatFill(titleBar).Color("000000").Visible(false);
    auto title =
        titleBar.Child("Title", GraphicsSize().MaxSize(1200), Fill()).TextId(Use(p.m_headerText)).Font(FontPaths::BOLD);
    title.AutoSize().AutoSizeMax(60).Center().Middle().UnderlayOffset(0.06f, -0.06f).Uppercase();

    // Gated by m_multipleRewards, like the Reward Indicator List in BuildBackground, so that
    // containers and indicators come and go together. The two 120s of padding equal the MaxSize of
    // the Header and Footer bands there; change them together.
    auto rewards = content.Child("Rewards", ContainerSize().PivotAndAlignment(0), ContainerSize())
                       .Active(Use(p.m_multipleRewards))
                       .Padding(Lbrt(0, 120, 0, 120))
                       .As(Rewards);
    rewards
        .Child("Reward Container List", ContainerSize(), ContainerSize(),
               List().Alignment(Alignment::CENTER).Spacing(40))
        .As(RewardContainerList);
    content.Child("Claim Touch Area", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .ConsumePointer()
        .As(ClaimTouchArea);
    BuildClaimButton(content);
    // Comes last: by now As has filled every Exposed field of the class, including those set in
    // BuildBackground and BuildClaimButton.
    Initialized(base);
}

// Besides the backdrop this fills RewardIndicatorList. The indicators live in the footer band, so
// only the footer's fill is hidden; switching off the footer itself would take the indicators with
// it.
void RewardsClaimUIA::BuildBackground(ElementBuilder base) {
    auto& p = m_parameters;
    auto bands = base.Child("BG", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    auto middle = bands.Child("Middle", ContainerSize(), Fill()).Priority(2);
    auto picture = middle.Child("BG Image", ContainerSize(), Fill()).Active(false).Priority(2).Image(Use(p.m_bgImage));
    picture.Color(Use(p.m_bgColor)).Fill().Pivot(0.5f, 1).Alignment(0.5f, 1).Visible(false);

    auto glow = middle.Child("Glow").Tint("FFFFFFE8").Graphics<SpineSkeleton>();
    glow->SetAsset("Effects/Glow_Additive/gacha_glow_SkeletonData");
    glow->SetAssetSize({0.8f, 0.8f});
    glow->SetAssetPivot({0.5f, 0});
    glow->SetPivot({0.5f, 0.85f});
    glow->SetAnimation("clip_bottom");
    // The glow's colour is chosen by animation name: m_glowColor is a string for SetAnimation1, so
    // "orange" has to name an animation in the skeleton asset and is no colour value.
    // "clip_bottom" above stays the same for all colours.
    glow.Set(&SpineSkeleton::SetAnimation1, Use(p.m_glowColor));
    glow->SetPlayAnimation(true);
    glow->SetBlendMode(BlendMode::ADDITIVE);

    auto header = bands.Child("Header", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(1))
                      .Active(false)
                      .Priority(3);
    FlatFill(header).Color("000000").Gradient("1A1A1A", "000000", Axle::VERTICAL).UseGradient();
    auto footer = bands.Child("Footer", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(0)).Priority(1);
    FlatFill(footer).Color("000000").Gradient("000000", "1A1A1A", Axle::VERTICAL).UseGradient().Visible(false);
    footer
        .Child("Reward Indicator List", ContainerSize(), ContainerSize(),
               List().Alignment(Alignment::CENTER).Spacing(20))
        .Active(Use(p.m_multipleRewards))
        .As(RewardIndicatorList);

    FlatFill(base.Child("BG").Active(false)).Color("000000DA");
}

void RewardsClaimUIA::BuildClaimButton(ElementBuilder content) {
    auto bottom = content.Child("Bottom", ContainerSize().PivotAndAlignment(0), FixedSize(180).PivotAndAlignment(0))
                      .Padding(Lbrt(20, 20, 70, 0));
    // Layer(2) lifts the button above the claim touch area, which spans the whole content and
    // consumes the pointer too; otherwise a press meant for the button could end on that area.
    auto button = bottom.Child("Claim Button", ContainerSize().MaxSize(340).PivotAndAlignment(1), ContainerSize())
                      .Layer(2)
                      .ConsumePointer()
                      .As(ClaimButton);
    button.Image(Solids::RECT).Stretch(8).Color("000000").As(ClaimButtonGraphics);
    button.Button("claim").As(ClaimButtonController);

    auto face = ButtonContent(button).As(ContentContainer).Child("background").Padding(Lbrt(12, 6, 12, 6));
    face.Image(Solids::RECT).Stretch(4).Color("FFCC00");
    face.Child("claim_container", Anchored().Margins(2).IgnoreLayout(), Anchored().Margins(2).IgnoreLayout())
        .Nest<ClaimFlashUIA>("Claim Flash 1");
    auto label = face.Child("text").Text("CLAIM").TextId("claim").Color("000000").Font(FontPaths::COND_BOLD);
    label.AutoSize().AutoSizeMax(60).Center().Middle();
    ButtonFrame(button);
}

REGISTER_LAYOUT(RewardClaimIndicatorUIA);

RewardClaimIndicatorUIA::RewardClaimIndicatorUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The tile takes its container's size up to 90 by 90: in a row 60 high it is 60 high, in one
    // of 200 it stops at 90.
    auto base = Base(parent, ContainerSize().MaxSize(90), ContainerSize().MaxSize(90));
    base.Image(Use(p.m_image)).Fill().Color(Use(p.m_imageColor)).As(BaseElementGraphics);
    Initialized(base);
}

REGISTER_LAYOUT(RewardClaimMiniIconUIA);

RewardClaimMiniIconUIA::RewardClaimMiniIconUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize().MaxSize(50), ContainerSize().MaxSize(60));
    FlatFill(base).Color(Use(m_parameters.m_color)).As(BaseElementGraphics);
    Initialized(base);
}

}  // namespace Scrimlands
