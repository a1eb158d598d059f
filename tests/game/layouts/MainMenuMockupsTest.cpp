/*
 * Builds two menu layouts on a test screen and checks what they send and what they write. Parts
 * are reached by child name through Descend, so the tests depend on the names and nesting of the
 * elements as well as on their behaviour. Taps go in through the UITestContext and come back as
 * action keys in a string shared with the listener, while texts are set through the layout's
 * parameters and read from its Text parts.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/menu/MainMenuMockups.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(MainMenu2, SendsTheKeysOfItsButtonsAndOfItsPlayButtonFromUnderItsHiddenRoot) {
    Testing::UITestContext ui;
    const auto menu = New<MainMenu2UIA>(ui.Screen());
    const auto heard = Testing::Listen(*menu, {"open_settings", "enter_play_state", "enter_shop_state"});
    ui.Step();

    EXPECT_FALSE(menu->BaseElement().Visibility());
    EXPECT_NE(dynamic_cast<Pravix::RawImage*>(menu->BaseElement().GetGraphicAt(0)), nullptr);
    const UIElement content = Descend(menu->BaseElement(), {"Content"});
    const UIElement right = Descend(content, {"Bottom", "Right Side"});
    EXPECT_FALSE(Descend(right, {"Home Level", "Container", "Notification"}).Activity());

    ui.Tap(Descend(content, {"Top Bar 2", "Top Right Buttons", "Settings"}));
    ui.Tap(Descend(right, {"Play Button Container", "Play Button"}));
    ui.Tap(Descend(right, {"Bottom Buttons", "Shop"}));
    // Keys are written in the order they arrive, each followed by a space, so this one comparison
    // also catches a swapped, missing or repeated key.
    EXPECT_EQ(*heard, "open_settings enter_play_state enter_shop_state ");

    const UIElement name =
        Descend(content, {"Top Bar", "Player Info", "Container", "Player Name Container", "Player Name"});
    menu->SetParameterPlayerName("Rail Rat");
    menu->SetParameterCurrentLeague("Gold League");
    // The league is set after the name, so the check also shows that the second setter leaves the
    // first one's text alone.
    EXPECT_EQ(Testing::Part<Text>(name).GetDefaultContent(), "Rail Rat");
}

TEST(MenuSkeleton, ChangesTheTextIdsOfItsBigLabelsButNotTheirWording) {
    Testing::UITestContext ui;
    const auto menu = New<MenuSkeleton>(ui.Screen());
    const UIElement right = Descend(menu->BaseElement(), {"Content", "Bottom", "Right Side"});
    Text& play = Testing::Part<Text>(Descend(right, {"Play Button Container", "Play Button 1", "Text"}));
    Text& events = Testing::Part<Text>(Descend(right, {"Events Button", "Text"}));

    // No step is run first: the ids are read straight after the setters, without waiting for a
    // layout pass.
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
