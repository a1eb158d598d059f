/*
 * Builds the track editor's brush panel, its texture buttons, and the selection box with its
 * handles. Each constructor lays out its elements once and binds them with Use to fields of
 * m_parameters, which the setters in the header change. Elements that other code works with are
 * handed out through As. The selection box nests its handles from a table, while the brush panel
 * leaves its settings and texture areas empty.
 */
#include "game/layouts/editor/EditorLayouts.h"

namespace Scrimlands {

namespace {

/// A lane zone of the brush panel: a translucent band with its offset written on it.
TextBuilder LaneZone(ElementBuilder lane, std::string_view name, Setting<float> height, Color color,
                     const float& offset) {
    // The fixed size has no value of its own here; the binding supplies the height.
    auto zone = lane.Child(name, ContainerSize(), FixedSize()).V(&FixedSize::SetSize, height);
    zone.Geometry().Color(color);
    // The offset arrives by reference so that the text is bound to the parameter field itself; a
    // local copy would cut that link. The builder is returned so that each zone can choose where
    // its label sits.
    return zone.Text(UseAsText(offset)).Center().UnderlayWeight(1);
}

/// One of the outlines drawn to the brush's size, with that size written inside.
ElementBuilder BrushBox(ElementBuilder gizmo, std::string_view name, const EditorBrushControlParams& p,
                        const float& height) {
    auto box = gizmo.Child(name, FixedSize(), FixedSize()).ConsumePointer();
    // Both boxes share the brush's width and differ only in the height passed in. That height has
    // to be a field of the parameters too, since Use binds to it.
    return box.H(&FixedSize::SetSize, Use(p.m_brushX)).V(&FixedSize::SetSize, Use(height));
}

}  // namespace

REGISTER_LAYOUT(EditorBrushControlUIA, "NfJIq-tM10mteel");

EditorBrushControlUIA::EditorBrushControlUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(400).PivotAndAlignment(1), FixedSize(700)).Interactable(false);
    auto column = base.Child("VList", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    column.Child("Settings", ContainerSize(), FixedSize(75), List().Alignment(Alignment::MAX).Spacing(5).Padding(5))
        .As(Settings);

    // Fills the 625 units that the 75 of the settings row leave of 700. Across, the lane takes 50
    // and the textures 75, so the drawing of the brush gets 275 of the 400.
    auto brush = column.Child("Brush", ContainerSize(), Fill(), List());
    auto gizmo = brush.Child("Size", Fill(), ContainerSize())
                     .Interactable(false)
                     .Child("Gizmo", ContentSize().PivotAndAlignment(1), ContainerSize(),
                            List(Axle::VERTICAL).Alignment(Alignment::MAX));
    // An empty spacer that pushes the brush boxes along the column. With the defaults it is 100
    // high, like the Far zone, and the Z box is 300 high, like the Middle zone, so box and zone
    // line up. Changing one of these heights alone shifts them apart.
    gizmo.Child("Top", FixedSize(), FixedSize())
        .H(&FixedSize::SetSize, Use(p.m_brushX))
        .V(&FixedSize::SetSize, Use(p.m_brushOffsetZ))
        .As(Top);
    auto z = BrushBox(gizmo, "Z", p, p.m_brushZ).As(Z);
    z.Image("default").Stretch(Lbrt(6, 0, 6, 6)).OnlyEdges().Color("AAAAAA").As(ZGraphics);
    // The label is a separate string and is not worked out from the box's height, so a caller that
    // resizes the brush must set both.
    z.Text(Use(p.m_brushSizeZ)).Center().Middle().UnderlayWeight(1).As(ZGraphics1);
    auto xy = BrushBox(gizmo, "XY", p, p.m_brushY).As(XY);
    xy.Image("default").Stretch(6).OnlyEdges().As(XYGraphics);
    xy.Text(Use(p.m_brushSizeXy)).Center().Middle().UnderlayWeight(1).As(XYGraphics1);

    auto lane = brush.Child("ZOffset", FixedSize(50), ContainerSize(), List(Axle::VERTICAL).Alignment(Alignment::MAX))
                    .Padding(Lbrt(2, 0, 2, 0))
                    .ConsumePointer()
                    .As(ZOffset);
    // Far and Near share one height, so the Middle zone stays between equal bands: 100 + 300 + 100
    // = 500 units with the defaults.
    LaneZone(lane, "Far", Use(p.m_laneOffsetZ), "FFFFFF66", p.m_offsetFar).Bottom();
    LaneZone(lane, "Middle", Use(p.m_laneWidth), "FFFFFF88", p.m_offsetMid).Middle();
    LaneZone(lane, "Near", Use(p.m_laneOffsetZ), "FFFFFF66", p.m_offsetNear);

    auto textures = brush.Child("Textures", FixedSize(75), ContainerSize(),
                                List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(5).Padding(5));
    textures.Geometry().Color("FFFFFF11").As(TexturesGraphics);
    textures.As(Textures);
    Initialized(base);
}

REGISTER_LAYOUT(EditorBrushControlTextureButtonUIA, "A5IuV0-MdUO4TQi");

EditorBrushControlTextureButtonUIA::EditorBrushControlTextureButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), AspectRatio()).ConsumePointer();
    base.Geometry().Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    base.Text(Use(p.m_buttonText)).Size(24).Center().Middle().UnderlayWeight(1).As(BaseElementGraphics1);
    // The action is bound like the text and colour, so a button can be given another action after
    // it is built.
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);
    Initialized(base);
}

REGISTER_LAYOUT(EditorItemSelectionButtonUIA, "OvMYB63ia0alZjs");

EditorItemSelectionButtonUIA::EditorItemSelectionButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(75), FixedSize(75)).ConsumePointer();
    // The two alignments place the handle within its parent, from 0 at one end of an axis to 1 at
    // the other.
    base.H(&Align::SetAlignment, Use(p.m_alignH)).V(&Align::SetAlignment, Use(p.m_alignV));
    base.Geometry().As(BaseElementGraphics);
    base.Text(Use(p.m_buttonText)).Color("000000").Center().Middle().As(BaseElementGraphics1);
    Initialized(base);
}

REGISTER_LAYOUT(EditorItemSelectionGizmoUIA, "qv-Bh-g0ykmJR9o");

EditorItemSelectionGizmoUIA::EditorItemSelectionGizmoUIA(UIElement parent, std::string param1)
    : m_parameterParam1(std::move(param1)) {
    // Negative padding widens the area in which children are aligned beyond the 250 square. On
    // each axis it runs from -50 to 300, so alignments 0, 0.5 and 1 fall at -50, 125 and 300.
    auto base = Base(parent, FixedSize(250), FixedSize(250)).ConsumePointer().Padding(-50);
    base.Image("default").Stretch(10).OnlyEdges().As(BaseElementGraphics);
    base.Transform().As(BaseElementModifier);

    // Ties a child's name to the member that exposes it and to its parameters, so that one loop
    // can build all the handles.
    struct Handle {
        const char* name;
        Exposed<EditorItemSelectionButtonUIA> EditorItemSelectionGizmoUIA::*field;
        EditorItemSelectionButtonParams params;
    };
    // The values in braces follow the field order of EditorItemSelectionButtonParams: text,
    // horizontal alignment, vertical alignment, action. Swapping the two numbers still compiles
    // but moves the handle. The eight pairs cover the four corners and the four edge middles, one
    // handle each.
    const Handle handles[] = {
        {"Duplicate", &EditorItemSelectionGizmoUIA::Duplicate, {"D", 0, 1, "action_duplicate"}},
        {"RotateX", &EditorItemSelectionGizmoUIA::RotateX, {"RX", 1, 0.5f, "action_rotate_x"}},
        {"RotateY", &EditorItemSelectionGizmoUIA::RotateY, {"RY", 0.5f, 0, "action_rotate_y"}},
        {"RotateZ", &EditorItemSelectionGizmoUIA::RotateZ, {"RZ", 0.5f, 1, "action_rotate_z"}},
        {"Remove", &EditorItemSelectionGizmoUIA::Remove, {"X", 0, 0, "action_remove"}},
        {"Reset", &EditorItemSelectionGizmoUIA::Reset, {"R", 0, 0.5f, "action"}},
        {"Scale", &EditorItemSelectionGizmoUIA::Scale, {"S", 1, 1, "action_scale"}},
        {"MoveZ", &EditorItemSelectionGizmoUIA::MoveZ, {"MZ", 1, 0, "action_move_z"}},
    };
    for (const Handle& handle : handles) {
        // The member pointer is applied to this object, so each nested handle lands in its own
        // exposed field.
        base.Nest<EditorItemSelectionButtonUIA>(handle.name, handle.params).As(this->*handle.field);
    }
    Initialized(base);
}

}  // namespace Scrimlands
