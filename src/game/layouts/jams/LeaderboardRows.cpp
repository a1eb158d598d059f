#include "game/layouts/jams/LeaderboardRows.h"

namespace Scrimlands {

namespace {

/// The row's ground, its black border and the button of the whole row.
void RowFace(ElementBuilder base, Setting<Color> color, Exposed<Image>& ground, Exposed<Image>& border,
             Exposed<Button>& button) {
    base.Image(Solids::RECT).Stretch().Color(std::move(color)).As(ground);
    base.Image(Solids::ROUNDED_RECT).Stretch(Lbrt(4, 2, 4, 2)).Color("000000").As(border);
    base.Button("leaderboard_listing").As(button);
}

TextBuilder RowText(ElementBuilder element, Setting<std::string> content, Setting<Color> color, const char* font) {
    return element.Text(std::move(content)).Color(std::move(color)).Font(font).AlignV(Text::VerticalAlignment::MIDDLE);
}

}  // namespace

REGISTER_LAYOUT(LeaderboardEntryUIA);

LeaderboardEntryUIA::LeaderboardEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(54), List().Spacing(12)).Padding(Lrtb(4, 4, 2, 2));
    RowFace(base, Use(p.m_backgroundColor), BaseElementGraphics, BaseElementGraphics1, BaseElementController);

    auto place = base.Child("Placement Container", FixedSize(50).PivotAndAlignment(0), ContainerSize());
    place.Image(Solids::RECT).Stretch().Color(Use(p.m_placementColor));
    RowText(place.Child("Placement", FixedSize(40), ContainerSize()), Use(p.m_placement), Use(p.m_placementTextColor),
            FontPaths::BOLD)
        .Size(40)
        .Middle();

    auto nameAndScore = base.Child("Name and Score", FixedSize(500), ContainerSize(), List()).Active(Use(p.m_expanded));
    RowText(nameAndScore.Child("Player Name", Fill(), ContainerSize()), Use(p.m_playerName), Use(p.m_textColor),
            FontPaths::MEDIUM);
    RowText(nameAndScore.Child("Score", GraphicsSize().PivotAndAlignment(1), ContainerSize()), Use(p.m_score),
            Use(p.m_textColor), FontPaths::MEDIUM);

    auto prize = base.Child("Prize", FixedSize(60), ContainerSize());
    RowText(prize.Child("Points", GraphicsSize().PivotAndAlignment(1), ContainerSize()), Use(p.m_points),
            Use(p.m_textColor), FontPaths::MEDIUM);

    auto replay = base.Child("Replay Button", ContainerSize().MaxSize(200).PivotAndAlignment(1).IgnoreLayout(),
                             ContainerSize().IgnoreLayout());
    replay.Active(Use(p.m_replayButton)).Image(Solids::RECT).Stretch().Color("49D2B6");
    replay.Button("replay");
    replay.Child("Element 1").Text("Replay").TextId("replay").Color("000000").Middle().Font(FontPaths::BOLD);
    Initialized(base);
}

REGISTER_LAYOUT(OverallEntryUIA);

OverallEntryUIA::OverallEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(52), List().Spacing(12)).Padding(Lrtb(4, 4, 2, 2));
    base.V(&FixedSize::SetSize, Use(p.m_entryHeight));
    RowFace(base, Use(p.m_backgroundColor), BaseElementGraphics, BaseElementGraphics1, BaseElementController);

    auto place = base.Child("Placement Container", FixedSize(50).PivotAndAlignment(0), ContainerSize())
                     .Padding(Lrtb(2, 2, 0, 0));
    place.Image(Solids::RECT).Stretch().Color(Use(p.m_placementColor));
    RowText(place.Child("Placement", FixedSize(40), ContainerSize()), Use(p.m_placement), Use(p.m_placementTextColor),
            FontPaths::BOLD)
        .Size(40)
        .AutoSize()
        .Middle();

    auto nameAndScore =
        base.Child("Name and Score", Fill(), ContainerSize(), List().Spacing(16)).Active(Use(p.m_expanded));
    RowText(nameAndScore.Child("Player Name", Fill(), ContainerSize()), Use(p.m_playerName), Use(p.m_textColor),
            FontPaths::MEDIUM)
        .AutoSize()
        .AutoSizeMax(24);
    RowText(nameAndScore.Child("Score", GraphicsSize().PivotAndAlignment(1), ContainerSize()), Use(p.m_score),
            Use(p.m_textColor), FontPaths::COND_BOLD)
        .Size(18);

    auto prize = base.Child("Prize", FixedSize(80), ContainerSize()).Padding(Lrtb(0, 4, 0, 0));
    prize.Child("Divider", ContainerSize().MaxSize(4).PivotAndAlignment(0), ContainerSize(0.8f))
        .Image(Solids::RECT)
        .Stretch()
        .Color("1E1F1F");
    RowText(prize.Child("Points", ContainerSize(0.5f).PivotAndAlignment(1), ContainerSize()), Use(p.m_points),
            Use(p.m_textColor), FontPaths::COND_BOLD)
        .Size(22)
        .AlignH(Text::HorizontalAlignment::RIGHT);
    auto arrow = prize.Child("Arrow", ContainerSize(0.3f).PivotAndAlignment(0).Offset(12), AspectRatio(0.8f));
    arrow.Image(Use(p.m_leaderboardProgressIcon)).Stretch().Color(Use(p.m_leaderboardIconColor));
    arrow.Transform().Scale(1, -1).Enabled(Use(p.m_arrowDown));

    auto ghost = base.Child("Chost Indicator", FixedSize(30).Pivot(0.65f).Alignment(0).IgnoreLayout(),
                            FixedSize(50).IgnoreLayout());
    ghost.Active(Use(p.m_ghostIndicator));
    auto triangle = ghost.Child("Triangle", FixedSize(50).IgnoreLayout(), AspectRatio(0.5f));
    triangle.Image("pointer_triangle_up").Stretch().Color(Use(p.m_ghostColor)).Rotation(Image::Rotation::CLOCKWISE_90);
    Initialized(base);
}

}  // namespace Scrimlands
