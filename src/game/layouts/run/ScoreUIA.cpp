/*
 * Builds the score display from top to bottom: the slanted banner with the score to beat, the
 * large digits, and the row with the previous best. The constructor creates the banner itself and
 * leaves the rest to three helpers, which receive the parameters by reference and tie texts,
 * colours and visibility to them with Use. Handles are bound in the constructor, from what it
 * builds or what BigScore answers.
 */
#include "game/layouts/run/ScoreUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ScoreUIA);

namespace {

// The number is as wide as its own text and the words before it fill what is left, shrinking when
// a long number leaves them little room.
void ChallengeTexts(ElementBuilder banner, const ScoreParams& p) {
    auto texts = banner.Child("Texts", ContainerSize(), ContainerSize(),
                              List().Alignment(Alignment::MAX).Spacing(10).Padding(Lrtb(0, 16, 0, 2)));
    // Slants against the banner: 15 there and -9 here differ by 6, the slant that the best score
    // labels take directly.
    texts.Shear(-9, 0);
    // This flag hides the words alone; the number beside them stays.
    auto copy = texts.Child("copy", Fill(), ContainerSize())
                    .Active(Use(p.m_challengeCopyVisible))
                    .Text("Score to beat:")
                    .TextId("score_to_beat");
    copy.Font(FontPaths::COND_BOLD).AutoSize().AutoSizeMax(26).Right().Bottom().Uppercase().Color("000000");
    texts.Child("score", GraphicsSize(), ContainerSize())
        .Text(Use(p.m_challengeScore))
        .Font(FontPaths::COND_BOLD)
        .Size(30)
        .Bottom()
        .Uppercase()
        .Color("000000");
    // Half as high again as its container, so the tick reaches past the banner's edge.
    auto checkmark = texts.Child("Checkmark", FixedSize(40), ContainerSize(1.5f).PivotAndAlignment(0.15f, 0))
                         .Active(Use(p.m_challengeCleared));
    checkmark.Image("images/status/check_small").PixelScale(1.3f, 1.3f);
}

TextBuilder BigScore(ElementBuilder base, const ScoreParams& p) {
    // The row takes 0.7 of the full 560, which is 392. The dark plate at 1.2 is then about 470
    // wide and the digits at 0.85 have about 333.
    auto row = base.Child("Container", ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::CENTER))
                   .Child("Score", ContainerSize(0.7f), FixedSize())
                   .Padding(Lrtb(0, 0, 6, 6));
    // Left out of the layout because it is wider than the row and would otherwise push the digits
    // aside. Element leads back from the image to the element, which is what gets the slant.
    row.Child("BG", ContainerSize(1.2f), ContainerSize().IgnoreLayout())
        .Image(Solids::RECT)
        .Stretch()
        .Color("000000AA")
        .Element()
        .Shear(15, 0);

    // Fitted to its row: at a fixed 130 in a row 88 high the digits rose into the score-to-beat banner.
    auto score = WithoutSizeLimits(row.Child("Score", ContainerSize(0.85f), ContainerSize()).Text(Use(p.m_score)))
                     .Font(FontPaths::MEDIUM)
                     .Size(130)
                     .AutoSize()
                     .Weight(0.17f);
    // Digits share one width, so the number keeps its place when one digit replaces another.
    score.Center()
        .Middle()
        .CharacterSpace(0.08f)
        .DigitMonospace(0.4f)
        .Color("FF6D08")
        .Gradient(Use(p.m_scoreHighlight))
        .UseGradient();
    score.OutlineWidth(0.16f).OutlineColor(Use(p.m_scoreOutlineHighlight));
    return score.Underlay().UnderlayColor("743013").UnderlayWeight(0.11f);
}

// Sits at the left end, moved in by 27, and is as wide as its labels plus a padding of 120 and 80.
void BestScore(ElementBuilder base, const ScoreParams& p) {
    auto row = base.Child("Best Score", ContentSize().PivotAndAlignment(0).Offset(27), FixedSize(36),
                          List().Spacing(16).Padding(Lrtb(120, 80, 0, 2)));
    // The flag is set on the row, so plate and labels vanish together. The plate ignores the
    // layout on both axes and so is not treated as another label.
    auto plate =
        row.Active(Use(p.m_showBestScore)).Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout());
    plate.Image(Solids::RECT)
        .Stretch()
        .Color("FFFFFF4D")
        .Gradient("FFFFFF99", "FFFFFF00", Axle::HORIZONTAL)
        .UseGradient();
    plate.Shear(15, 0);

    // Gives both labels the same slant, font and colour. It answers the text, so the first can add
    // its id, size and upper case while the number goes without them.
    const auto label = [&](std::string_view name, Setting<std::string> content) {
        auto element = row.Child(name, GraphicsSize(), GraphicsSize().PivotAndAlignment(0));
        element.Shear(6, 0);
        return element.Text(content).Font(FontPaths::COND_BOLD).Center().Bottom().Color("000000");
    };
    label("Best Score", "Best:").TextId("previous_best").Size(28).Uppercase();
    label("Best Score 1", Use(p.m_bestScore));
}

}  // namespace

ScoreUIA::ScoreUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // A reference to the member, not a copy: the setters change these fields, and the helpers must
    // tie their texts to the same ones.
    auto& p = m_parameters;
    // The spacing of -1 lets neighbours overlap by one unit. The order of the calls below is the
    // order from top to bottom.
    auto base = Base(parent, FixedSize(560), FixedSize(120), List(Axle::VERTICAL, Alignment::MAX).Spacing(-1));
    auto banner = base.Child("Challenge Container", Anchored().Margins(100, 28), FixedSize(34))
                      .Active(Use(p.m_challengeVisible))
                      .As(ChallengeContainer);
    auto plate = banner.Image(Solids::RECT).Stretch().Color("FFFFFFB3").As(ChallengeContainerGraphics);
    // Runs across the banner from fully transparent white to opaque white.
    plate.Gradient("FFFFFF00", "FFFFFFFF", Axle::HORIZONTAL).UseGradient();
    banner.Shear(15, 0).As(ChallengeContainerModifier);
    ChallengeTexts(banner, p);

    // Binds the text first, then goes back to its element for the second handle; both belong to
    // the large digits.
    BigScore(base, p).As(ScoreGraphics).Element().As(Score);
    BestScore(base, p);
    Initialized(base);
}

}  // namespace Scrimlands
