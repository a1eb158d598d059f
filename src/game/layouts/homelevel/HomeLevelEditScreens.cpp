/*
 * Builds two level editing pages and the empty column for sport buttons. Both pages start with
 * EditPage, which lays the touch area and the top row, runs the page's own lambda in the middle of
 * that row and returns the container for the page's remaining parts. The buttons are told apart by
 * their action keys, and the helpers fill the page's Exposed members through references. No level
 * data is kept here: the texts are starting values for the owner to replace.
 */
#include "game/layouts/homelevel/HomeLevelEditScreens.h"

#include "game/layouts/buttons/PrototypeButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/levelcatalog/LevelBlockPanels.h"

namespace Scrimlands {

REGISTER_LAYOUT(HomeLevelEditStateUIA);
REGISTER_LAYOUT(EditStateUIA);
REGISTER_LAYOUT(EditorSportSelectorUIA);

namespace {

// Hands back the part so that a caller can expose it with As. Where the result is dropped, the
// button is known by its key alone.
PartBuilder<PrototypeButtonUIA> TextButton(ElementBuilder parent, std::string_view name, const char* text,
                                           const char* key) {
    return parent.Nest<PrototypeButtonUIA>(name, {.m_text = text, .m_actionKey = key});
}

// An empty element that takes the row's spare width and so pushes its neighbours apart.
void Spring(ElementBuilder row, std::string_view name) {
    row.Child(name, Fill(), ContainerSize());
}

/// The padded page with its touch area and the row of buttons along its top. `middle` fills the row between its
/// back button and its save and play buttons.
template <class Middle>
ElementBuilder EditPage(ElementBuilder base, const char* back, Exposed<UIElement>& touchArea, Middle middle) {
    auto container = base.Child("Container", ContainerSize(), ContainerSize()).Padding(20);
    // The touch area comes first so that everything added to the container later lies over it.
    container.Child("Touch Area", ContainerSize(), ContainerSize()).As(touchArea);
    auto top = container.Child("Top Row", ContainerSize(), FixedSize(80).PivotAndAlignment(1),
                               List().Alignment(Alignment::CENTER).Spacing(15));
    TextButton(top, "Back Button", back, "back");
    Spring(top, "Fill 4");
    // This has to run between the two springs: children take their places in the order of these
    // calls, so a later call would put the page's controls after the play button.
    middle(top);
    Spring(top, "Fill 2");
    TextButton(top, "Save Button", "Save", "save_level");
    TextButton(top, "Play Button", "Play", "play");
    return container;
}

/// A large number on a dark plate, with a soft shadow under it.
TextBuilder StepperNumber(ElementBuilder plate, std::string_view name, const char* value) {
    return WithoutSizeLimits(plate.Child(name, ContainerSize(), ContainerSize()).Text(value))
        .Font(FontPaths::INPUT)
        .Size(80)
        .Weight(-0.1f)
        .Center()
        .Middle()
        .UnderlayOffset(0, -0.02f)
        .UnderlayWeight(1);
}

// The arguments of one HiddenStepper call, given in field order. The two references point at
// members of the page, so a Stepper is meant to live no longer than the call.
struct Stepper {
    const char* name;
    const char* plateName;
    const char* numberName;
    // The plate's width for its height: at a height of 80, 1.2 gives 96 for a lane number and 2.2
    // gives 176 for a length.
    float aspect;
    // The text shown until the owner writes another through `numberGraphics`.
    const char* value;
    const char* decrement;
    const char* increment;
    Exposed<UIElement>& number;
    Exposed<Pravix::Text>& numberGraphics;
};

/// A hidden "-" and "+" around a number.
void HiddenStepper(ElementBuilder row, const Stepper& stepper) {
    // Hiding the whole group keeps the number and its two buttons together: they appear and vanish
    // as one.
    auto group =
        row.Child(stepper.name, ContentSize(), ContainerSize().MaxSize(80).PivotAndAlignment(1), List()).Active(false);
    // Both steppers on a page use these same button names, so the keys are what tells them apart.
    TextButton(group, "Lane 1 Button", "-", stepper.decrement);
    auto plate = group.Child(stepper.plateName, AspectRatio(stepper.aspect), ContainerSize());
    plate.Image("default").Stretch().Color("00000099");
    // One number is exposed twice, first as its text and then, through Element, as the element
    // that holds it.
    StepperNumber(plate, stepper.numberName, stepper.value).As(stepper.numberGraphics).Element().As(stepper.number);
    TextButton(group, "Lane 2 Button", "+", stepper.increment);
}

/// The level's identifier in the bottom left corner.
void LevelIdentifier(ElementBuilder container, Exposed<UIElement>& guid, Exposed<Pravix::Text>& guidGraphics) {
    // The box takes its size from the text, with 5 more at the left and right, so it grows once an
    // identifier is written.
    auto box = container.Child("Debug Info", ContentSize().PivotAndAlignment(0), ContentSize().PivotAndAlignment(0))
                   .Padding(Lbrt(5, 0, 5, 0));
    box.Image("default").Stretch().Color("00000044");
    WithoutSizeLimits(
        box.Child("Guid", GraphicsSize().PivotAndAlignment(0), FixedSize(28).PivotAndAlignment(0)).As(guid).Text(""))
        .Font(FontPaths::INPUT)
        .Size(30)
        .Weight(0.1f)
        .Center()
        .Middle()
        .CharacterSpace(0.02f)
        .OutlineWidth(0.2f)
        .As(guidGraphics);
}

/// A square tool button with a large sign on a plain plate.
void ToolButton(ElementBuilder area, std::string_view name, const char* sign, const char* key,
                Exposed<UIElement>& element, Exposed<Button>& button) {
    // The tool lies over the page's touch area, so it takes the pointer for itself.
    auto tool = area.Child(name, AspectRatio(), AspectRatio()).ConsumePointer().As(element);
    tool.Button(key).As(button);
    tool.Child("Background", Anchored(), ContainerSize()).Image("default").Stretch();
    auto inner = tool.Child("Container", ContainerSize(), ContainerSize()).Padding(Lbrt(20, 10, 20, 10));
    WithoutSizeLimits(inner.Child("Text", GraphicsSize(), ContainerSize()).Text(sign))
        .Font(FontPaths::INPUT)
        .Color("000000")
        .Size(60)
        .Center()
        .Middle();
}

}  // namespace

HomeLevelEditStateUIA::HomeLevelEditStateUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    // The lambda captures by reference, which holds because EditPage runs it before returning and
    // does not keep it.
    auto container = EditPage(base, "MAIN MENU", TouchArea, [&](ElementBuilder top) {
        HiddenStepper(top, {"Lane Selector", "Lane Number 1", "Lane Number", 1.2f, "1", "decrement_lane",
                            "increment_lane", LaneNumber, LaneNumberGraphics});
        Spring(top, "Fill 3");
        // The group, the plate and the number share one name here, so reach the number through
        // LaneLength or LaneLengthGraphics and not by name.
        HiddenStepper(top, {"Lane Length", "Lane Length", "Lane Length", 2.2f, "200", "decrement_length",
                            "increment_length", LaneLength, LaneLengthGraphics});
    });
    LevelIdentifier(container, Guid, GuidGraphics);

    // The timeline and the sport selector hang from the base, not the container, and so stand
    // outside its padding of 20.
    base.Nest<LevelBlockTimelineUIA>("Level Block Timeline").As(LevelBlockTimeline);
    base.Child("Sport Selector Container", ContentSize().PivotAndAlignment(0), ContainerSize())
        .Nest<EditorSportSelectorUIA>("SportSelector")
        .As(SportSelector);
    Initialized(base);
}

EditStateUIA::EditStateUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    auto container = EditPage(base, "Back", TouchArea, [&](ElementBuilder top) {
        auto toggles = top.Child("Element 13", ContentSize(), FixedSize(80).PivotAndAlignment(1),
                                 List().Alignment(Alignment::CENTER).Spacing(40));
        TextButton(toggles, "Camera Mode Toggle", "Ortho: ON", "toggle_camera_mode").As(CameraModeToggle);
        // Despite its name, this holds the sport button, not a length.
        auto sport =
            toggles.Child("Lane Length", ContentSize(), ContainerSize().MaxSize(80).PivotAndAlignment(1), List());
        TextButton(sport, "Sport Button", "Sport: BMX", "change_sport").As(SportButton);
    });

    // The 230 at the bottom keeps the tools above the item strip and the catalog buttons, which
    // both sit on the bottom edge.
    auto left =
        container
            .Child("Left Area", FixedSize(220).PivotAndAlignment(0), ContainerSize(), List(Axle::VERTICAL).Spacing(10))
            .Padding(Lbrt(0, 230, 0, 0));
    ToolButton(left, "Draw", "+", "draw", Draw, DrawController);
    ToolButton(left, "Erase", "-", "erase", Erase, EraseController);

    // The strip is a window as wide as the container. The items inside are as wide as their
    // content, which may be more, and the scroller moves them.
    auto strip = container.Child("Item Scroller", ContainerSize(), FixedSize().PivotAndAlignment(0))
                     .Viewport()
                     .ConsumePointer()
                     .As(ItemScroller);
    strip.Scroller().As(ItemScrollerController);
    strip.Child("Items", ContentSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(15)).As(Items);

    container.Child("Right Area", FixedSize().PivotAndAlignment(1), ContentSize(), List(Axle::VERTICAL, Alignment::MAX))
        .Child("Element 5", ContainerSize(), FixedSize())
        .Nest<PrototypeButtonUIA>("Delete Item Button", {.m_text = "X", .m_actionKey = "delete_item"})
        .As(DeleteItemButton);

    auto catalogs = container.Child("Catalog Buttons", ContainerSize(), FixedSize().PivotAndAlignment(0),
                                    List().Alignment(Alignment::MAX).Spacing(20));
    TextButton(catalogs, "Decals Button", "Decals", "open_decals");
    TextButton(catalogs, "Items Button", "Items", "open_items");
    TextButton(catalogs, "Blocks Button", "Blocks", "open_blocks");
    LevelIdentifier(container, Guid, GuidGraphics);
    Initialized(base);
}

// The width follows the content, so the column takes up no width of its own until buttons are
// added.
EditorSportSelectorUIA::EditorSportSelectorUIA(UIElement parent) {
    auto base = Base(parent, ContentSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER).Spacing(10));
    Initialized(base);
}

}  // namespace Scrimlands
