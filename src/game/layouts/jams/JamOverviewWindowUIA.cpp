/*
 * Builds the window of a jam as a column: the jam's header, the results table and the button to
 * the leagues, with a heading that floats outside the column. The table is a layout of its own, a
 * thin shell around the overall leaderboard, and the window nests it. Both constructors fill their
 * accessors while building and call Initialized last.
 */
#include "game/layouts/jams/JamOverviewWindowUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/jams/Leaderboards.h"
#include "game/layouts/leagues/LeagueProgressionUIA.h"

namespace Scrimlands {

namespace {

constexpr char PLAIN_FONT[] = "Arial";
constexpr char PANEL_COLOR[] = "23262E";

}  // namespace

REGISTER_LAYOUT(JamTableUIA);

JamTableUIA::JamTableUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Fill()).ConsumePointer();
    // The member of Fill fits because the base was made with a Fill width above; with another kind
    // of size there, this line would have to change too.
    base.H(&Fill::SetMaxSize, Use(p.m_maxWidth));
    auto container =
        base.Child("Container", ContainerSize().PivotAndAlignment(0), Fill(), List(Axle::VERTICAL, Alignment::MAX));
    FlatFill(container).Color("3A3F4B");
    container.Nest<OverallLeaderboardUIA>("Overall").As(Overall);
    Initialized(base);
}

REGISTER_LAYOUT(JamOverviewWindowUIA);

JamOverviewWindowUIA::JamOverviewWindowUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, FixedSize(630).PivotAndAlignment(0), ContentSize(), List(Axle::VERTICAL, Alignment::CENTER))
            .ConsumePointer();
    FlatFill(base).Color(PANEL_COLOR).As(BaseElementGraphics);

    // IgnoreLayout keeps the heading out of the column, and its lower edge sits on the window's
    // upper edge. The plate starts 100 to the left, and the left padding of 100 brings the text
    // back to the window's own edge: -100 + 100 = 0.
    auto results = base.Child("Final Results", ContentSize().PivotAndAlignment(0).Offset(-100),
                              ContainerSize().MinSize(140).Pivot(0).Alignment(1).IgnoreLayout())
                       .Padding(Lbrt(100, 0, 40, 0))
                       .Active(Use(p.m_header))
                       .As(FinalResults);
    FlatFill(results).Color("FFC73E").As(FinalResultsGraphics);
    results.Child("Final Results 1", GraphicsSize().PivotAndAlignment(0), ContainerSize().MinSize(140))
        .As(FinalResults1)
        .Text(Use(p.m_jamWindowHeader))
        .Color("000000")
        .Size(120)
        .Font(PLAIN_FONT)
        .Middle()
        .As(FinalResults1graphics);

    // The window is a vertical list, so the order of these calls is the order of the parts in it.
    BuildJamHeader(base);
    base.Nest<JamTableUIA>("Jam Table", {.m_timeLeft = "2h 15m"}).As(JamTable);
    // The padding leaves 120 - 2 * 10 = 100 of the height to the button.
    auto league = base.Child("League Container", ContainerSize(), FixedSize(120)).Padding(10);
    // A plain plate, as under the league progress of the jam panel: the league's name is written in black.
    auto button = league.Child("League Button");
    FlatFill(button);
    button.Button("leagues");
    button.Nest<LeagueProgressionUIA>("League Progression").As(LeagueProgression);
    Initialized(base);
}

void JamOverviewWindowUIA::BuildJamHeader(ElementBuilder base) {
    auto& p = m_parameters;
    // A row, so that the jam's name stands beside its picture instead of over it.
    auto header = base.Child("Jam Header", ContainerSize(), FixedSize(120).PivotAndAlignment(1), List()).Padding(5);
    FlatFill(header).Color("3A3F4B");
    FlatBorder(header, 5).Clipping();
    // The width follows from the height, which is 120 - 2 * 5 = 110 inside the header's padding;
    // the texts fill the rest of the row.
    header.Child("Image", AspectRatio(), ContainerSize()).Image(Use(p.m_jamHeaderImage));

    auto texts = header.Child("Texts", Fill(), ContainerSize(), List(Axle::VERTICAL).Padding(10));
    texts.Child("Title", ContainerSize(), Fill()).Text(Use(p.m_jamName)).Font(PLAIN_FONT).AutoSize().Middle();
    // A smaller share than the title's: taking the title's plain Fill as 1, the 90 units inside
    // the padding split into about 69 and 21.
    auto author = texts.Child("Element 3", ContentSize().PivotAndAlignment(0), Fill().LayoutWeight(0.3f))
                      .Padding(Lbrt(4, 0, 4, 0));
    FlatFill(author).Color("14161C");
    author.Child("Author", GraphicsSize(), Fill()).Text(Use(p.m_levelAuthor)).Font(PLAIN_FONT).AutoSize().Middle();
}

}  // namespace Scrimlands
