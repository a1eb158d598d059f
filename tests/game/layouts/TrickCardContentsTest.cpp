/*
 * Checks the contents of three trick cards, the full one, the in-game one and the reward one, from
 * their sample texts to the widths of their bars and flashes. Each test builds a card on a stage
 * of fixed size, so rectangles can be compared with simple arithmetic on the card's own background
 * or bar. Setters change activity and texts at once in these tests, but a step must run before a
 * changed width is measured. Small helpers find the text or shear modifier on an element.
 */
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/tricks/TrickCardContents.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// Looks at the element's own graphics and not at its children. The pointer cast gives null for
// other kinds of graphic, which are passed over; with no text at all the exception ends the test,
// as there is no object to return a reference to.
Text& TextOf(UIElement element) {
    for (Graphics* graphics : element.Graphics())
        if (auto* text = dynamic_cast<Text*>(graphics)) return *text;
    throw std::logic_error("no text on " + element.Name());
}

/// The first text at or under the element, depth first.
const Text* FirstText(UIElement element) {
    // The element's own graphics come before its children, so a text on the parent wins over one
    // deeper down. Null means that the whole branch holds no text.
    for (Graphics* graphics : element.Graphics())
        if (auto* text = dynamic_cast<Text*>(graphics)) return text;
    for (UIElement child : element.Children())
        if (const Text* text = FirstText(child)) return text;
    return nullptr;
}

// The modifier is expected at index 0. A modifier of another type makes the reference cast throw
// std::bad_cast.
TransformModifier& ShearOf(UIElement element) {
    return dynamic_cast<TransformModifier&>(*element.GetModifierAt(0));
}

/// The two cards of the family, built bare on a card-sized screen.
template <class Card>
Ptr<Card> Build(Testing::UITestContext& ui) {
    const UIElement stage = UIElement::Create(ui.Screen(), FixedSize(300), FixedSize(420));
    auto card = New<Card>(stage);
    // The step lays the card out before it is handed over, so callers can read rectangles straight
    // away.
    ui.Step();
    return card;
}

TEST(ButtonTrickCards, BareCardsShowTheSampleTrickAndTheInGameOneHidesItsWords) {
    Testing::UITestContext ui;
    const auto full = Build<ZVButtonContentTrickCardUIA>(ui);
    EXPECT_EQ(full->TrickNameGraphics().GetDefaultContent(), "HALIBUT HOT CAKE");
    EXPECT_EQ(full->TrickRarityGraphics().GetDefaultContent(), "RARE");
    EXPECT_EQ(full->TrickRarityGraphics().GetColor(), Color("F89C4B"));
    EXPECT_EQ(full->TrickTypeGraphics().GetDefaultContent(), "BIG AIR");
    EXPECT_EQ(TextOf(full->FindElement("number")).GetDefaultContent(), "45");
    EXPECT_EQ(TextOf(full->FindElement("amount_container")).GetDefaultContent(), "2600/4000");
    for (const char* mark : {"upgrade_flash", "upgrade_arrow", "upgrade_points"})
        EXPECT_FALSE(full->FindElement(mark).Activity()) << mark;
    // The inside of the card is the background less 2 on each side. With a background 300 wide the
    // inside is 296, and the trick image takes half of it, 148.
    const float inside = full->FindElement("background").Rect().width - 4;
    EXPECT_NEAR(full->FindElement("trick_image").Rect().width, inside / 2, 0.01f);
    const Rect bar = full->FindElement("progress_bar_container").Rect();
    // The sample fill is a value of its own and is not worked out from the sample text: 2600/4000
    // would be 0.65, yet the bar stands at 0.77 of its inner width.
    EXPECT_NEAR(full->FindElement("full").Rect().width, 0.77f * (bar.width - 4), 0.01f);

    const auto ingame = Build<ZVButtonContentTrickCardIngameUIA>(ui);
    // This card measures its image against the whole background, at 0.96 of it, without taking the
    // 4 off first.
    EXPECT_NEAR(ingame->FindElement("trick_image").Rect().width, ingame->FindElement("background").Rect().width * 0.96f,
                0.01f);
    EXPECT_TRUE(ingame->FindElement("level").IsActive());
    EXPECT_TRUE(ingame->FindElement("progress_bar_container").IsActive());
    // The three words start inactive but their texts are still filled in, as the name's sample
    // content shows.
    EXPECT_FALSE(ingame->TrickName().Activity());
    EXPECT_FALSE(ingame->TrickRarity().Activity());
    EXPECT_FALSE(ingame->TrickType().Activity());
    EXPECT_EQ(ingame->TrickNameGraphics().GetDefaultContent(), "TABLETOP");
}

TEST(ButtonTrickCards, AnUpgradeShowsItsMarksAndTheInGameCardKeepsItsPointsHidden) {
    Testing::UITestContext ui;
    const auto full = Build<ZVButtonContentTrickCardUIA>(ui);
    full->SetParameterUpgradeAvailable(true);
    for (const char* mark : {"upgrade_flash", "upgrade_arrow", "upgrade_points"})
        EXPECT_TRUE(full->FindElement(mark).Activity()) << mark;
    EXPECT_EQ(TextOf(full->FindElement("upgrade_points")).GetDefaultContent(), "+750");
    EXPECT_TRUE(full->FindElement("upgrade_flash").GetChildAt(0).IsActive()) << "the flash sweeps";

    const auto ingame = Build<ZVButtonContentTrickCardIngameUIA>(ui);
    ingame->SetParameterUpgradeAvailable(true);
    // Giving the points a text does not bring them up: on this card the upgrade switches the flash
    // and the arrow, and the points stay inactive.
    ingame->SetParameterUpgradedPoints("+900");
    EXPECT_TRUE(ingame->FindElement("upgrade_flash").Activity());
    EXPECT_TRUE(ingame->FindElement("upgrade_arrow").Activity());
    EXPECT_FALSE(ingame->FindElement("upgrade_points").Activity());

    ingame->SetParameterTrickLevel(3);
    EXPECT_EQ(TextOf(ingame->FindElement("number")).GetDefaultContent(), "3");
    // The setters share one signature, so pointers to them fit in a single list and are called in
    // turn on the same card.
    for (auto set : {&ZVButtonContentTrickCardIngameUIA::SetParameterTrickNameVisible,
                     &ZVButtonContentTrickCardIngameUIA::SetParameterTrickTypeVisible}) {
        ((*ingame).*set)(true);
    }
    EXPECT_TRUE(ingame->TrickName().Activity());
    EXPECT_TRUE(ingame->TrickType().Activity());
    ingame->SetParameterLevelVisible(false);
    ingame->SetParameterProgressBarVisible(false);
    EXPECT_FALSE(ingame->FindElement("level").Activity());
    EXPECT_FALSE(ingame->FindElement("progress_bar_container").Activity());
}

TEST(ButtonTrickCards, TheBandShearsOnlyWhenReversedAndTheBarFollowsItsFill) {
    Testing::UITestContext ui;
    const auto card = Build<ZVButtonContentTrickCardUIA>(ui);
    // The reference is kept for the whole test, so each check reads the same modifier. Reversing
    // toggles whether it is enabled, while the shear of -6 is there from the start.
    TransformModifier& band = ShearOf(card->FindElement("bottom_container"));
    EXPECT_FALSE(band.Enabled());
    EXPECT_EQ(band.Shear(), Float2(-6, 0));
    card->SetParameterReverseShear(true);
    EXPECT_TRUE(band.Enabled());
    card->SetParameterReverseShear(false);
    EXPECT_FALSE(band.Enabled());
    for (const char* lettering : {"amount_container", "number"}) {
        // The lettering has modifiers of its own, enabled here while the band's is off, with a
        // shear of 6, the opposite sign to the band's.
        EXPECT_TRUE(ShearOf(card->FindElement(lettering)).Enabled()) << lettering;
        EXPECT_EQ(ShearOf(card->FindElement(lettering)).Shear(), Float2(6, 0)) << lettering;
    }

    // The bar's rectangle is read once, as its width is the yardstick for both ends of the fill.
    // At 0 the empty part takes the whole inner width, at 1 the full part does, each being the
    // bar's width less 4.
    const Rect bar = card->FindElement("progress_bar_container").Rect();
    card->SetParameterProgressBarFill(0);
    // The fill changes widths through the layout, so the rectangles are read after a step.
    ui.Step();
    EXPECT_NEAR(card->FindElement("full").Rect().width, 0, 0.01f);
    EXPECT_NEAR(card->FindElement("empty").Rect().width, bar.width - 4, 0.01f);
    card->SetParameterProgressBarFill(1);
    ui.Step();
    EXPECT_NEAR(card->FindElement("full").Rect().width, bar.width - 4, 0.01f);

    // What is only stored shows nowhere.
    card->SetParameterWildColor("000000");
    card->SetParameterPoints("1");
    card->SetParameterStyleIconSize(3);
    EXPECT_EQ(card->Parameters().m_wildColor, Color("000000"));
    EXPECT_EQ(card->ZVTextFloatingStyle().Parameters().m_textFontColor, Color("FF4FFD"));
}

TEST(RewardTrickCard, ItsClaimFlashRunsOverTheEdgeAndTheScoreStaysAtTheEnd) {
    Testing::UITestContext ui;
    const auto card = Build<ZVButtonRewardContentTrickCardUIA>(ui);
    EXPECT_EQ(card->TrickNameGraphics().GetDefaultContent(), "HALIBUT HOT CAKE");
    EXPECT_EQ(card->TrickRarityGraphics().GetColor(), Color("F89C4B"));
    // Compared with a freshly made default parameter set, so the check holds whatever the default
    // text id is.
    EXPECT_EQ(card->ZVTextFloatingStyle().Parameters().m_textLocaId, ZVTextFloatingStyleParams().m_textLocaId);
    const UIElement score = card->FindElement("score_container");
    // An assertion and not an expectation, because the next line dereferences the pointer and must
    // not run on null.
    ASSERT_TRUE(FirstText(score));
    EXPECT_EQ(FirstText(score)->GetDefaultContent(), "1200");
    EXPECT_FALSE(card->FindElement("claim_effect").Activity());

    card->SetParameterClaim(true);
    EXPECT_TRUE(card->FindElement("claim_effect").Activity());
    // The flash sweeps as soon as its holder is on, and reaches past the card's inside.
    const UIElement sweep = card->FindElement("claim_effect").GetChildAt(0);
    EXPECT_TRUE(sweep.IsActive());
    ui.Step();
    const Rect flash = sweep.Rect();
    const Rect background = card->FindElement("background").Rect();
    // The inside is the background's width less 4, and the flash adds 2 on each side, which brings
    // it back to the full background width.
    EXPECT_NEAR(flash.width, background.width, 0.01f) << "2 beyond the card's inside on each side";
    card->SetParameterClaim(false);
    EXPECT_FALSE(card->FindElement("claim_effect").Activity());

    // The right edge is x plus width. It is taken while the rarity text is still shown and
    // compared after that text has gone and the row has been laid out again.
    const float end = score.Rect().x + score.Rect().width;
    card->SetParameterRarityTextVisible(false);
    ui.Step();
    EXPECT_FALSE(card->TrickRarity().Activity());
    EXPECT_NEAR(score.Rect().x + score.Rect().width, end, 0.01f);
    // The filler has to keep some width for the score to be held at the end of the row.
    EXPECT_GT(card->FindElement("filler").Rect().width, 0);
}

}  // namespace
}  // namespace Scrimlands
