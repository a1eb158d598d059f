/*
 * Checks layouts that hold little of their own: two offer grids that start with their parts
 * switched off, screens that show a given text, and a customize screen that forwards its top bar's
 * keys. The grids share one templated check, and concepts with static assertions record at compile
 * time which setters and constructors each type has. The screen tests compare the stored parameter
 * with the text component that displays it.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/developer/PlaceholderScreens.h"
#include "game/layouts/offers/OfferContents.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

template <class Grid>
void ExpectAnEmptyGridThatOnlyTheOrderFlagChanges() {
    Testing::UITestContext ui;
    const auto grid = New<Grid>(ui.Screen());
    for (UIElement part : {grid->HeroItems(), grid->GridItems(), grid->Items1(), grid->Items2(), grid->Items3()}) {
        EXPECT_FALSE(part.Activity());
    }
    // The grid's type depends on the template argument, so the template keyword is needed for the
    // compiler to read Layout<List> as a member template.
    auto& list = grid->BaseElement().template Layout<List>();
    EXPECT_FALSE(list.ReverseOrder());
    EXPECT_EQ(grid->Parameters().m_offerImage, "shop_gems_1");
    EXPECT_TRUE(grid->Parameters().m_copyTextUnderlay);
    // These two setters are called to show that they leave the list alone: its order stays as it
    // was and the hero part stays off. Only the order flag below turns the list round.
    grid->SetParameterOfferImage("shop_gems_3");
    grid->SetParameterCopyVisible(true);
    EXPECT_FALSE(list.ReverseOrder());
    EXPECT_FALSE(grid->HeroItems().Activity());
    grid->SetParameterItemsReverseOrder(true);
    EXPECT_TRUE(list.ReverseOrder());
}

// The horizontal grid stores the whole offer but the flags that pick other contents; the vertical one only its items.
template <class Grid>
concept DescribesItsBanner = requires(Grid& grid) {
    grid.SetParameterSpecialBannerVisible(true);
};
// Inside a concept, a call to a setter that the type lacks makes the result false instead of
// breaking the build, which is what lets the assertions below state an absence.
template <class Grid>
concept NamesOtherContents = requires(Grid& grid) {
    grid.SetParameterContentFull1(true);
};
static_assert(DescribesItsBanner<Content_dynamic_horizUIA> && !NamesOtherContents<Content_dynamic_horizUIA>);
static_assert(!DescribesItsBanner<Content_dynamic_vertUIA> && !NamesOtherContents<Content_dynamic_vertUIA>);

TEST(OfferContentGrid, IsEmptyAndOnlyItsOrderFollowsTheOfferParameters) {
    ExpectAnEmptyGridThatOnlyTheOrderFlagChanges<Content_dynamic_horizUIA>();
    ExpectAnEmptyGridThatOnlyTheOrderFlagChanges<Content_dynamic_vertUIA>();
}

// A stand-in screen takes its text with its parent; only the state's name has a form without either.
static_assert(!std::is_default_constructible_v<DebugInfoUIA> && !std::is_constructible_v<DebugInfoUIA, UIElement>);
static_assert(std::is_default_constructible_v<TempStateUIA> && !std::is_constructible_v<TempStateUIA, UIElement>);

TEST(PlaceholderScreens, ShowTheTextsTheyAreMadeForAndTakeNewOnes) {
    Testing::UITestContext ui;
    // Made without a parent, the layout still builds its elements and shows its default text, and
    // no Step is needed to read it.
    const auto unplaced = New<TempStateUIA>();
    EXPECT_EQ(Testing::Part<Text>(Descend(unplaced->BaseElement(), {"Name"})).GetDefaultContent(), "State Name");
    const auto state = New<TempStateUIA>(ui.Screen(), "Menu");
    // The reference is taken before the setter runs, so the last check proves that the existing
    // component is rewritten and not replaced by another.
    Text& name = Testing::Part<Text>(Descend(state->BaseElement(), {"Name"}));
    EXPECT_EQ(name.GetDefaultContent(), "Menu");
    state->SetParameterName("Garage");
    EXPECT_EQ(state->ParameterName(), "Garage");
    EXPECT_EQ(name.GetDefaultContent(), "Garage");

    const auto debug = New<DebugInfoUIA>(ui.Screen(), "fps 60");
    Text& line = Testing::Part<Text>(Descend(debug->BaseElement(), {"Background", "Text"}));
    EXPECT_EQ(line.GetDefaultContent(), "fps 60");
    debug->SetParameterText("fps 30");
    EXPECT_EQ(debug->ParameterText(), "fps 30");
    EXPECT_EQ(line.GetDefaultContent(), "fps 30");
}

TEST(CustomizePlaceholder, PassesOnTheKeysOfItsTopBar) {
    Testing::UITestContext ui;
    const auto screen = New<CustomizeUIA>(ui.Screen());
    const auto heard = std::make_shared<std::string>();
    // The actions sit on the screen itself, while the taps land on elements deep in its top bar;
    // the joined string shows that both keys arrive, each once and in order.
    screen->SetAction("back", [=] { *heard += "back "; });
    screen->SetAction("claim_bonus_game", [=] { *heard += "bonus"; });
    ui.Step();

    const UIElement topBar = Descend(screen->BaseElement(), {"Content", "Top Bar"});
    ui.Tap(Descend(topBar, {"Back Button"}));
    ui.Tap(Descend(topBar, {"Bonus Progression", "Bonus Container"}));
    EXPECT_EQ(*heard, "back bonus");
    // The base element's own visibility flag is off, yet the taps above still reached the buttons
    // beneath it.
    EXPECT_FALSE(screen->BaseElement().Visibility());

    // The top bar and the texts below it share one plain column.
    const auto& column = Descend(screen->BaseElement(), {"Content"}).Layout<List>();
    EXPECT_EQ(column.Axle(), Axle::VERTICAL);
    EXPECT_EQ(column.Alignment(), Alignment::MIN);
    EXPECT_EQ(Descend(screen->BaseElement(), {"Content", "Bottom"}).Layout<List>().Alignment(), Alignment::CENTER);
}

}  // namespace
}  // namespace Scrimlands
