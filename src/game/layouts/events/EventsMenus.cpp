/*
 * Builds two versions of the events menu from one shared body. Build lays down the diagonal, the
 * challenges button and the custom game and ranked match areas, and hands back the base together
 * with an empty top bar. Each constructor then nests its own widgets in that bar and calls
 * Initialized last, which is why Build leaves that call to them.
 */
#include "game/layouts/events/EventsMenus.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/events/ChallengesButtonUIA.h"
#include "game/layouts/menu/TopBarWidgets.h"
#include "game/layouts/tokens/ResourceWidgets.h"

namespace Scrimlands {

REGISTER_LAYOUT(EventsMenuUIA);
REGISTER_LAYOUT(EventsMenu);

namespace {

// The name serves both as the element's name and as its text, with id for the translation, so a
// change of wording also changes the name that the panel is found by.
void CustomGame(ElementBuilder side, std::string_view name, std::string_view id) {
    auto panel = side.Child(name, ContainerSize(), ContainerSize().MaxSize(300), List(Axle::VERTICAL));
    panel.Child("Element 1", ContainerSize(), Fill()).Text(name).TextId(id).Font("Arial").Size(60).Center().Middle();
    auto price = panel.Child("Cost", ContainerSize(), Fill(), List().Alignment(Alignment::CENTER).Spacing(30))
                     .Child("Element 2", ContentSize(), ContainerSize(), List().Spacing(10));
    FlatFill(price.Child("Element 2", ContainerSize().SizeLimit(60, 80), ContainerSize().MaxSize(50))).Color("FFC632");
    price.Child("Cost", GraphicsSize(), ContainerSize()).Text("25").Font("Arial").Size(40).Center().Middle();
}

void Bottom(ElementBuilder content) {
    auto bottom = content.Child("Bottom", ContainerSize(), Fill(), List());
    // Takes 35 percent of the width and the right side fills the rest: 672 and 1248 at a width of
    // 1920.
    auto left = bottom.Child("Left Side", ContainerSize(0.35f), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::CENTER).Spacing(30));
    CustomGame(left, "Find Custom Game", "find_custom_game");
    CustomGame(left, "Create Custom Game", "create_custom_game");

    auto right =
        bottom.Child("Right Side", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX).ReverseOrder(true));
    auto scroller = right.Child("Scroller", ContainerSize().PivotAndAlignment(1), Fill()).Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP);
    // Starts empty; its height follows the matches put into it, growing down from the top inside
    // the viewport.
    scroller.Child("Ranked Match List", ContainerSize().PivotAndAlignment(1), ContentSize(),
                   List(Axle::VERTICAL).Spacing(30));
    // Being out of the list, the line stays on the top edge of the right side and takes no height
    // from the scroller.
    FlatFill(right.Child("Divider", ContainerSize().IgnoreLayout(),
                         ContainerSize().MaxSize(4).PivotAndAlignment(1).IgnoreLayout()))
        .Gradient("333333", "000000", Axle::VERTICAL)
        .UseGradient();
}

}  // namespace

EventsMenuBase::Built EventsMenuBase::Build(UIElement parent, bool backdrop) {
    auto base = Base(parent);
    HiddenWireframe(base, BaseElementGraphics);
    if (backdrop) {
        base.Child("BG", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
            .Image("menu_bg")
            .Fill()
            .Gradient("666666", "CCCCCC", Axle::VERTICAL)
            .UseGradient();
    }
    FlatFill(base.Child("Diagonal", ContainerSize().MaxSize(1920).Offset(875), ContainerSize().IgnoreLayout()))
        .Color("2B2B2B")
        .FillAngle(200)
        .FillAmount(0.72f);
    auto content = base.Child("Content", ContainerSize(), Fill(), List(Axle::VERTICAL));
    auto top = content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    content.Child("Challenges Container", ContainerSize(), ContainerSize().MaxSize(120).Alignment(0.85f))
        .Nest<ChallengesButtonUIA>("Challenges Button");
    // The bottom fills what the two capped rows above leave: at a height of 1080, about 1080 - 100
    // - 120 = 860.
    Bottom(content);
    return {base, top};
}

EventsMenuUIA::EventsMenuUIA(UIElement parent, Params params) : EventsMenuBase(std::move(params)) {
    const Built built = Build(parent, true);
    built.topBar.Nest<BackButtonUIA>("Back Button");
    Initialized(built.base);
}

EventsMenu::EventsMenu(UIElement parent, Params params) : EventsMenuBase(std::move(params)) {
    const Built built = Build(parent, false);
    // The top bar has no list, so the order of these calls does not line the widgets up; each has
    // to bring its own place.
    built.topBar.Nest<BonusProgressionUIA>("Bonus Progression");
    built.topBar.Nest<ResourceBarUIA>("Resources");
    built.topBar.Nest<BackButtonUIA>("Back Button");
    Initialized(built.base);
}

}  // namespace Scrimlands
