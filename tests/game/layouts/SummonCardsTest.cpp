/*
 * Checks the shop panel with its four summon cards, then a single card on its own. Taps are
 * gathered through a listener that joins the keys in order, and the looks are read from the named
 * parts of each card. The panel test shows that every card has its own title, colours and key, and
 * the card test shows which parts follow a parameter.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/track/SummonCards.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::TextOf;

// Reads the colour from the element's text part, so the tests can compare it as they compare
// TextOf().
Color TextColorOf(UIElement element) {
    return Testing::TextPart(element).GetColor();
}

TEST(SummonCards, ThePanelsFourCardsKeepTheDefaultsThatTheirRowLeavesAndSendTheirOwnKeys) {
    Testing::UITestContext ui;
    const auto panel = New<LevelBlockShopUIA>(ui.Screen());
    const auto heard = Testing::Listen(*panel, {"summon_random", "summon_fresh", "summon_wild", "summon_dark"});
    ui.Step();
    EXPECT_EQ(TextOf(panel->FindElement("Header")), "GET BMX PIECES!");
    EXPECT_EQ(Testing::Part<Image>(panel->FindElement("Sport Color")).GetColor(), Color("FF852B"));

    // Each row pairs a card with its expected look. The cards are held by reference, so the panel
    // must outlive this table. The random and the dark card share one picture and differ in title,
    // colours and style icon.
    const struct {
        LevelBlockGachaUIA& card;
        std::string title;
        std::string picture;
        std::string styleIcon;
        Color background;
        Color text;
    } cards[] = {
        {panel->Generic(), "RANDOM", "empty_slot_dark", "", "E7E7E7", "000000"},
        {panel->Fresh(), "FRESH", "empty_slot_fresh", "style_icon_mini_fresh", "5EB3B3", "FFFFFF"},
        {panel->Wild(), "WILD", "empty_slot_wild", "style_icon_mini_wild", "E16847", "FFFFFF"},
        {panel->Dark(), "DARK", "empty_slot_dark", "style_icon_mini_dark", "9E2DA4", "FFFFFF"},
    };
    for (const auto& c : cards) {
        // Adds the card's title to any failure in this pass, since the checks are the same for all
        // four.
        SCOPED_TRACE(c.title);
        EXPECT_EQ(TextOf(c.card.FindElement("Header")), c.title);
        EXPECT_EQ(TextColorOf(c.card.FindElement("Copy")), c.text);
        EXPECT_EQ(Testing::Part<Image>(c.card.FindElement("Image")).GetFrameName(), c.picture);
        EXPECT_EQ(Testing::Part<Image>(c.card.FindElement("Style Symbol")).GetFrameName(), c.styleIcon);
        EXPECT_EQ(c.card.BaseElementGraphics().GetColor(), c.background);
        EXPECT_EQ(c.card.CostContainer().ChildCount(), 0) << "the state adds the costs";
        // The tap lands on the words and still sends the card's key. The table's order matters,
        // because the keys are compared afterwards as one string.
        ui.Tap(c.card.FindElement("Copy"));
    }
    EXPECT_EQ(*heard, "summon_random summon_fresh summon_wild summon_dark ");

    panel->SetParameterHeader("GET FREERUN PIECES!");
    EXPECT_EQ(TextOf(panel->FindElement("Header")), "GET FREERUN PIECES!");
}

TEST(SummonCards, ACardsColoursAndKeyFollowItsParametersAndItsPictureTakesNoPlaceInItsColumn) {
    Testing::UITestContext ui;
    const UIElement slot = UIElement::Create(ui.Screen(), FixedSize(400), FixedSize(500));
    const auto card = New<LevelBlockGachaUIA>(slot);
    const auto heard = Testing::Listen(*card, {"action", "summon_now"});
    ui.Step();
    EXPECT_EQ(TextOf(card->FindElement("Copy")), "Get a new track piece!") << "capitals are drawn, not stored";

    const UIElement header = card->FindElement("Header Container");
    // The header's height in the column with the picture present. Switching the picture off must
    // not move it, which would happen if the picture held a place in the column.
    const float withPicture = header.Rect().y;
    card->FindElement("Image").SetActivity(false);
    ui.Step();
    EXPECT_NEAR(header.Rect().y, withPicture, 0.01f);

    // One parameter colours both the title and the copy.
    card->SetParameterTextColor("112233");
    EXPECT_EQ(TextColorOf(card->FindElement("Header")), Color("112233"));
    EXPECT_EQ(TextColorOf(card->FindElement("Copy")), Color("112233"));

    // The first tap sends the default key. The second follows the change and sends the new one, so
    // the key is read at the time of the tap and not fixed when the card is built.
    ui.Tap(card->FindElement("Copy"));
    card->SetParameterButtonAction("summon_now");
    ui.Tap(card->FindElement("Copy"));
    EXPECT_EQ(*heard, "action summon_now ");
}

}  // namespace
}  // namespace Scrimlands
