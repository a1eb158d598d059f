/*
 * Checks that the catalog menu's sort buttons have the right labels and that their taps arrive at
 * the menu, then that one button's setters reach its text, colour and click key. The first test
 * needs a step before it taps, while the second reads its values without one.
 */
#include "game/layouts/menu/CatalogMenus.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(CatalogMenu, SortButtonsCarryTheirNamesAndSendTheDefaultActionToTheMenu) {
    Testing::UITestContext ui;
    const auto menu = New<TricksMenuUIA>(ui.Screen());
    // The lambda copies the shared pointer, so the handler and the test count on the same integer.
    auto heard = std::make_shared<int>(0);
    menu->SetAction("action", [=] { ++*heard; });
    ui.Step();

    TrickCatalogSortButtonUIA* buttons[] = {&menu->TrickCatalogSortButton(), &menu->TrickCatalogSortButton1(),
                                            &menu->TrickCatalogSortButton2(), &menu->TrickCatalogSortButton3()};
    const char* names[] = {"Best Fit", "Fresh", "Wild", "Flow"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(buttons[i]->BaseElementGraphics1().GetDefaultContent(), names[i]);
        ui.Tap(buttons[i]->BaseElement());
        // The count adds up over the loop, 1 after the first tap and 4 after the last, so a tap
        // that is lost or heard twice fails at its own button.
        EXPECT_EQ(*heard, int(i + 1));
    }
}

TEST(CatalogMenu, ASortButtonsParametersReachItsTextColourAndKey) {
    Testing::UITestContext ui;
    const auto button = New<TrickCatalogSortButtonUIA>(ui.Screen());
    // Read before any setter, these are the button's built-in label and click key.
    EXPECT_EQ(button->BaseElementGraphics1().GetDefaultContent(), "Button");
    EXPECT_EQ(button->BaseElementController().ClickActionKey(), "action");

    button->SetParameterButtonText("Wild");
    button->SetParameterButtonColor("E8A317");
    button->SetParameterButtonAction("sort_wild");
    EXPECT_EQ(button->BaseElementGraphics1().GetDefaultContent(), "Wild");
    EXPECT_EQ(button->BaseElementGraphics().GetColor(), Color("E8A317"));
    EXPECT_EQ(button->BaseElementController().ClickActionKey(), "sort_wild");
    EXPECT_EQ(button->Parameters().m_buttonAction, "sort_wild");
}

}  // namespace
}  // namespace Scrimlands
