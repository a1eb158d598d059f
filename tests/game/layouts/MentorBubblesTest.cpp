/*
 * Checks how the mentor popups, pages and cards look once they are laid out and drawn. Each test
 * builds a layout in its own UITestContext, sets parameters, steps the context, and then reads
 * pixels, screen rectangles, text parts or modifier flags. The step must come between a change and
 * a measurement, because positions and pixels follow from the layout pass. DrawnAt and Near serve
 * the colour checks, and two larger helpers run one set of checks over several layouts.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/mentors/MentorPage.h"
#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/graphics/Geometry.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

/// The colour drawn at a point of an element, measured from its origin.
Color DrawnAt(const Testing::UITestContext& ui, UIElement element, Float2 point) {
    // The screen position has fractions and the casts cut them off: a point at (10.7, 20.2) reads
    // pixel (10, 20).
    const Float2 screen = element.ToScreenPosition(point);
    return ui.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// Adds up the differences of red, green and blue and leaves alpha out. The limit holds for the
// sum: 0.01 off in each channel gives 0.03 and passes, 0.02 in each gives 0.06 and fails.
testing::AssertionResult Near(Color drawn, Color expected) {
    const float difference =
        std::abs(drawn.r - expected.r) + std::abs(drawn.g - expected.g) + std::abs(drawn.b - expected.b);
    if (difference < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "drawn " << drawn.ToHex() << ", not " << expected.ToHex();
}

TEST(MentorBubbles, AreWhiteWithinTheirOutlineSoThatTheirBlackTextReadsOnAnyScreen) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerTutorialMentorPopupUIA>(ui.Screen());
    ui.Step();
    const UIElement bubble = popup->SpeechBubble();
    // Inside the right padding, where no text is written, halfway up where the slant moves nothing.
    EXPECT_TRUE(Near(DrawnAt(ui, bubble, {bubble.Width() - 30, bubble.Height() / 2}), Color("FFFFFF")));
    EXPECT_TRUE(Near(DrawnAt(ui, bubble, {bubble.Width() - 1, bubble.Height() / 2}), Color("000000")))
        << "with a black edge";
    // The page below is built on the same screen, so the popup goes first and cannot be what its
    // pixels show.
    popup->Destroy();

    const auto page = New<ZVPopupMentorContentUIA>(UIElement::Create(ui.Screen(), FixedSize(1200), FixedSize(600)));
    ui.Step();
    const UIElement quote = page->SpeechBubbleContainer();
    // Local y runs upwards from the element's origin, so this point lies 16 in from the right edge
    // and 8 below the top, close to the corner.
    EXPECT_TRUE(Near(DrawnAt(ui, quote, {quote.Width() - 16, quote.Height() - 8}), Color("FFFFFF")));
}

TEST(MentorBubbles, AnOngoingJamsPlaceIsABoxInItsColour) {
    Testing::UITestContext ui;
    const UIElement button = UIElement::Create(ui.Screen(), FixedSize(400), FixedSize(150));
    const auto info = New<ZVButtonContentOngoingJamInfoUIA>(button);
    info->SetParameterPlacementColor("6BC6D8");
    ui.Step();
    const UIElement box = Descend(info->BaseElement(), {"content", "placement_container", "placement_bg"});
    // Reads the screen and not the stored parameter, so a box that took the colour but was never
    // drawn would fail.
    EXPECT_TRUE(Near(DrawnAt(ui, box, {box.Width() / 2, box.Height() * 0.25f}), Color("6BC6D8")));
}

/// Flips a tutorial popup and back, and checks the order of its row and which of its modifiers apply.
template <class Popup>
void ExpectFlipsItsRowAndMirrorsBackWhatIsWrittenInTheBubble() {
    Testing::UITestContext ui;
    const auto popup = New<Popup>(ui.Screen());
    const UIElement content = Descend(popup->BaseElement(), {"content"});
    const UIElement mentor = Descend(content, {"mentor_image_container"});
    const UIElement bubble = Descend(content, {"bubble_container"});
    const UIElement filler = Descend(content, {"Filler"});
    const UIElement text = Descend(popup->SpeechBubble(), {"text"});
    ui.Step();
    // The order of the row is read from the x positions: picture, bubble, then the filler that
    // takes up the rest. Flipped, the same three must stand in exactly the opposite order.
    EXPECT_LT(mentor.X(), bubble.X());
    EXPECT_LT(bubble.X(), filler.X());
    // Reads the flags afresh on each call, in the order bubble, its text, name container. They
    // have to switch together: a mirrored bubble whose text was not mirrored again would show its
    // words backwards.
    const auto mirrors = [&] {
        return std::vector<bool>{popup->SpeechBubbleModifier1().Enabled(), text.GetModifierAt(0)->Enabled(),
                                 popup->TutorialNameContainerModifier().Enabled()};
    };
    EXPECT_EQ(mirrors(), std::vector<bool>(3, false));

    popup->SetParameterFlipContent(true);
    ui.Step();
    EXPECT_LT(filler.X(), bubble.X());
    EXPECT_LT(bubble.X(), mentor.X());
    EXPECT_EQ(mirrors(), std::vector<bool>(3, true));
    // These two modifiers are checked in the flipped state alone, and so stay out of the list that
    // must be all off otherwise.
    EXPECT_TRUE(popup->SpeechBubbleModifier().Enabled());
    EXPECT_TRUE(text.GetModifierAt(1)->Enabled());

    // Going back matters as much as flipping: a setter that only switched modifiers on would pass
    // everything above and fail here.
    popup->SetParameterFlipContent(false);
    ui.Step();
    EXPECT_LT(mentor.X(), bubble.X());
    EXPECT_EQ(mirrors(), std::vector<bool>(3, false));
}

TEST(TutorialMentorPopup, FlipsItsRowAndMirrorsBackWhatIsWrittenInTheBubble) {
    // The helper is a template, so both popup types must offer the same accessors and the same
    // child names. Renaming one in a single popup breaks the build or the lookup here.
    ExpectFlipsItsRowAndMirrorsBackWhatIsWrittenInTheBubble<ZVContainerTutorialMentorPopupUIA>();
    ExpectFlipsItsRowAndMirrorsBackWhatIsWrittenInTheBubble<ZVContainerTutorialMentorPopupMiniUIA>();
}

TEST(TutorialMentorPopup, ItsStepCountAndContinueLineCanBeReadOverTheBlurredScreen) {
    Testing::UITestContext ui({.width = 1024, .height = 768});
    const auto popup = New<ZVContainerTutorialMentorPopupUIA>(ui.Screen());
    popup->ZVTextFloatingStyleTutorial().SetParameterTextString("1/3");
    ui.Step();
    const UIElement step = Descend(popup->ZVTextFloatingStyleTutorial().BaseElement(), {"text"});
    EXPECT_GE(Testing::TextPart(step).CurrentSize(), 36);
    EXPECT_GE(step.Rect().height, 30) << "the count stands as tall as a line of the bubble's own words";
    // The continue line is drawn at full strength, not half faded into what lies behind the popup.
    const UIElement line = Descend(popup->ZVTextFloatingStyle().BaseElement(), {"text"});
    // The line can fade through its element's render colour or through the text's own colour, so
    // both alphas are held to 0.95.
    EXPECT_GE(line.RenderColor().a, 0.95f);
    EXPECT_GE(Testing::TextPart(line).GetColor().a, 0.95f);
    EXPECT_GE(Testing::TextPart(line).CurrentSize(), 34);
}

TEST(TutorialMentorPopup, ItsStepCountStandsClearAboveTheBubblesEdge) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerTutorialMentorPopupUIA>(ui.Screen());
    popup->ZVTextFloatingStyleTutorial().SetParameterTextString("1/2");
    ui.Step();
    const UIElement bubble = popup->SpeechBubble();
    const float bottom = bubble.ToScreenPosition({0, 0}).y;
    const float edge = bubble.ToScreenPosition({0, bubble.Height()}).y;
    // Takes the direction of "up" from the bubble itself, so the check holds whichever way screen
    // y runs. With the bottom at 100 and the edge at 300, up is 1 and a count at 305 stands 5
    // clear. With 300 and 100, up is -1 and a count at 95 again gives 5.
    const float up = edge > bottom ? 1.0f : -1.0f;
    // Measured from the lowest point of the count's box, which reaches below its figures.
    const float countBottom = popup->TutorialNameContainer().ToScreenPosition({0, 0}).y;
    EXPECT_GE(up * (countBottom - edge), 1.0f)
        << "the count's box starts at " << countBottom << ", the edge at " << edge;
}

TEST(TutorialMentorPopup, TheStripOfARunShowsOnlyThePictureAndTheBubbleWhateverItIsGiven) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerTutorialMentorPopupMiniUIA>(ui.Screen());
    // Gives the popup a flip, a picture, a text and a mentor's name before looking, since any of
    // these setters might have switched a hidden part on.
    popup->SetParameterFlipContent(true);
    popup->SetParameterMentorImage("images/mentors/mentor_bmx_OdessaKrale_slanted");
    popup->SetParameterTutorialText("tutorial_release_action");
    popup->ZVTextMentor().SetParameterTextMentor("Odessa Krale");
    ui.Step();
    EXPECT_TRUE(popup->SpeechBubble().IsActive());
    EXPECT_EQ(Testing::TextPart(Descend(popup->SpeechBubble(), {"text"})).GetLocalizationId(),
              "tutorial_release_action");
    for (const UIElement hidden : {popup->NameContainer(), popup->TutorialNameContainer(), popup->ButtonsContainer(),
                                   popup->TextContainer(), popup->ZVTextFloatingStyle().BaseElement()}) {
        EXPECT_FALSE(hidden.IsActive()) << hidden.Name();
    }
}

// Written over the mentor's picture, the name lands on the shirt: it reads off a dark plate under it, which fades out
// towards the right, in the tutorial's popup and on the mentor's card alike.
void ExpectTheNameReadsOffAPlate(UIElement container, ZVTextMentorUIA& name, std::string_view where) {
    // Adds the place to every failure message below, as the same checks run for the popup and for
    // the card.
    SCOPED_TRACE(where);
    const UIElement plate = Descend(container, {"name_plate"});
    const auto& shade = Testing::Part<Geometry>(plate);
    // An assertion and not an expectation, because the gradient is dereferenced on the next line.
    // It leaves this helper only; the calling test goes on.
    ASSERT_TRUE(shade.UseGradient());
    const Color left = shade.Gradient()->GetMinColor(), right = shade.Gradient()->GetMaxColor();
    // The limit is on the sum of three channels, so the dark end averages less than 0.1 in each.
    EXPECT_LT(left.r + left.g + left.b, 0.3f);
    EXPECT_GE(left.a, 0.8f);
    EXPECT_LT(right.a, left.a);
    // Index decides the drawing order only between elements of one layer, so the layers are
    // compared first.
    EXPECT_EQ(plate.Layer(), name.BaseElement().Layer());
    EXPECT_LT(plate.Index(), name.BaseElement().Index()) << "the plate is drawn over the name";
    // Compares the plate with the drawn words and not with the box around them. Sideways the plate
    // must cover them fully; above and below, one unit may stick out. Words from y 50 to 90 need a
    // plate that starts at 51 or lower and ends at 89 or higher.
    const Kandrel::Rect text = Testing::DrawnTextRect(Descend(name.BaseElement(), {"text"}));
    const Kandrel::Rect back = Testing::ScreenRect(plate);
    EXPECT_LE(back.x, text.x);
    EXPECT_GE(back.x + back.width, text.x + text.width);
    EXPECT_LE(back.y, text.y + 1);
    EXPECT_GE(back.y + back.height, text.y + text.height - 1);
}

TEST(MentorName, ReadsOffAPlateOverThePicture) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerTutorialMentorPopupUIA>(ui.Screen());
    popup->ZVTextMentor().SetParameterTextMentor("Tomo Harukaze");
    const auto card = New<ZVButtonMentorContentUIA>(Testing::Holder(ui, 330, 470));
    card->ZVTextMentor().SetParameterTextMentor("Tomo Harukaze");
    ui.Step();
    ExpectTheNameReadsOffAPlate(popup->NameContainer(), popup->ZVTextMentor(), "tutorial popup");
    ExpectTheNameReadsOffAPlate(Descend(card->BaseElement(), {"mentor_name_container"}), card->ZVTextMentor(),
                                "mentor card");
}

}  // namespace
}  // namespace Scrimlands
