/*
 * Tests the cards and the panel of the jams screens by tapping them and comparing the keys that
 * arrive, in order, with the expected list. One recorder can listen to several layouts at once, so
 * the list also shows the order across them. The remaining checks follow setters to the images and
 * texts they change, or confirm that a value is kept without being drawn. Layouts are stepped
 * before the first tap so that their elements have positions.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/jams/CompetitionCards.h"
#include "game/layouts/jams/JamPopupUIA.h"
#include "game/layouts/jams/JamsContainerUIA.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The popup's frame and panel take their parent only together with a record; the cards take it alone too.
static_assert(!std::is_constructible_v<JamPopupUIA, UIElement> &&
              !std::is_constructible_v<JamsContainerUIA, UIElement>);
static_assert(std::is_constructible_v<OngoingCompetitionUIA, UIElement>);

// For elements whose first modifier is a transform. With another type there, the cast to a
// reference throws and the test fails.
TransformModifier& TransformOf(UIElement element) {
    return dynamic_cast<TransformModifier&>(*element.GetModifierAt(0));
}

/// Records the keys that reach a layout's listener.
struct Heard {
    // Filled in the order of the taps and never cleared, so later comparisons include the earlier
    // keys.
    std::vector<std::string> keys;

    void Listen(UIAssembly& layout, std::initializer_list<const char*> names) {
        // The callback keeps a pointer to this recorder, so the recorder must not be moved or
        // destroyed while the layout can still send keys. The key is kept as a plain pointer too,
        // which is fine for the string literals passed here.
        for (const char* key : names) layout.SetAction(key, [this, key] { keys.push_back(key); });
    }
};

TEST(CompetitionCards, HostAndJoinSendTheirKeysAndOnlyJoinShowsTheSportColour) {
    Testing::UITestContext ui;
    const auto host = New<HostCompetitionUIA>(ui.Screen());
    const auto join = New<JoinCompetitionUIA>(ui.Screen());
    // Both cards have the same parent, so the host card is moved aside by 300. Without that they
    // could overlap and a tap could reach the wrong one.
    host->BaseElement().RulerH<FixedSize>().SetOffset(-300);
    Heard heard;
    // Each card listens for both keys, so a card that sent the other one's key would be noticed
    // and not silently lost.
    heard.Listen(*host, {"host_jam", "join_jam"});
    heard.Listen(*join, {"host_jam", "join_jam"});
    ui.Step();
    ui.Tap(host->BaseElement());
    ui.Tap(join->BaseElement());
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"host_jam", "join_jam"}));

    // Remembers the disc's colour before the change, since the host card must ignore the sport
    // colour whatever its own colour is.
    const Color hostDisc = Testing::Part<Image>(host->FindElement("Content")).GetColor();
    host->SetParameterSportColor("123456");
    EXPECT_EQ(Testing::Part<Image>(host->FindElement("Content")).GetColor(), hostDisc);
    join->SetParameterSportColor("123456");
    EXPECT_EQ(Testing::Part<Image>(join->FindElement("Content")).GetColor(), Color("123456"));

    join->SetParameterHeader("ENTER");
    EXPECT_EQ(Testing::Part<Text>(join->FindElement("Text")).GetDefaultContent(), "ENTER");
    EXPECT_EQ(host->CostElement().BaseElement().Name(), "Cost Element");
    EXPECT_EQ(host->CostElement().Parameters().m_icon, "resource_jam_token");
    EXPECT_EQ(join->CostElement().Parameters().m_icon, "resource_entry_ticket");
}

TEST(CompetitionCards, TheTriangleTurnsAndTheCaptionShowsOnlyWhenAsked) {
    Testing::UITestContext ui;
    const auto ongoing = New<OngoingCompetitionUIA>(ui.Screen());
    const UIElement triangle = ongoing->FindElement("Triangle");
    // The triangle's transform is there from the start but disabled. Pointing the triangle down
    // just enables it, so no modifier has to be added later.
    EXPECT_FALSE(TransformOf(triangle).Enabled());
    EXPECT_FALSE(ongoing->FindElement("Copy").Activity());

    ongoing->SetParameterTriangleDown(true);
    ongoing->SetParameterTriangleColor("EE3518");
    ongoing->SetParameterPosition("7.");
    ongoing->SetParameterTimerCopyVisible(true);
    ongoing->SetParameterTimerCopy("Waiting");
    ongoing->Timer().SetParameterText("1m 2s");
    EXPECT_TRUE(TransformOf(triangle).Enabled());
    EXPECT_EQ(Testing::Part<Image>(ongoing->FindElement("Element 1")).GetColor(), Color("EE3518"));
    // The position's text is the second child, so the index has to change if the order of the
    // children does.
    EXPECT_EQ(Testing::Part<Text>(ongoing->FindElement("Position").GetChildAt(1)).GetDefaultContent(), "7.");
    EXPECT_TRUE(ongoing->FindElement("Copy").Activity());
    EXPECT_EQ(Testing::Part<Text>(ongoing->FindElement("Copy").GetChildAt(0)).GetDefaultContent(), "Waiting");
    // The header is kept for the caller but drawn nowhere.
    ongoing->SetParameterHeader("Someone's Jam");
    EXPECT_EQ(ongoing->Parameters().m_header, "Someone's Jam");
}

TEST(CompetitionCards, AClaimCardSendsItsKeyFromTheBarAndNotFromTheDisc) {
    Testing::UITestContext ui;
    const auto claim = New<ClaimJamUIA>(ui.Screen());
    Heard heard;
    heard.Listen(*claim, {"claim_jam"});
    ui.Step();
    // The card and its disc carry no button; the bar under them is the only one.
    EXPECT_EQ(claim->BaseElement().ControllerCount(), 0);
    // Having no controllers means that neither the card nor its disc can answer a tap, so the key
    // heard below must come from the bar.
    EXPECT_EQ(claim->FindElement("Content").ControllerCount(), 0);
    ui.Tap(claim->FindElement("Claim"));
    EXPECT_EQ(heard.keys, std::vector<std::string>{"claim_jam"});

    // The bar is put together from two ends and a middle piece, and one parameter must colour all
    // three or a seam would show.
    claim->SetParameterClaimColor("00FF00");
    for (const char* name : {"Fill L", "Fill R"})
        EXPECT_EQ(Testing::Part<Image>(claim->FindElement(name)).GetColor(), Color("00FF00")) << name;
    EXPECT_EQ(Testing::Part<Image>(claim->FindElement("Filler").GetChildAt(0)).GetColor(), Color("00FF00"));
}

TEST(JamPanel, ItsCardsSendNoKeyUntilGivenOneAndThenTheKeyGivenLast) {
    Testing::UITestContext ui;
    const auto frame = New<JamPopupUIA>(ui.Screen(), JamPopupParams{});
    // The panel is built inside the frame's container, yet the two have separate listeners: "back"
    // is expected from the frame and the jam keys from the panel.
    const auto panel = New<JamsContainerUIA>(frame->Container(), JamsContainerParams{});
    Heard heard;
    heard.Listen(*frame, {"back"});
    heard.Listen(*panel, {"join_jam", "host_jam", "join_bmx_jam"});
    ui.Step();
    EXPECT_EQ(panel->Parameters().m_sportName, "Freerun");
    ui.Tap(panel->JoinNewJam());
    ui.Tap(panel->StartNewJam());
    // The cards have no key yet, so both taps must pass without sending anything, although
    // listeners are in place.
    EXPECT_TRUE(heard.keys.empty());

    panel->SetParameterJoinJamActionKey("join_jam");
    panel->SetParameterHostJamActionKey("host_jam");
    ui.Tap(panel->JoinNewJam());
    ui.Tap(panel->StartNewJam());
    // Replaces a key that has already been used. The next tap must send the new key alone, which
    // shows that the old one is not kept beside it.
    panel->SetParameterJoinJamActionKey("join_bmx_jam");
    ui.Tap(panel->JoinNewJam());
    // The first child of the top bar acts as the back button, and its key goes to the frame's
    // listener.
    ui.Tap(frame->FindElement("Top Bar").GetChildAt(0));
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"join_jam", "host_jam", "join_bmx_jam", "back"}));

    // The frame only keeps what it is given.
    frame->SetParameterTicketAmount("1/5");
    EXPECT_EQ(frame->Parameters().m_ticketAmount, "1/5");
    EXPECT_FALSE(frame->BaseElement().Visibility());
}

}  // namespace
}  // namespace Scrimlands
