/*
 * Builds the league path screen and its parts: reward cards, path sections, league headings and
 * the menu that joins them. The menu stacks a title with the season's timer, a scrolling strip and
 * an offer. In the strip, sections stand in a row inside `Path`, the player's points are laid over
 * that row, and the headings run below in slots as wide as a section. The overall progress, the
 * points shown as a number and each section's own progress are separate values, so the calling
 * code has to keep them in agreement.
 */
#include "game/layouts/leagues/LeaguePath.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/common/RewardCard.h"
#include "game/layouts/offers/OfferCards.h"
#include "game/layouts/timers/TimerUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(LeagueEntryUIA);
REGISTER_LAYOUT(LeagueProgressionStepUIA);
REGISTER_LAYOUT(LeagueHeaderUIA);
REGISTER_LAYOUT(LeagueProgressionMenuUIA);

namespace {

// Takes the menu's own parameters by reference, so that the title stays bound to the field that
// `SetParameterHeader` changes. The label beside the timer is fixed text.
void Title(ElementBuilder content, const LeagueProgressionMenuParams& p) {
    auto container = content.Child("Header Container", ContainerSize(), FixedSize(220),
                                   List(Axle::VERTICAL).Padding(Lbrt(0, 20, 0, 20)));
    HeadingText(container.Child("Header", ContainerSize(), Fill()), Use(p.m_header))
        .AutoSize()
        .AutoSizeMax(140)
        .Center()
        .Middle()
        .Uppercase();
    auto timer = container.Child("Timer", ContentSize(), Fill(0.33f), List().Alignment(Alignment::CENTER))
                     .Padding(Lrtb(12, 4, 4, 4));
    FlatFill(timer).Color("000000");
    BodyText(timer.Child("Text", GraphicsSize(), ContainerSize()), "Season Left").AutoSize().Middle().Uppercase();
    timer.Child("Element 3", FixedSize(200), ContainerSize().IgnoreLayout()).Nest<TimerUIA>("Timer");
}

/// The player's points over the path: a bar up to them with a glowing tip, and the number at its end.
void Points(ElementBuilder path, const LeagueProgressionMenuParams& p, Exposed<UIElement>& bar,
            Exposed<UIElement>& label) {
    // Ignores the layout on both axes, so it stretches over the path without taking a section's
    // place in the row.
    auto points = path.Child("Points", Anchored().IgnoreLayout(), Anchored().IgnoreLayout()).Padding(8);
    const Bounds padding = Lrtb(0, 20, 18, 18);
    // Draws no fill of its own: it is a frame whose right edge marks the player's position, and
    // the coloured part comes from the sections. At a progress of 0.88 in an area 1000 wide, that
    // edge lies 880 from the left.
    auto progress = points
                        .Child("Progress Bar", ContainerSize().PivotAndAlignment(0), ContainerSize(),
                               List().Alignment(Alignment::MAX).Padding(padding))
                        .H(&ContainerSize::SetRatio, Use(p.m_leagueProgression))
                        .As(bar);
    // Starts at the frame's right edge and runs on past it, from transparent to white. Its width
    // is 0.15 of the frame's, held between 6 and 30: a frame of 880 would give 132 and gets 30,
    // one of 20 would give 3 and gets 6.
    auto tip = progress.Child("Tip", ContainerSize(0.15f).SizeLimit(6, 30).Pivot(0).Alignment(1).IgnoreLayout(),
                              ContainerSize());
    FlatFill(tip).Gradient("F6E6B800", "FFFFFF", Axle::HORIZONTAL).UseGradient();
    FlatFill(tip.Child("White", ContainerSize().MaxSize(4).PivotAndAlignment(1), ContainerSize()));

    // Follows the same progress as the bar and sets its content at the right end, so the number
    // stops 20 short of the tip. The minimum of 140 keeps room for it at low progress: 0.05 of
    // 1000 would leave 50.
    auto number = points
                      .Child("Progress Points", ContainerSize().MinSize(140).PivotAndAlignment(0), ContainerSize(),
                             List().Alignment(Alignment::MAX).Padding(padding))
                      .H(&ContainerSize::SetRatio, Use(p.m_leagueProgression))
                      .As(label);
    number.Child("Icon", GraphicsSize(), ContainerSize()).Image("reward_sp");
    HeadingText(number.Child("Points", GraphicsSize(), ContainerSize()), UseAsText(p.m_leaguePoints))
        .Color("000000")
        .Weight(0.2f)
        .Middle()
        .CharacterSpace(-0.06f);
}

void Headings(ElementBuilder column) {
    auto headers = column.Child("Headers", Anchored(), FixedSize(70), List().Padding(Lbrt(8, 0, 0, 0))).Priority(1);
    // Each slot is as wide as a `LeagueProgressionStepUIA`, 320, and the left padding of 8 matches
    // the path's. A change to one width has to be made to the other, or the headings drift away
    // from their sections.
    auto slot = [&](std::string_view name) { return headers.Child(name, FixedSize(320), ContainerSize()); };
    slot("Element 2").Nest<LeagueHeaderUIA>("League Header", {.m_leagueName = "Bronze League", .m_pointsRequired = 0});
    // An empty slot as a spacer: leagues are two sections apart, so the headings start at 0, 640
    // and 1280 from the first.
    slot("Element 5");
    // Name and points come from the defaults of `LeagueHeaderParams`, "Silver League" and 1000,
    // just as the bronze heading takes its badge from there. Changing those defaults changes this
    // screen.
    slot("Element 3").Nest<LeagueHeaderUIA>("League Header", {.m_leagueBadge = "league_bmx_silver"});
    slot("Element 6");
    slot("Element 4")
        .Nest<LeagueHeaderUIA>(
            "League Header",
            {.m_leagueName = "Gold League", .m_pointsRequired = 2000, .m_leagueBadge = "league_bmx_gold"});
}

}  // namespace

LeagueEntryUIA::LeagueEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width comes from `m_size` through the binding below. A vertical alignment of 1.17 with
    // the pivot at 0 puts the card's bottom edge above its container's top by 17% of the
    // container's height.
    auto base = Base(parent, FixedSize().Alignment(1), AspectRatio(0.7f).PivotAndAlignment(0, 1.17f).IgnoreLayout())
                    .H(&FixedSize::SetSize, Use(p.m_size))
                    .Padding(4)
                    .DebugDraw();
    // Builds the card's face from the parameters and receives the three exposed handles to fill
    // in.
    RewardCard(base, RewardCardSettingsOf(p), BaseElementGraphics, BaseElementGraphics1, BaseElementController);
    Initialized(base);
}

LeagueProgressionStepUIA::LeagueProgressionStepUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(320).PivotAndAlignment(0), FixedSize(80)).Padding(Lbrt(0, 18, 0, 18));
    FlatFill(base.Child("Section BG", ContainerSize(), ContainerSize().IgnoreLayout()))
        .Gradient(Use(p.m_sectionGradient))
        .UseGradient();
    // Comes after the background so that it lies over it. The default 0.45 of a section 320 wide
    // fills 144 from the left.
    FlatFill(base.Child("Progress", ContainerSize().PivotAndAlignment(0), ContainerSize())
                 .H(&ContainerSize::SetRatio, Use(p.m_sectionProgress)))
        .Gradient(Use(p.m_fillGradient))
        .UseGradient();
    auto divider = base.Child("Divider", ContainerSize().MaxSize(4).Alignment(0).IgnoreLayout(),
                              ContainerSize(0.9f).IgnoreLayout())
                       .Active(Use(p.m_thresholdVisible));
    FlatFill(divider).Color("0000004D");
    // Asks for 300 instead of the card's default 240, which makes the card 210 high.
    base.Nest<LeagueEntryUIA>("League Entry", {.m_size = 300}).As(LeagueEntry);
    Initialized(base);
}

LeagueHeaderUIA::LeagueHeaderUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().PivotAndAlignment(0), FixedSize(40), List().Spacing(8));
    FlatFill(base).As(BaseElementGraphics);

    auto holder = base.Child("Badge Container", AspectRatio(), ContainerSize(0.8f).PivotAndAlignment(0));
    // 1.25 undoes the holder's 0.8, so the plate is as tall as the heading: 40, then 32, then 40
    // again, with a width of 64. It ignores the layout, so it may be wider than the holder.
    auto plate = holder.Child("League Badge", AspectRatio(1.6f).Alignment(0).IgnoreLayout(),
                              ContainerSize(1.25f).PivotAndAlignment(0).IgnoreLayout(),
                              Layout().RelativePadding(Lbrt(0.06f, 0.06f, 0.06f, 0)));
    FlatFill(plate);
    plate.Child("Tip", ContainerSize().IgnoreLayout(), AspectRatio(0.41f).Pivot(0).Alignment(1))
        .Image("pointer_triangle_up")
        .Stretch();
    // At 1.55 of its container's height the picture rises above the plate, and being added after
    // the tip it lies over it.
    plate.Child("Badge", ContainerSize(), ContainerSize(1.55f).PivotAndAlignment(0))
        .Image(Use(p.m_leagueBadge))
        .Fill()
        .Clipping()
        .Pivot(0.5f, 1)
        .Alignment(0.5f, 1);

    auto text = base.Child("Text", ContentSize(), ContainerSize(), List().Padding(Lrtb(0, 8, 4, 4)));
    HeadingText(text.Child("League Name", GraphicsSize(), ContainerSize()), Use(p.m_leagueName))
        .Color("000000")
        .AutoSize()
        .Middle()
        .Uppercase();
    text.Child("Icon", GraphicsSize().MinSize(60), ContainerSize().IgnoreLayout())
        .Image("reward_sp")
        .Pivot(1, 0.5f)
        .Alignment(1, 0.5f);
    HeadingText(text.Child("Points Required", GraphicsSize(), ContainerSize()), UseAsText(p.m_pointsRequired))
        .Color("676767")
        .AutoSize()
        .Weight(0.2f)
        .Middle()
        .CharacterSpace(-0.06f)
        .Uppercase();
    Initialized(base);
}

LeagueProgressionMenuUIA::LeagueProgressionMenuUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().ReverseOrder(true));
    base.Child("BG 1", ContainerSize().PivotAndAlignment(0).IgnoreLayout(),
               ContainerSize().PivotAndAlignment(0).IgnoreLayout())
        .Image("menu_background")
        .Fill()
        .Color("FFFFFF68");

    auto content =
        base.Child("Content", Fill(), Fill(), List(Axle::VERTICAL, Alignment::CENTER).Padding(Lbrt(0, 20, 0, 20)));
    Title(content, p);

    auto scroller = content.Child("Scroller", ContainerSize(), FixedSize(600)).Viewport();
    scroller.Scroller();
    auto strip = scroller.Child("Content");
    FlatFill(strip.Child("BG", ContainerSize(), ContainerSize(0.75f).Alignment(0.47f))).Color("00000081");
    auto column = strip.Child("League Path", ContentSize(), ContainerSize(0.75f),
                              List(Axle::VERTICAL).Spacing(16).Padding(Lrtb(-8, -8, 0, 0)));
    auto path =
        column.Child("Path", ContentSize(), ContentSize().Alignment(0.3f), List().Padding(8)).Priority(2).As(Path);
    FlatFill(path).Seams(8).Color("000000").As(PathGraphics);
    // The first section begins the path, so it has no threshold line and is shown full from the
    // start.
    path.Nest<LeagueProgressionStepUIA>("LeagueProgressionStep", {.m_thresholdVisible = false, .m_sectionProgress = 1});
    Points(path, p, ProgressBar, ProgressPoints);
    Headings(column);

    // The offer is nested whether or not the ad is visible, so `OfferItem` can be filled in before
    // it is shown.
    content.Child("Season Pass Ad", ContainerSize(0.3f), FixedSize(200))
        .Active(Use(p.m_adVisible))
        .Nest<OfferItemUIA>("Offer Item")
        .As(OfferItem);
    Initialized(base);
}

}  // namespace Scrimlands
