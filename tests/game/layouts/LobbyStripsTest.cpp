/*
 * Checks the child order of the lobby strips and the colour rules of the mentor tiles. Most of it
 * compares lists of child names, which needs no layout; only the column widths at the end are read
 * after a step.
 */
#include "game/layouts/jams/Lobbies.h"
#include "game/layouts/mentors/AllMentorsButton.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

std::vector<std::string> ChildNames(UIElement element) {
    std::vector<std::string> names;
    for (UIElement child : element.Children()) names.emplace_back(child.Name());
    return names;
}

// Two colours are kept apart: the style colour goes to the graphics of the base element, the
// overlay colour to the element as a whole. Setting the style and wild colours therefore leaves
// the tint as it was.
TEST(AllMentorsEntry, TintsTheWholeTileButColoursOnlyItsFrame) {
    Testing::UITestContext ui;
    const auto tile = New<ZVContainerAllMentorsButtonEntryUIA>(ui.Screen());
    EXPECT_EQ(tile->BaseElement().Color(), Color("828282"));
    tile->SetParameterStyleColor("FF4FFD");
    tile->SetParameterWildColor("000000");
    EXPECT_EQ(tile->BaseElementGraphics().GetColor(), Color("FF4FFD"));
    EXPECT_EQ(tile->BaseElement().Color(), Color("828282"));
    tile->SetParameterOverlayColor("FFFFFF");
    EXPECT_EQ(tile->BaseElement().Color(), Color("FFFFFF"));

    const auto content = New<ZVButtonContentAllMentorsUIA>(ui.Screen());
    const std::vector<std::string> entries(4, "ZV Container All Mentors Entry");
    // Four tiles of one name come first and the text container closes the list.
    std::vector<std::string> expected = entries;
    expected.push_back("text_container");
    EXPECT_EQ(ChildNames(content->BaseElement()), expected);
}

TEST(Lobbies, DifferOnlyInThePlayButtonColumn) {
    Testing::UITestContext ui;
    const auto ranks = New<ZVContainerRanksLobbyUIA>(ui.Screen());
    const auto jams = New<ZVContainerJamsLobbyUIA>(ui.Screen());
    const std::vector<std::string> strip{"ZV Container All Mentors Button", "mininavi_container",
                                         "play_button_container"};
    // The strip is the first child of either lobby's base element.
    const UIElement ranksStrip = ranks->BaseElement().Children()[0];
    EXPECT_EQ(ChildNames(ranksStrip), strip);
    EXPECT_EQ(ChildNames(jams->BaseElement().Children()[0]), strip);
    EXPECT_EQ(ChildNames(ranks->ButtonContainer().Parent()),
              (std::vector<std::string>{"rank_challenge_container", "button_container"}));
    EXPECT_EQ(ChildNames(jams->ButtonContainer().Parent()), std::vector<std::string>{"button_container"});
    ui.Step();
    // The ranks column is 20 wider than the jams one, 200 against 180.
    EXPECT_NEAR(ranks->ButtonContainer().Parent().Rect().width, 200, 0.5f);
    EXPECT_NEAR(jams->ButtonContainer().Parent().Rect().width, 180, 0.5f);
}

}  // namespace
}  // namespace Scrimlands
