/*
 * Builds two cards that share one frame: a column with 80 units of top padding, a main part, and a
 * band of explanatory text added by one shared helper. Each constructor moves its parameters into
 * the base class first, builds the tree from Base downwards, binds the parts that callers may
 * reach with As, and calls Initialized last.
 */
#include "game/layouts/ranks/TrialCooldownCards.h"

namespace Scrimlands {

namespace {

// Returns the nested text's builder instead of binding it, so each card can attach the result to
// its own ZVTextDescription.
PartBuilder<ZVTextDescriptionUIA> Explanation(ElementBuilder card, const std::string& textId) {
    const ZVTextDescriptionParams text{.m_textLocaId = textId,
                                       .m_textFont = "fonts/futuracom/medium",
                                       .m_textFontSize = 36,
                                       .m_textFontColor = "000000",
                                       .m_textAlignH = Text::HorizontalAlignment::CENTER,
                                       .m_fontWeight = 0.2f};
    auto band = card.Child("text_container", ContainerSize(), Fill(0.25f)).Padding(Lrtb(20, 20, 10, 0));
    return band.Nest<ZVTextDescriptionUIA>("ZV Text Description", text);
}

}  // namespace

REGISTER_LAYOUT(ZVContentPlayCardSkipTimerUIA);

ZVContentPlayCardSkipTimerUIA::ZVContentPlayCardSkipTimerUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The argument was moved from in the initializer list, so only m_parameters still holds the
    // values here.
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL)).Padding(Lrtb(0, 0, 80, 0));
    auto area = base.Child("reward_container", ContainerSize(), Fill()).Padding(Lrtb(40, 40, 0, 0));
    auto reward = area.Child("reward", ContainerSize().MaxSize(400), ContentSize().PivotAndAlignment(0), List());
    // The parameter drives the ratio of the height, 0.7 by default, while the width above is
    // capped at 400.
    reward.H(&ContainerSize::SetRatio, Use(p.m_rewardSize))
        .Nest<ZVButtonRewardUIA>("ZV Button Reward")
        .As(ZVButtonReward);
    Explanation(base, "trial_skip_cooldown_info").As(ZVTextDescription);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentPlayEditLevelUIA);

ZVContentPlayEditLevelUIA::ZVContentPlayEditLevelUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL)).Padding(Lrtb(0, 0, 80, 0));
    base.Nest<ZVContentLevelCardUIA>("ZV Content Level Card",
                                     {.m_levelNameVisible = true, .m_leagueBadgeVisible = false})
        .As(ZVContentLevelCard);
    Explanation(base, "edit_card_info").As(ZVTextDescription);
    auto points = base.Child("bulletpoints_container", ContainerSize(0.85f), Fill(),
                             List(Axle::VERTICAL, Alignment::CENTER).Spacing(15))
                      .As(BulletpointsContainer);
    // Each literal becomes a std::string, because "..." + number would not compile with two
    // character pointers. For "2" the text id is "edit_card_bullet_point_2".
    for (const std::string number : {"1", "2", "3"}) {
        points.Nest<ZVContentLevelBulletPointUIA>("ZV Content Level Bullet Point " + number,
                                                  {.m_textLocaId = "edit_card_bullet_point_" + number});
    }
    Initialized(base);
}

}  // namespace Scrimlands
