#include "game/layouts/rewards/claim/RewardOverviewContainers.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/rewards/claim/RewardOverviewCards.h"

namespace Scrimlands {

namespace {

/// A centred row for cards, in a frame that is not drawn.
ElementBuilder RewardRow(ElementBuilder base, float spacing, std::optional<Setting<Color>> cardColor) {
    auto container = base.Child("Container", ContentSize(), ContainerSize().PivotAndAlignment(1));
    if (cardColor) FlatFill(container).Color(*cardColor).Visible(false);
    FlatBorder(container, 4).Clipping().Visible(false);
    return container.Child("Rewards", ContentSize(), ContainerSize().PivotAndAlignment(1),
                           List().Alignment(Alignment::CENTER).Spacing(spacing).Padding(Lbrt(20, 0, 20, 0)));
}

/// The main rewards' row at its tallest, and the resources' row's share beside it.
constexpr float MAIN_ROW_MAX = 500;
constexpr float RESOURCE_ROW_WEIGHT = 0.6f;

}  // namespace

REGISTER_LAYOUT(RewardContainerVerticalListUIA);

RewardContainerVerticalListUIA::RewardContainerVerticalListUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    Initialized(Base(parent, ContentSize(), ContainerSize(),
                     List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(40).Padding(Lbrt(0, 120, 0, 80))));
}

REGISTER_LAYOUT(RewardsContainerUIA);

RewardsContainerUIA::RewardsContainerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContentSize(), Fill().MaxSize(MAIN_ROW_MAX));
    RewardRow(base, 20, Use(m_parameters.m_cardColor)).As(Rewards);
    Initialized(base);
}

REGISTER_LAYOUT(RewardsContainerResourcesUIA);

RewardsContainerResourcesUIA::RewardsContainerResourcesUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Both rows at most 500 high, a tall screen gave the main row its 500 and this one the rest, as much again: its
    // limit keeps it to the same share of the main row's as its weight.
    auto base = Base(parent, ContentSize(), Fill(RESOURCE_ROW_WEIGHT).MaxSize(RESOURCE_ROW_WEIGHT * MAIN_ROW_MAX));
    RewardRow(base, 20, std::nullopt).As(Rewards);
    Initialized(base);
}

REGISTER_LAYOUT(SingleRewardContainerUIA);

SingleRewardContainerUIA::SingleRewardContainerUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), FixedSize(720));
    RewardRow(base, 80, Use(p.m_cardColor))
        .As(Rewards)
        .Nest<RewardItemClaimStateUIA>(
            "Reward Item",
            {.m_headerText = "Cosmetic Item", .m_copyText = "", .m_amountVisible = false, .m_cosmeticItem = true});

    auto title = base.Child("Title", ContentSize(1.1f), ContainerSize().MaxSize(40).PivotAndAlignment(0.3f, 1));
    FlatFill(title).Color(Use(p.m_titleBannerColor)).FillAngle(330).FillAmount(Use(p.m_titleFill));
    title.Nest<ClaimFlashUIA>("Title Claim Flash").As(TitleClaimFlash);
    auto text =
        BodyText(title.Child("Text", GraphicsSize(), ContainerSize()), Use(p.m_rewardDescription)).Color("000000");
    text.AutoSize().AutoSizeMax(50).Center().Middle().Uppercase();
    auto frame = title.Child("Frame", ContainerSize().IgnoreLayout(), ContainerSize().MaxSize(80).PivotAndAlignment(0))
                     .Padding(Lbrt(12, 0, 12, 0));
    FlatBorder(frame, 4).Clipping().FillAngle(330).FillAmount(Use(p.m_titleFill));
    Initialized(base);
}

}  // namespace Scrimlands
