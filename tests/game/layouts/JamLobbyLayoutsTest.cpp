/*
 * Builds the jam lobby, its overview window, the table and two match cards on a test screen and
 * checks what they show and which keys they send. Each test owns its context, creates layouts with
 * New, changes them through their setters and reads back elements, graphics or stored parameters.
 * Activity, texts and colours can be read straight after construction or a setter, while sizes,
 * positions and taps come after a ui.Step that has laid the tree out.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/jams/JamLobbyUIA.h"
#include "game/layouts/jams/JamMatchCards.h"
#include "game/layouts/jams/JamOverviewWindowUIA.h"
#include "game/layouts/leagues/LeagueProgressionUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The two match cards take their parent only together with a record.
static_assert(!std::is_constructible_v<NewJamUIA, UIElement> &&
              !std::is_constructible_v<RankedMatchCardUIA, UIElement>);
// The window is the contrast: a parent alone is enough, as the second test uses it, and the first
// test adds a record.
static_assert(std::is_constructible_v<JamOverviewWindowUIA, UIElement>);

TEST(JamLobbyLayouts, TheWindowHidesItsHeadingUntilAskedAndSendsLeagues) {
    Testing::UITestContext ui;
    const auto window = New<JamOverviewWindowUIA>(ui.Screen(), JamOverviewWindowParams{.m_jamWindowHeader = "FINAL"});
    std::vector<std::string> heard;
    // Both keys write into one list, so it shows which of them came and in what order. The key is
    // captured by value because the loop variable changes on the next pass.
    for (const char* key : {"leagues", "open_leagues"}) window->SetAction(key, [&heard, key] { heard.push_back(key); });
    ui.Step();
    EXPECT_FALSE(window->FinalResults().Activity());
    EXPECT_EQ(window->FinalResults1graphics().GetDefaultContent(), "FINAL");
    window->SetParameterHeader(true);
    EXPECT_TRUE(window->FinalResults().Activity());
    // The record above sets nothing but the heading text, so this time is a default that has
    // reached the nested table.
    EXPECT_EQ(window->JamTable().Parameters().m_timeLeft, "2h 15m");
    const UIElement header = window->FindElement("Jam Header");
    EXPECT_FALSE(Testing::Overlap(Testing::ScreenRect(Testing::Descend(header, {"Image"})),
                                  Testing::ScreenRect(Testing::Descend(header, {"Texts", "Title"}))))
        << "the jam's name beside its picture";

    // The league progress lies over the button and sends its own key up through the window.
    ui.Tap(window->FindElement("League Button"));
    // The whole list is compared: a tap that also let "leagues" through would leave two entries
    // and fail.
    EXPECT_EQ(heard, std::vector<std::string>{"open_leagues"});
    EXPECT_EQ(dynamic_cast<Button&>(*window->FindElement("League Button").GetControllerAt(0)).ClickActionKey(),
              "leagues");
}

TEST(JamLobbyLayouts, TheLeagueNameStandsOutFromTheWindowsLeagueButton) {
    Testing::UITestContext ui;
    const auto window = New<JamOverviewWindowUIA>(ui.Screen());
    // Both colours are reduced to grey, so one channel is enough to compare their brightness.
    const float plate = Testing::Part<Image>(window->FindElement("League Button")).GetColor().ToGrayscale().r;
    const UIElement title =
        Testing::Descend(window->LeagueProgression().BaseElement(), {"League Progression", "League Title"});
    const float name = Testing::TextPart(title).GetColor().ToGrayscale().r;
    // The absolute difference lets the name be lighter or darker than the plate. Brightnesses of
    // 0.2 and 0.8 differ by 0.6 and pass; 0.2 and 0.6 differ by 0.4 and fail.
    EXPECT_GT(std::abs(plate - name), 0.5f) << "plate " << plate << ", name " << name;
}

TEST(JamLobbyLayouts, TheLobbyKeepsTheJamsNameToItselfAndHidesOnlyItsAutofill) {
    Testing::UITestContext ui;
    const auto lobby = New<JamLobbyUIA>(ui.Screen());
    ui.Step();
    EXPECT_EQ(lobby->JamOverviewWindow().Parameters().m_jamWindowHeader, "FINAL RESULTS");
    lobby->SetParameterJamName("Wren's Jam");
    lobby->SetParameterLevelAuthor("Wren");
    lobby->SetParameterHeader(true);
    // The name and the header flag set on the lobby are not handed down: the nested window keeps
    // its placeholder name and its heading stays hidden.
    EXPECT_EQ(lobby->JamOverviewWindow().Parameters().m_jamName, "--");
    EXPECT_FALSE(lobby->JamOverviewWindow().FinalResults().Activity());

    EXPECT_TRUE(lobby->Autofill().Activity());
    EXPECT_EQ(lobby->AutofillController().ClickActionKey(), "autofill");
    lobby->SetParameterAutofillVisible(false);
    EXPECT_FALSE(lobby->Autofill().Activity());
    EXPECT_EQ(lobby->BackButtonController().ClickActionKey(), "back");
    EXPECT_FALSE(lobby->CommunicatorContainer().Activity());
}

TEST(JamLobbyLayouts, TheTableHasNoMaximumWidthUntilGivenOne) {
    Testing::UITestContext ui;
    const auto table = New<JamTableUIA>(ui.Screen());
    ui.Step();
    const float full = table->BaseElement().Rect().width;
    // A loose bound, there to prove that the free width is well above the 300 set below, so that
    // the limit is what decides the second result.
    EXPECT_GT(full, 1000);
    table->SetParameterTimeLeft("1h");
    table->SetParameterMaxWidth(300);
    ui.Step();
    EXPECT_FLOAT_EQ(table->BaseElement().Rect().width, 300);
}

TEST(JamLobbyLayouts, MatchCardsShowTheirClaimOnlyWhenAskedAndEnterTheMatch) {
    Testing::UITestContext ui;
    const auto card = New<RankedMatchCardUIA>(ui.Screen(), RankedMatchCardParams{});
    int entered = 0;
    card->SetAction("enter_ranked_match", [&entered] { ++entered; });
    ui.Step();
    EXPECT_FALSE(card->Claim().Activity());
    card->SetParameterClaim(true);
    EXPECT_TRUE(card->Claim().Activity());
    card->SetParameterSportColor1("FF0000");
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("FF0000"));
    // This text is reached by position, as the second child's first graphic, so reordering the
    // container's children breaks the check. One colour parameter has to reach both the card's own
    // graphic and this text.
    EXPECT_EQ(dynamic_cast<Text&>(*card->PositionContainer().GetChildAt(1).GetGraphicAt(0)).GetColor(),
              Color("FF0000"));
    ui.Tap(card->BaseElement());
    EXPECT_EQ(entered, 1);

    const auto offer = New<NewJamUIA>(ui.Screen(), NewJamParams{});
    // Activity and keys are fixed by construction, so they are checked before the step; the height
    // below needs it.
    EXPECT_FALSE(offer->Claim().Activity());
    EXPECT_EQ(offer->ClaimController().ClickActionKey(), "claim");
    EXPECT_EQ(offer->BaseElementController().ClickActionKey(), "enter_ranked_match");
    ui.Step();
    EXPECT_FLOAT_EQ(offer->BaseElement().Height(), 200) << "its content is all relative to it, so it keeps a height";
}

}  // namespace
}  // namespace Scrimlands
