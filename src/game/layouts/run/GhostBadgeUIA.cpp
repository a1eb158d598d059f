/*
 * Builds a badge from nested boxes: the scaled element holds a dark plate, a centred row with
 * placement and name, and a score below. Because these share one scaled parent, m_scale resizes
 * them together while the base keeps its own height of 40.
 */
#include "game/layouts/run/GhostBadgeUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(GhostBadgeUIA);

GhostBadgeUIA::GhostBadgeUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().MinSize(200), FixedSize(40));
    auto badge = base.Child("Scale Element", ContentSize(), ContainerSize()).Padding(Lrtb(12, 12, 6, 6));
    badge.Transform().Scale(Use(p.m_scale));
    // The plate ignores the layout, so the width of the badge comes from the row of texts and the
    // plate only follows it.
    FlatFill(badge.Child("Bg", Anchored().IgnoreLayout(), Anchored().IgnoreLayout())).Color("0000009B");

    auto content =
        badge.Child("Content", ContentSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(8));
    content.Child("Placement", GraphicsSize().MinSize(32), ContainerSize())
        .Text(Use(p.m_placement))
        .Font(FontPaths::HEADING)
        .AutoSize()
        .Center()
        .Middle();
    content.Child("Name", GraphicsSize(), ContainerSize())
        .Text(Use(p.m_name))
        .Font(FontPaths::BODY)
        .AutoSize()
        .Center()
        .Middle();

    // Pivot 1 on alignment 0 puts the top of the score at the badge's bottom edge, and the offset
    // lowers it by 11 more.
    auto score = badge.Child("Score Container", Anchored(), ContainerSize().PivotAndAlignment(1, 0).Offset(-11))
                     .Child("Score", GraphicsSize(), ContainerSize())
                     .Active(Use(p.m_showScore));
    score.Text(Use(p.m_score)).Font(FontPaths::HEADING_ALTERNATE).AutoSize().Center().Middle().OutlineWidth(0.16f);
    Initialized(base);
}

}  // namespace Scrimlands
