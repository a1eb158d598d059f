#include "game/layouts/run/Floaters.h"

namespace Scrimlands {

REGISTER_LAYOUT(ScoreFloaterUIA);
REGISTER_LAYOUT(TrickFloaterUIA);
REGISTER_LAYOUT(TrickNameIngameUIA);
REGISTER_LAYOUT(TrickTimeFloaterUIA);
REGISTER_LAYOUT(SpotTricksIngameUIA);

namespace {

constexpr float NEAR_SHADOW = 0.035f;
constexpr float FAR_SHADOW = 0.05f;

/// Lettering that stays readable over the world.
TextBuilder ShadowedText(ElementBuilder element, Setting<std::string> content, float shadowDistance) {
    auto text = element.Text(content).Font(FontPaths::MEDIUM);
    return text.Underlay().UnderlayColor("000000CE").UnderlayOffset(shadowDistance, -shadowDistance);
}

}  // namespace

ScoreFloaterUIA::ScoreFloaterUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize(), List().Alignment(Alignment::CENTER));
    base.Child("Spacer", AspectRatio(0.25f), ContainerSize());
    auto score =
        ShadowedText(base.Child("Score", GraphicsSize(), ContainerSize()).As(Score), Use(p.m_score), NEAR_SHADOW)
            .As(ScoreGraphics);
    score.AutoSize().AutoSizeMax(0).Center().Middle().CharacterSpace(0.2f).DigitMonospace(0.26f);

    auto multiplier = base.Child("Spacer", AspectRatio(0.25f), ContainerSize())
                          .Child("Multiplier", GraphicsSize().PivotAndAlignment(0, 1), ContainerSize(1.1f))
                          .As(Multiplier);
    auto text = multiplier.Text(Use(p.m_multiplier))
                    .Font(FontPaths::MEDIUM)
                    .AutoSize()
                    .AutoSizeMax(0)
                    .Weight(0.2f)
                    .Center()
                    .Middle();
    text.OutlineWidth(0.15f)
        .OutlineColor("6A1B00")
        .Gradient("FFC817", "FFF43D", Axle::VERTICAL)
        .UseGradient()
        .As(MultiplierGraphics);
    Initialized(base);
}

TrickFloaterUIA::TrickFloaterUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Tall enough for the name over the score's row, which a shorter root would push up into the name. The name's box
    // is its own line, so that it pops in about its own middle, and the gap under it takes the lower half of the name
    // at twice its size. The root hangs from the top of its row.
    auto base = Base(parent, ContainerSize(), FixedSize(HEIGHT).PivotAndAlignment(1));
    ShadowedText(
        base.Child("Trick Name", ContainerSize(), ContainerSize(NAME_SIZE / HEIGHT).PivotAndAlignment(1)).As(TrickName),
        Use(p.m_name), FAR_SHADOW)
        .Size(NAME_SIZE)
        .Center()
        .As(TrickNameGraphics);
    base.Child("Score Container", ContainerSize(), FixedSize(SCORE_HEIGHT).PivotAndAlignment(0)).As(ScoreContainer);
    Initialized(base);
}

TrickNameIngameUIA::TrickNameIngameUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize());
    auto name = ShadowedText(base.Child("Name", GraphicsSize(), ContainerSize()).As(Name), Use(p.m_name), NEAR_SHADOW);
    name.Size(62).Center().Middle().Wrap().LocalizedFont(false).As(NameGraphics);
    Initialized(base);
}

TrickTimeFloaterUIA::TrickTimeFloaterUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(), FixedSize(260));
    base.Transform().Offset(-117, -39).As(BaseElementModifier);
    BuildRings(base.Child("Time Indicator").As(TimeIndicator));
    // Tall enough that the score below stays clear of the distance line, which overruns its row, also while both
    // pulse at the move's start and while the banked score rises and pops under the line that is fading out.
    constexpr float DISTANCE_INDICATOR_HEIGHT = 190;
    BuildDistance(base.Child("Distance Counter Indicator", ContainerSize(3),
                             FixedSize(DISTANCE_INDICATOR_HEIGHT).PivotAndAlignment(1, 0))
                      .As(DistanceCounterIndicator));
    BuildScores(base.Child("Trick Indicators", ContainerSize(3), FixedSize(220).PivotAndAlignment(0, 1)));
    Initialized(base);
}

void TrickTimeFloaterUIA::BuildRings(ElementBuilder rings) {
    constexpr char RING[] = "textures/hud_animation_length_indicator";
    auto& p = m_parameters;
    rings.Child("Circle").Image(RING).Color("FFFFFF41");
    auto time = rings.Child("Time Circle")
                    .H(&ContainerSize::SetRatio, Use(p.m_scale))
                    .V(&ContainerSize::SetRatio, Use(p.m_scale))
                    .As(TimeCircle);
    time.Image(RING).Color("FFFFFF56").FillMode(FillMode::RADIAL).As(TimeCircleGraphics);
}

void TrickTimeFloaterUIA::BuildDistance(ElementBuilder below) {
    auto& p = m_parameters;
    auto row = below.Child("Distance Counter Container", ContainerSize(), FixedSize(40).PivotAndAlignment(1),
                           List().Alignment(Alignment::CENTER).Spacing(12));
    row.As(DistanceCounterContainer).Modifier<ScaleModifier>().As(DistanceCounterContainerModifier);
    ShadowedText(row.Child("Distaance Counter Text", GraphicsSize(), ContainerSize()), Use(p.m_distanceCounterText),
                 FAR_SHADOW)
        .Size(50);
    auto distance = ShadowedText(row.Child("Distance Counter", GraphicsSize(), ContainerSize()),
                                 Use(p.m_distanceCounter), FAR_SHADOW);
    distance.Size(50).Right().CharacterSpace(0.1f).DigitMonospace(0.4f);

    constexpr float SCORE_HEIGHT = 70;
    auto score = below.Child("Manual Score Container", ContainerSize(), FixedSize(SCORE_HEIGHT).PivotAndAlignment(0))
                     .As(ManualScoreContainer);
    score.Modifier<ScaleModifier>().As(ManualScoreContainerModifier);
    // With the rider low on the screen, a banked score rises and pops over the combo's names at the foot of the screen:
    // it is drawn over the whole interface, so that the number being banked reads and no name is stamped over it.
    below.Child("Banked Score Container", ContainerSize(), FixedSize(SCORE_HEIGHT).PivotAndAlignment(0))
        .Layer(1)
        .As(BankedScoreContainer);
}

void TrickTimeFloaterUIA::BuildScores(ElementBuilder above) {
    auto combo = above.Child("Combo Score Container", ContainerSize(), FixedSize(90).PivotAndAlignment(1))
                     .As(ComboScoreContainer);
    // The bonus hangs below the combo's score, which fills its row, in the gap above the flips' row, a little lower
    // than its own row's top, as its lettering is taller than the row.
    constexpr float BONUS_DROP = 8;
    auto bonus = combo
                     .Child("Style Bonus", ContainerSize(), FixedSize(40).Pivot(1).Alignment(0).Offset(-BONUS_DROP),
                            List().Alignment(Alignment::CENTER).Spacing(20))
                     .As(StyleBonus);
    auto label = ShadowedText(bonus.Child("Style Bonus Text", GraphicsSize(), ContainerSize()).As(StyleBonusText),
                              "Style bonus:", FAR_SHADOW);
    label.Size(50).Center().Middle().As(StyleBonusTextGraphics);
    auto score = ShadowedText(bonus.Child("Style Bonus Score", GraphicsSize(), ContainerSize()).As(StyleBonusScore),
                              "800", FAR_SHADOW);
    score.Size(60).Center().Middle().CharacterSpace(0.2f).DigitMonospace(0.26f).As(StyleBonusScoreGraphics);

    above.Child("Trick Container", ContainerSize(), FixedSize(90).PivotAndAlignment(0)).As(TrickContainer);
}

SpotTricksIngameUIA::SpotTricksIngameUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(240), FixedSize(200));
    base.Child("Tricks", ContainerSize().PivotAndAlignment(0, 1).Offset(30), ContainerSize().MaxSize(360),
               List().Spacing(16))
        .As(Tricks);
    Initialized(base);
}

}  // namespace Scrimlands
