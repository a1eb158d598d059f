/*
 * Lays out the editor's overlay from nested lists and the buttons of the editor.
 * `EditorFullScreen` holds the top bars and nests `EditorDrawTools`, while `EditorTestControls`
 * stands apart with a single button. A host reaches the parts through the members that `As` fills
 * during construction, and finds what to hide while drawing by the tags set here.
 */
#include "framework/levels/editor/EditorPanels.h"

#include "ui/elements/controllers/ElementIdentifier.h"

namespace Tolvex {
namespace {

constexpr float GAP = 15;

// Returns the element it was given, so that calls can be nested to set several tags.
ElementBuilder Tagged(ElementBuilder element, std::string tag) {
    element.Controller<ElementTag>()->SetTag(std::move(tag));
    return element;
}

// Carries both tags because these elements should go whichever of the two plates is held.
ElementBuilder HiddenWhileDrawing(ElementBuilder element) {
    return Tagged(Tagged(element, HIDE_ON_SUB), HIDE_ON_ADD);
}

// The 0.15 here and the 0.85 height of `EditorDrawTools` add up to the whole container; change
// them together, or the bars and tools overlap or leave a gap.
ContainerSize TopBarHeight() {
    return ContainerSize(0.15f).PivotAndAlignment(1);
}

ElementBuilder TopRightBar(ElementBuilder parent, std::string_view name, const Ruler& width, Axle axle) {
    return parent.Child(name, width, TopBarHeight(), List(axle, Alignment::MAX).Spacing(GAP))
        .Padding(Lrtb(0, GAP, GAP, GAP))
        .Interactable(false);
}

// Edit, Test and Menu all start with the id "action" and the label "text"; the setters of
// `EditorLabelledButton` change them for each button.
PartBuilder<EditorTextButton> TextButton(ElementBuilder parent, std::string_view name) {
    return parent.Adopt(name, New<EditorTextButton>(parent, "action", "text"));
}

// `hiddenBy` is the tag of the opposite action. It goes on the holder, so the plate inside needs
// no tag.
PartBuilder<EditorDrawButton> DrawButton(ElementBuilder area, std::string_view name, std::string hiddenBy) {
    auto holder = area.Interactable(false).Child("buttonHolder", AspectRatio(), ContainerSize()).Interactable(false);
    return Tagged(holder, std::move(hiddenBy)).Adopt(name, New<EditorDrawButton>(holder, "+", "add"));
}

// Returns the geometry of the inner list, not the view; its `Element()` leads back to the list.
// The list is as wide as its content and may outgrow the view, which then scrolls sideways.
GeometryBuilder ScrollingList(ElementBuilder parent, std::string_view viewName, std::string_view listName) {
    auto view = parent.Child(viewName, ContainerSize().PivotAndAlignment(0), ContainerSize(0.5f).PivotAndAlignment(0));
    view.Viewport().ConsumePointer().Padding(Lrtb(0, GAP, 0, GAP));
    view.Scroller().Horizontal().AlignH(HorizontalAlignment::LEFT);
    // The tags sit on the view, so that the list goes with it.
    HiddenWhileDrawing(view);

    auto list = view.Child(listName, ContentSize(), ContainerSize(), List().Spacing(GAP));
    return list.Padding(Lrtb(GAP, 0, GAP, 0)).Interactable(false).Geometry().Color(EDITOR_FILL);
}

}  // namespace

EditorDrawTools::EditorDrawTools(UIElement parent) {
    auto base = Base(parent, ContainerSize(0.25f).PivotAndAlignment(0), ContainerSize(0.85f).PivotAndAlignment(0),
                     List(Axle::VERTICAL))
                    .Interactable(false);

    auto controls =
        base.Child("DrawControls", ContainerSize().PivotAndAlignment(0), Fill(), List(Axle::VERTICAL).Spacing(GAP));
    controls.Padding(Lrtb(GAP, GAP, 0, GAP)).Interactable(false);
    // The tags are crossed: the add plate hides while cutting and the sub plate while adding, so
    // the plate being held stays.
    DrawButton(controls.Child("AddButtonArea", ContainerSize(), Fill(), List()), "add", HIDE_ON_SUB).As(Add);
    DrawButton(controls.Child("SubButtonArea", ContainerSize(), Fill(), List().Alignment(Alignment::MAX)), "sub",
               HIDE_ON_ADD)
        .As(Sub);

    // The settings take 0.3 of the height, split evenly between the two lists, and the plates fill
    // the rest.
    auto settings =
        base.Child("DrawSettings", ContainerSize(), ContainerSize(0.3f), List(Axle::VERTICAL)).Interactable(false);
    // One chain fills two members: first the list's geometry, then its element.
    ScrollingList(settings, "DrawBrushSettings", "BrushList").As(BrushListGraphics).Element().As(BrushList);
    ScrollingList(settings, "DrawLayerList", "LayerList").As(LayerListGraphics).Element().As(LayerList);
    Initialized(base);
}

EditorTestControls::EditorTestControls(UIElement parent) {
    auto base = Base(parent);
    auto bar = TopRightBar(base, "", ContentSize().PivotAndAlignment(1), Axle::HORIZONTAL);
    TextButton(HiddenWhileDrawing(bar), "edit").As(Edit);
    Initialized(base);
}

EditorFullScreen::EditorFullScreen(UIElement parent) {
    auto base = Base(parent).Interactable(false);
    base.Child("FullScreenTouchArea").As(FullScreenTouchArea);

    auto right = base.Child("TopRightVerticalList", ContentSize().PivotAndAlignment(1), ContainerSize(),
                            List(Axle::VERTICAL, Alignment::MAX))
                     .Interactable(false);
    TextButton(TopRightBar(right, "TopRightButtonArea", ContentSize(), Axle::HORIZONTAL), "test").As(Test);
    auto drawControls =
        TopRightBar(right, "TopRightDrawControlList", ContentSize().PivotAndAlignment(1), Axle::VERTICAL);
    // Only this bar of the right column is tagged; the one with Test stays while drawing, as do
    // Menu, Undo and Redo.
    HiddenWhileDrawing(drawControls).As(TopRightDrawControlList);

    auto left =
        base.Child("TopLeftButtonArea", ContainerSize(0.5f).PivotAndAlignment(0), TopBarHeight(), List().Spacing(GAP));
    left.Padding(Lrtb(GAP, GAP, 0, GAP)).Interactable(false);
    TextButton(left, "menu").As(Menu);
    left.Adopt("undo", New<EditorUndoButton>(left, "undo", "undo")).As(Undo);
    left.Adopt("redo", New<EditorUndoButton>(left, "undo", "undo")).As(Redo);

    // The plates and lists are reached through this member, as `DrawTools` exposes its own parts.
    base.Nest<EditorDrawTools>("DrawTools").As(DrawTools);
    Initialized(base);
}

}  // namespace Tolvex
