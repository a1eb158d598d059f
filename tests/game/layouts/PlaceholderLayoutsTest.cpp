#include <gtest/gtest.h>

#include "game/layouts/developer/PlaceholderScreens.h"
#include "game/layouts/offers/OfferContents.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

UIElement ChildNamed(UIElement element, std::string_view name) {
    for (UIElement child : element.Children()) {
        if (child.Name() == name) return child;
    }
    ADD_FAILURE() << "no child named " << name;
    return {};
}

Text& TextOf(UIElement element) {
    auto* text = dynamic_cast<Text*>(element.GetGraphicAt(0));
    EXPECT_NE(text, nullptr);
    return *text;
}

template <class Grid>
void ExpectAnEmptyGridThatOnlyTheOrderFlagChanges() {
    Testing::UITestContext ui;
    const auto grid = New<Grid>(ui.Screen());
    for (UIElement part : {grid->HeroItems(), grid->GridItems(), grid->Items1(), grid->Items2(), grid->Items3()}) {
        EXPECT_FALSE(part.Activity());
    }
    auto& list = grid->BaseElement().template Layout<List>();
    EXPECT_FALSE(list.ReverseOrder());
    grid->SetParameterOfferImage("shop_gems_3");
    grid->SetParameterSpecialBannerVisible(true);
    EXPECT_FALSE(list.ReverseOrder());
    EXPECT_FALSE(grid->HeroItems().Activity());
    grid->SetParameterItemsReverseOrder(true);
    EXPECT_TRUE(list.ReverseOrder());
}

TEST(OfferContentGrid, IsEmptyAndOnlyItsOrderFollowsTheOfferParameters) {
    ExpectAnEmptyGridThatOnlyTheOrderFlagChanges<Content_dynamic_horizUIA>();
    ExpectAnEmptyGridThatOnlyTheOrderFlagChanges<Content_dynamic_vertUIA>();
}

TEST(PlaceholderScreens, ShowTheTextsTheyAreMadeForAndTakeNewOnes) {
    Testing::UITestContext ui;
    const auto state = New<TempStateUIA>(ui.Screen());
    Text& name = TextOf(ChildNamed(state->BaseElement(), "Name"));
    EXPECT_EQ(name.GetDefaultContent(), "State Name");
    state->SetParameterName("Garage");
    EXPECT_EQ(state->ParameterName(), "Garage");
    EXPECT_EQ(name.GetDefaultContent(), "Garage");

    const auto debug = New<DebugInfoUIA>(ui.Screen(), "fps 60");
    Text& line = TextOf(ChildNamed(ChildNamed(debug->BaseElement(), "Background"), "Text"));
    EXPECT_EQ(line.GetDefaultContent(), "fps 60");
    debug->SetParameterText("fps 30");
    EXPECT_EQ(debug->ParameterText(), "fps 30");
    EXPECT_EQ(line.GetDefaultContent(), "fps 30");
}

TEST(CustomizePlaceholder, PassesOnTheKeysOfItsTopBar) {
    Testing::UITestContext ui;
    const auto screen = New<CustomizeUIA>(ui.Screen());
    const auto heard = std::make_shared<std::string>();
    screen->SetAction("back", [=] { *heard += "back "; });
    screen->SetAction("claim_bonus_game", [=] { *heard += "bonus"; });
    ui.Step();

    const UIElement topBar = ChildNamed(ChildNamed(screen->BaseElement(), "Content"), "Top Bar");
    ui.Tap(ChildNamed(topBar, "Back Button"));
    ui.Tap(ChildNamed(ChildNamed(topBar, "Bonus Progression"), "Bonus Container"));
    EXPECT_EQ(*heard, "back bonus");
    EXPECT_FALSE(screen->BaseElement().Visibility());
}

}  // namespace
}  // namespace Scrimlands
