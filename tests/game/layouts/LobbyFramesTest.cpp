/*
 * Builds lobby, leaderboard, mentors and splash layouts from their defaults and checks the element
 * trees, layers, sizes, colours and key routing that come out. A test builds its own UI context,
 * so no element or bound action carries over from one test to the next. Positions and sizes are
 * read after a step of the context, which runs the layout, while names, parameters and colours are
 * read straight after construction or a setter. Nested layouts are reached by finding their base
 * element and casting its assembly to the expected type.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/jams/LeaderboardEntry.h"
#include "game/layouts/jams/Lobbies.h"
#include "game/layouts/jams/MininaviLayouts.h"
#include "game/layouts/jams/ZVContainerLeaderboardMiniUIA.h"
#include "game/layouts/mentors/AllMentorsButton.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/layouts/startup/SplashTermsUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

// Only direct children are listed, in their order in the tree, so a comparison catches a missing,
// extra or swapped child at once. The names are copied into strings of their own and do not depend
// on the elements afterwards; an element without children gives an empty list.
std::vector<std::string> ChildNames(UIElement element) {
    std::vector<std::string> names;
    for (const UIElement child : element.Children()) names.emplace_back(child.Name());
    return names;
}

TEST(Lobbies, TheStripIsLowAndItsPartsStandOnTheirLayers) {
    Testing::UITestContext ui;
    const auto ranks = New<ZVContainerRanksLobbyUIA>(ui.Screen());
    const auto jams = New<ZVContainerJamsLobbyUIA>(ui.Screen());
    // One step lays out both lobbies; the rectangles below have no meaning before it.
    ui.Step();
    for (const UIElement base : {ranks->BaseElement(), jams->BaseElement()}) {
        const UIElement strip = Descend(base, {"bottom_container"});
        EXPECT_EQ(strip.Rect().height, 220);
        EXPECT_EQ(Descend(strip, {"ZV Container All Mentors Button"}).LayerOffset(), 8);
    }
    // Only the ranks lobby is asked for its challenge container, which lies six layers below the
    // button container: -3 against 3.
    EXPECT_EQ(ranks->FindElement("rank_challenge_container").LayerOffset(), -3);
    EXPECT_EQ(ranks->ButtonContainer().LayerOffset(), 3);
    EXPECT_EQ(jams->ButtonContainer().LayerOffset(), 3);
    const Rect strip = jams->FindElement("bottom_container").Rect();
    // The column is the parent of the button container, not the container itself. With a strip
    // from x 0 to 1920, the column has to end at 1880.
    const Rect column = jams->ButtonContainer().Parent().Rect();
    EXPECT_NEAR(column.x + column.width, strip.x + strip.width - 40, 0.01f) << "at the strip's end, before its padding";
}

// An action key sent by a button climbs through the layouts around it and stops at the first that
// has an action for it. The same button is tapped twice, before and after the layout in the middle
// binds the key, so the only difference is who takes it.
TEST(Lobbies, AKeyTwoLayoutsDownReachesTheLobbyUnlessTheMiddleTakesIt) {
    Testing::LogCapture log;
    Testing::UITestContext ui;
    const auto lobby = New<ZVContainerRanksLobbyUIA>(ui.Screen());
    const UIElement holderBase = Descend(lobby->BaseElement(), {"bottom_container", "ZV Container All Mentors Button"});
    // The cast gives null when another type of layout stands at this place, and the assertion then
    // ends the test before the pointer is used.
    auto* holder = dynamic_cast<ZVContainerAllMentorsButtonUIA*>(holderBase.Assembly());
    ASSERT_NE(holder, nullptr);
    auto* button = dynamic_cast<ZVButtonBaseUIA*>(holderBase.GetChildAt(0).Assembly());
    ASSERT_NE(button, nullptr);
    // The button inside this holder starts with its controller disabled, as the AllMentorsButton
    // test below checks, so it is enabled here before it is tapped.
    button->SetParameterButtonControllerEnabled(true);
    // The callbacks capture this pointer by value, so the string stays alive as long as either of
    // them does, whatever happens to the layouts.
    const auto heard = std::make_shared<std::string>();
    lobby->SetAction("not_set", [=] { *heard += "lobby "; });
    ui.Step();
    ui.Tap(button->BaseElement());
    holder->SetAction("not_set", [=] { *heard += "holder "; });
    ui.Tap(button->BaseElement());
    // The order and the count both matter: had the second tap also gone on to the lobby, a second
    // "lobby " would be in the string.
    EXPECT_EQ(*heard, "lobby holder ");

    // Destroying the outer layout takes both nested ones with it. Its action for the key was bound
    // until now, so the false from CallAction shows that a destroyed layout no longer runs its
    // actions. A second Destroy only logs a message.
    lobby->Destroy();
    EXPECT_TRUE(holder->IsDestroyed());
    EXPECT_TRUE(button->IsDestroyed());
    EXPECT_FALSE(lobby->CallAction("not_set"));
    lobby->Destroy();
    EXPECT_TRUE(log.Contains("UI assembly is already destroyed!"));
}

// Child 0 of the strip is not a piece, so the loop starts at 1 and pieces[i] is child i + 1. The
// pieces share one name and can be told apart only by their place in the strip.
TEST(MininaviStrip, ShowsItsFiveSamplePieces) {
    Testing::UITestContext ui;
    const auto strip = New<ZVContainerJamsMininaviUIA>(ui.Screen());
    const UIElement base = strip->BaseElement();
    ASSERT_EQ(base.ChildCount(), 6);
    std::vector<ZVContainerMininaviTrackPieceUIA*> pieces;
    for (int i = 1; i < 6; ++i) {
        pieces.push_back(dynamic_cast<ZVContainerMininaviTrackPieceUIA*>(base.GetChildAt(i).Assembly()));
        ASSERT_NE(pieces.back(), nullptr);
        EXPECT_EQ(base.GetChildAt(i).Name(), "ZV Container Mininavi Track Piec");
    }
    EXPECT_TRUE(pieces[0]->Parameters().m_startPiece);
    // The second piece is the exception: its trick cards are shifted by -100 and their container
    // stays on layer 0, where the other four put theirs on -2.
    EXPECT_EQ(pieces[1]->TricksContainer().LayerOffset(), 0);
    EXPECT_EQ(pieces[1]->Parameters().m_offsetTrickCardsVertical, -100);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(pieces[i]->TricksContainer().LayerOffset(), -2) << i;
    EXPECT_EQ(Part<Image>(pieces[2]->FindElement("bottom_banner")).GetColor(), Color("D68C43"));
    EXPECT_TRUE(pieces[2]->FindElement("left_arrow_container").Activity());
    EXPECT_TRUE(pieces[2]->FindElement("right_arrow_container").Activity());
    EXPECT_TRUE(pieces[2]->FindElement("track_set_name_container").Activity());
    EXPECT_EQ(Part<Text>(pieces[3]->FindElement("track_piece_name")).GetDefaultContent(), "CONSTRUCTION YARD #256");
    EXPECT_TRUE(pieces[3]->FindElement("goal_icon").Activity());
    EXPECT_FALSE(pieces[3]->FindElement("start_icon").Activity());
    // The last two samples both show the goal icon, but only the fourth is checked for a name; the
    // fifth has its name container switched off.
    EXPECT_TRUE(pieces[4]->FindElement("goal_icon").Activity());
    EXPECT_FALSE(pieces[4]->FindElement("track_piece_name_container").Activity());
}

// The height is checked first with an empty list and then with three rows, so that the least
// height and the growth are seen apart.
TEST(MiniLeaderboard, GrowsWithItsRowsWhileTheRestHangsOutsideTheList) {
    Testing::UITestContext ui;
    const auto board = New<ZVContainerLeaderboardMiniUIA>(ui.Screen());
    ui.Step();
    // Outside the list, only the badge's 110 high holder counts, as the least height of the panel.
    EXPECT_EQ(board->BaseElement().Rect().height, 110);
    EXPECT_EQ(board->Timer().Parameters().m_text, "Time available: 3h 22m");
    EXPECT_EQ(board->LeagueBadge().Parameters().m_leagueName, "diamond");
    EXPECT_EQ(Part<Image>(board->FindElement("BG 1")).GetColor(), Color("07D4FF"));
    // Plain elements of a fixed height of 50 stand in for entries, which keeps the expected sum
    // independent of how a real entry is sized.
    for (int i = 0; i < 3; ++i) UIElement::Create(board->LeaderboardContainer(), ContainerSize(), FixedSize(50));
    ui.Step();
    // Three rows have two overlaps between them: 80 + 150 - 12 = 218.
    EXPECT_EQ(board->BaseElement().Rect().height, 80 + 3 * 50 - 2 * 6);
    const Rect first = board->LeaderboardContainer().GetChildAt(0).Rect();
    const Rect second = board->LeaderboardContainer().GetChildAt(1).Rect();
    // The y axis points up, so the first row has the larger y, and the two rows start 44 apart.
    EXPECT_EQ(first.y - second.y, 50 - 6) << "each row overlaps the one before by 6";

    board->SetParameterBackgroundColor("FF0000");
    // The new colour is there without a step, and it goes to one of the two background images
    // only: "BG" stays black.
    EXPECT_EQ(Part<Image>(board->FindElement("BG 1")).GetColor(), Color("FF0000"));
    EXPECT_EQ(Part<Image>(board->FindElement("BG")).GetColor(), Color("000000"));
    const Rect panel = board->BaseElement().Rect();
    const Rect backdrop = board->FindElement("BG").Rect();
    // The backdrop reaches 140 beyond the panel's right edge, which is why the next test leaves it
    // out of its check against the screen.
    EXPECT_NEAR(backdrop.x + backdrop.width, panel.x + panel.width + 140, 0.01f);
}

// The panel stands at the menu's right edge: its backdrop may bleed past the screen, its rows and their league
// points may not.
TEST(MiniLeaderboard, ItsRowsStayOnTheScreenAndTheirPointsReadAtEachSize) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto menu = New<MenuBaseUIA>(Testing::GameLayer(ui));
        // Both other containers are switched off before the step, so the places and pixels
        // measured below come from a menu without them.
        menu->TricksMenuContainer().SetActivity(false);
        menu->TrackPieceMenuContainer().SetActivity(false);
        const auto board = New<ZVContainerLeaderboardMiniUIA>(menu->CompeteContainer().BaseElement());
        std::vector<Ptr<ZVButtonContentLeaderboardEntryUIA>> rows;
        // The middle row is shifted by -30 and the outer two are not, so both a shifted and an
        // unshifted row have to stay on the screen.
        for (const float offset : {0.0f, -30.0f, 0.0f}) {
            const auto holder = New<ZVContainerJamsLeaderboardEntryUIA>(board->LeaderboardContainer());
            holder->SetParameterEntryOffset(offset);
            const auto button = New<ZVButtonBaseUIA>(holder->BaseElement());
            rows.push_back(New<ZVButtonContentLeaderboardEntryUIA>(button->ContentContainer()));
            const auto item = New<ZVRewardItemMiniUIA>(rows.back()->RewardsContainer());
            item->SetParameterItemImage("images/tokens/token_league_trophy_small");
            item->SetParameterItemAmountVisible(true);
            item->SetParameterItemNameVisible(false);
            // The row has already been added when its size is read, so the values 1, 2 and 3 give
            // "0", "+150" and "-20": no sign, a plus and a minus.
            item->SetParameterItemAmountString(rows.size() == 1 ? "0" : rows.size() == 2 ? "+150" : "-20");
        }
        ui.Step();
        const Kandrel::Rect screen{0, 0, float(width), float(height)};
        for (const auto& row : rows) {
            const Kandrel::Rect face = Testing::DrawnRect(row->BaseElement());
            const Kandrel::Rect points = Testing::DrawnRect(row->RewardsContainer());
            EXPECT_TRUE(Testing::Within(face, screen)) << width << " " << face.ToString();
            EXPECT_TRUE(Testing::Within(points, screen)) << width << " " << points.ToString();
            // The figure is white on every row: what is drawn beside it, in its own box, must be dark.
            const Kandrel::Rect figure = Testing::ScreenRect(row->RewardsContainer().GetChildAt(0));
            // The sample is taken two pixels in from the corner of the figure's box, on the ground
            // and not in the middle of the digits.
            const Color ground = ui.Pixel(int(figure.x + 2), int(figure.y + 2));
            // White sums to 3 over the three channels. A grey of 0.3 sums to 0.9 and passes, one
            // of 0.5 sums to 1.5 and fails.
            EXPECT_LT(ground.r + ground.g + ground.b, 1.2f) << width << " " << ground.ToString();
        }
    }
}

TEST(AllMentorsButton, EachSampleTileHasItsOwnTintAndTheHolderButtonIsSheared) {
    Testing::UITestContext ui;
    const auto content =
        New<ZVButtonContentAllMentorsUIA>(UIElement::Create(ui.Screen(), FixedSize(380), FixedSize(200)));
    const UIElement base = content->BaseElement();
    ASSERT_EQ(base.ChildCount(), 5);
    EXPECT_EQ(Part<Text>(Descend(base, {"text_container", "mentors_text"})).GetDefaultContent(), "MENTORS");
    const std::vector<Color> tints = {"FFFFFF", "828282", "FFFFFF", "828282"};
    // The four tiles come first among the five children and the text container last, so the
    // indices 0 to 3 are tiles, with light and dark tints taking turns.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(base.GetChildAt(i).Color(), tints[i]) << i;
    auto* plain = dynamic_cast<ZVContainerAllMentorsButtonEntryUIA*>(base.GetChildAt(3).Assembly());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->FindElement("style_icon").Activity());
    EXPECT_EQ(plain->BaseElementGraphics().GetColor(), Color("D8D9DA"));

    const auto holder = New<ZVContainerAllMentorsButtonUIA>(ui.Screen());
    auto* button = dynamic_cast<ZVButtonBaseUIA*>(holder->BaseElement().GetChildAt(0).Assembly());
    ASSERT_NE(button, nullptr);
    // The holder switches the modifier on and the controller off, so its button is drawn sheared
    // but does not react until the controller is enabled.
    EXPECT_TRUE(button->BaseElementModifier().Enabled());
    EXPECT_FALSE(button->BaseElementController().Enabled());
}

TEST(SplashTerms, RowsComeInOrderAndTheOverviewKeepsItsCellsSmall) {
    Testing::UITestContext ui;
    const auto terms = New<ZVContainerTOSUIA>(ui.Screen());
    EXPECT_EQ(ChildNames(terms->BaseElement()),
              std::vector<std::string>({"welcome_text_container", "logo", "zelvane_login_container", "horiz_list"}));
    EXPECT_EQ(ChildNames(terms->FindElement("horiz_list")),
              std::vector<std::string>({"tos_pp_container", "info_container", "start_container"}));
    const UIElement text = terms->InfoContainer().GetChildAt(0);
    auto* description = dynamic_cast<ZVTextDescriptionUIA*>(text.Assembly());
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Parameters().m_textLocaId, "tos_legal_confirmation");
    // The space at the end belongs to the expected text.
    EXPECT_TRUE(description->Parameters().m_textString.ends_with("Privacy Policy. "));

    const auto overview = New<ZVUIOverviewUIA>(ui.Screen());
    ui.Step();
    const UIElement grid = overview->BaseElement();
    ASSERT_EQ(grid.ChildCount(), 7);
    EXPECT_EQ(grid.GetChildAt(0).Name(), "ZV Button Season");
    EXPECT_EQ(grid.GetChildAt(6).Name(), "ZV Container GameModes");
    // These are upper limits, not exact sizes: a cell of 480 by 270 passes and one of 510 by 270
    // does not.
    const Float2 cell = grid.Layout<Grid>().CellSize();
    EXPECT_LE(cell.x, 500);
    EXPECT_LE(cell.y, 400);
}

}  // namespace
}  // namespace Scrimlands
