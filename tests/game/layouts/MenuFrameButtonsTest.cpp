/*
 * Builds the menu's collection and play buttons and the account rows' buttons in a UI context of
 * their own for each test, then checks what their setters change. Elements are reached by walking
 * named children with Descend, so these tests depend on the names and nesting of the layouts.
 * Colours, texts and frames are read straight after a setter, while rectangles and taps come after
 * a Step of the context.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/menu/CollectionButtonUIA.h"
#include "game/layouts/modes/PlayButtons.h"
#include "game/layouts/settings/AccountButtons.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

// The buttons of the menu's frame and of the account rows: what their parameters reach at once.

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Part;
using Testing::ScreenRect;
using Testing::TextPart;

TEST(CollectionButton, RecoloursItsStripAndRewritesItsCountAtOnceAtTheBottomOfItsRow) {
    Testing::UITestContext ui;
    const UIElement row = Holder(ui, 400, 220);
    const auto button = New<CollectionButtonUIA>(row);
    const auto heard = Testing::Listen(*button, {"open_collection"});
    const UIElement strip = Descend(button->BaseElement(), {"Content", "Amount"});
    // Holding the Text by reference means the later check reads the same component that the setter
    // has to rewrite.
    Text& count = TextPart(Descend(strip, {"Number"}));
    ui.Step();
    // The button is 170 high in a row of 220, so equal y values leave the spare 50 units above it.
    EXPECT_FLOAT_EQ(ScreenRect(button->BaseElement()).y, ScreenRect(row).y) << "bottom-aligned";
    EXPECT_FLOAT_EQ(button->BaseElement().Height(), 170);
    EXPECT_EQ(count.GetDefaultContent(), "46/128");
    EXPECT_FLOAT_EQ(count.GetMinSize(), 0);
    EXPECT_EQ(count.GetMaxSize(), std::numeric_limits<float>::infinity());

    button->SetParameterSportColor("00FF00");
    button->SetParameterCollectionNumber("3 / 40");
    EXPECT_EQ(Part<Image>(strip).GetColor(), Color("00FF00"));
    EXPECT_EQ(count.GetDefaultContent(), "3 / 40");
    EXPECT_TRUE(button->NotificationElement().BaseElement().IsActive());
    ui.Tap(button->BaseElement());
    // The log holds the key followed by a space, so a second firing from the one tap would make
    // the string longer and fail here.
    EXPECT_EQ(*heard, "open_collection ");
}

TEST(PlayHomeLevelButton, RecoloursBothArcsButNotTheDisc) {
    Testing::UITestContext ui;
    const auto button = New<PlayHomeLevelButtonUIA>(Holder(ui, 400, 300));
    const auto heard = Testing::Listen(*button, {"open_home_level"});
    const UIElement disc = Descend(button->BaseElement(), {"BG"});
    const UIElement arcs = Descend(disc, {"Content"});
    EXPECT_EQ(TextPart(Descend(arcs, {"Text"})).GetDefaultContent(), "PLAY");

    button->SetParameterSportColor("2B85FF");
    // Both arcs are images on one element, told apart by index; the disc is their parent and has
    // to keep its black.
    EXPECT_EQ(Part<Image>(arcs, 0).GetColor(), Color("2B85FF"));
    EXPECT_EQ(Part<Image>(arcs, 1).GetColor(), Color("2B85FF"));
    EXPECT_EQ(Part<Image>(disc).GetColor(), Color("000000"));
    button->SetParameterSportImage("sport_splash_skate");
    EXPECT_EQ(Part<Image>(Descend(arcs, {"Sport Image"})).GetFrameName(), "sport_splash_skate");
    ui.Step();
    ui.Tap(button->BaseElement());
    EXPECT_EQ(*heard, "open_home_level ");
}

TEST(AccountButtons, TheCheckMarkAndTheRingFollowTheirSwitches) {
    Testing::UITestContext ui;
    const auto signIn = New<SignInButtonUIA>(Holder(ui, 600, 200));
    const UIElement check = Descend(signIn->BaseElement(), {"Checkmark"});
    EXPECT_FALSE(check.IsActive());
    signIn->SetParameterSignedIn(true);
    ui.Step();
    EXPECT_TRUE(check.IsActive());
    signIn->SetParameterSignedIn(false);
    EXPECT_FALSE(check.IsActive());

    const auto social = New<SocialButtonUIA>(Holder(ui, 100, 100));
    const UIElement ring = Descend(social->BaseElement(), {"Element 1"});
    ui.Step();
    EXPECT_FALSE(ring.IsActive()) << "only the base element's icon shows";
    social->SetParameterOutline(true);
    social->SetParameterSocialIcon("social_icon_instagram");
    ui.Step();
    const Kandrel::Rect face = ScreenRect(social->BaseElement()), outline = ScreenRect(ring);
    // The ring reaches 2 units past the face on every side, so its origin moves by 2 and its size
    // grows by 4: a face 100 wide gets a ring 104 wide.
    EXPECT_FLOAT_EQ(outline.x, face.x - 2);
    EXPECT_FLOAT_EQ(outline.width, face.width + 4);
    EXPECT_FLOAT_EQ(outline.height, face.height + 4);
    EXPECT_EQ(social->BaseElementGraphics().GetFrameName(), "social_icon_instagram");
    EXPECT_EQ(Part<Image>(Descend(ring, {"Element 2"})).GetFrameName(), "social_icon_instagram");
}

}  // namespace
}  // namespace Scrimlands
