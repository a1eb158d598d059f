/*
 * Checks how lobby, menu and HUD layouts behave over time and under input: counters that drive a
 * badge, animated highlights, touch controls, and elements that must keep clear of each other at
 * several screen sizes. The usual path is to build a layout, step the context so that it is laid
 * out, tap or set a parameter, and compare what was heard or where things ended up. Taps and
 * rectangles depend on that step, while switches and colours can be read at once. Rectangles have
 * their origin at the bottom left, so a larger y is higher on the screen.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/menu/CompeteContainerUIA.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/layouts/run/HudUIA.h"
#include "game/layouts/sports/SportSidebar.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/core/runtime/ICounterSource.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {
namespace {

// A counter whose total the test sets by hand, in place of the game's own counts.
class Counter : public Object, public ICounter {
public:
    void Set(int total) {
        // The total is stored before the event is raised, so a listener that asks for Total in its
        // handler gets the new value. The event is raised even when the total stays the same.
        m_total = total;
        m_changed.Raise();
    }
    int Total() const override { return m_total; }
    Event<>& TotalChanged() override { return m_changed; }

private:
    int m_total = 0;
    Event<> m_changed;
};

// Knows two paths, "mentors" and "collection", and answers null for every other one, which the
// badge test uses for its unknown path. The returned pointers are plain; the counters themselves
// are owned by the two members.
struct Counters : Object, ICounterSource {
    ICounter* FindCounter(std::string_view path) const override {
        return path == "mentors" ? mentors.Get() : path == "collection" ? collection.Get() : nullptr;
    }

    Ptr<Counter> mentors = New<Counter>();
    Ptr<Counter> collection = New<Counter>();
};

TEST(NotificationBadge, FollowsTheCounterThatItWasBoundToLast) {
    Testing::UITestContext ui;
    const auto counters = New<Counters>();
    // The source is set before the badge is bound, because Init looks its counter up by path.
    ui.Core().SetCounterSource(counters);
    const auto badge = New<NotificationElementUIA>(ui.Screen());
    // Folds two facts into one number: -1 when the badge is switched off, else the number it
    // holds. No total in this test is negative, so the two cannot be mixed up.
    const auto shown = [&] { return badge->BaseElement().Activity() ? badge->Parameters().m_number : -1; };

    counters->mentors->Set(12);
    // The total was set before the badge was bound, so Init has to read the current value and
    // cannot wait for the next change.
    badge->Init("mentors");
    EXPECT_EQ(shown(), 12);
    badge->SetKeepHidden(true);
    // This change arrives while the badge is kept hidden. It must not bring the badge back, yet
    // the 3 has to be there once the badge may show again.
    counters->mentors->Set(3);
    EXPECT_EQ(shown(), -1);
    badge->SetKeepHidden(false);
    EXPECT_EQ(shown(), 3);

    // The collection still stands at 0, so the badge hides after the new binding. Had the old
    // binding survived, the next line would make it show 4.
    badge->Init("collection");
    counters->mentors->Set(4);
    EXPECT_EQ(shown(), -1);
    counters->collection->Set(1);
    EXPECT_EQ(shown(), 1);

    Testing::LogCapture log;
    // A path without a counter logs an error and still ends the old binding: the collection goes
    // to 2, but the badge keeps the 1 it showed last.
    badge->Init("nowhere");
    counters->collection->Set(2);
    EXPECT_EQ(shown(), 1);
    EXPECT_NE(log.Text(engine::LogLevel::ERROR).find("Notification context does not exist: nowhere"),
              std::string::npos);
}

TEST(Highlights, TheClaimFlashSweepsRestsAndSweepsAgain) {
    Testing::UITestContext ui;
    // The flash is off by default, so it is enabled here to run at all.
    const auto flash = New<ClaimFlashUIA>(ui.Screen(), ClaimFlashParams{.m_enabled = true});
    ui.Wait(0.25f);
    // Halfway at 0.25 seconds means about half a second for one sweep.
    EXPECT_NEAR(flash->GetImageAlignment(), 0.5f, 0.1f);
    ui.Wait(2);
    // At 2.25 seconds the flash rests. Alignment 1 with pivot 0 puts the image's left edge on the
    // right edge of its parent, so it lies just outside.
    EXPECT_EQ(flash->BaseElementGraphics().GetAlignment(), Float2(1, 0.5f));
    EXPECT_EQ(flash->BaseElementGraphics().GetPivot(), Float2(0, 0.5f));
    ui.Wait(0.5f);
    // At 2.75 seconds it is halfway again, 2.5 seconds after the first time. The tolerance is
    // wider than above, as more frames have gone by.
    EXPECT_NEAR(flash->GetImageAlignment(), 0.5f, 0.15f);
}

TEST(Highlights, TheFrameGlintsRunClockwise) {
    Testing::UITestContext ui;
    const auto frame = New<FrameHighlightUIA>(ui.Screen());
    ui.Wait(0.2f);
    // One snapshot at 0.2 seconds shows the direction: opposite sides mirror each other, 0.25 with
    // 0.75 and 0.83 with 0.17, so the glint at the top runs against the one at the bottom, and the
    // left against the right.
    EXPECT_NEAR(frame->TopGraphics().GetAlignment().x, 0.25f, 0.05f);
    EXPECT_NEAR(frame->BottomGraphics().GetAlignment().x, 0.75f, 0.05f);
    EXPECT_NEAR(frame->LeftGraphics().GetAlignment().y, 0.83f, 0.07f);
    EXPECT_NEAR(frame->RightGraphics().GetAlignment().y, 0.17f, 0.07f);
}

/// Binds keys on a layout, and collects them as they arrive there.
std::shared_ptr<std::vector<std::string>> Record(UIAssembly& layout, std::initializer_list<std::string> keys) {
    // The list is shared between the callbacks and the caller. Each callback holds its own copy of
    // its key, since the list of keys passed in ends with the call. Only the keys bound here are
    // recorded, in the order in which they arrive.
    auto heard = std::make_shared<std::vector<std::string>>();
    for (const std::string& key : keys) layout.SetAction(key, [=] { heard->push_back(key); });
    return heard;
}

TEST(Hud, ReportsItsTouchControls) {
    Testing::UITestContext ui;
    const auto hud = New<HudUIA>(ui.Screen());
    // All seven keys are bound, also "exit_skill", which a plain tap must not send; it would show
    // up in the comparison below.
    const auto heard = Record(*hud, {"enter_skill", "exit_skill", "release_skill", "press_tilt_left",
                                     "release_tilt_left", "press_tilt_right", "release_tilt_right"});
    ui.Step();

    ui.Tap(hud->FindElement("Skill Button"));
    // The finger is lifted far from the area where it went down, and the release must still be
    // reported, or the tilt would stay pressed.
    ui.Drag(ui.CenterOf(hud->FindElement("Tilt Left")), ui.CenterOf(hud->BaseElement()));  // slides off
    ui.Tap(hud->FindElement("Tilt Right"));
    EXPECT_EQ(*heard, (std::vector<std::string>{"enter_skill", "release_skill", "press_tilt_left", "release_tilt_left",
                                                "press_tilt_right", "release_tilt_right"}));
}

TEST(Hud, TheJamCountdownStaysCentredWhereItFitsAndOtherwiseClearsTheScore) {
    using Testing::Overlap, Testing::ScreenRect;
    // The last value says whether the timer is expected to keep its place in the middle: only the
    // widest screen has room for that.
    for (const auto& [width, height, centred] :
         {std::tuple{1920, 1080, true}, {1280, 720, false}, {1024, 768, false}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto hud = New<HudUIA>(ui.Screen());
        hud->Timer().BaseElement().SetActivity(true);
        // Placing and laying out take turns for three frames, so what is measured is the state
        // that repeated calls settle on and not just the first correction.
        for (int frame = 0; frame < 3; ++frame) {
            hud->KeepTimerClearOfScore();
            ui.Step();
        }
        // The timer is moved through its parent element, so the offset and the rectangle are read
        // there.
        const UIElement timer = hud->Timer().BaseElement().Parent();
        const Kandrel::Rect placed = ScreenRect(timer),
                            pause = ScreenRect(
                                Testing::Descend(hud->BaseElement(), {"Container", "Top Row", "Back Button"}));
        // In the middle means an offset of exactly zero; on the two smaller screens it must differ
        // from zero.
        EXPECT_EQ(timer.Offset() == Float2(), centred) << width;
        EXPECT_FALSE(Overlap(placed, ScreenRect(hud->Score().BaseElement().Parent()))) << width;
        EXPECT_FALSE(Overlap(placed, pause)) << width;
        if (!centred) {
            // A timer that had to give way ends flush with the right edge of the pause button,
            // within one unit.
            EXPECT_NEAR(placed.x + placed.width, pause.x + pause.width, 1) << width;
        }
    }
}

// A rider slowed down by the tutorial may be drawn low at the left of the screen, his head just above the arrow's
// point: the hint's picture and words keep above the arrow's box, clear of him.
TEST(Hud, TheActionHintsPictureAndWordsStandAboveItsArrow) {
    using Testing::Overlap, Testing::ScreenRect;
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto hud = New<HudUIA>(ui.Screen());
        hud->SetParameterFTUEShowAction(true);
        ui.Step();
        // The picture and the words are children of the arrow in the tree, but have to lie outside
        // its box on the screen.
        const UIElement arrow = Testing::Descend(hud->FindElement("FTUE_action"), {"arrow"});
        const Kandrel::Rect box = ScreenRect(arrow), picture = ScreenRect(Testing::Descend(arrow, {"image"})),
                            words = ScreenRect(Testing::Descend(arrow, {"text"}));
        // A picture without height could pass the overlap check without proving anything, so this
        // is ruled out first.
        ASSERT_GT(picture.height, 0) << width;
        EXPECT_FALSE(Overlap(picture, box)) << width;
        EXPECT_FALSE(Overlap(words, box)) << width;
    }
}

TEST(Hud, StartsWithoutTutorialOrBrakeAndScalesBothActionDiscsTogether) {
    Testing::UITestContext ui;
    const auto hud = New<HudUIA>(ui.Screen());
    ui.Step();
    const UIElement bands[] = {hud->FindElement("gradient_top"), hud->FindElement("gradient_bottom")};
    for (const char* hidden :
         {"gradient_top", "gradient_bottom", "FTUE_action", "FTUE_tilt", "tutorial_container", "Brake Button"}) {
        // IsActive also takes the parents into account, so an element inside a hidden container
        // counts as hidden.
        EXPECT_FALSE(hud->FindElement(hidden).IsActive()) << hidden;
    }
    for (const char* area : {"Tilt Left", "Tilt Right"}) {
        const UIElement touch = hud->FindElement(area);
        const UIElement plate = Testing::Descend(touch, {"Background"});
        // The visible plate covers 80 percent of the touch area's width: 240 for an area 300 wide.
        EXPECT_NEAR(plate.Rect().width, 0.8f * touch.Rect().width, 0.5f) << area;
    }
    // The tip under the jump button can be read over a bright sky, and is large enough to be read at all: both its
    // lines fit the room it is given.
    const UIElement tip = hud->FindElement("Tip");
    EXPECT_GE(Testing::TextPart(tip).GetColor().a, 0.8f);
    EXPECT_GE(Testing::TextPart(tip).CurrentSize(), 26);
    // Two lines need about two and a half times the text size: 65 high at the smallest size
    // allowed, 26.
    EXPECT_GE(tip.Rect().height, 2.5f * Testing::TextPart(tip).CurrentSize());

    hud->SetParameterFTUEActive(true);
    for (UIElement band : bands) EXPECT_TRUE(band.Activity());
    // One parameter, named after the skill button, has to scale the disc of the brake button as
    // well.
    hud->SetParameterSkillButtonScale(0.5f);
    for (const char* button : {"Brake Button", "Skill Button"}) {
        const UIElement disc = Testing::Descend(hud->FindElement(button), {"GFX Container"});
        EXPECT_FLOAT_EQ(disc.RulerV<ContainerSize>().Ratio(), 0.5f) << button;
    }

    // The HUD's own score has a slightly different outline than the block has by itself.
    EXPECT_EQ(hud->Score().ScoreGraphics().GetOutlineColor(), Color("FFA212"));
    EXPECT_EQ(New<ScoreUIA>(ui.Screen())->ScoreGraphics().GetOutlineColor(), Color("FFA312"));
}

TEST(Score, HidesTheBannersWordsAloneOrTheWholeBanner) {
    Testing::UITestContext ui;
    const auto score = New<ScoreUIA>(ui.Screen());
    ui.Step();
    const UIElement banner = score->ChallengeContainer();
    const UIElement words = Testing::Descend(banner, {"Texts", "copy"});
    const UIElement number = Testing::Descend(banner, {"Texts", "score"});
    EXPECT_EQ(score->ScoreGraphics().GetDefaultContent(), "42 550");
    EXPECT_EQ(Testing::Part<Pravix::Text>(number).GetDefaultContent(), "4200");
    EXPECT_FALSE(Testing::Descend(banner, {"Texts", "Checkmark"}).Activity());

    score->SetParameterChallengeCopyVisible(false);
    // Only the words go; the number beside them stays until the whole banner is switched off,
    // which hides it through its parent.
    EXPECT_FALSE(words.IsActive());
    EXPECT_TRUE(number.IsActive());
    score->SetParameterChallengeVisible(false);
    EXPECT_FALSE(number.IsActive());
    score->SetParameterShowBestScore(false);
    EXPECT_FALSE(score->FindElement("Best Score").Activity());
}

TEST(Score, KeepsTheRunScoreInItsRowUnderTheBanner) {
    Testing::UITestContext ui;
    const auto score = New<ScoreUIA>(ui.Screen());
    // From a single digit up to seven with spaces between them, so the widest text has to fit the
    // same row as the narrowest.
    for (const char* shown : {"0", "300", "42 550", "1 234 567"}) {
        score->SetParameterScore(shown);
        ui.Step();
        const Kandrel::Rect row = Testing::ScreenRect(score->Score());
        const Kandrel::Rect banner = Testing::ScreenRect(score->ChallengeContainer());
        // The characters' boxes, from the element's bottom left.
        const Bounds box = score->ScoreGraphics().GetBounds();
        EXPECT_GE(box.bottom, -0.5f) << shown;
        EXPECT_LE(box.top, row.height + 0.5f) << shown;
        EXPECT_GE(box.left, -0.5f) << shown;
        EXPECT_LE(box.right, row.width + 0.5f) << shown;
        // The box is relative to the row, so the row's y is added to compare it with the banner
        // above. With the row at 100 and the box top at 60, the banner may not start below 159.5.
        EXPECT_LE(row.y + box.top, banner.y + 0.5f) << shown;
    }
}

TEST(MenuBase, HearsAButtonThroughTheLayoutsThatNestIt) {
    Testing::UITestContext ui;
    const auto menu = New<MenuBaseUIA>(ui.Screen());
    // The key of a neighbouring tab is bound too, so a tap that landed on the wrong tab would be
    // noticed.
    const auto heard = Record(*menu, {"action_skate", "action_bmx"});
    menu->TricksMenuContainer().SetActivity(false);
    menu->TrackPieceMenuContainer().SetActivity(false);
    ui.Step();

    ui.Tap(menu->SportSelectionSidebar().ButtonSkate().BaseElement());
    EXPECT_EQ(*heard, std::vector<std::string>{"action_skate"});
}

TEST(SportSidebar, StartsWithBmxSelectedAndReachesPastTheColumnsEdges) {
    Testing::UITestContext ui;
    const UIElement column = Testing::Holder(ui, 400, 900);
    const auto sidebar = New<SportSelectionSidebarUIA>(column);
    ui.Step();
    const Kandrel::Rect bar = Testing::ScreenRect(sidebar->BaseElement()), slot = Testing::ScreenRect(column);
    // The bar keeps its own width of 140 in a column 400 wide, but takes its height from the
    // column: 900 + 16 = 916.
    EXPECT_FLOAT_EQ(bar.width, 140);
    EXPECT_FLOAT_EQ(bar.x, slot.x);
    EXPECT_FLOAT_EQ(bar.height, slot.height + 16) << "8 beyond the top and the bottom";

    // What one tab should look like at the start: its background colour and whether its coloured
    // strip shows.
    struct Tab {
        SportSelectionListingVerticalUIA* tab;
        Color tabColor;
        bool strip;
    };
    // The last two digits of the colour are its opacity, so the tabs that are not selected are
    // see-through grey and the selected one is solid white.
    for (const Tab& row :
         {Tab{&sidebar->ButtonFreerun(), "CECECE99", false}, Tab{&sidebar->ButtonBMX(), "FFFFFF", true},
          Tab{&sidebar->ButtonSkate(), "CECECE99", false}}) {
        const UIElement shape = row.tab->FindElement("BG");
        EXPECT_EQ(Testing::Part<Image>(shape).GetColor(), row.tabColor);
        EXPECT_EQ(row.tab->FindElement("Sport Color").Activity(), row.strip);
        EXPECT_EQ(row.tab->SportLevel().Parameters().m_sportLevel, "3");
        EXPECT_EQ(row.tab->SportLevel().Parameters().m_sportColor, Color("E16847"));
        EXPECT_FLOAT_EQ(Testing::ScreenRect(shape).x, Testing::ScreenRect(row.tab->BaseElement()).x - 120);
    }
    const Kandrel::Rect freerun = Testing::ScreenRect(sidebar->ButtonFreerun().BaseElement());
    const Kandrel::Rect bmx = Testing::ScreenRect(sidebar->ButtonBMX().BaseElement());
    // The lower of the two tops minus the higher of the two bottoms gives the shared height,
    // whichever tab is on top. Tabs from 0 to 100 and from 96 to 196 give 4; a gap would come out
    // negative.
    EXPECT_FLOAT_EQ(std::min(freerun.y + freerun.height, bmx.y + bmx.height) - std::max(freerun.y, bmx.y), 4)
        << "neighbouring tabs overlap";

    // What the tab only stores leaves it as it is; its key changes at once.
    SportSelectionListingVerticalUIA& tab = sidebar->ButtonBMX();
    tab.SetParameterTabHeight(300);
    tab.SetParameterTrackPowerVisible(true);
    tab.SetParameterLeagueVisible(false);
    sidebar->SetParameterBackVisible(false);
    ui.Step();
    EXPECT_EQ(Testing::ScreenRect(tab.BaseElement()).height, bmx.height);
    const auto heard = Testing::Listen(*sidebar, {"action_bmx", "go"});
    // The old key stays bound on the sidebar, so hearing "go " alone shows that the new key
    // replaced it and was not added to it.
    tab.SetParameterButtonAction("go");
    ui.Tap(tab.BaseElement());
    EXPECT_EQ(*heard, "go ");
}

TEST(CompeteContainer, IsNarrowerUnlessTheLobbyWidensItAndResizesAtOnce) {
    Testing::UITestContext ui;
    const UIElement slot = Testing::Holder(ui, 1600, 1200);
    const auto plain = New<CompeteContainerUIA>(slot);
    ui.Step();
    const Kandrel::Rect frame = Testing::ScreenRect(plain->BaseElement()), room = Testing::ScreenRect(slot);
    EXPECT_FLOAT_EQ(frame.width, 420);
    EXPECT_FLOAT_EQ(frame.x + frame.width, room.x + room.width) << "at the right";
    // The slot is 1200 high, so the 1000 is the container's own height and not the slot's.
    EXPECT_FLOAT_EQ(frame.height, 1000);
    plain->SetParameterJamName("Wren's Jam");
    plain->SetParameterContainerWidth(500);
    ui.Step();
    EXPECT_FLOAT_EQ(plain->BaseElement().Width(), 500);

    const auto menu = New<MenuBaseUIA>(ui.Screen());
    // The menu hands its own width to the container it nests, which can be read from the
    // parameters without a step.
    EXPECT_FLOAT_EQ(menu->CompeteContainer().Parameters().m_containerWidth, 600);
}

}  // namespace
}  // namespace Scrimlands
