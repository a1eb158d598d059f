/*
 * Builds the challenge card as a vertical list: a level strip on top and, in the remaining height,
 * an active and a pending block. The constructor creates the root and passes m_parameters by
 * reference to free helper functions, which add the children and tie them to its fields with Use.
 */
#include "game/layouts/run/ChallengeUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/ranks/SportLevelUIA.h"
#include "game/layouts/rewards/RewardUIA.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ChallengeUIA);

namespace {

constexpr Color PLATE = "1E1F1F";

/// A dark plate with a black rim.
void Plate(ElementBuilder element, float rim) {
    FlatFill(element).Color(PLATE);
    FlatBorder(element, rim);
}

// Returns the nested level part rather than the strip around it, so that the constructor can
// expose it as SportLevel.
PartBuilder<SportLevelUIA> LevelStrip(ElementBuilder base, const ChallengeParams& p) {
    auto strip = base.Child("Sports Button", ContainerSize(), ContainerSize().MaxSize(60), List());
    Plate(strip, 4);
    auto content = strip.Child("Content", Fill(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(8));
    HeadingText(content.Child("Text", GraphicsSize(), ContainerSize()), Use(p.m_sportLevelText)).AutoSize().Uppercase();
    return content.Child("Level Container", ContentSize(), ContainerSize()).Nest<SportLevelUIA>("Sport Level");
}

void ScoreAndReward(ElementBuilder active, const ChallengeParams& p) {
    auto row =
        active.Child("Score & Reward", ContainerSize(), FixedSize(96), List().Alignment(Alignment::CENTER).Spacing(4));
    // Fill(2) beside Fill() splits the row 2 to 1: of the card's 340 less 4 of spacing, 224 go to
    // the scores and 112 to the reward. In height, the score's 56 and the personal best's 25 make
    // 81, which fits the row's 96.
    auto scores = row.Child("Score & PB", Fill(2), ContainerSize(), List(Axle::VERTICAL));
    scores.Child("Score", ContainerSize(), FixedSize(56)).Text(Use(p.m_challengeScore)).Size(64).Weight(0.3f).Center();
    auto best = scores.Child("Personal Best container", ContainerSize(), ContainerSize().MaxSize(25));
    FlatFill(best).Color("00000066");
    best.Child("Personal Best")
        .Text(Use(p.m_personalBest))
        .Font("Arial")
        .Preset("smlLIG3bVUCXRpR")
        .Size(70)
        .AutoSize()
        .Weight(0.2f)
        .Center();

    auto reward = row.Child("Reward Container", Fill(), Fill());
    // The outline ignores the layout, so it spans the container without taking room from the
    // reward that is nested next.
    FlatFill(reward.Child("Reward Outline", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()))
        .Seams(4)
        .OnlyEdges()
        .Color("FFFFFF4D");
    reward.Nest<RewardUIA>("Reward", {.m_rewardIcon = "resource_track_token_wild"});
}

void Active(ElementBuilder content, const ChallengeParams& p, Exposed<UIElement>& exposed) {
    auto active = content.Child("Challenge Active", ContainerSize(), Fill(), List(Axle::VERTICAL).Spacing(8))
                      .Active(Use(p.m_challengeActive))
                      .As(exposed);
    auto title = active.Child("Title Container", ContainerSize(), ContentSize());
    FlatFill(title).Color(PLATE);
    // A second fill over the dark plate. OnlyEdges leaves its middle out, so the sport's colour
    // shows at the edges and the title keeps its dark ground.
    FlatFill(title).Stretch(Lbrt(20, 0, 20, 0)).OnlyEdges().Color(Use(p.m_sportColor));
    BodyText(title.Child("Title", ContainerSize(), GraphicsSize()), Use(p.m_challengeHeader))
        .AutoSize()
        .Weight(0.2f)
        .Center();
    BodyText(
        active.Child("Recommended Power", ContainerSize(0.8f), GraphicsSize()).Active(Use(p.m_recommendedPowerActive)),
        Use(p.m_recommendedPower))
        .AutoSize()
        .Center();
    ScoreAndReward(active, p);
}

// Takes the whole layout because it fills three of its Exposed fields: ChallengePending, Timer and
// CostElement. These fields are public, which is what lets a free function fill them.
void Pending(ElementBuilder content, ChallengeUIA& layout, const ChallengeParams& p) {
    auto pending = content.Child("Challenge Pending", ContainerSize(), Fill(), List(Axle::VERTICAL))
                       .Active(Use(p.m_challengePending))
                       .As(layout.ChallengePending);
    // With the level strip at its limit of 60, the content has 230 - 60 = 170 left. The timer's 30
    // and the skip row's 60 then leave 80 for this wrapped text.
    BodyText(pending.Child("Text Container", ContainerSize(), Fill()).Child("Title"), Use(p.m_timerHeader))
        .Size(26)
        .Center()
        .Middle()
        .Wrap()
        .Uppercase();
    pending.Child("Timer Container", ContainerSize(0.7f), FixedSize(30)).Nest<TimerUIA>("Timer").As(layout.Timer);

    auto skip = pending.Child("Skip Element", ContainerSize(), FixedSize(60))
                    .Child("Skip Timer", ContainerSize(0.9f), ContainerSize().MaxSize(60))
                    .ConsumePointer();
    FlatFill(skip).Color("009DB4");
    FlatBorder(skip, 6);
    skip.Button("skip_timer");
    BodyText(skip.Child("Text"), "Skip Timer").Center().Middle();
    // The amount and the icon are starting values; the exposed CostElement is the way to the part
    // when the price changes.
    skip.Child("Cost", ContainerSize().MaxSize(120).PivotAndAlignment(1), ContainerSize(0.7f))
        .Nest<CostElementUIA>("Cost Element", {.m_amount = "30", .m_icon = "reward_gem"})
        .As(layout.CostElement);
}

}  // namespace

ChallengeUIA::ChallengeUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(340), FixedSize(230), List(Axle::VERTICAL));
    FlatFill(base).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    LevelStrip(base, p).As(SportLevel);
    auto content = base.Child("Content", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::MAX));
    Active(content, p, ChallengeActive);
    Pending(content, *this, p);
    Initialized(base);
}

}  // namespace Scrimlands
