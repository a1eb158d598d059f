/*
 * Builds a full page for one mentor: a dark fill, a card across three quarters of its height, a
 * portrait, and two halves over the portrait. BuildProfile fills one half with name, country,
 * quote and lock, and BuildPath fills the other with a scrolling list of steps and a progress
 * line. Both take their values from m_parameters through Use, so they need the parameters that the
 * constructor has moved into the base class. The steps are samples, while the containers for steps
 * and socials are exposed for other code to fill.
 */
#include "game/layouts/mentors/pages/MentorFullscreenUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/mentors/pages/MentorPageParts.h"
#include "game/layouts/mentors/pages/MentorPathItemUIA.h"

namespace Scrimlands {

namespace {

// Fills the path with six items that cover the looks an item can have. Values left out keep the
// defaults of MentorPathItemParams, so the first two show as claimed. The third is the one that
// sets m_nextStep, and thus the one with a claim strip, an enlarged step tile and a price.
void SampleSteps(ElementBuilder path) {
    const auto step = [&](const char* name, MentorPathItemParams params) {
        path.Nest<MentorPathItemUIA>(name, std::move(params));
    };
    step("Mentor Path Item 1", {.m_rewardImage = "resource_season_xp"});
    step("CLAIMED", {.m_stepNumber = "2", .m_rewardImage = "reward_gacha_1"});
    step("NEXT - Insufficient Resources", {.m_stepNumber = "3",
                                           .m_rewardText = "Flipedy Flap!",
                                           .m_trickCard = true,
                                           .m_rewardImage = "reward_gacha_1",
                                           .m_subtitleVisible = true,
                                           .m_nextStep = true,
                                           .m_claimed = false,
                                           .m_buttonColor = "FFCC00",
                                           .m_claim = true});
    step("NEXT - Claimable", {.m_stepNumber = "4", .m_claimed = false, .m_buttonColor = "FFCC00"});
    step("Mentor Path Item 4",
         {.m_stepNumber = "5", .m_rewardImage = "reward_gacha_3", .m_locked = true, .m_stepColor = "999999"});
    step("Mentor Path Item 5", {.m_stepNumber = "6", .m_locked = true, .m_stepColor = "999999"});
}

}  // namespace

REGISTER_LAYOUT(MentorFullscreenUIA);

MentorFullscreenUIA::MentorFullscreenUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).ConsumePointer().Padding(20);
    FlatFill(base).Color("000000E6").As(BaseElementGraphics);
    // The padding repeats the four numbers of the border below, which keeps the card's content off
    // the border; change them together.
    auto card = base.Child("Mentor Card", ContainerSize().IgnoreLayout(), ContainerSize(0.75f).IgnoreLayout())
                    .Padding(Lbrt(0, 8, 0, 8));
    FlatFill(card).Color(Use(p.m_cardColor));
    FlatBorder(card, Lbrt(0, 8, 0, 8));
    auto portrait = card.Child("Mentor Image", ContainerSize(), ContainerSize(0.98f).PivotAndAlignment(0))
                        .Image(Use(p.m_mentorImage))
                        .Color(Use(p.m_mentorImageDarkening));
    portrait.Clipping().Pivot(0.85f, 0).Alignment(1, 0);
    BuildProfile(card);
    BuildPath(card);
    Initialized(base);
}

void MentorFullscreenUIA::BuildProfile(ElementBuilder card) {
    auto& p = m_parameters;
    // Half the card's width at alignment 1, while BuildPath takes the other half at alignment 0.
    // The two widths must not add up to more than 1, or the halves overlap.
    auto profile =
        card.Child("Mentor Content", ContainerSize(0.5f).PivotAndAlignment(1), ContainerSize(0.5f).PivotAndAlignment(0),
                   List(Axle::VERTICAL).Spacing(40).Padding(Lbrt(20, 40, 20, 0)));
    auto top = profile.Child("Top Content", ContainerSize().PivotAndAlignment(0), ContentSize(),
                             List(Axle::VERTICAL).Alignment(Alignment::MAX));
    auto header = top.Child("Header", ContainerSize(), FixedSize(60), List().Spacing(6));
    auto style =
        header.Child("Style Icon", AspectRatio(0.8f), ContainerSize().MaxSize(80)).Active(Use(p.m_styleIconVisible));
    style.Image(Use(p.m_styleIcon)).Fill().Clipping().PixelScale(2, 2);
    auto subtitle = HeadingText(header.Child("Subtitle", ContainerSize(), Fill()), Use(p.m_subtitleText))
                        .AutoSize()
                        .Bottom()
                        .Uppercase();
    subtitle.Underlay().UnderlayOffset(0, -0.05f).UnderlaySoftness(1);
    // The width stops at 0.66 and the height follows the text, so a long name wraps and pushes the
    // rows after it along instead of running across them.
    auto name = HeadingText(top.Child("MentorName", ContainerSize(0.66f).PivotAndAlignment(0), GraphicsSize()),
                            Use(p.m_mentorName))
                    .Size(130)
                    .Wrap()
                    .Uppercase();
    name.Underlay().UnderlayOffset(0, -0.03f).UnderlaySoftness(0.3f);

    auto extra = top.Child("Extra Info", ContainerSize(), FixedSize(50)).Padding(Lbrt(0, 8, 0, 0));
    auto country = extra.Child("Country Info", ContentSize().PivotAndAlignment(0), ContainerSize(), List().Spacing(12));
    country.Child("Flag", GraphicsSize(), ContainerSize()).Image(Use(p.m_flag));
    HeadingText(country.Child("Country", GraphicsSize(), ContainerSize()), Use(p.m_country)).AutoSize().Middle();
    auto quote =
        top.Child("Quote Container", ContainerSize(0.6f).PivotAndAlignment(0), ContentSize().PivotAndAlignment(1))
            .Padding(Lbrt(10, 8, 10, 8));
    FlatFill(quote).Color("000000");
    // The quote goes in as a text id over an empty text, unlike the name and the country, which
    // are handed over as the text itself.
    BodyText(quote.Child("Quote", ContainerSize(), GraphicsSize()), "").TextId(Use(p.m_quote)).Size(26).Center().Wrap();

    // The cap takes over once the ratio asks for more than 200, which is from a height of 500 on:
    // 400 gives 160, but 800 gives 200 and not 320.
    auto row = profile.Child("Bottom", ContainerSize(), ContainerSize(0.4f).MaxSize(200))
                   .Child("Left", ContainerSize(), ContainerSize().PivotAndAlignment(0), List().Spacing(8));
    LockTile(row).Active(Use(p.m_lockVisible));
    row.Child("Socials", Fill(), ContainerSize(), List().Spacing(20).Padding(Lbrt(20, 24, 20, 24))).As(Socials);
}

void MentorFullscreenUIA::BuildPath(ElementBuilder card) {
    auto window = card.Child("Mentor Path Container", ContainerSize(0.5f).PivotAndAlignment(0), ContainerSize())
                      .Padding(Lbrt(60, 0, 0, 0))
                      .Child("Mentor Path")
                      .Viewport();
    // The list's padding leaves 120 free before the first step and after the last.
    auto scroller =
        window.Child("Scroller", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Padding(Lbrt(0, 120, 0, 120)))
            .Viewport()
            .As(Scroller);
    scroller.Scroller().AlignV(VerticalAlignment::TOP).As(ScrollerController);
    // Content also holds the progress line's Path element, so code that clears all its children to
    // put in real steps removes the line too.
    auto steps = scroller.Child("Content", ContainerSize(0.9f), ContentSize(), List(Axle::VERTICAL)).As(Content);

    // The 0.85 width and the first padding of 20 repeat those of MentorPathItemUIA, so that line
    // and step tiles share a column. IgnoreLayout keeps the line from taking a place among the
    // steps. Its margins of 110 end it just past the middle of the outer items, which are 200
    // high.
    auto path =
        steps.Child("Path", ContainerSize(0.85f), Anchored().Margins(110).IgnoreLayout()).Padding(Lbrt(20, 0, 0, 0));
    // As wide as a step tile at its full size: 1.2 times its height of 100.
    auto line = path.Child("Line Container", FixedSize(120).PivotAndAlignment(0), ContainerSize())
                    .Child("Line", ContainerSize().MaxSize(40), ContainerSize());
    FlatFill(line).Color("353535");
    auto fill = line.Child("Line Fill", ContainerSize().MaxSize(40), ContainerSize().PivotAndAlignment(1));
    FlatFill(fill.V(&ContainerSize::SetRatio, Use(m_parameters.m_pathLineFill))).Color("E8E8E8");
    SampleSteps(steps);
}

}  // namespace Scrimlands
