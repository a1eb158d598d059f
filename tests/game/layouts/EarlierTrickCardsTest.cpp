/*
 * Builds the earlier cards and slot with their defaults, then drives their setters and finds the
 * affected elements by name. A part is switched in one of two ways, by its element's Activity or
 * by the visibility of a single graphic on it, and a check must ask for the one that the setter
 * changes. Colours, texts and switches are read without a further ui.Step(), while heights and
 * widths are read after one.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/tricks/EarlierIngameCards.h"
#include "game/layouts/tricks/EarlierTrickCards.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The earlier cards and the earlier slot take their parent only together with a record.
static_assert(!std::is_constructible_v<TrickCardOld, UIElement> && !std::is_constructible_v<TrickCard2UIA, UIElement> &&
              !std::is_constructible_v<TrickCardMini2UIA, UIElement> &&
              !std::is_constructible_v<TrickCardSlot, UIElement>);
// Both can also be made with no arguments, so the rule above bars only a parent that comes without
// its record.
static_assert(std::is_default_constructible_v<TrickCardOld> && std::is_default_constructible_v<TrickCardSlot>);

using Testing::TextOf;

TEST(EarlierTrickCards, BareCardsShowTheirSampleTricks) {
    Testing::UITestContext ui;
    const auto old = New<TrickCardOld>(ui.Screen(), TrickCardOldParams{});
    const auto second = New<TrickCard2UIA>(ui.Screen(), TrickCard2Params{});
    const auto mini = New<TrickCardMini2UIA>(ui.Screen(), TrickCardMini2Params{});
    ui.Step();
    EXPECT_EQ(TextOf(old->FindElement("Trick Title")), "Fireworks Superman");
    EXPECT_EQ(TextOf(old->FindElement("Trick Type")), "Dark Air");
    EXPECT_EQ(TextOf(old->FindElement("Points")), "3500");
    EXPECT_EQ(TextOf(old->FindElement("LVL Number")), "25");
    // Graphic 1 on the bar is the one whose fill amount carries the progress, so the order of the
    // bar's graphics matters.
    EXPECT_FLOAT_EQ(Testing::Part<Image>(old->FindElement("Progress Bar"), 1).GetFillAmount(), 0.66f);
    EXPECT_FALSE(old->UpgradeNotification().Activity());
    EXPECT_FALSE(old->FindElement("In Use").Activity());
    EXPECT_EQ(old->FindElement("In Use").InheritColor(), InheritColor::OFF) << "the card's tint leaves the label";
    // Captions that follow a translation id still carry their own words.
    EXPECT_EQ(TextOf(old->FindElement("In Use")), "Already\nin use");
    EXPECT_EQ(TextOf(old->FindElement("LVL text")), "LVL");
    EXPECT_EQ(TextOf(second->UpgradeNotification()), "UPGRADE");

    EXPECT_EQ(TextOf(second->FindElement("Spot Number")), "Spot 0");
    EXPECT_EQ(TextOf(second->FindElement("Style Name")), "Style");
    EXPECT_EQ(TextOf(second->FindElement("LVL Number")), "1");
    EXPECT_FLOAT_EQ(Testing::Part<Image>(second->FindElement("Progress Bar"), 1).GetFillAmount(), 0.5f);
    EXPECT_FALSE(second->FindElement("InUse").Activity());

    EXPECT_EQ(TextOf(mini->FindElement("Points")), "3500");
    EXPECT_FALSE(mini->FindElement("Style Multiplier").Activity());
    // The three cards send the same key, so whoever handles trick_card cannot tell from the key
    // which kind was pressed.
    for (Button* button :
         {&old->BaseElementController(), &second->BaseElementController(), &mini->BaseElementController()}) {
        EXPECT_EQ(button->ClickActionKey(), "trick_card");
    }
}

TEST(EarlierTrickCards, SwitchesColoursAndCapsReachTheirElements) {
    Testing::UITestContext ui;
    // A parent 800 high makes the cap visible: uncapped, the card takes all 800, and with a cap of
    // 120 it shrinks to 120.
    const UIElement tall = UIElement::Create(ui.Screen(), FixedSize(600), FixedSize(800));
    const auto card = New<TrickCard2UIA>(tall, TrickCard2Params{});
    ui.Step();
    EXPECT_NEAR(card->BaseElement().Rect().height, 800, 0.01f) << "no cap by default";
    card->SetParameterMaxSize(120);
    ui.Step();
    EXPECT_NEAR(card->BaseElement().Rect().height, 120, 0.01f);

    card->SetParameterLengthColor("FF0000");
    for (Image* bar : {&card->Time1graphics(), &card->Time2graphics(), &card->Time3graphics()})
        EXPECT_EQ(bar->GetColor(), Color("FF0000"));
    const LinearGradient night("000010", "101020", Axle::VERTICAL);
    card->SetParameterStyleBackgroundColor(night);
    // The gradient is optional, so it is asserted before it is dereferenced. The use flag is a
    // separate setting and is checked by itself.
    ASSERT_TRUE(card->BaseElementGraphics().GetGradient());
    EXPECT_EQ(*card->BaseElementGraphics().GetGradient(), night);
    EXPECT_TRUE(card->BaseElementGraphics().GetUseGradient());
    // A fractional level is written as it is, 0.5, and is not rounded to a whole number.
    card->SetParameterLevel(0.5f);
    EXPECT_EQ(TextOf(card->FindElement("LVL Number")), "0.5");

    struct Case {
        std::function<void(bool)> set;
        std::function<bool()> shown;
    };
    const auto mini = New<TrickCardMini2UIA>(ui.Screen(), TrickCardMini2Params{});
    const auto old = New<TrickCardOld>(ui.Screen(), TrickCardOldParams{});
    // Each case pairs a setter with the element that it should switch. The lambdas hold card, old
    // and mini by reference, so these must be declared before the array and outlive the loop.
    // Going on and then off also catches a setter that can show its part but not hide it again.
    const Case cases[] = {
        {[&](bool on) { card->SetParameterUpgradeAvailable(on); },
         [&] { return card->UpgradeNotification().Activity(); }},
        {[&](bool on) { card->SetParameterInUse(on); }, [&] { return card->FindElement("InUse").Activity(); }},
        {[&](bool on) { old->SetParameterInUse(on); }, [&] { return old->FindElement("In Use").Activity(); }},
        {[&](bool on) { mini->SetParameterStyleMultiplier(on); },
         [&] { return mini->FindElement("Style Multiplier").Activity(); }},
    };
    for (const Case& c : cases) {
        c.set(true);
        EXPECT_TRUE(c.shown());
        c.set(false);
        EXPECT_FALSE(c.shown());
    }
    EXPECT_FALSE(mini->FindElement("In Use").Activity()) << "nothing shows the compact card's label";
}

TEST(EarlierIngameCard, ItsHeightIsFixedAndOnePictureIsBothBackgroundAndBorder) {
    Testing::UITestContext ui;
    const auto card = New<TrickCardIngameOLDUIA>(ui.Screen());
    // The maximum size acts here as the height itself, and the width follows from it: 200 high
    // gives 130 wide, which is 0.65 of the height.
    card->SetParameterMaxSize(200);
    ui.Step();
    EXPECT_NEAR(card->BaseElement().Rect().height, 200, 0.01f);
    EXPECT_NEAR(card->BaseElement().Rect().width, 130, 0.01f);
    card->SetParameterCardImage("trick_card_ingame_wild");
    EXPECT_EQ(card->BaseElementGraphics().GetFrameName(), "trick_card_ingame_wild");
    EXPECT_EQ(Testing::Part<Image>(card->FindElement("Frame")).GetFrameName(), "trick_card_ingame_wild");
    EXPECT_FALSE(card->FindElement("Multiplier").Activity());
    card->SetParameterMultiplier(true);
    EXPECT_TRUE(card->FindElement("Multiplier").Activity());
}

TEST(EarlierTrickCardSlot, StartsEmptyAndFillsItsFourPartsTogether) {
    Testing::UITestContext ui;
    const auto slot = New<TrickCardSlot>(ui.Screen(), EarlierTrickCardSlotParams{});
    ui.Step();
    // These four switch as a group. The score's text can be read even while its element is off, so
    // the default of 0 is checked on the empty slot.
    const char* filled[] = {"Trick Image", "Time Icons", "Trick Name", "Score"};
    for (const char* name : filled) EXPECT_FALSE(slot->FindElement(name).Activity()) << name;
    EXPECT_EQ(TextOf(slot->FindElement("Score")), "0");
    ASSERT_TRUE(slot->BaseElementGraphics().GetGradient());
    EXPECT_EQ(*slot->BaseElementGraphics().GetGradient(), LinearGradient("EADFEE", "CED8E1", Axle::VERTICAL));
    // The picture for a slot without a style is graphic 1 on Frame. Frame's other graphics must
    // not go with it, so the test asks for this graphic's visibility and not for the element's
    // Activity.
    Image& neutral = Testing::Part<Image>(slot->FindElement("Frame"), 1);
    EXPECT_FALSE(neutral.GetVisibility());

    slot->SetParameterFilledSlot(true);
    for (const char* name : filled) EXPECT_TRUE(slot->FindElement(name).Activity()) << name;
    for (const char* stays : {"Style Icon", "Frame", "Info Box"}) EXPECT_TRUE(slot->FindElement(stays).Activity());
    slot->SetParameterFilledSlot(false);
    for (const char* name : filled) EXPECT_FALSE(slot->FindElement(name).Activity()) << name;

    slot->SetParameterNoStyle(true);
    EXPECT_TRUE(neutral.GetVisibility());
    // Setting the colour must not bring the border into view as a side effect.
    slot->SetParameterAffinityBorderColor("00FF00");
    EXPECT_EQ(slot->BaseElementGraphics1().GetColor(), Color("00FF00"));
    EXPECT_FALSE(slot->BaseElementGraphics1().GetVisibility()) << "the slot's own border stays hidden";
    // The name stands above the score.
    const UIElement box = slot->FindElement("Info Box");
    EXPECT_EQ(box.GetChildAt(0).Name(), "Trick Name");
    EXPECT_EQ(box.GetChildAt(1).Name(), "Score Container");
}

}  // namespace
}  // namespace Scrimlands
