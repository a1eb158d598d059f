/*
 * Builds the level editor's small widgets: catalog rows, the catalog itself, two selection frames
 * and the data lines of a spot. Parameters reach the elements through Use, and the parts other
 * code needs are exposed through As. The catalog starts with an empty list, and rows are added to
 * its ItemList from outside. Both frames are drawn by one helper, and the three data lines by
 * another.
 */
#include "game/layouts/editor/EditorWidgets.h"

#include "game/layouts/buttons/PrototypeButtonUIA.h"
#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(EditorItemButtonUIA);
REGISTER_LAYOUT(EditorItemCatalogUIA);
REGISTER_LAYOUT(EditorSelectionGizmoUIA);
REGISTER_LAYOUT(EditorSelectionIndicatorUIA);
REGISTER_LAYOUT(EditorSpotDataUIA);

namespace {

/// The translucent outline of a selection, 200 square.
ImageBuilder SelectionFrame(ElementBuilder base) {
    // Returns the builder so that the gizmo can expose the image; the indicator has no use for it
    // and drops it.
    return base.Image("default").Stretch(10).OnlyEdges().Color("FFFFFF55");
}

/// A line of the spot's data, which does not react to touches.
void SpotLine(ElementBuilder column, std::string_view name, Setting<std::string> text, Exposed<UIElement>& exposed) {
    // As comes before Text, so the member receives the line's element and not the text on it.
    column.Child(name, ContainerSize(), FixedSize(32)).Interactable(false).As(exposed).Text(text).Center().Middle();
}

}  // namespace

EditorItemButtonUIA::EditorItemButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(55)).Padding(Lbrt(20, 4, 20, 4));
    base.Image("default").Stretch().As(BaseElementGraphics);
    base.Button(Use(p.m_actionKey)).As(BaseElementController);
    // The row is 55 high and its padding takes 4 above and below, which leaves 47 for the name.
    // The lettering sizes itself to the space, and what is still too wide is cut off at the side.
    WithoutSizeLimits(base.Child("Text", ContainerSize(), ContainerSize()).Text(Use(p.m_name)))
        .Font("arial")
        .Color("000000")
        .AutoSize()
        .Middle()
        .Set(&Text::SetHorizontalOverflow, Text::Overflow::CLIP);
    Initialized(base);
}

EditorItemCatalogUIA::EditorItemCatalogUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(600).PivotAndAlignment(0), ContainerSize()).ConsumePointer();
    base.Image("default").Stretch().Color("000000CC").As(BaseElementGraphics);

    auto scroller =
        base.Child("Scroller", ContainerSize(), Anchored().MarginMin(120)).Padding(Lbrt(40, 40, 20, 40)).Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP);
    // The height follows the rows, which is what gives the scroller something to scroll: ten rows
    // of 55 with nine gaps of 20 make 730 units.
    scroller.Child("Item List", ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(20))
        .As(ItemList);

    base.Child("Buttons", ContainerSize(), FixedSize().PivotAndAlignment(0))
        .Padding(10)
        .Nest<PrototypeButtonUIA>("Prototype Button", {.m_text = "Close", .m_actionKey = "close"});
    Initialized(base);
}

EditorSelectionGizmoUIA::EditorSelectionGizmoUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, FixedSize(200), FixedSize(200)).ConsumePointer();
    SelectionFrame(base).As(BaseElementGraphics);
    // The shift is applied by the transform modifier and is bound, so SetParameterOffset moves the
    // frame while its 200 square layout size stays the same.
    base.Transform().Offset(Use(m_parameters.m_offset)).As(BaseElementModifier);
    Initialized(base);
}

EditorSelectionIndicatorUIA::EditorSelectionIndicatorUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(200), FixedSize(200));
    SelectionFrame(base);
    Initialized(base);
}

EditorSpotDataUIA::EditorSpotDataUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(), FixedSize(), List(Axle::VERTICAL, Alignment::CENTER)).Interactable(false);
    // The order of these calls is the order on screen, and it differs from the order of the fields
    // in the parameters. Each string is a whole line, so a caller passes "Slots: 3" and not just
    // the number.
    SpotLine(base, "Style", Use(p.m_style), Style);
    SpotLine(base, "Slot Count", Use(p.m_slotCount), SlotCount);
    SpotLine(base, "Airtime", Use(p.m_airtime), Airtime);
    Initialized(base);
}

}  // namespace Scrimlands
