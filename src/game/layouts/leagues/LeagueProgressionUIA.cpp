/*
 * Builds the league summary, which has a title over a progress bar, the current league's icon with
 * the points on it, and two pictures at the sides. The side pictures are added first and the icon
 * last, so the title lies over the former and the icon over both. It also defines
 * `LeagueGradientBar`, which `LeagueNameProgressUIA` uses for its own bar.
 */
#include "game/layouts/leagues/LeagueProgressionUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(LeagueProgressionUIA);

namespace {

// Returns the image builder so that each caller can go on to set its own pivot, alignment and
// colour.
ImageBuilder CornerPicture(ElementBuilder corner, Setting<std::string> frame) {
    return corner.Child("Element 1", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(frame)
        .Fill()
        .Clipping()
        .PixelScale(1.5f, 1.5f);
}

void TitleAndBar(ElementBuilder base, const LeagueProgressionParams& p) {
    // At the full 500 by 100, the left padding of 68 keeps the text clear of the current league's
    // icon, and the title takes 49 of the height.
    auto column =
        base.Child("League Progression", ContainerSize().MaxSize(500),
                   ContainerSize().MaxSize(100).PivotAndAlignment(1), List(Axle::VERTICAL).Padding(Lbrt(68, 0, 0, 0)));
    // The button sits on the whole column, so the title and the bar both open the leagues.
    column.Button("open_leagues");

    auto title = column.Child("League Title", ContainerSize(), ContainerSize(0.49f).PivotAndAlignment(1));
    auto name = WithoutSizeLimits(title.Text(Use(p.m_leagueName))).Font("Arial").Color("000000").Size(45).Weight(0.1f);
    name.Middle().Uppercase().UnderlayOffset(0.05f, -0.06f);
    auto narrowing = title.Modifier<ScaleModifier>();
    narrowing->SetPivot(0, 0.5f);
    narrowing->SetScale(0.85f, 1);

    // The right padding leaves 140 for the next league's icon, so the bar is at most 500 - 68 -
    // 140 = 292 wide.
    auto container = column.Child("Progress Bar Container", ContainerSize(), Fill()).Padding(Lbrt(0, 20, 140, 0));
    LeagueGradientBar(container.Child("Progress Bar"), Use(p.m_leagueGradient), Use(p.m_leagueProgression));
    auto next =
        container.Child("Next League Icon", GraphicsSize().Alignment(1), ContainerSize(1.2f).Pivot(0.3f)).Active(false);
    next.Image(Use(p.m_nextLeagueIcon)).Gradient("BD6722", "FFC600", Axle::VERTICAL).UseGradient();
    next.Transform().Rotation(45);
}

}  // namespace

// Puts two images on one element: a dark track, then the named picture, cut to `progress`. The
// returned builder is that of the picture, not of the track, so further styling leaves the track
// as it is.
ImageBuilder LeagueGradientBar(ElementBuilder bar, Setting<std::string> gradient, Setting<float> progress) {
    FlatFill(bar).Color("343434");
    return bar.Image(gradient).Stretch().FillAmount(progress).Gradient("888888", "FFFFFF", Axle::HORIZONTAL);
}

LeagueProgressionUIA::LeagueProgressionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).ConsumePointer().Padding(Lbrt(0, 0, 0, 4));
    CornerPicture(
        base.Child("Star", ContainerSize(0.21f).PivotAndAlignment(0).IgnoreLayout(), ContainerSize().IgnoreLayout()),
        "flow_star_icon")
        .Color(Use(p.m_leagueColor))
        .Pivot(1, 0.78f)
        .Alignment(1, 1);
    CornerPicture(base.Child("League Image", ContainerSize(0.3f).PivotAndAlignment(1).IgnoreLayout(),
                             ContainerSize().IgnoreLayout()),
                  "league_icon_temp")
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f);
    TitleAndBar(base, p);

    // Ignores the layout and is 1.1 times as tall as its container, so it stands out beyond the
    // panel's edge.
    auto icon = base.Child("Current League Icon", GraphicsSize().PivotAndAlignment(0).Offset(8).IgnoreLayout(),
                           ContainerSize(1.1f).PivotAndAlignment(0).IgnoreLayout());
    icon.Image(Use(p.m_currentLeagueIcon)).Gradient("485C6B", "B0EFFF", Axle::VERTICAL);
    auto points = icon.Child("League Points", ContainerSize(), GraphicsSize().PivotAndAlignment(0).Offset(-3))
                      .Text(Use(p.m_leaguePoints))
                      .Weight(1)
                      .Center()
                      .Bottom();
    points.OutlineWidth(0.3f).Underlay().UnderlayOffset(0, -0.04f).UnderlayScale(1, 1.05f).UnderlayWeight(1);
    Initialized(base);
}

}  // namespace Scrimlands
