/*
 * Builds small widgets one at a time under a UITestContext, nearly all of them in a holder of a
 * given size, and checks their default look and then what their parameter setters change. Rects
 * are read after ui.Step(), which runs the layout, while colours, names and activity are read
 * straight after a setter. Several checks hold that a setter merely stores its value and leaves
 * the drawn parts alone. Activity() reports an element's own switch, and IsActive() also depends
 * on the elements above it.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ButtonHolders.h"
#include "game/layouts/mentors/ZVContainerMentorTipsUIA.h"
#include "game/layouts/menu/ZVMenuTopBarUIA.h"
#include "game/layouts/menu/ZVTextMentorUIA.h"
#include "game/layouts/sports/ZVContentSportCardUIA.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/tricks/TrickLabels.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Part;

TEST(TutorialFinger, PlaysItsFirstTapOverItsParentAndSwitchesOnlyWhenTold) {
    Testing::UITestContext ui;
    const UIElement column = Holder(ui, 400, 400, List(Axle::VERTICAL).Padding(30));
    // This 50 by 120 sibling takes room in the padded column. If the list also placed the finger,
    // the finger would be pushed off the middle and the rect check below would fail.
    UIElement::Create(column, FixedSize(50), FixedSize(120));
    const auto finger = New<ZVTutorialFingerUIA>(column);
    ui.Step();
    const UIElement base = finger->BaseElement();
    EXPECT_TRUE(base.IsActive());
    EXPECT_EQ(base.LayerOffset(), 20);
    // The finger is 100 by 100, so half of it, 50, is taken from the centre on each axis. For a
    // centre at 200 its left edge is at 150.
    const Float2 middle = column.Rect().Center();
    EXPECT_EQ(base.Rect(), Rect(middle.x - 50, middle.y - 50, 100, 100)) << "the column does not place it";
    SpineSkeleton& skeleton = finger->BaseElementGraphics();
    EXPECT_EQ(skeleton.GetAnimationName(), "tap_top_left");
    EXPECT_TRUE(skeleton.GetPlayAnimation());

    // Renaming one of the stored animations does not touch the one being played. A switch takes
    // the current-animation setter.
    finger->SetParameterAnimationBottomRight("somewhere_else");
    EXPECT_EQ(skeleton.GetAnimationName(), "tap_top_left");
    // The name comes from a newly built parameter object, so it is the default and not the
    // "somewhere_else" given to this finger above.
    finger->SetParameterCurrentAnimation(ZVTutorialFingerParams().m_animationBottomRight);
    EXPECT_EQ(skeleton.GetAnimationName(), "tap_bottom_right");

    // Stopping playback and hiding are separate switches: the finger stays active with its
    // animation stopped until it is made invisible.
    finger->SetParameterPlayAnimation(false);
    EXPECT_FALSE(skeleton.GetPlayAnimation());
    EXPECT_TRUE(base.IsActive());
    finger->SetParameterVisible(false);
    EXPECT_FALSE(base.IsActive());
}

TEST(SportHeader, TheCraneStandsAsideWhileTheBadgeTakesItsPlace) {
    Testing::UITestContext ui;
    const auto header = New<ZVElementSportHeaderUIA>(Holder(ui, 800, 300));
    ui.Step();
    const UIElement picture = header->FindElement("sport_name_image");
    EXPECT_EQ(Part<Image>(picture).GetFrameName(), "images/sportselection/sport_bmx");
    EXPECT_EQ(Part<Image>(picture).GetColor(), Color("E3434C"));
    const UIElement headline = header->FindElement("text");
    EXPECT_EQ(Part<Text>(headline).GetDefaultContent(), "--");
    EXPECT_EQ(Part<Text>(headline).GetLocalizationId(), "");
    EXPECT_FALSE(header->FindElement("league_badge").Activity());
    EXPECT_FALSE(header->FindElement("scrimland_crane").Activity());

    // The headline's place with neither badge nor crane showing is the base for both comparisons
    // below. It has to be taken before either one is switched on.
    const float alone = headline.Rect().x;
    header->SetParameterOwnLevel(true);
    header->SetParameterTextString("Your Scrimland");
    ui.Step();
    EXPECT_EQ(headline.Rect().x, alone) << "the crane ignores the row";
    // It stands after the headline and no higher than a line of it, clear of the words and of the name above.
    const Kandrel::Rect crane = Testing::ScreenRect(header->FindElement("scrimland_crane")),
                        words = Testing::ScreenRect(headline);
    EXPECT_FALSE(Testing::Overlap(crane, words)) << crane.ToString() << words.ToString();
    // The crane must start at or beyond the right end of the words. The height limit allows, for
    // example, a crane of up to 60 beside words 40 high.
    EXPECT_GE(crane.x, words.x + words.width);
    EXPECT_LE(crane.height, words.height * 1.5f) << crane.ToString() << words.ToString();
    header->SetParameterLeagueBadgeVisible(true);
    ui.Step();
    EXPECT_TRUE(header->FindElement("scrimland_crane").IsActive());
    // The badge does take a place in the row: 100 for its holder and 12 for the spacing move the
    // headline 112 to the right. The crane, still active, adds nothing to that.
    EXPECT_NEAR(headline.Rect().x, alone + 100 + 12, 0.01f) << "the badge's 100 wide holder and the row's spacing";
}

TEST(SportCard, TheOverlayCoversTheCardAndTheTintReachesEverything) {
    Testing::UITestContext ui;
    const auto card = New<ZVContentSportCardUIA>(Holder(ui, 400, 500));
    ui.Step();
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("07D4FF"));
    EXPECT_FALSE(card->FindElement("available_later_container").Activity());
    // The cast is to a reference, so a first modifier of another type throws std::bad_cast and
    // fails the test. By default the image's transform is off and the name's is on.
    EXPECT_FALSE(dynamic_cast<TransformModifier&>(*card->FindElement("Sport_image").GetModifierAt(0)).Enabled());
    EXPECT_TRUE(dynamic_cast<TransformModifier&>(*card->FindElement("Sport_name").GetModifierAt(0)).Enabled());

    card->SetParameterAvailableLater(true);
    ui.Step();
    const UIElement overlay = card->FindElement("overlay");
    EXPECT_EQ(Part<Image>(overlay).GetColor(), Color("000000B5"));
    const Rect inside = card->FindElement("available_later_container").Rect();
    // The overlay reaches 3 beyond its container on every side, which makes it 6 wider and 6
    // higher. A container at x 10 with width 100 gives an overlay at x 7 with width 106.
    EXPECT_EQ(overlay.Rect(), Rect(inside.x - 3, inside.y - 3, inside.width + 6, inside.height + 6));
    EXPECT_EQ(Part<Text>(card->FindElement("available_later_text")).GetDefaultContent(), "COMING SOON");

    card->SetParameterTintColor("808080");
    // The overlay's own image stays 000000B5. RenderColor() shows the tint that comes down to the
    // element from the card, not the colour of its graphic.
    EXPECT_EQ(overlay.RenderColor(), Color("808080"));
    card->SetParameterBgColor("FF4FFD");
    // The background colour belongs to the card's graphic and the tint to its element, so setting
    // one leaves the other as it was.
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("FF4FFD"));
    EXPECT_EQ(card->BaseElement().Color(), Color("808080"));
    // These two values leave the background colour as it was, so they must not be taken for
    // further ways to recolour the card.
    card->SetParameterBgColor1("000000");
    card->SetParameterSportImage3("nothing");
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("FF4FFD"));
}

// The three cards of the starter sport picker side by side: their names are written in letters of one size.
TEST(SportCard, TheSportsNamesAreLetteredAlike) {
    Testing::UITestContext ui;
    const UIElement row = Holder(ui, 1200, 500, List().Spacing(60));
    std::vector<Rect> names;
    for (const char* name : {"images/sportselection/sport_freerun_small", "images/sportselection/sport_skate_small",
                             "images/sportselection/sport_bmx_small"}) {
        // Each card gets its own 350 wide box. Three boxes and two gaps of 60 need 1170, which
        // fits the row's 1200, so the row has no cause to squeeze a card.
        const auto card = New<ZVContentSportCardUIA>(UIElement::Create(row, FixedSize(350), FixedSize(500)));
        // The sport's name is given as the name of a picture, not as words, so the height of the
        // lettering is the height of the element that shows it.
        card->SetParameterSportName(name);
        ui.Step();
        names.push_back(Testing::ScreenRect(card->FindElement("Sport_name")));
    }
    // All heights are held against the first card's, with half a unit allowed for rounding. The
    // first comparison is with itself and passes trivially.
    for (const Rect& name : names) EXPECT_NEAR(name.height, names[0].height, 0.5f) << name.ToString();
}

TEST(TrickLabels, TheMarksAreIndependentAndTheLabelGoesAsAWhole) {
    Testing::UITestContext ui;
    const auto label = New<ZVContentTricksTrickMultiplierUIA>(Holder(ui, 200, 40));
    EXPECT_TRUE(label->FindElement("checkmark").Activity());
    EXPECT_FALSE(label->FindElement("x").Activity());
    const Text& text = Part<Text>(label->FindElement("multiplier_text"));
    EXPECT_EQ(text.GetDefaultContent(), "x2");
    EXPECT_EQ(text.GetColor(), Color("FFFFFF"));
    // Showing the cross does not clear the checkmark. Both are active together, with the checkmark
    // on the left.
    label->SetParameterMultiplierInactive(true);
    ui.Step();
    EXPECT_TRUE(label->FindElement("checkmark").IsActive());
    EXPECT_TRUE(label->FindElement("x").IsActive());
    EXPECT_LT(label->FindElement("checkmark").Rect().x, label->FindElement("x").Rect().x);
    // The text has no switch of its own here: it becomes inactive together with the label around
    // it.
    label->SetParameterMultiplierVisible(false);
    EXPECT_FALSE(label->FindElement("multiplier_text").IsActive());

    const auto style = New<ZVTextStyleUIA>(Holder(ui, 600, 100));
    ui.Step();
    const Rect icon = style->FindElement("icon").Rect();
    EXPECT_NEAR(icon.width, 56, 0.01f);
    // The name's priority puts it first in the row, and the icon overlaps it by 16.
    const Rect name = style->FindElement("text").Rect();
    // A name that starts at 0 and is 200 wide puts the icon at 184, not at 200.
    EXPECT_NEAR(icon.x, name.x + name.width - 16, 0.01f);
    // The setter for the fresh colour does not repaint the text, which keeps its default. The
    // rarity label below behaves in the same way with its rare colour.
    style->SetParameterColorFresh("000000");
    EXPECT_EQ(Part<Text>(style->FindElement("text")).GetColor(), Color("9A7FFF"));

    const auto rarity = New<ZVTextRarityUIA>(Holder(ui, 600, 100));
    rarity->SetParameterColorRare("000000");
    EXPECT_EQ(Part<Text>(rarity->FindElement("text")).GetColor(), Color("9AF72D"));
}

TEST(ButtonHolders, OnlyTheRefreshButtonIsShearedAndOnlyTheSettingsOneListens) {
    Testing::UITestContext ui;
    const auto refresh = New<ZVButtonMissionRefreshUIA>(Holder(ui, 1000, 1000, List()));
    const auto settings = New<ZVButtonContainerSettingsUIA>(Holder(ui, 1000, 1000, List()));
    ui.Step();
    EXPECT_EQ(refresh->BaseElement().Rect().Size(), Float2(350, 80));
    EXPECT_EQ(settings->BaseElement().Rect().Size(), Float2(600, 90));
    // This has to stop the test on failure, because the next line fetches the child at index 0.
    ASSERT_EQ(refresh->BaseElement().ChildCount(), 1);
    // The pointer form of the cast gives null for another assembly type, and the assertion after
    // it ends the test before the pointer is used.
    auto* refreshButton = dynamic_cast<ZVButtonBaseUIA*>(refresh->BaseElement().GetChildAt(0).Assembly());
    ASSERT_NE(refreshButton, nullptr);
    // The modifier is the shear and the controller is what listens for taps. The two holders have
    // them the opposite way round.
    EXPECT_TRUE(refreshButton->BaseElementModifier().Enabled());
    EXPECT_FALSE(refreshButton->BaseElementController().Enabled());
    EXPECT_FALSE(settings->ZVButtonBase().BaseElementModifier().Enabled());
    EXPECT_TRUE(settings->ZVButtonBase().BaseElementController().Enabled());
}

TEST(MenuTopBar, StaysLowAndKeepsTheCustomiseHolderInPlace) {
    Testing::UITestContext ui;
    const auto bar = New<ZVMenuTopBarUIA>(ui.Screen());
    const UIElement first = UIElement::Create(bar->LeftContainer(), FixedSize(90), FixedSize(90));
    ui.Step();
    EXPECT_EQ(bar->BaseElement().Rect().height, 150);
    // The holder is 240 high in a bar of 150, so it reaches beyond the bar without making the bar
    // grow.
    EXPECT_EQ(bar->CustomizeContainer().Rect().Size(), Float2(200, 240));
    // The added child starts right after the left padding of 60, which shows that the 200 wide
    // customise holder takes no place ahead of it.
    EXPECT_EQ(first.Rect().x, bar->LeftContainer().Rect().x + 60) << "after the left padding, beside the holder";
    // Any string is accepted and kept in the parameters as it is given.
    bar->SetParameterButtonAction("anything");
    EXPECT_EQ(bar->Parameters().m_buttonAction, "anything");
}

TEST(MentorNameLine, TheIconComesBeforeTheNameAndTheLineStays50High) {
    Testing::UITestContext ui;
    const auto line = New<ZVTextMentorUIA>(Holder(ui, 600, 300));
    ui.Step();
    const UIElement name = line->FindElement("text");
    EXPECT_EQ(Part<Text>(name).GetSize(), 26);
    EXPECT_EQ(Part<Text>(name).GetColor(), Color("FFFFFF"));
    EXPECT_FALSE(line->FindElement("icon_container").Activity());
    // Taken while the icon is hidden, so that the later position shows how the icon pushes the
    // name to the right.
    const float left = name.Rect().x;
    line->SetParameterStyleImageVisible(true);
    ui.Step();
    EXPECT_GT(name.Rect().x, left);
    line->SetParameterTextFontSize(40);
    ui.Step();
    EXPECT_EQ(Part<Text>(name).GetSize(), 40);
    // The larger letters do not stretch the line: its height is fixed, not taken from the text.
    EXPECT_EQ(line->BaseElement().Rect().height, 50);
}

TEST(MentorTips, ScenesAndRidersSwitchApartAndTheShearOnlyDraws) {
    Testing::UITestContext ui;
    const auto tips = New<ZVContainerMentorTipsUIA>(Holder(ui, 1000, 400));
    ui.Step();
    EXPECT_TRUE(tips->DashContainer().Activity());
    EXPECT_FALSE(tips->VertContainer().Activity());
    EXPECT_FALSE(tips->GrindContainer().Activity());
    EXPECT_TRUE(tips->BaseElementModifier().Enabled());
    // Kept from before the shear is switched off. An equal rect afterwards shows that the shear
    // changes how the tips are drawn and not where the layout puts them.
    const Rect dash = tips->DashContainer().Rect();
    tips->SetParameterReverseShearActive(false);
    ui.Step();
    EXPECT_FALSE(tips->BaseElementModifier().Enabled());
    EXPECT_EQ(tips->DashContainer().Rect(), dash);

    // Collects, in the order dash, vert, grind, whether the named rider is switched on under each
    // scene's "effect" element.
    const auto riders = [&](std::string_view rider) {
        std::vector<bool> active;
        for (const UIElement scene : {tips->DashContainer(), tips->VertContainer(), tips->GrindContainer()}) {
            const UIElement effect = Descend(scene, {"effect"});
            active.push_back(Descend(effect, {rider}).Activity());
        }
        return active;
    };
    // The vert and grind scenes are off here, yet their riders report true, because Activity()
    // does not look at the parents. A rider setting therefore already holds for a scene that is
    // shown later.
    EXPECT_EQ(riders("bmx"), std::vector<bool>({true, true, true}));
    EXPECT_EQ(riders("skate"), std::vector<bool>({false, false, false}));
    // One call sets the rider in all three scenes, and each rider has its own setter, so changing
    // riders takes two calls.
    tips->SetParameterSkate(true);
    tips->SetParameterBmx(false);
    EXPECT_EQ(riders("bmx"), std::vector<bool>({false, false, false}));
    EXPECT_EQ(riders("skate"), std::vector<bool>({true, true, true}));
}

}  // namespace
}  // namespace Scrimlands
