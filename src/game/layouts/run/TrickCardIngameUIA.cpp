/*
 * Builds the card for a trick during a run. The constructor sets up the frame and the button, then
 * has three helpers fill one shared face: the picture, the style marks, and the box with name and
 * points. The overlay for an assigned trick comes last and lies on the base, outside the face. The
 * helpers take the parameters by reference and tie images, texts and flags to them with Use.
 */
#include "game/layouts/run/TrickCardIngameUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

// A vertical list of the picture and a filler. The filler takes 0.15 of the height at the lower
// end and is active together with the points, so the picture gives up that strip when points are
// shown.
void Picture(ElementBuilder face, const TrickCardIngameParams& p) {
    auto background = face.Child("Trick Image Container", ContainerSize(), ContainerSize().PivotAndAlignment(1))
                          .Child("BG", ContainerSize(), ContainerSize().PivotAndAlignment(1), List(Axle::VERTICAL));
    FlatFill(background).Color("626262").Gradient(Use(p.m_cardBacgroundGradient)).UseGradient();
    auto picture = background.Child("Trick Image", ContainerSize(), Fill()).Image(Use(p.m_trickIcon));
    picture.Color(Use(p.m_trickIconColor)).Clipping().PixelScale(1.25f, 1.25f);
    background.Child("Filler", ContainerSize(), ContainerSize(0.15f).PivotAndAlignment(0))
        .Active(Use(p.m_pointsVisible));
}

void StyleMarks(ElementBuilder face, const TrickCardIngameParams& p) {
    auto shade = face.Child("Gradient", ContainerSize(0.3f).PivotAndAlignment(0).IgnoreLayout(),
                            ContainerSize().PivotAndAlignment(0))
                     .Active(false);
    FlatFill(shade).Gradient("000000E7", "00000000", Axle::HORIZONTAL).UseGradient();
    // A black band over the upper 0.14 of the card, active when the style matches, like the "x2"
    // in the points row.
    FlatFill(
        face.Child("Match BG", ContainerSize(), ContainerSize(0.14f).PivotAndAlignment(1)).Active(Use(p.m_styleMatch)))
        .Color("000000");

    auto corner =
        face.Child("Style Corner", ContainerSize(0.33f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
            .Padding(Lbrt(2, 0, 0, 2));
    corner.Active(false).Image(Use(p.m_styleCorner)).Visible(false);
    auto warning = corner.Child("Element 2", ContainerSize(1.5f).Pivot(0.6f).IgnoreLayout(),
                                ContainerSize().PivotAndAlignment(0.7f, 1).IgnoreLayout());
    warning.Active(Use(p.m_styleUnmatched)).Image("warning_icon_empty").Color("FF0203").Visible(false);
}

// The row takes half of the info box, which itself takes half of the face, so it covers the lowest
// quarter of the card.
void PointsRow(ElementBuilder box, const TrickCardIngameParams& p) {
    auto row = box.Child("Points BG", Fill(), ContainerSize(0.5f).PivotAndAlignment(1),
                         List().Spacing(4).RelativePadding(Lbrt(0, 0.04f, 0, 0.08f)));
    // Visible acts on this fill alone. The row stays active without points, so the style icon and
    // the "x2" can still appear.
    FlatFill(row).Color("1D1D1D").Visible(Use(p.m_pointsVisible));
    // Left out of the row's layout, so the icon does not narrow the points, which fill the row and
    // are centred in it.
    auto holder =
        row.Child("icon_container", ContentSize(0.94f), ContainerSize().MaxSize(60).PivotAndAlignment(0).IgnoreLayout(),
                  Layout().RelativePadding(Lbrt(0.08f, 0.08f, 0, 0)));
    // A quarter higher than its holder, so the icon rises over the row's upper edge.
    auto icon = holder.Child("Style Icon", GraphicsSize().MaxSize(160).PivotAndAlignment(1),
                             ContainerSize(1.25f).PivotAndAlignment(0));
    icon.Image(Use(p.m_styleIcon)).Gradient("000000", "888888", Axle::VERTICAL).Pivot(0, 0.5f).Alignment(0, 0.5f);
    // UseAsText turns the points into text, where the name and the images are passed on with Use
    // as they are.
    auto points =
        row.Child("Points", Fill(), ContainerSize()).Active(Use(p.m_pointsVisible)).Text(UseAsText(p.m_trickPoints));
    points.Font(FontPaths::COND_BOLD).AutoSize().Center().Middle();

    // Shown on a style match. The factor is a fixed text and does not come from the parameters, so
    // another multiplier needs a change here.
    auto bonus = row.Child("Style Multiplier 1", ContainerSize(0.2f), ContainerSize()).Active(Use(p.m_styleMatch));
    FlatFill(bonus).Color("000000");
    auto factor = bonus.Child("x2").Text("x2").Color("FFFF33").Font(FontPaths::INPUT).Size(60).AutoSize();
    factor.Weight(0.2f).Right().Underlay().UnderlayOffset(0, -0.02f).UnderlayWeight(0.2f);
}

// The lower half of the face: the name fills what the points row leaves over.
void InfoBox(ElementBuilder face, const TrickCardIngameParams& p) {
    auto box = face.Child("Info Box", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0), List(Axle::VERTICAL));
    FlatFill(box).Color("1D1D1D").Gradient("000000", "00000088", Axle::VERTICAL).Visible(false);
    auto name =
        box.Child("trick_name", ContainerSize(), Fill()).Active(Use(p.m_trickNameVisible)).Text(Use(p.m_trickName));
    // Set at the bottom, so a name that wraps grows upward, away from the points.
    name.Font(FontPaths::COND_BOLD)
        .Size(24)
        .Right()
        .Bottom()
        .LineSpace(0.2f)
        .Wrap()
        .Uppercase()
        .Underlay()
        .UnderlayWeight(0.6f);
    PointsRow(box, p);
}

}  // namespace

REGISTER_LAYOUT(TrickCardIngameUIA);

TrickCardIngameUIA::TrickCardIngameUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The size parameter sets the height as a share of the container and the width follows at
    // 0.75. A size of 0.5 in a container 400 high gives a card 200 high and 150 wide.
    auto base = Base(parent, AspectRatio(0.75f), ContainerSize()).V(&ContainerSize::SetRatio, Use(p.m_size));
    base.Padding(6).Tint(Use(p.m_inUseOverlay));
    base.Image(Use(p.m_styleFrame)).Stretch(20).OnlyEdges().Clipping().PixelScale(0.4f, 0.4f).As(BaseElementGraphics);
    // The key is the same for each card, so it does not tell which card was pressed.
    base.Button("trick_card").As(BaseElementController);

    // The face has no list, so the parts built on it share one area and are not lined up. Their
    // place comes from alignment, and the order of the three calls is their order as children.
    auto face = base.Child("Container").Padding(5);
    // The border is 45 thick at the bottom and 5 on the other sides.
    FlatBorder(face, Lbrt(5, 45, 5, 5)).Clipping();
    Picture(face, p);
    StyleMarks(face, p);
    InfoBox(face, p);

    // A child of the base added after the face, so it lies over the picture and the marks. With
    // alpha E0, 224 of 255, the card still shows through faintly.
    auto overlay = base.Child("Assinged Overlay").Active(Use(p.m_assigned));
    FlatFill(overlay).Color("000000E0");
    auto tick = overlay.Child("Icon", ContainerSize(0.5f), ContainerSize().Alignment(0.55f)).Image("checkmark");
    tick.Color("2FC146").Gradient("2B7E39", "339743", Axle::VERTICAL);
    Initialized(base);
}

}  // namespace Scrimlands
