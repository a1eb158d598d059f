/*
 * Builds a trick card from layers: a frame that acts as a button, a face with the picture, style
 * marks and points, and overlays on top. The constructor creates the base and passes it, or a
 * child of it, to the Build methods. Nearly everything that changes is switched or filled through
 * parameters read with Use, so the setters can alter a finished card without building it again.
 * The overlays have separate switches and can show together.
 */
#include "game/layouts/tricks/ZVTrickCardIngameOldUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVTrickCardIngameOldUIA);

namespace {

// The common look of the word "MATCH" and of the "x2" sign; each caller adds its own size and
// underlay settings.
TextBuilder MatchText(ElementBuilder element, std::string_view content) {
    return element.Text(content).Font(FontPaths::INPUT).Color("FFFF33").AutoSize().Right().Underlay();
}

}  // namespace

ZVTrickCardIngameOldUIA::ZVTrickCardIngameOldUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The size parameter sets the height's ratio and the width follows at 0.75 of the height. In a
    // container 400 high, a size of 0.5 gives a card 200 high and 150 wide.
    auto base = Base(parent, AspectRatio(0.75f), ContainerSize()).V(&ContainerSize::SetRatio, Use(p.m_size));
    base.Padding(6).Tint(Use(p.m_inUseOverlay));
    base.Image(Use(p.m_styleFrame)).Stretch(20).OnlyEdges().Clipping().PixelScale(0.4f, 0.4f).As(BaseElementGraphics);
    base.Button("trick_card").As(BaseElementController);
    // The face goes in before the overlays, and the overlays hang on the base and not on the face,
    // so they cover the whole card and not just its padded inside.
    BuildFace(base.Child("Container").Padding(4));
    BuildOverlays(base);
    Initialized(base);
}

void ZVTrickCardIngameOldUIA::BuildFace(ElementBuilder face) {
    auto& p = m_parameters;
    FlatBorder(face, 4).Clipping();
    auto backdrop = face.Child("Trick Image Container", ContainerSize(), ContainerSize().PivotAndAlignment(1))
                        .Child("TEMP", ContainerSize(), ContainerSize().PivotAndAlignment(1));
    FlatFill(backdrop).Color("626262");
    backdrop.Child("Trick Image 1", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickIconColor));

    // The black band and the word "MATCH" are separate elements with the style corner built
    // between them, so both have to follow m_styleMatch. The "x2" sign in BuildPoints follows it
    // as well.
    FlatFill(
        face.Child("Match BG", ContainerSize(), ContainerSize(0.14f).PivotAndAlignment(1)).Active(Use(p.m_styleMatch)))
        .Color("000000");
    BuildStyleCorner(face);
    auto match =
        face.Child("STYLE MATCH", ContainerSize(0.6f).PivotAndAlignment(1), GraphicsSize().PivotAndAlignment(1))
            .Active(Use(p.m_styleMatch));
    auto text = MatchText(match, "MATCH").Size(24).Middle().LineSpace(-0.24f).CharacterSpace(0.04f);
    text.UnderlayOffset(0, -0.03f).UnderlayScale(1.05f, 1.1f).UnderlayWeight(1);
    BuildPoints(face);
}

// The icon and the warning ignore the layout and are placed freely within the corner. The warning
// depends on m_styleUnmatched alone, which is not tied to m_styleMatch, so the caller keeps the
// two consistent.
void ZVTrickCardIngameOldUIA::BuildStyleCorner(ElementBuilder face) {
    auto& p = m_parameters;
    auto corner =
        face.Child("Style Corner", ContainerSize(0.4f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
            .Padding(Lrtb(2, 0, 2, 0));
    auto icon = corner
                    .Child("Style Icon", ContainerSize(0.8f).PivotAndAlignment(0).IgnoreLayout(),
                           GraphicsSize().PivotAndAlignment(1).IgnoreLayout())
                    .Image(Use(p.m_styleIcon));
    icon.Gradient("000000", "888888", Axle::VERTICAL).Pivot(0, 0.5f).Alignment(0, 0.5f);
    auto warning = corner.Child("Warning", ContainerSize(0.6f).Alignment(0.1f).IgnoreLayout(),
                                ContainerSize(0.43f).Alignment(1).IgnoreLayout(),
                                Layout().RelativePadding(Lrtb(0.12f, 0.12f, 0.12f, 0.07f)));
    warning.Active(Use(p.m_styleUnmatched)).Image("warning_icon_empty").Color("000000");
    // The same picture again in red, set in by the parent's relative padding, so the black one
    // shows around it as a rim.
    warning.Child("Warning 1").Active(Use(p.m_styleUnmatched)).Image("warning_icon_empty").Color("FF0203");
}

void ZVTrickCardIngameOldUIA::BuildPoints(ElementBuilder face) {
    auto& p = m_parameters;
    auto box = face.Child("Info Box", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0), List(Axle::VERTICAL));
    // This background is invisible, but its box still sets the place of the bar.
    FlatFill(box).Color("1D1D1D").Gradient("000000", "00000088", Axle::VERTICAL).Visible(false);
    // Half of a box that is itself half of the face, so the bar covers the lowest quarter of the
    // card.
    auto bar = box.Child("Points BG", Fill(), ContainerSize(0.5f).PivotAndAlignment(1), List());
    FlatFill(bar).Color("1D1D1D");
    bar.Child("Points", Fill(), ContainerSize(0.9f))
        .Text(UseAsText(p.m_trickPoints))
        .AutoSize()
        .Weight(0.35f)
        .Center()
        .Middle();
    // The sign is a fixed text that shows with a style match. It does not change the figure beside
    // it, so 1200 stays 1200.
    auto multiplier = bar.Child("Style Multiplier 1", ContainerSize(0.2f), ContainerSize()).Active(Use(p.m_styleMatch));
    FlatFill(multiplier).Color("000000").Visible(false);
    MatchText(multiplier.Child("x2"), "x2").Size(60).Weight(0.2f).UnderlayOffset(0, -0.02f).UnderlayWeight(0.2f);
}

void ZVTrickCardIngameOldUIA::BuildOverlays(ElementBuilder base) {
    auto& p = m_parameters;
    auto assigned = base.Child("Assinged Overlay").Active(Use(p.m_assigned));
    // The last two digits are the opacity: E0 is 224 of 255, about 0.88, so the card still shows
    // faintly under the checkmark.
    FlatFill(assigned).Color("000000E0");
    assigned.Child("Icon", ContainerSize(0.5f), ContainerSize().Alignment(0.55f))
        .Image("checkmark")
        .Color("2FC146")
        .Gradient("2B7E39", "339743", Axle::VERTICAL);

    // Moved 10 past the top right corner and kept out of the layout, so it overlaps the card's
    // edge.
    auto place = base.Child("Place", ContainerSize(0.4f).PivotAndAlignment(1).Offset(10).IgnoreLayout(),
                            ContainerSize(0.25f).PivotAndAlignment(1).IgnoreLayout())
                     .Active(Use(p.m_placeIconVisible));
    place.Child("Element 1", GraphicsSize().PivotAndAlignment(1), ContainerSize())
        .Image(Use(p.m_placeIcon))
        .Color(Use(p.m_styleColor));

    auto effects = base.Child("Effects", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    // The flash is enabled from the start, so m_flashVisible alone decides whether it shows.
    effects.Child("Flash")
        .Padding(10)
        .Active(Use(p.m_flashVisible))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    // The margins of -10 let the highlight reach 10 beyond its parent on each side, which equals
    // its width of 10. Change the two together, or the highlight will no longer line up with the
    // edge.
    auto highlight = effects.Child("Frame Highlight", Anchored().Margins(-10), Anchored().Margins(-10));
    highlight.Active(Use(p.m_frameHighlightVisible)).Nest<FrameHighlightUIA>("Frame Highlight", {.m_width = 10});
}

}  // namespace Scrimlands
