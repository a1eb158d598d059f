/*
 * Builds the developer tools' interface, from single buttons and level rows up to the menu, the
 * level browser and a popup. A few helpers give them the same flat plates and grey labels, and the
 * larger layouts nest the smaller ones with parameters fixed at construction. Buttons carry an
 * action key instead of a callback; the selector is the one layout here that registers its own
 * listener. Parameterised layouts update through Use bindings, while DevPopupUIA keeps two strings
 * of its own and pushes changes to its texts. Lists such as ButtonList and OptionList start empty
 * and are exposed to be filled.
 */
#include "game/layouts/developer/DevToolLayouts.h"

#include "ui/core/input/TouchListeners.h"

namespace Scrimlands {

namespace {

constexpr char FLAT[] = "default";
constexpr char LABEL_GREY[] = "CCCCCC";

// Returns the image builder, so a caller can go on to add a gradient or publish the image with As.
ImageBuilder Flat(ElementBuilder element, Color color) {
    return element.Image(FLAT).Stretch().Color(color);
}

/// A frame of one unit drawn round an element.
ImageBuilder Outline(ElementBuilder element, Color color) {
    // The border of 1 is all that is drawn; the centre is left out, so what the frame surrounds
    // stays visible.
    return element.Image(FLAT).Stretch(1).OnlyEdges().Color(color);
}

// A Setting takes either a fixed text, such as the menu's title, or a Use binding that follows a
// parameter.
TextBuilder Label(ElementBuilder element, Setting<std::string> content, float size) {
    return element.Text(content).Color(LABEL_GREY).Size(size);
}

TextBuilder ClippedLabel(ElementBuilder element, Setting<std::string> content) {
    // Clipping cuts a long name at the element's edge; otherwise it would run over its neighbours
    // in the row.
    return Label(element, content, 36).Middle().Set(&Pravix::Text::SetHorizontalOverflow, Pravix::Text::Overflow::CLIP);
}

/// The vertical list that holds a tab's groups.
ElementBuilder GroupList(ElementBuilder base) {
    return base.Child("List", ContainerSize(), ContentSize(),
                      List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(40));
}

// The title is what the user reads and the name is the element's. Nest wants the name first, this
// helper the title; both are const char*, so swapped arguments still compile.
PartBuilder<DevLevelGroupUIA> Group(ElementBuilder list, const char* title, const char* name) {
    return list.Nest<DevLevelGroupUIA>(name, {.m_title = title});
}

}  // namespace

REGISTER_LAYOUT(DevButtonUIA, "uFX8HPT1s0OLh7Z");

DevButtonUIA::DevButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the label plus padding but never falls below m_minSize: a label 100 wide
    // gives 100 + 24 + 24 = 148. FixedSize starts without a value because the binding to m_height
    // supplies it. Lbrt orders the sides left, bottom, right, top, unlike the Lrtb used in other
    // layouts.
    auto base = Base(parent, ContentSize(), FixedSize())
                    .H(&ClampSize::SetMinSize, Use(p.m_minSize))
                    .V(&FixedSize::SetSize, Use(p.m_height))
                    .Padding(Lbrt(24, 6, 24, 6));
    Flat(base, "595959").As(BaseElementGraphics);
    base.Button(Use(p.m_actionKey)).As(BaseElementController);
    // GraphicsSize makes the label as wide as its text, which is what the button's content-sized
    // width measures.
    Label(base.Child("Label", GraphicsSize(), ContainerSize()), Use(p.m_label), 36).Weight(0.1f).Center().Middle();
    Initialized(base);
}

REGISTER_LAYOUT(DevNavButtonUIA, "-mC1GzKZCUqogLO");

DevNavButtonUIA::DevNavButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().MinSize(80), ContainerSize()).ConsumePointer().Padding(Lbrt(30, 6, 30, 6));
    base.Button(Use(p.m_actionKey)).As(BaseElementController);
    // Both ends of the gradient are the same colour, so it acts as a second plain colour: m_active
    // switches between 222222 and 2A2A2A without a second image.
    Flat(base.Child("Bg", Anchored().IgnoreLayout(), Anchored().IgnoreLayout()), "222222")
        .Gradient("2A2A2A", "2A2A2A", Axle::VERTICAL)
        .UseGradient(Use(p.m_active));
    Label(base.Child("Label", GraphicsSize(), ContainerSize()), Use(p.m_label), 36).Weight(0.1f).Center().Middle();
    Outline(base.Child("Frame", Anchored().Margins(-1).IgnoreLayout(), ContainerSize().IgnoreLayout()).Active(false),
            "161616");
    Initialized(base);
}

REGISTER_LAYOUT(DevSelectorOptionUIA, "sbgb1aHh4EOOGs6");

DevSelectorOptionUIA::DevSelectorOptionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(50)).ConsumePointer().Padding(Lbrt(40, 0, 24, 0));
    base.Button("").As(BaseElementController);
    ClippedLabel(base.Child("Label"), Use(p.m_label));
    Initialized(base);
}

REGISTER_LAYOUT(DevSelectorUIA, "XvuU_2Okn0SHTO9");

DevSelectorUIA::DevSelectorUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(340).PivotAndAlignment(1), FixedSize(60)).Padding(Lbrt(24, 6, 24, 6));
    // IgnoreLayout keeps the selector's padding off the plate, so only the label is inset by 24.
    Flat(base.Child("Bg", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()), "595959");
    ClippedLabel(base.Child("Label"), Use(p.m_text)).Weight(0.1f);
    // The panel's top edge (pivot 1) sits on the selector's bottom edge (alignment 0), so it drops
    // down below it. Outside the layout, it leaves the selector's height of 60 unchanged when it
    // opens. It grows with its options and is still 20 high with none.
    auto options =
        base.Child("Options", ContainerSize().IgnoreLayout(), ContentSize().MinSize(20).Pivot(1).Alignment(0))
            .Active(Use(p.m_open))
            .ConsumePointer();
    Flat(options, "595959");
    options.Child("Option List", ContainerSize(), ContentSize(), List(Axle::VERTICAL).Alignment(Alignment::MAX))
        .As(OptionList);
    Outline(options.Child("Frame 1", Anchored().Margins(-1).IgnoreLayout(), Anchored()), "161616");
    Initialized(base);
}

void DevSelectorUIA::OnInitialized() {
    ParameterizedAssembly::OnInitialized();
    // Attached here because it needs the finished root element. Of the three actions only the
    // middle one does anything: it calls Press, which flips m_open and so shows or hides the
    // options. The binding holds this object's address, so the listener must not be called after
    // the selector is gone.
    BaseElement().CreatePointerListener<TouchClickListener>(Action(), Bind(this, &DevSelectorUIA::Press), Action());
}

REGISTER_LAYOUT(DevLevelGroupUIA, "DatMAuK48kGB4kJ");

DevLevelGroupUIA::DevLevelGroupUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The qualified name is required: inside this class plain List means the exposed member, which
    // hides the layout function.
    auto base = Base(parent, ContainerSize(), ContentSize(), Pravix::List(Axle::VERTICAL));
    base.Child("Title", Anchored().MarginMin(20), FixedSize(70))
        .Text(Use(p.m_title))
        .Color("808080")
        .Size(40)
        .Middle()
        .Uppercase();
    base.Child("List", ContainerSize(), ContentSize(),
               Pravix::List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(8))
        .As(List);
    Initialized(base);
}

REGISTER_LAYOUT(DevLevelButtonUIA, "_l_iuHQ9YEeM8tG");

DevLevelButtonUIA::DevLevelButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(50), List().Spacing(12).Padding(Lbrt(15, 2, 2, 2)));
    Flat(base, "3D3D3D").As(BaseElementGraphics);
    ClippedLabel(base.Child("Name", FixedSize(600), ContainerSize()), Use(p.m_name)).CharacterSpace(0.04f);

    // The chain ends in the inner element, so info is "Element 4" and the texts go there; the
    // outer "Info" only caps the width at 482.
    auto info = base.Child("Info", ContainerSize().MaxSize(482), ContainerSize())
                    .Child("Element 4", ContainerSize(), Anchored(), List().Spacing(40));
    Label(info.Child("Version", FixedSize(), ContainerSize()), Use(p.m_version), 28).Middle();
    // Fixed widths for digits and for other characters make the times line up from row to row. The
    // default, "2026-01-01 12:00", has 12 digits and 4 others, as has any time in that format, so
    // all come out equally wide.
    Label(info.Child("Modified", Fill(), ContainerSize()), Use(p.m_modified), 28)
        .Right()
        .Middle()
        .CharacterSpace(0.02f)
        .DigitMonospace(0.5f)
        .OtherMonospace(0.3f);
    Label(base.Child("Status", Fill(), ContainerSize()), Use(p.m_status), 28).Center().Middle();

    // This list and "Status" are both Fill, so they divide the width that the name and info leave.
    auto buttons = base.Child("Buttons", Fill(), ContainerSize(), List().Alignment(Alignment::MAX).Spacing(10));
    // The height of 50 matches the row; the buttons' default of 60 would overrun it. Each row uses
    // the same four keys, so a key tells the action but not the level; the exposed buttons tell
    // the rows apart.
    buttons.Nest<DevButtonUIA>("Resolve Button", {.m_label = "Resolve", .m_actionKey = "resolve", .m_height = 50})
        .As(ResolveButton);
    buttons.Nest<DevButtonUIA>("Upload Button", {.m_label = "Upload", .m_actionKey = "upload", .m_height = 50})
        .As(UploadButton);
    buttons.Nest<DevButtonUIA>("Duplicate Button", {.m_label = "D", .m_actionKey = "duplicate", .m_height = 50})
        .As(DuplicateButton);
    buttons.Nest<DevButtonUIA>("Edit Button", {.m_label = "Edit", .m_actionKey = "edit", .m_height = 50})
        .As(EditButton);
    Initialized(base);
}

REGISTER_LAYOUT(DevToolsMenuUIA, "pcIPQHJAwUa6JS8");

DevToolsMenuUIA::DevToolsMenuUIA(UIElement parent) {
    auto base = Base(parent);
    Flat(base.Child("Bg"), "2B2B2B");
    auto bar = base.Child("Top Bar", ContainerSize(), FixedSize(80).PivotAndAlignment(1));
    Label(bar.Child("Title"), "DEV TOOLS", 40).Center().Middle();
    // As comes before Nest, so the list is published and not the Exit button. The minimum of 0
    // lifts the usual 60 and lets the button shrink to its label. The right-hand list covers the
    // same bar and differs in its alignment, which packs its buttons at the other end.
    bar.Child("Top Bar Left Buttons", ContainerSize(), ContainerSize(), List().Spacing(20).Padding(Lbrt(60, 0, 60, 0)))
        .As(TopBarLeftButtons)
        .Nest<DevButtonUIA>("Exit Button", {.m_label = "Exit", .m_actionKey = "exit", .m_minSize = 0});
    bar.Child("Top Bar Right Buttons", ContainerSize(), ContainerSize(),
              List().Alignment(Alignment::MAX).Spacing(20).Padding(Lbrt(60, 0, 60, 0)))
        .As(TopBarRightButtons);
    // The upper margin of 80 equals the top bar's height, so scrolled buttons stop below the bar;
    // change both together.
    auto content = base.Child("Content", ContainerSize(), Anchored().MarginMax(80),
                              List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(24).Padding(Lbrt(0, 60, 0, 60)))
                       .Viewport();
    content.Scroller().AlignV(VerticalAlignment::TOP);
    content
        .Child("Button List", ContainerSize(), ContentSize(),
               List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(8))
        .As(ButtonList);
    Initialized(base);
}

REGISTER_LAYOUT(DevLevelListUIA, "kAuBAkumSUKA6Zy");

DevLevelListUIA::DevLevelListUIA(UIElement parent) {
    auto base = Base(parent);
    Flat(base.Child("Bg"), "2B2B2B");
    // Starts empty, below a margin that matches the navigation bar's height of 80. The block and
    // track lists suit it, since their roots take their height from their content and can outgrow
    // the viewport.
    auto scroller = base.Child("Scroller", ContainerSize(), Anchored().MarginMax(80))
                        .Viewport()
                        .ConsumePointer()
                        .Padding(Lbrt(80, 40, 80, 40))
                        .As(Scroller);
    scroller.Scroller().AlignV(VerticalAlignment::TOP).As(ScrollerController);

    auto bar = base.Child("Navigation Bar", ContainerSize(), FixedSize(80).PivotAndAlignment(1));
    Flat(bar, "161616");
    Flat(bar.Child("Line", ContainerSize(), FixedSize(1).PivotAndAlignment(0)), "000000");
    auto row = bar.Child("List", ContainerSize(), ContainerSize(), List().Spacing(40));
    row.Child("Buttons List", ContentSize(), ContainerSize(), List().Spacing(10).Padding(Lbrt(60, 10, 10, 10)))
        .Nest<DevButtonUIA>("Back Button", {.m_label = "Exit", .m_actionKey = "back", .m_minSize = 100});
    // With a margin at the top only, the tabs are 80 - 10 = 70 high and stand on the bar's lower
    // edge, while the buttons beside them have 10 above and below and get 60.
    auto tabs = row.Child("Tabs", ContentSize(), Anchored().MarginMax(10), List().Spacing(2));
    // Blocks starts as the active tab. Nothing here links the two flags, so a change of tab has to
    // set one and clear the other.
    tabs.Nest<DevNavButtonUIA>("Blocks Button", {.m_label = "Blocks", .m_actionKey = "show_blocks", .m_active = true})
        .As(BlocksButton);
    tabs.Nest<DevNavButtonUIA>("Tracks Button", {.m_label = "Tracks", .m_actionKey = "show_tracks"}).As(TracksButton);
    auto create = row.Child("Buttons List", Fill(), ContainerSize(), List().Spacing(10).Padding(Lbrt(0, 10, 60, 10)));
    create.Nest<DevButtonUIA>("New Block Button", {.m_label = "Create Block", .m_actionKey = "create_block"});
    create.Nest<DevButtonUIA>("New Track Button", {.m_label = "Create Track", .m_actionKey = "create_track"});
    // Takes up the free width and thereby pushes the sort selector to the right end.
    create.Child("Spacer", Fill(), ContainerSize());
    create.Nest<DevSelectorUIA>("Sort Selector").As(SortSelector);
    Initialized(base);
}

REGISTER_LAYOUT(DevBlockListUIA, "uXAIpX6RxUiWxHu");

DevBlockListUIA::DevBlockListUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContentSize());
    // GroupList is a free function, so the layout function List is not hidden there as it would be
    // in this constructor, where List is the exposed member.
    auto list = GroupList(base).As(List);
    Group(list, "Bmx", "Bmx Group").As(BmxGroup);
    Group(list, "Skate", "Skate Group").As(SkateGroup);
    Group(list, "Freerun", "Freerun Group").As(FreerunGroup);
    Initialized(base);
}

REGISTER_LAYOUT(DevTrackListUIA, "TBFMCVyz0UqyFz2");

DevTrackListUIA::DevTrackListUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContentSize());
    // As returns the builder it was called on, so the list is published and then serves as the
    // group's parent in one expression.
    Group(GroupList(base).As(List), "All", "All Group").As(AllGroup);
    Initialized(base);
}

REGISTER_LAYOUT(DevPopupUIA, "f3RPA1LFkUurVem");

// The strings are moved into the members first, so the body must read m_parameterTitle and
// m_parameterText; title and text have been moved from by then.
DevPopupUIA::DevPopupUIA(UIElement parent, std::string title, std::string text)
    : m_parameterTitle(std::move(title)), m_parameterText(std::move(text)) {
    auto base = Base(parent, FixedSize(900), FixedSize(500)).ConsumePointer();
    Flat(base.Child("Background"), "2A2A2A");
    auto header = base.Child("Header", ContainerSize(), FixedSize(80).PivotAndAlignment(1)).Padding(Lbrt(24, 0, 24, 0));
    Flat(header, "222222");
    Label(header.Child("Title"), m_parameterTitle, 40).Center().Middle().As(m_titleGraphics);
    // The margins of 80 leave room for the header and footer: 500 - 160 = 340. Padding then leaves
    // the text 340 - 20 - 40 = 280 in height and 900 - 80 = 820 in width.
    auto content =
        base.Child("Content", ContainerSize(), Anchored().Margins(80)).Padding(Lbrt(40, 20, 40, 40)).As(Content);
    content.Child("Text").Text(m_parameterText).Color(LABEL_GREY).Center().Wrap().As(m_textGraphics);
    base.Child("Footer", ContainerSize(), FixedSize(80).PivotAndAlignment(0),
               List().Alignment(Alignment::CENTER).Spacing(12))
        .As(Footer);
    Outline(base.Child("Frame"), "595959");
    Initialized(base);
}

// The label was given the plain string and not a Use binding, so storing a new title would not
// change what is shown; it has to be passed to the text object as well.
void DevPopupUIA::SetParameterTitle(const std::string& value) {
    m_parameterTitle = value;
    m_titleGraphics().SetDefaultContent(value);
}

// Works like the title's setter: the member serves ParameterText, the second line updates the
// display, and both must stay in step.
void DevPopupUIA::SetParameterText(const std::string& value) {
    m_parameterText = value;
    m_textGraphics().SetDefaultContent(value);
}

}  // namespace Scrimlands
