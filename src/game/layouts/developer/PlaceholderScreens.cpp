/*
 * Builds three simple screens whose elements are created in their constructors, each starting with
 * Base and ending with Initialized. Texts wrapped in Use are read from m_parameters, so the
 * header's setters can change them later, while plain literals stay fixed. The two full screens
 * share one lettering helper; the debug label sets its own style.
 */
#include "game/layouts/developer/PlaceholderScreens.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/menu/TopBarWidgets.h"

namespace Scrimlands {

REGISTER_LAYOUT(DebugInfoUIA);
REGISTER_LAYOUT(TempStateUIA);
REGISTER_LAYOUT(CustomizeUIA);

namespace {

constexpr char PLAIN_PRESET[] = "default";

/// The large lettering of a stand-in screen.
TextBuilder PlaceholderText(ElementBuilder element, Setting<std::string> content, float size) {
    // Setting takes either a bound parameter or a plain literal: the state's name comes in through
    // Use, the customisation lines as constants.
    return element.Text(content)
        .Gradient("000000", "FFFFFF", Axle::VERTICAL)
        .Size(size)
        .Center()
        .Middle()
        .Font(FontPaths::INPUT)
        .Preset(PLAIN_PRESET);
}

}  // namespace

DebugInfoUIA::DebugInfoUIA(UIElement parent, std::string text) : ParameterizedAssembly({std::move(text)}) {
    // Both axes take their size from the content, so the box grows with its text: the width is the
    // text's width plus 5 units of padding at each side.
    auto base = Base(parent, ContentSize(), ContentSize());
    auto box = base.Child("Background", ContentSize().PivotAndAlignment(0), ContentSize().PivotAndAlignment(0))
                   .Padding(Lbrt(5, 0, 5, 0));
    FlatFill(box).Color("00000066");
    // The text is read from m_parameters because the constructor's argument has already been moved
    // from.
    WithoutSizeLimits(box.Child("Text", GraphicsSize().PivotAndAlignment(0), FixedSize(28).PivotAndAlignment(0))
                          .Text(Use(m_parameters.m_text)))
        .Size(30)
        .Weight(0.12f)
        .Center()
        .Middle()
        .CharacterSpace(0.02f)
        .OutlineWidth(0.22f)
        .Font(FontPaths::INPUT);
    Initialized(base);
}

TempStateUIA::TempStateUIA(UIElement parent, std::string name) : ParameterizedAssembly({std::move(name)}) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    PlaceholderText(base.Child("Name", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(1)),
                    Use(m_parameters.m_name), 105);
    // The name fills the upper half, so the row is anchored in the lower one: with a parent 1000
    // high the name covers 500 to 1000 and the row's anchor lies at 250.
    base.Child("Buttons", ContainerSize(), FixedSize(100).Alignment(0.25f), List().Alignment(Alignment::CENTER));
    Initialized(base);
}

CustomizeUIA::CustomizeUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    HiddenWireframe(base, BaseElementGraphics);
    auto content = base.Child("Content", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL));
    // The bar takes at most 100 units and the part below fills what remains, for example 980 of
    // 1080.
    auto topBar = content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    topBar.Nest<BackButtonUIA>("Back Button");
    topBar.Nest<BonusProgressionUIA>("Bonus Progression");
    topBar.Nest<ResourceBarUIA>("Resource Bar");

    auto bottom = content.Child("Bottom", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL, Alignment::CENTER));
    PlaceholderText(bottom.Child("Element 1", ContainerSize(), GraphicsSize()), "Customization", 80);
    PlaceholderText(bottom.Child("Element 2", ContainerSize(), GraphicsSize()), "Will be here later", 40);
    // An empty spacer. As the column is centred, it lifts the two lines above it by half its own
    // height: in a part 980 high it takes 294 and moves them up by 147.
    bottom.Child("Element 3", ContainerSize(), ContainerSize(0.3f));
    Initialized(base);
}

}  // namespace Scrimlands
