/*
 * Builds the lobby card from top to bottom: header and description, then an area shared by the
 * skip button and the score to beat, with the rank-progression button hanging below. The helpers
 * in the unnamed namespace add the inner elements, and the constructor binds the exposed parts.
 * Texts, colours and flags follow the parameters through `Use`.
 */
#include "game/layouts/ranks/RankChallengeUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(RankChallengeUIA);

namespace {

/// The share of the panel's height that the card takes from the top; the rank-progression button hangs from its
/// bottom edge. Standing on the panel's bottom edge instead, the button, whose height follows the panel's width, rose
/// over the card's lower border on wide and on 4:3 screens alike.
constexpr float CARD_HEIGHT = 0.7f;

void Texts(ElementBuilder card, const RankChallengeParams& p) {
    auto texts = card.Child("Text Container", ContainerSize(), Fill(0.6f), List(Axle::VERTICAL).Spacing(4));
    // The description takes the height of its own text and the header fills what is left, so a
    // longer description shrinks the header.
    auto header = texts.Child("Header", ContainerSize(), Fill(1.7f));
    FlatFill(header);
    HeadingText(header.Child("Header Text"), Use(p.m_rankChallengeHeader))
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle()
        .Uppercase();
    auto description = BodyText(texts.Child("Text", Fill(), GraphicsSize()), Use(p.m_challengeDescription));
    description.Color(Use(p.m_challengeDescriptionColor)).Size(20).Center().Middle().Wrap().Uppercase();
}

/// Answers the button's price.
PartBuilder<CostElementUIA> SkipTimerButton(ElementBuilder column) {
    // A free function can't reach the assembly's members, so it returns the nested cost element
    // for the constructor to bind with `As`.
    auto button = column.Child("Skip Element")
                      .Child("Skip Timer", ContainerSize(), ContainerSize(), List().Padding(Lbrt(12, 0, 0, 0)));
    FlatFill(button);
    FlatBorder(button, 6).Clipping();
    button.ConsumePointer().Button("skip_challenge_timer");
    BodyText(button.Child("Text", Fill(), ContainerSize()), "Skip Timer").Color("000000").AutoSize().Center().Middle();
    auto cost = button.Child("Cost", ContainerSize().MaxSize(120).PivotAndAlignment(1), ContainerSize(0.7f));
    return cost.Nest<CostElementUIA>("Cost Element", {.m_amount = "30", .m_textColor = "000000"});
}

void ScoreToBeat(ElementBuilder target, const RankChallengeParams& p) {
    auto column =
        target.Child("Challenge Target", ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER))
            .Active(Use(p.m_challengeTargetEnabled));
    auto plate = column.Child("Target Score", ContainerSize(), ContainerSize(0.6f))
                     .Child("Container", ContainerSize().PivotAndAlignment(1), ContainerSize())
                     .Padding(4);
    FlatFill(plate).Color(Use(p.m_sportColor));
    // The target is a float, so it goes through `UseAsText`, unlike the header and description,
    // which are strings already.
    HeadingText(plate.Child("Target Score"), UseAsText(p.m_challengeTarget))
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle();

    auto best =
        column.Child("High Scrore", ContainerSize(), ContentSize(), List().Alignment(Alignment::MAX).Spacing(12));
    HeadingText(best.Child("Best", GraphicsSize(), GraphicsSize()), Use(p.m_bestText)).Color("32382F").Size(24).Right();
    HeadingText(best.Child("high Score", GraphicsSize(), GraphicsSize()), UseAsText(p.m_highScore))
        .Color("32382F")
        .Size(24)
        .Right();
}

}  // namespace

RankChallengeUIA::RankChallengeUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // In a parent of 1920 by 1080 the width is 0.34 * 1920 = 653, and the height 0.47 * 1080 = 508
    // is capped at 306. The card then takes 0.7 * 306 = 214.
    auto base = Base(parent, ContainerSize(0.34f).MaxSize(800).PivotAndAlignment(1).Offset(-30),
                     ContainerSize(0.47f).MaxSize(306).PivotAndAlignment(1, 0.98f))
                    .Layer(2);
    auto card = base.Child("Rank Challenge", ContainerSize(), ContainerSize(CARD_HEIGHT).PivotAndAlignment(1),
                           List(Axle::VERTICAL, Alignment::MAX).Spacing(8).Padding(Lbrt(6, 34, 6, 6)));
    FlatFill(card).Color(Use(p.m_challengeBgColor));
    FlatBorder(card, 6);
    Texts(card, p);

    auto target = card.Child("Target", ContainerSize(0.6f), Fill(0.84f));
    // Shares the target area with the score to beat. Each has its own flag, so switching between
    // waiting and playing means setting both, or the two overlap.
    auto skip = target.Child("Skip Button", FixedSize(280), FixedSize(50).Alignment(0.4f), List(Axle::VERTICAL))
                    .Active(Use(p.m_skipButtonEnabled))
                    .As(SkipButton);
    skip.Child("Timer Container", ContainerSize(0.7f), FixedSize(30).PivotAndAlignment(0))
        .Nest<TimerUIA>("Timer")
        .As(Timer);
    SkipTimerButton(skip).As(CostElement);
    ScoreToBeat(target, p);

    // The button's top sits at 1 - 0.7 = 0.3 of the panel's height, exactly the card's lower edge,
    // so changing `CARD_HEIGHT` moves both together.
    auto ranks = base.Child("Rank Progression Container", ContainerSize(0.9f),
                            AspectRatio(0.2f).PivotAndAlignment(1, 1 - CARD_HEIGHT));
    ranks.Nest<RankProgressionButtonUIA>("Rank Progression Button").As(RankProgressionButton);
    Initialized(base);
}

}  // namespace Scrimlands
