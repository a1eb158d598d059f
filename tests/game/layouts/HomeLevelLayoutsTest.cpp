/*
 * Drives the home level pages, level cards, lobby and main menus the way a player would: it builds
 * a layout, listens for action keys, steps the UI and taps elements found by their path of names.
 * Heard keys are joined into one string with a space after each, so a comparison checks their
 * order and also catches a missing or doubled key. Several layouts contain others, and there the
 * listener sits on the outer one, to show that a key sent by an inner part travels up to it. Other
 * checks cover defaults, what setters change on the screen, and parameters that are merely stored.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/PrototypeButtonUIA.h"
#include "game/layouts/homelevel/HomeLevelButtonUIA.h"
#include "game/layouts/homelevel/HomeLevelEditScreens.h"
#include "game/layouts/homelevel/HomeLevelLobbyUIA.h"
#include "game/layouts/jams/JamOverviewWindowUIA.h"
#include "game/layouts/levelcatalog/LevelCards.h"
#include "game/layouts/mentors/MentorsButtonUIA.h"
#include "game/layouts/menu/MainMenuMockups.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/ranks/RankProgressionButtons.h"
#include "game/layouts/ranks/SportLevelUIA.h"
#include "game/layouts/run/ChallengeUIA.h"
#include "game/layouts/shop/ShopButtonUIA.h"
#include "game/layouts/sports/StartMatchButtonUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Listen;
using Testing::Part;

// Works for both card types used here, since they share the path to the name. It reads the text
// that is really shown, which for the home track card differs from the name parameter.
Pravix::Text& CardName(UIAssembly& card) {
    return Part<Pravix::Text>(Descend(card.BaseElement(), {"Content", "Detail", "Name"}));
}

TEST(LevelCards, TheLevelCardShowsItsNameAndTheHomeTrackCardOnlyKeepsIt) {
    Testing::UITestContext ui;
    // Built without a parent, which is enough to read the default parameters.
    const auto level = New<LevelCardUIA>();
    EXPECT_EQ(level->ParameterName(), "Level Name");
    EXPECT_EQ(level->ParameterActionKey(), "");
    const auto card = New<LevelCardUIA>(ui.Screen(), "Backyard Loop", "open_level");
    EXPECT_EQ(CardName(*card).GetDefaultContent(), "Backyard Loop");
    card->SetParameterName("Canal Run");
    EXPECT_EQ(CardName(*card).GetDefaultContent(), "Canal Run");
    // A long name is cut at the card's sides, not wrapped.
    EXPECT_EQ(CardName(*card).GetHorizontalOverflow(), Pravix::Text::Overflow::CLIP);
    EXPECT_EQ(CardName(*card).GetWrapping(), Pravix::Text::WrapMode::OFF);

    // The home track card brings a default key of its own, unlike the level card, whose key is
    // empty. Its new name ends up in the parameter while the shown text stays fixed.
    const auto home = New<HomeTrackCardUIA>(ui.Screen());
    EXPECT_EQ(home->ParameterActionKey(), "edit_home_track");
    home->SetParameterName("My Track");
    EXPECT_EQ(home->ParameterName(), "My Track");
    EXPECT_EQ(CardName(*home).GetDefaultContent(), "Home Track");
}

TEST(LevelCards, ATapSendsTheKeyThatTheCardHasNow) {
    Testing::UITestContext ui;
    const Ptr<LevelCardBaseUIA> cards[] = {New<LevelCardUIA>(ui.Screen(), "Level", "first"),
                                           New<HomeTrackCardUIA>(ui.Screen(), "Level", "first")};
    for (const Ptr<LevelCardBaseUIA>& card : cards) {
        // Both keys are registered before the first tap and the card's key changes afterwards, so
        // the card has to look its key up at the time of the tap. No step is needed between the
        // change and the second tap.
        const auto heard = Listen(*card, {"first", "second"});
        ui.Step();
        ui.Tap(card->BaseElement());
        card->SetParameterActionKey("second");
        ui.Tap(card->BaseElement());
        EXPECT_EQ(*heard, "first second ");
        card->Destroy();
    }
}

TEST(LevelGallery, StartsAtItsTopAndSendsTheKeysOfItsCardAndButtons) {
    Testing::UITestContext ui;
    const auto gallery = New<LevelGalleryUIA>(ui.Screen());
    const auto heard = Listen(*gallery, {"edit_home_track", "new_track", "new_block"});
    ui.Step(2);
    const UIElement scrollerElement = Descend(gallery->BaseElement(), {"Scroller"});
    // Casting to a reference throws if the first controller is not a scroller, so the test fails
    // here instead of going on with a wrong object.
    auto& scroller = dynamic_cast<Scroller&>(*scrollerElement.GetControllerAt(0));
    const UIElement content = Descend(scrollerElement, {"Content"});
    // The content must be taller than the scroller. Otherwise there would be nothing to scroll and
    // the checks of the start position would prove little.
    ASSERT_GT(content.Rect().height, scrollerElement.Rect().height);
    EXPECT_EQ(scroller.VerticalAlignment(), VerticalAlignment::TOP);
    // The vertical position runs from 1 at the top to 0 at the bottom.
    EXPECT_EQ(scroller.NormalizedPosition(), Float2(0, 1));
    // Y grows upwards, so an element's top edge is its position plus its height. At the start the
    // two top edges must meet.
    const float top = content.ScreenPosition().y + content.ScreenSize().y;
    EXPECT_NEAR(top, scrollerElement.ScreenPosition().y + scrollerElement.ScreenSize().y, 0.5f);

    EXPECT_EQ(Descend(content, {"Built In Tracks"}).ChildCount(), 0);
    ui.Tap(Descend(content, {"Build In Levels 1", "New Level Card"}));
    // Scrolls to the bottom, because the buttons of the saved tracks and blocks come later in the
    // content. The steps after it let the elements move before the taps look up where they are.
    scroller.SetNormalizedPosition(0, 0);
    ui.Step(2);
    ui.Tap(Descend(content, {"Saved Tracks", "New Level Button"}));
    ui.Tap(Descend(content, {"Saved Blocks", "New Level Button"}));
    EXPECT_EQ(*heard, "edit_home_track new_track new_block ");
}

TEST(HomeLevelButton, ShowsItsDefaultsOverThePictureWithTheBadgeAndPictureOutsideTheRow) {
    Testing::UITestContext ui;
    const auto button = New<HomeLevelButtonUIA>(ui.Screen());
    const auto heard = Listen(*button, {"open_home_level"});
    ui.Step(2);
    const UIElement base = button->BaseElement();
    EXPECT_EQ(Part<Image>(Descend(base, {"BG"})).GetFrameName(), "home_level_image");
    Pravix::Text& header = Part<Pravix::Text>(Descend(base, {"Content", "Sport", "HEADER"}));
    Pravix::Text& sport = Part<Pravix::Text>(Descend(base, {"Content", "Sport Level Container 1", "Sport Text"}));
    EXPECT_EQ(header.GetDefaultContent(), "PLAY");
    EXPECT_EQ(sport.GetDefaultContent(), "BMX Level");
    // Upper case is applied when the text is drawn. The stored content keeps the case it was
    // given, which is why the line above expects "BMX Level".
    EXPECT_EQ(sport.GetCaseConversion(), CaseConversion::UPPERCASE);
    EXPECT_EQ(button->SportLevel().Parameters().m_sportColor, Color("E16847"));
    EXPECT_EQ(button->NotificationElement().Parameters().m_number, 2);
    EXPECT_TRUE(button->NotificationElement().Parameters().m_enabled);

    // "Content" alone takes the row: the picture and the badge take no place in it.
    const UIElement content = Descend(base, {"Content"});
    // The content starts 10 from the left and is 20 narrower than the button, which leaves 10 on
    // the right as well. If the picture or the badge took part in the row, the width would shrink.
    EXPECT_NEAR(content.Rect().x, 10, 0.5f);
    EXPECT_NEAR(content.Rect().width, base.Rect().width - 20, 0.5f);

    // The text references fetched earlier are read again after the setters, so the setters must
    // update the existing texts and not replace them.
    button->SetParameterHeader("RIDE");
    button->SetParameterSport("Skate Level");
    button->SetParameterHomeLevelImage("images/backdrops/map_cali");
    EXPECT_EQ(header.GetDefaultContent(), "RIDE");
    EXPECT_EQ(sport.GetDefaultContent(), "Skate Level");
    EXPECT_EQ(Part<Image>(Descend(base, {"BG"})).GetFrameName(), "images/backdrops/map_cali");
    ui.Tap(Descend(base, {"Content"}));
    EXPECT_EQ(*heard, "open_home_level ");
}

TEST(HomeLevelEditPages, EveryButtonSendsItsKeyAndTheStepperStartHidden) {
    Testing::UITestContext ui;
    struct Page {
        Ptr<UIAssembly> page;
        // Pairs the path of a button, starting below the page's "Container", with the key it must
        // send.
        std::vector<std::pair<std::vector<std::string_view>, std::string>> buttons;
    };
    const auto home = New<HomeLevelEditStateUIA>(ui.Screen());
    const auto edit = New<EditStateUIA>(ui.Screen());
    // Both pages fill the same screen, so the second one is switched off until its turn and cannot
    // take the taps meant for the first.
    edit->BaseElement().SetActivity(false);
    std::vector<Page> pages = {
        {home,
         {{{"Top Row", "Back Button"}, "back"},
          {{"Top Row", "Save Button"}, "save_level"},
          {{"Top Row", "Play Button"}, "play"}}},
        {edit,
         {{{"Top Row", "Back Button"}, "back"},
          {{"Top Row", "Element 13", "Camera Mode Toggle"}, "toggle_camera_mode"},
          {{"Top Row", "Element 13", "Lane Length", "Sport Button"}, "change_sport"},
          {{"Top Row", "Save Button"}, "save_level"},
          {{"Top Row", "Play Button"}, "play"},
          {{"Left Area", "Draw"}, "draw"},
          {{"Left Area", "Erase"}, "erase"},
          {{"Right Area", "Element 5", "Delete Item Button"}, "delete_item"},
          {{"Catalog Buttons", "Decals Button"}, "open_decals"},
          {{"Catalog Buttons", "Items Button"}, "open_items"},
          {{"Catalog Buttons", "Blocks Button"}, "open_blocks"}}},
    };
    for (Page& page : pages) {
        page.page->BaseElement().SetActivity(true);
        // The callbacks hold shared ownership of this string, so it lives as long as any of them
        // does, even beyond this round of the loop.
        const auto heard = std::make_shared<std::string>();
        std::string expected;
        for (const auto& [path, key] : page.buttons) {
            // The key is copied into the callback by name. The expected string grows in the same
            // order in which the buttons are tapped below, so the order of the table matters.
            page.page->SetAction(key, [=, key = key] { *heard += key + " "; });
            expected += key + " ";
        }
        ui.Step(2);
        for (const auto& [path, key] : page.buttons) {
            UIElement element = Descend(page.page->BaseElement(), {"Container"});
            // Goes down one name at a time, because the paths have different lengths and are known
            // only at run time.
            for (std::string_view name : path) element = Descend(element, {name});
            ui.Tap(element);
        }
        EXPECT_EQ(*heard, expected);
        // Removes the finished page, and the step lets the screen settle before the next page is
        // switched on.
        page.page->Destroy();
        ui.Step();
    }
}

// Collects the children that are active, in the row's own order, so a button that is added, hidden
// or moved makes the comparison fail.
TEST(HomeLevelEditPages, OnlyTheBackSaveAndPlayButtonsShowOnTheHomeLevelPage) {
    Testing::UITestContext ui;
    const auto page = New<HomeLevelEditStateUIA>(ui.Screen());
    ui.Step();
    std::vector<std::string> shown;
    for (UIElement child : Descend(page->BaseElement(), {"Container", "Top Row"}).Children()) {
        // The springs between them are empty.
        if (child.IsActive() && !child.Name().starts_with("Fill")) shown.push_back(std::string(child.Name()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Back Button", "Save Button", "Play Button"}));
    EXPECT_FALSE(page->LaneNumber().IsActive());
    // The lane texts hold their defaults even though the lane number is switched off on this page.
    EXPECT_EQ(page->LaneNumberGraphics().GetDefaultContent(), "1");
    EXPECT_EQ(page->LaneLengthGraphics().GetDefaultContent(), "200");
    EXPECT_EQ(page->GuidGraphics().GetDefaultContent(), "");
    EXPECT_EQ(page->SportSelector().BaseElement().ChildCount(), 0);
}

TEST(MainMenu, ShowsTheLevelGalleryAndPassesOnItsKeysUnderAHiddenTitle) {
    Testing::UITestContext ui;
    const auto menu = New<MainMenuUIA>(ui.Screen());
    // Listens on the menu although the tap lands on a card two layouts further in: the key passes
    // from the card through the gallery to the menu.
    const auto heard = Listen(*menu, {"edit_home_track"});
    ui.Step(2);
    EXPECT_EQ(menu->LevelGallery().BaseElement().Name(), "Level Gallery");
    EXPECT_FALSE(Descend(menu->BaseElement(), {"Background", "QN"}).Activity());
    EXPECT_FALSE(Descend(menu->BaseElement(), {"Element 2"}).Activity());
    ui.Tap(Descend(menu->LevelGallery().BaseElement(), {"Scroller", "Content", "Build In Levels 1", "New Level Card"}));
    EXPECT_EQ(*heard, "edit_home_track ");
}

TEST(HomeLevelLobby, ItsBackButtonAndItsLabelSendTwoKeysAndItsAutofillFollowsItsParameter) {
    Testing::UITestContext ui;
    const auto lobby = New<HomeLevelLobbyUIA>(ui.Screen());
    const auto heard = Listen(*lobby, {"back", "return_to_game"});
    ui.Step(2);
    EXPECT_EQ(lobby->BaseElementGraphics().GetColor(), Color("208AA0"));
    EXPECT_FALSE(lobby->BaseElementGraphics().IsVisible()) << "its colour is set but not drawn";
    EXPECT_EQ(lobby->Challenge().Parameters().m_sportLevelText, "Freerun Level");
    EXPECT_FALSE(lobby->TricksMenuContainer().Activity());
    EXPECT_FALSE(lobby->CommunicatorContainer().Activity());

    // The label has a button of its own inside the one that sends "back"; a tap on it reaches both.
    const UIElement back = lobby->BackButton1();
    // The inner button answers first and the outer one after it, so one tap gives two keys in this
    // order.
    ui.Tap(Descend(back, {"text"}));
    EXPECT_EQ(*heard, "return_to_game back ");
    // Aims 5 above the button's lower edge, away from the label, so that the outer button alone
    // answers. For a button 100 high that is 45 below its centre.
    ui.Tap(back.ScreenCenter() - Float2(0, back.ScreenSize().y / 2 - 5));
    EXPECT_EQ(*heard, "return_to_game back back ");
    // The track overview bar lies over the autofill button and takes the touches there.
    EXPECT_EQ(lobby->AutofillController().ClickActionKey(), "autofill");

    EXPECT_TRUE(lobby->Autofill().Activity());
    lobby->SetParameterAutofillVisible(false);
    EXPECT_FALSE(lobby->Autofill().Activity());
    lobby->SetParameterJamName("Canal Jam");
    EXPECT_EQ(lobby->Parameters().m_jamName, "Canal Jam");
}

TEST(HomeLevelLobby, ItsBottomRowListsItsPartsFromTheRightOverTheContent) {
    Testing::UITestContext ui;
    const auto lobby = New<HomeLevelLobbyUIA>(ui.Screen());
    // These two containers start switched off, so they are switched on to get a place in the row.
    lobby->TricksMenuContainer().SetActivity(true);
    lobby->CommunicatorContainer().SetActivity(true);
    ui.Step(2);
    const UIElement content = Descend(lobby->BaseElement(), {"Lobby Parent", "Content"});
    const UIElement bottom = Descend(content, {"Bottom"});
    EXPECT_EQ(bottom.Rect().height, content.Rect().height) << "it takes no place in the content's layout";
    std::vector<std::string> fromTheLeft;
    std::vector<UIElement> parts;
    for (UIElement part : bottom.Children()) parts.push_back(part);
    // Sorts by the x position after layout, so the result shows the order on the screen whatever
    // order the children are stored in.
    std::ranges::sort(parts, {}, [](UIElement e) { return e.Rect().x; });
    for (UIElement part : parts) fromTheLeft.emplace_back(part.Name());
    EXPECT_EQ(fromTheLeft, (std::vector<std::string>{"Communicator Container", "Tricks Menu Container",
                                                     "MiniNavi Container", "Right Side"}));
}

TEST(MainMenuFinal, PassesOnTheKeysOfItsWidgetsFromUnderItsHiddenRoot) {
    Testing::UITestContext ui;
    const auto menu = New<MainMenuFinalUIA>(ui.Screen());
    // All five keys are listened for on the menu itself, so each tap below must pass its key up
    // from the widget that was hit.
    const auto heard =
        Listen(*menu, {"open_shop", "open_mentors", "open_rank_progression", "open_home_level", "start_match"});
    ui.Step(2);
    // Hiding the root's own drawing must not stop its widgets from taking taps, which is what the
    // rest of the test relies on.
    EXPECT_FALSE(menu->BaseElement().Visibility());
    EXPECT_NE(dynamic_cast<Pravix::RawImage*>(menu->BaseElement().GetGraphicAt(0)), nullptr);
    EXPECT_EQ(menu->StartMatch().Parameters().m_sportColor, Color("E16847"));

    ui.Tap(menu->ShopButton().BaseElement());
    // Several taps are aimed beside the centre of their widget. The offsets belong to the present
    // arrangement, so they need another look when a widget changes its size or its inner parts.
    ui.Tap(menu->Mentors().BaseElement().ScreenCenter() - Float2(0, 40));
    ui.Tap(menu->RankProgressionButton().BaseElement().ScreenCenter() - Float2(60, 0));
    ui.Tap(menu->PlayHomeLevel().BaseElement().ScreenCenter() + Float2(120, 0));
    const UIElement start = menu->StartMatch().BaseElement();
    // Lands 20 inside the left edge: with a width of 400 the tap goes 180 to the left of the
    // centre.
    ui.Tap(start.ScreenCenter() - Float2(start.ScreenSize().x / 2 - 20, 0));
    EXPECT_EQ(*heard, "open_shop open_mentors open_rank_progression open_home_level start_match ");

    // None of its parameters reaches an element.
    menu->SetParameterPlayerName("Rail Rat");
    menu->SetParameterSidebarFill(0.5f);
    EXPECT_EQ(menu->Parameters().m_playerName, "Rail Rat");
    EXPECT_EQ(menu->Parameters().m_sidebarFill, 0.5f);
}

}  // namespace
}  // namespace Scrimlands
