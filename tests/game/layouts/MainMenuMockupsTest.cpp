#include <gtest/gtest.h>

#include "game/layouts/menu/MainMenuMockups.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

UIElement Descend(UIElement element, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        UIElement found;
        for (UIElement child : element.Children()) {
            if (!found && child.Name() == name) found = child;
        }
        if (!found) ADD_FAILURE() << "no child named " << name;
        element = found;
    }
    return element;
}

Text& TextOf(UIElement element) {
    auto* text = dynamic_cast<Text*>(element.GetGraphicAt(0));
    EXPECT_NE(text, nullptr);
    return *text;
}

TEST(MainMenu2, SendsTheKeysOfItsButtonsAndOfItsPlayButtonFromUnderItsHiddenRoot) {
    Testing::UITestContext ui;
    const auto menu = New<MainMenu2UIA>(ui.Screen());
    const auto heard = std::make_shared<std::string>();
    for (const char* key : {"open_settings", "enter_play_state", "enter_shop_state"}) {
        menu->SetAction(key, [=] { *heard += std::string(key) + " "; });
    }
    ui.Step();

    EXPECT_FALSE(menu->BaseElement().Visibility());
    EXPECT_NE(dynamic_cast<Pravix::RawImage*>(menu->BaseElement().GetGraphicAt(0)), nullptr);
    const UIElement content = Descend(menu->BaseElement(), {"Content"});
    const UIElement right = Descend(content, {"Bottom", "Right Side"});
    EXPECT_FALSE(Descend(right, {"Home Level", "Container", "Notification"}).Activity());

    ui.Tap(Descend(content, {"Top Bar 2", "Top Right Buttons", "Settings"}));
    ui.Tap(Descend(right, {"Play Button Container", "Play Button"}));
    ui.Tap(Descend(right, {"Bottom Buttons", "Shop"}));
    EXPECT_EQ(*heard, "open_settings enter_play_state enter_shop_state ");

    const UIElement name =
        Descend(content, {"Top Bar", "Player Info", "Container", "Player Name Container", "Player Name"});
    menu->SetParameterPlayerName("Rail Rat");
    menu->SetParameterCurrentLeague("Gold League");
    EXPECT_EQ(TextOf(name).GetDefaultContent(), "Rail Rat");
}

TEST(MenuSkeleton, ChangesTheTextIdsOfItsBigLabelsButNotTheirWording) {
    Testing::UITestContext ui;
    const auto menu = New<MenuSkeleton>(ui.Screen());
    const UIElement right = Descend(menu->BaseElement(), {"Content", "Bottom", "Right Side"});
    Text& play = TextOf(Descend(right, {"Play Button Container", "Play Button 1", "Text"}));
    Text& events = TextOf(Descend(right, {"Events Button", "Text"}));

    menu->SetParameterPlay("play_now");
    menu->SetParameterEvents("events_soon");
    EXPECT_EQ(play.GetLocalizationId(), "play_now");
    EXPECT_EQ(play.GetDefaultContent(), "play");
    EXPECT_EQ(events.GetLocalizationId(), "events_soon");
    EXPECT_EQ(events.GetDefaultContent(), "events");
    EXPECT_FALSE(menu->BaseElement().Visibility());
}

}  // namespace
}  // namespace Scrimlands
