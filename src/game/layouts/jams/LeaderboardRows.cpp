/*
 * Builds three kinds of leaderboard row from a few shared helpers. Each constructor lays its row
 * out as a horizontal list, and the helpers add the ground, the placement box and the plain texts.
 * What a row shows comes from its parameters through Use(...), including the flag that folds the
 * name and the score away. Parts marked IgnoreLayout lie over the list and take no place in it.
 * The order in which the other children are added is their order in the row.
 */
#include "game/layouts/jams/LeaderboardRows.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

constexpr char PLAIN_FONT[] = "Arial";

/// The row's ground, its black border and the button of the whole row.
void RowFace(ElementBuilder base, Setting<Color> color, Exposed<Image>& ground, Exposed<Image>& border,
             Exposed<Button>& button) {
    // The exposed members come in by reference because the helper is no member of the rows: As
    // binds the caller's own ground, border and button.
    FlatFill(base).Color(std::move(color)).As(ground);
    FlatBorder(base, Lbrt(4, 2, 4, 2)).Clipping().As(border);
    base.Button("leaderboard_listing").As(button);
}

/// The coloured box at the row's left end.
ElementBuilder PlacementBox(ElementBuilder base, Setting<Color> color) {
    // Returned so that the caller can add the placement text, and padding where it wants it. The
    // width of 50 is fixed, which keeps names aligned whatever the placement says.
    auto box = base.Child("Placement Container", FixedSize(50).PivotAndAlignment(0), ContainerSize());
    FlatFill(box).Color(std::move(color));
    return box;
}

/// A text in the plain face, in the middle of its height.
TextBuilder PlainText(ElementBuilder element, Setting<std::string> content) {
    return element.Text(std::move(content)).Font(PLAIN_FONT).Middle();
}

/// The name and the score of the older rows, 500 wide; hidden when the row is folded.
void PlainNameAndScore(ElementBuilder base, Setting<std::string> name, Setting<std::string> score,
                       Setting<bool> expanded, const Setting<Color>* color) {
    // Name and score sit in one group so that a single flag hides both. The score takes the width
    // of its text and the name gets the rest of the 500.
    auto group = base.Child("Name and Score", FixedSize(500), ContainerSize(), List()).Active(expanded);
    auto player = PlainText(group.Child("Player Name", Fill(), ContainerSize()), name);
    auto points = PlainText(group.Child("Score", GraphicsSize().PivotAndAlignment(1), ContainerSize()), score);
    points.Weight(0.2f);
    // Null means that the caller gives no colour and the texts keep the one they start with, as in
    // LeaderboardListingUIA. The pointer is read only during this call, so the address of a local
    // is enough.
    if (color) {
        player.Color(*color);
        points.Color(*color);
    }
}

}  // namespace

REGISTER_LAYOUT(LeaderboardEntryUIA);

LeaderboardEntryUIA::LeaderboardEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(54), List().Spacing(12)).Padding(Lbrt(4, 2, 4, 2));
    RowFace(base, Use(p.m_backgroundColor), BaseElementGraphics, BaseElementGraphics1, BaseElementController);

    auto place = PlacementBox(base, Use(p.m_placementColor));
    place.Child("Placement", FixedSize(40), ContainerSize())
        .Text(Use(p.m_placement))
        .Color(Use(p.m_placementTextColor))
        .Size(40)
        .Center()
        .Middle()
        .Font(FontPaths::INPUT);

    // One setting for name, score and points, so the three change colour together. The placement
    // has a colour of its own.
    const Setting<Color> textColor = Use(p.m_textColor);
    PlainNameAndScore(base, Use(p.m_playerName), Use(p.m_score), Use(p.m_expanded), &textColor);
    auto prize = base.Child("Prize", FixedSize(60), ContainerSize());
    PlainText(prize.Child("Points", GraphicsSize().PivotAndAlignment(1), ContainerSize()), Use(p.m_points))
        .Color(textColor)
        .Weight(0.2f);

    // Outside the list and anchored at the right end, so the button covers the end of the row
    // instead of pushing the other parts aside. It is at most 200 wide.
    auto replay = base.Child("Replay Button", ContainerSize().MaxSize(200).PivotAndAlignment(1).IgnoreLayout(),
                             ContainerSize().IgnoreLayout());
    replay.Active(Use(p.m_replayButton));
    FlatFill(replay).Color("49D2B6");
    FlatBorder(replay, 4).Clipping();
    replay.Button("replay");
    replay.Child("Element 1")
        .Text("Replay")
        .TextId("replay")
        .Color("000000")
        .Weight(0.3f)
        .Center()
        .Middle()
        .Uppercase();
    Initialized(base);
}

REGISTER_LAYOUT(OverallEntryUIA);

OverallEntryUIA::OverallEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(52), List().Spacing(12)).Padding(Lbrt(4, 2, 4, 2));
    // Ties the height to the parameter, so the 52 given to Base is only the starting value and
    // SetParameterEntryHeight can change it.
    base.V(&FixedSize::SetSize, Use(p.m_entryHeight));
    RowFace(base, Use(p.m_backgroundColor), BaseElementGraphics, BaseElementGraphics1, BaseElementController);

    auto place = PlacementBox(base, Use(p.m_placementColor)).Padding(Lbrt(2, 0, 2, 0));
    HeadingText(place.Child("Placement", FixedSize(40), ContainerSize()), Use(p.m_placement))
        .Color(Use(p.m_placementTextColor))
        .Size(40)
        .AutoSize()
        .Center()
        .Middle();

    // Fills the free width, unlike the fixed 500 of PlainNameAndScore, so this row adapts to the
    // width of its leaderboard.
    auto nameAndScore =
        base.Child("Name and Score", Fill(), ContainerSize(), List().Spacing(16)).Active(Use(p.m_expanded));
    BodyText(nameAndScore.Child("Player Name", Fill(), ContainerSize()), Use(p.m_playerName))
        .Color(Use(p.m_textColor))
        .AutoSize()
        .AutoSizeMax(24)
        .Middle();
    AmountText(nameAndScore.Child("Score", GraphicsSize().PivotAndAlignment(1), ContainerSize()), Use(p.m_score))
        .Color(Use(p.m_textColor))
        .Size(18)
        .AutoSizeMax(18)
        .Weight(0.2f)
        .Left();

    // Of the 80, a right padding of 4 leaves 76. The points take the right half, from 38 on; the
    // arrow is 0.3 of 76, about 23 wide, and starts at 12, so it ends near 35. Larger shares would
    // make the two overlap.
    auto prize = base.Child("Prize", FixedSize(80), ContainerSize()).Padding(Lbrt(0, 0, 4, 0));
    FlatFill(prize.Child("Divider", ContainerSize().MaxSize(4).PivotAndAlignment(0), ContainerSize(0.8f)))
        .Color("1E1F1F");
    AmountText(prize.Child("Points", ContainerSize(0.5f).PivotAndAlignment(1), ContainerSize()), Use(p.m_points))
        .Color(Use(p.m_textColor))
        .Size(22)
        .AutoSize(false)
        .AutoSizeMax(22)
        .Weight(0.2f);
    auto arrow = prize.Child("Arrow", ContainerSize(0.3f).PivotAndAlignment(0).Offset(12), AspectRatio(0.8f));
    arrow.Image(Use(p.m_leaderboardProgressIcon)).Color(Use(p.m_leaderboardIconColor)).Stretch();
    // A scale of -1 in height mirrors the icon, so one picture serves for both directions. The
    // flip applies only while m_arrowDown is true.
    arrow.Transform().Scale(1, -1).Enabled(Use(p.m_arrowDown));

    // The pivot at 0.65 of the width sits on the left alignment line: of the 30, 19.5 stick out to
    // the left and 10.5 lie inside.
    auto ghost = base.Child("Chost Indicator", FixedSize(30).Pivot(0.65f).Alignment(0).IgnoreLayout(),
                            FixedSize(50).IgnoreLayout());
    ghost.Active(Use(p.m_ghostIndicator));
    auto triangle = ghost.Child("Triangle", FixedSize(50).IgnoreLayout(), AspectRatio(0.5f));
    triangle.Image("pointer_triangle_up").Stretch().Color(Use(p.m_ghostColor));
    // The picture points up, and the quarter turn lays it on its side.
    triangle.Transform().Rotation(90);
    Initialized(base);
}

REGISTER_LAYOUT(LeaderboardListingUIA);

LeaderboardListingUIA::LeaderboardListingUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the content. Folded, the paddings and the position make 15 + 40 + 20 = 75,
    // so the minimum of 80 applies; expanded, the spacing of 10 and the group of 500 bring it to
    // 585.
    auto base = Base(parent, ContentSize().MinSize(80).PivotAndAlignment(0), Fill().MaxSize(70), List().Spacing(10));
    base.Padding(Lbrt(15, 0, 20, 0)).DebugDraw();
    FlatFill(base).Color(Use(p.m_bannerColor));
    base.Button("leaderboard_listing");

    PlainText(base.Child("Position", FixedSize(40), ContainerSize()), Use(p.m_position)).Right();
    PlainNameAndScore(base, Use(p.m_listingText), Use(p.m_score), Use(p.m_expanded), nullptr);
    Initialized(base);
}

}  // namespace Scrimlands
