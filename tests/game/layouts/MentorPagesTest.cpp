/*
 * Checks the mentor screens, from single cards and path steps to the full page with its reward
 * column and its riding tips. Some tests read state right after a setter: activity flags, colours,
 * ids and ratios. Others step the context first and compare screen rectangles, to show that
 * titles, icons, counters and ramps do not collide. Lookups go by child name through Descend, so
 * renaming or moving an element in a layout breaks the tests that pass through it.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/mentors/MentorContainers.h"
#include "game/layouts/mentors/MentorPage.h"
#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"
#include "game/layouts/mentors/pages/MentorFullscreenUIA.h"
#include "game/layouts/mentors/pages/MentorPathItemUIA.h"
#include "game/layouts/mentors/pages/MentorsMenuUIA.h"
#include "game/layouts/menu/ZVMenuTopBarUIA.h"
#include "game/layouts/tokens/Tokens.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Listen;
using Testing::Part;

TEST(MentorUnlockCard, ItsStyleTitleStandsAboveTheCardAndItsFrame) {
    Testing::UITestContext ui;
    const auto card = New<ZVContainerMentorCardUIA>(Testing::GameLayer(ui));
    ZVButtonBaseUIA& frame = card->ZVButtonBase();
    frame.SetParameterOuterOutlineVisible(true);
    // The content goes inside the frame's own container, so its title has to reach out past the
    // frame that surrounds it.
    const auto content = New<ZVButtonMentorContentUIA>(frame.ContentContainer());
    content->SetParameterTitleVisible(true);
    content->ZVTextFloatingStyle().SetParameterTextString("DARK FREERUN");
    content->ZVTextFloatingStyle1().SetParameterTextString("MENTOR");
    ui.Step(2);
    const UIElement outline = Descend(frame.BaseElement(), {"selection_outline"});
    const Rect top = Testing::ScreenRect(outline);
    for (UIElement text :
         {content->ZVTextFloatingStyle().BaseElement(), content->ZVTextFloatingStyle1().BaseElement()}) {
        const Rect drawn = Testing::DrawnTextRect(Descend(text, {"text"}));
        // An empty or collapsed text would have nothing to cross the frame with, so its height is
        // checked before its place.
        EXPECT_GT(drawn.height, 10) << text.Name();
        // Screen y runs upwards, so y plus height is the outline's top edge. An outline at y 100
        // and 400 high asks for text that begins at 500 or above.
        EXPECT_GE(drawn.y, top.y + top.height)
            << text.Name() << " at " << drawn.ToString() << " crosses the frame at " << top.ToString();
    }
}

TEST(MentorUnlockCard, ItsStyleIconStandsBesideTheStyleNameNotOverIt) {
    Testing::UITestContext ui;
    const auto card = New<ZVContainerMentorCardUIA>(Testing::GameLayer(ui));
    const auto content = New<ZVButtonMentorContentUIA>(card->ZVButtonBase().ContentContainer());
    content->SetParameterTitleVisible(true);
    content->SetParameterStyleIcon("images/style/flow_icon_small");
    content->ZVTextFloatingStyle1().SetParameterTextString("MENTOR");
    // Uses one card for a short and a long style name, so the icon has to keep clear of the words
    // when their width changes under it.
    for (const char* style : {"BMX", "DARK BMX"}) {
        content->ZVTextFloatingStyle().SetParameterTextString(style);
        ui.Step(2);
        const Rect name = Testing::DrawnTextRect(Descend(content->ZVTextFloatingStyle().BaseElement(), {"text"}));
        const Rect title = Testing::DrawnTextRect(Descend(content->ZVTextFloatingStyle1().BaseElement(), {"text"}));
        const UIElement icon =
            Descend(content->BaseElement(), {"title_container", "style_container", "icon_container", "icon"});
        // Less the picture's clear rim.
        const Rect box = Testing::ScreenRect(icon);
        // Takes 2 off each side and leaves the height alone: a box at x 100 and 40 wide counts as
        // 102 to 138.
        const Rect drawn{box.x + 2, box.y, box.width - 4, box.height};
        // A picture squeezed to nothing would overlap nothing, so its width is checked before the
        // overlaps.
        EXPECT_GT(drawn.width, 10) << style;
        EXPECT_FALSE(Testing::Overlap(drawn, name)) << style << ": " << drawn.ToString() << " over " << name.ToString();
        EXPECT_FALSE(Testing::Overlap(drawn, title))
            << style << ": " << drawn.ToString() << " over " << title.ToString();
    }
}

TEST(MentorsMenu, WritesItsHeadersInCapitalsAndKeepsTheStatsBackgroundAway) {
    Testing::UITestContext ui;
    const auto menu = New<MentorsMenuUIA>(ui.Screen());
    const UIElement headers = Descend(menu->BaseElement(), {"Content", "Headers"});
    // Stops the test on a wrong count, since the loop and the lines after it fetch both children
    // by index.
    ASSERT_EQ(headers.ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Pravix::Text& header = Testing::TextPart(headers.GetChildAt(i));
        EXPECT_EQ(header.GetCaseConversion(), CaseConversion::UPPERCASE) << i;
        EXPECT_FLOAT_EQ(header.GetSize(), 80) << i;
    }
    // The stored wording keeps its small letters; the capitals come from the case conversion
    // checked above, so callers need not write the text in capitals.
    EXPECT_EQ(Testing::TextOf(headers.GetChildAt(0)), "BMX Mentors");
    EXPECT_EQ(Testing::TextPart(headers.GetChildAt(1)).GetHorizontalAlignment(),
              Pravix::Text::HorizontalAlignment::RIGHT);

    const UIElement background = Descend(menu->MentorStatsWindow().BaseElement(), {"Background"});
    EXPECT_FALSE(background.Activity());
    menu->MentorStatsWindow().SetParameterSportColor("4987C9");
    EXPECT_EQ(Part<Image>(background).GetColor(), Color("4987C9"));
    EXPECT_FALSE(background.Activity()) << "the colour waits until the background is shown";
}

TEST(MentorCard, ShowsItsLevelAndPriceAndLightsUpBothHighlightsForAnUpgrade) {
    Testing::UITestContext ui;
    const auto card = New<MentorCardUIA>(Testing::Holder(ui, 480, 800));
    ui.Step();
    const UIElement row = Descend(card->BaseElement(), {"Content", "Bottom Content"});
    const UIElement flash = Descend(card->BaseElement(), {"Upgrade Flash"});
    const UIElement outline = Descend(card->Info(), {"Outline"});
    // These are the states the card is built with, read before any setter. A changed default in
    // the layout shows up here first.
    EXPECT_TRUE(Descend(row, {"Level"}).Activity());
    EXPECT_EQ(Testing::TextOf(Descend(row, {"Level", "Level Number"})), "3");
    EXPECT_FALSE(Descend(row, {"LockElement"}).Activity());
    EXPECT_TRUE(Descend(card->Info(), {"Price"}).Activity());
    EXPECT_FALSE(flash.Activity());
    EXPECT_FALSE(outline.Activity());
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("FFFFFF"));

    card->SetParameterUpgradeAvailable(true);
    EXPECT_TRUE(flash.Activity());
    EXPECT_TRUE(outline.Activity());
    // Switching back off shows that the flag drives both highlights in both directions.
    card->SetParameterUpgradeAvailable(false);
    EXPECT_FALSE(flash.Activity());
    EXPECT_FALSE(outline.Activity());

    // The key is fixed, whatever the stored action says.
    card->SetParameterButtonAction("something_else");
    // Listens for the stored key as well as the fixed one. If the card sent what was stored, that
    // key would appear in the string instead of passing unnoticed.
    const auto heard = Listen(*card, {"button_action", "something_else"});
    ui.Tap(card->BaseElement());
    EXPECT_EQ(*heard, "button_action ");
}

TEST(MentorPathItem, StartsClaimedAndShowsTheWholeNextStepTogether) {
    Testing::UITestContext ui;
    const auto item = New<MentorPathItemUIA>(ui.Screen());
    const UIElement base = item->BaseElement();
    const UIElement step = Descend(base, {"Step"});
    const UIElement strip = Descend(base, {"Claim"});
    const UIElement plate = Descend(strip, {"Claim Button"});
    // These seven parts hang under different parents, yet one flag has to switch them all. The
    // handles are collected once and still report the current state after each setter, so the
    // loops below can use them again.
    const UIElement nextStep[] = {strip,
                                  plate,
                                  Descend(plate, {"Content", "Info", "Infobox"}),
                                  Descend(base, {"Spacer"}),
                                  Descend(step, {"Claim BG"}),
                                  Descend(step, {"Element 6", "Lock Spacer"}),
                                  Descend(step, {"Price"})};
    EXPECT_EQ(Testing::TextOf(Descend(step, {"Number"})), "1");
    EXPECT_TRUE(Descend(step, {"Claimed"}).Activity());
    EXPECT_FALSE(Descend(step, {"Element 6", "LockElement"}).Activity());
    // Checks that all of them start switched off; without this, a part that was always on would
    // pass the next loop.
    for (const UIElement& element : nextStep) EXPECT_FALSE(element.Activity()) << element.Name();

    item->SetParameterNextStep(true);
    for (const UIElement& element : nextStep) EXPECT_TRUE(element.Activity()) << element.Name();
    item->SetParameterNextStep(false);
    for (const UIElement& element : nextStep) EXPECT_FALSE(element.Activity()) << element.Name();

    // The claim's light and frame follow their own flag, and not the strip around them.
    item->SetParameterClaim(true);
    EXPECT_TRUE(Descend(plate, {"Claim Flash"}).Activity());
    EXPECT_TRUE(Descend(strip, {"Outline"}).Activity());
    // Activity is an element's own flag and is not taken from its parent: the outline inside the
    // strip reads true while the strip itself reads false.
    EXPECT_FALSE(strip.Activity());

    item->SetParameterStepColor("9A9A9A");
    EXPECT_EQ(Part<Image>(step).GetColor(), Color("9A9A9A"));
    // One setter colours two images, the step and the claim background inside it, so they cannot
    // drift apart.
    EXPECT_EQ(Part<Image>(Descend(step, {"Claim BG"})).GetColor(), Color("9A9A9A"));
}

TEST(MentorFullscreen, FillsItsPathLineAndTakesTheQuoteAsAnId) {
    Testing::UITestContext ui;
    const auto page = New<MentorFullscreenUIA>(ui.Screen());
    // The path must come first among the children, because the next line takes it by index; the
    // steps follow it.
    ASSERT_EQ(page->Content().ChildCount(), 7) << "the path and its six sample steps";
    EXPECT_EQ(page->Content().GetChildAt(0).Name(), "Path");
    const UIElement fill = Descend(page->Content(), {"Path", "Line Container", "Line", "Line Fill"});
    // The ratio is the fill's share of its container's height. The page is built half filled, and
    // the calls below go to both ends of the range, 0 for an empty line and 1 for a full one.
    EXPECT_FLOAT_EQ(fill.RulerV<ContainerSize>().Ratio(), 0.5f);
    page->SetParameterPathLineFill(0);
    EXPECT_FLOAT_EQ(fill.RulerV<ContainerSize>().Ratio(), 0);
    page->SetParameterPathLineFill(1);
    EXPECT_FLOAT_EQ(fill.RulerV<ContainerSize>().Ratio(), 1);

    page->SetParameterQuote("mentor_quote");
    const UIElement quote =
        Descend(page->BaseElement(), {"Mentor Card", "Mentor Content", "Top Content", "Quote Container", "Quote"});
    // The parameter lands in the localization id, so a caller passes a key here and not the
    // wording of the quote.
    EXPECT_EQ(Testing::TextPart(quote).GetLocalizationId(), "mentor_quote");
    EXPECT_EQ(Testing::TextOf(quote), "");
}

// The reward column scrolls under the screen's top bar only where no counter stands.
TEST(MentorProgression, ShowsItsRewardColumnBelowTheCountersAtEverySize) {
    // The first entry names the pair type and the bare braces after it follow suit. Each size gets
    // a context of its own, so nothing laid out for one screen carries over to the next.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const UIElement layer = Testing::GameLayer(ui);
        const auto page = New<ZVContainerMentorProgressionUIA>(layer);
        for (int level = 0; level < 10; ++level) {
            // Ten rewards of 330 make a column of 3300 units, so the page is measured with a long
            // list and not an empty one.
            UIElement::Create(page->ContentContainer(), FixedSize(300), FixedSize(330));
        }
        const auto bar = New<ZVMenuTopBarUIA>(layer);
        // The counters hang in the top bar's right container, a separate branch from the page.
        // Only screen rectangles can be compared between the two.
        const auto tokens = New<ZVContainerTokensUIA>(bar->RightContainer());
        std::vector<Ptr<ZVTokenUIA>> counters;
        for (int i = 0; i < 3; ++i) counters.push_back(New<ZVTokenUIA>(tokens->TopContainer()));
        ui.Step(3);
        const Kandrel::Rect column =
            Testing::ScreenRect(Descend(page->BaseElement(), {"progression_container", "scroll_area"}));
        // Each counter is checked on its own, as the column may stay clear of one and still run
        // under another.
        for (const Ptr<ZVTokenUIA>& counter : counters) {
            const Kandrel::Rect drawn = Testing::ScreenRect(counter->BaseElement());
            EXPECT_FALSE(Testing::Overlap(column, drawn)) << width << " " << column.ToString() << drawn.ToString();
        }
    }
}

TEST(MentorTips, EachJumpFliesFromItsTakeOffToItsLandingInsideThePicture) {
    // Drawn too short for the picture's width, the ramps stood apart at its ends and the flight hung alone between
    // them: a few scattered scraps under the quote.
    Testing::UITestContext ui({.width = 1280, .height = 720});
    const auto page = New<ZVPopupMentorContentUIA>(Testing::Holder(ui, 1200, 600));
    ZVContainerMentorTipsUIA& tips = page->ZVContainerMentorTips();
    // Grind and reverse shear go off once, before the loop, while dash and vert are set as
    // opposites inside it, so just one of the four scenes is switched on at a time.
    tips.SetParameterReverseShearActive(false);
    tips.SetParameterGrind(false);
    for (const bool vert : {false, true}) {
        tips.SetParameterDash(!vert);
        tips.SetParameterVert(vert);
        for (const bool bmx : {true, false}) {
            tips.SetParameterBmx(bmx);
            // The rider flags are set as opposites too, which gives four cases in all: each of the
            // two scenes with each of the two riders.
            tips.SetParameterSkate(!bmx);
            ui.Step(2);
            const UIElement scene = vert ? tips.VertContainer() : tips.DashContainer();
            const Kandrel::Rect picture = Testing::ScreenRect(tips.BaseElement());
            const Kandrel::Rect takeOff = Testing::ScreenRect(Descend(scene, {"ramp1"}));
            const Kandrel::Rect landing = Testing::ScreenRect(Descend(scene, {"ramp2"}));
            const Kandrel::Rect flight = Testing::ScreenRect(Descend(scene, {"effect"}));
            const Kandrel::Rect rider = Testing::ScreenRect(Descend(scene, {"effect", bmx ? "bmx" : "skate"}));
            const std::string what = std::string(vert ? "vert" : "dash") + (bmx ? " bmx" : " skate");
            // The flight must touch both ramps or overlap them, while the ramps must not overlap
            // each other. With a take-off from 100 to 200 and a landing from 400 to 500, the
            // flight has to start at 200 or before and end at 400 or after.
            EXPECT_LE(flight.x, takeOff.x + takeOff.width) << what;
            EXPECT_GE(flight.x + flight.width, landing.x) << what;
            EXPECT_LE(takeOff.x + takeOff.width, landing.x) << what;
            for (const Kandrel::Rect& part : {takeOff, landing, flight, rider}) {
                // Allows half a unit on each side for rounding, and looks at the sides alone, not
                // at top and bottom.
                EXPECT_GE(part.x, picture.x - 0.5f) << what << part.ToString();
                EXPECT_LE(part.x + part.width, picture.x + picture.width + 0.5f) << what << part.ToString();
            }
        }
    }
}

}  // namespace
}  // namespace Scrimlands
