/*
 * Draws three small scenes on top of each other in one wide strip and lets the parameters choose
 * which of them is active. The constructor builds every scene with both of its figures, so a later
 * change of a flag switches elements that already exist. A scene holds ramps and a coloured trail,
 * and the figures are children of the trail, so they are sized and placed by it. The scene flags
 * are independent, as are the two figure flags: whoever turns one on has to turn the other off.
 */
#include "game/layouts/mentors/ZVContainerMentorTipsUIA.h"

namespace Scrimlands {

namespace {

// The caller gives a bare picture name, as the folder is put in front here: "dash_ramp_1" becomes
// "images/tips/dash_ramp_1".
ImageBuilder Drawing(ElementBuilder scene, std::string_view name, const std::string& picture, const Ruler& horizontal,
                     const Ruler& vertical) {
    return scene.Child(name, horizontal, vertical).Image("images/tips/" + picture);
}

// The height is a ratio of the scene, and the fixed vertical 0 stands ramps of different heights
// on the same edge.
void Ramp(ElementBuilder scene, std::string_view name, const std::string& picture, const Ruler& horizontal,
          float height) {
    Drawing(scene, name, picture, horizontal, ContainerSize(height).PivotAndAlignment(0));
}

}  // namespace

REGISTER_LAYOUT(ZVContainerMentorTipsUIA);

ZVContainerMentorTipsUIA::ZVContainerMentorTipsUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), AspectRatio(0.2f).PivotAndAlignment(0)).Padding(2);
    base.Shear(-6, 0).Enabled(Use(p.m_reverseShearActive)).As(BaseElementModifier);
    BuildDash(base.Child("dash_container").Active(Use(p.m_dash)).As(DashContainer));
    BuildVert(base.Child("vert_container").Active(Use(p.m_vert)).As(VertContainer));
    BuildGrind(base.Child("grind_container").Active(Use(p.m_grind)).As(GrindContainer));
    Initialized(base);
}

void ZVContainerMentorTipsUIA::BuildDash(ElementBuilder scene) {
    auto& p = m_parameters;
    Ramp(scene, "ramp1", "dash_ramp_1", GraphicsSize().PivotAndAlignment(0), 0.5f);
    Ramp(scene, "ramp2", "dash_ramp_2", GraphicsSize().PivotAndAlignment(1), 0.5f);
    // Element() steps back from the image to its element, so that the figures can be nested in the
    // trail. Their full size then means the trail's: 0.64 of the scene's height.
    auto trail =
        Drawing(scene, "effect", "dash_effect", GraphicsSize(), ContainerSize(0.64f).PivotAndAlignment(1.06f, 1))
            .Color("0CD4FF81")
            .Element();
    Drawing(trail, "skate", "dash_skate", ContainerSize().PivotAndAlignment(0, 0.43f), ContainerSize())
        .Element()
        .Active(Use(p.m_skate));
    Drawing(trail, "bmx", "dash_bmx", ContainerSize().Alignment(0.69f), ContainerSize()).Element().Active(Use(p.m_bmx));
}

void ZVContainerMentorTipsUIA::BuildVert(ElementBuilder scene) {
    auto& p = m_parameters;
    Ramp(scene, "ramp1", "vert_ramp_1", GraphicsSize().PivotAndAlignment(0, 0.15f), 0.5f);
    Ramp(scene, "ramp2", "vert_ramp_2", GraphicsSize().PivotAndAlignment(1, 0.9f), 0.5f);
    auto trail =
        Drawing(scene, "effect", "vert_effect", GraphicsSize(), ContainerSize(0.6f).PivotAndAlignment(1.05f, 1))
            .Color("FF4FFD82")
            .Element();
    // This ratio multiplies with the trail's: 1.1 of 0.6 makes the skater 0.66 of the scene's
    // height. Resizing the trail resizes both figures.
    Drawing(trail, "skate", "vert_skate", GraphicsSize().PivotAndAlignment(1, 1.17f),
            ContainerSize(1.1f).PivotAndAlignment(1, 1.22f))
        .Element()
        .Active(Use(p.m_skate));
    Drawing(trail, "bmx", "vert_bmx", ContainerSize().Alignment(0.86f), ContainerSize().Alignment(0.39f).Offset(7))
        .Element()
        .Active(Use(p.m_bmx));
}

void ZVContainerMentorTipsUIA::BuildGrind(ElementBuilder scene) {
    auto& p = m_parameters;
    auto trail = Drawing(scene, "effect", "grind_effect", GraphicsSize().Alignment(0.48f),
                         ContainerSize(0.5f).PivotAndAlignment(0, 0.2f))
                     .Color("9A7FFF82")
                     .Element();
    // The figures outgrow this lower trail: 1.75 of 0.5 is 0.875 of the scene's height, and the
    // 1.8 below gives 0.9.
    Drawing(trail, "skate", "grind_skate", GraphicsSize().Alignment(0.91f), ContainerSize(1.75f).PivotAndAlignment(0))
        .Element()
        .Active(Use(p.m_skate));
    Drawing(trail, "bmx", "grind_bmx", GraphicsSize().Alignment(0.87f),
            ContainerSize(1.8f).PivotAndAlignment(0, -0.23f))
        .Element()
        .Active(Use(p.m_bmx));
    // A centred list sets the three ramps side by side from one picture, so they need no
    // horizontal alignment of their own.
    auto rail = scene.Child("rail", ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER));
    Ramp(rail, "ramp1", "grind_ramp", GraphicsSize().Pivot(1), 0.4f);
    Ramp(rail, "ramp2", "grind_ramp", GraphicsSize().Pivot(0), 0.4f);
    Ramp(rail, "ramp3", "grind_ramp", GraphicsSize(), 0.4f);
}

}  // namespace Scrimlands
