/*
 * Builds the layouts on a test screen, changes them through their parameters and checks the
 * resulting elements. One test runs a table of on/off switches through the same steps; the others
 * measure rectangles, read colours and images, or tap and count what is heard. Parts are found by
 * child names from a layout's base element, so renaming an element in a layout breaks the lookups
 * here. Rectangles are measured after the UI has stepped, while activity, colours and modifier
 * flags can be read straight after a setter. Rectangles have y growing upwards: y is the bottom
 * edge and y + height the top.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/MenuButtonContents.h"
#include "game/layouts/buttons/SettingsButtonContents.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/containers/Badges.h"
#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"
#include "game/layouts/popups/ZVContainerSettingsConfirmationUIA.h"
#include "game/layouts/rating/RatingStars.h"
#include "game/layouts/rating/ZVContentRatingUIA.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/layouts/seasons/SeasonPassButtons.h"
#include "game/layouts/seasons/ZVButtonSeasonContentUIA.h"
#include "game/layouts/tokens/Tokens.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

// The small contents and frames that go into the game's buttons: which parts their switches show, and where those
// parts land.

namespace Scrimlands {
namespace {

using Testing::Descend;

/// Elements named by a path of child names from the layout's base element.
using Path = std::initializer_list<std::string_view>;

// One row of the switch table: how to build a layout, how to call one of its boolean setters, and
// which elements must follow it. The name only labels failures. Each entry of elements is a whole
// path, and all the paths in a row must change together. byDefault is the state expected before
// the setter is called, so the same steps serve switches that start on and switches that start
// off.
struct Switch {
    const char* layout;
    std::function<Ptr<UIAssembly>(UIElement)> make;
    std::function<void(UIAssembly&, bool)> set;
    std::vector<std::vector<std::string_view>> elements;
    bool byDefault;
};

// Hides the layout's type behind two callables, so that rows for unrelated layouts fit in one
// array. Layout has to be named by the row, while the setter's type is deduced from the member
// pointer.
template <class Layout, class Setter>
Switch Case(const char* layout, Setter setter, std::vector<std::vector<std::string_view>> elements, bool byDefault) {
    // The cast in the setter is unchecked. It holds because the same row's make builds exactly
    // this Layout, so set must only be given an assembly that came from its own row.
    return {layout, [](UIElement parent) -> Ptr<UIAssembly> { return New<Layout>(parent); },
            [setter](UIAssembly& built, bool on) { (static_cast<Layout&>(built).*setter)(on); }, std::move(elements),
            byDefault};
}

// Takes one step for each name, since the table keeps its paths in vectors while the other tests
// pass Descend a braced list. {"list_h", "icon"} goes from the base element to list_h and then to
// its icon; an empty path gives the base element itself.
UIElement Reach(const UIAssembly& layout, const std::vector<std::string_view>& path) {
    UIElement element = layout.BaseElement();
    for (std::string_view name : path) element = Descend(element, {name});
    return element;
}

// Each row is checked before and after its setter runs, which catches a changed default, a setter
// that does nothing and one that reaches another element. A layout with several switches has a row
// for each, and every row builds a new layout, so one switch never disturbs the default of the
// next.
TEST(ButtonContents, EachSwitchShowsItsOwnPartsAndStartsAsTheLayoutSays) {
    const Switch switches[] = {
        Case<ZVButtonContentTextUIA>("text", &ZVButtonContentTextUIA::SetParameterFlashVisible, {{"flash"}}, true),
        Case<ZVButtonContentWrappingTextUIA>("wrapping text", &ZVButtonContentWrappingTextUIA::SetParameterFlashVisible,
                                             {{"flash"}}, false),
        Case<ZVButtonContentUpgradeUIA>("upgrade flash", &ZVButtonContentUpgradeUIA::SetParameterFlashVisible,
                                        {{"background", "upgrade_flash"}}, true),
        Case<ZVButtonContentUpgradeUIA>("upgrade cost", &ZVButtonContentUpgradeUIA::SetParameterCostVisible,
                                        {{"cost_container"}}, true),
        Case<ZVButtonContentPlayCircleUIA>("play cost", &ZVButtonContentPlayCircleUIA::SetParameterCostVisible,
                                           {{"cost_container"}}, false),
        Case<ZVButtonContentZelvaneSignInUIA>("sign-in", &ZVButtonContentZelvaneSignInUIA::SetParameterSignedIn,
                                              {{"Checkmark"}}, false),
        Case<ZVButtonContentSettingsItemUIA>("settings row",
                                             &ZVButtonContentSettingsItemUIA::SetParameterCheckmarkVisible,
                                             {{"options_container", "checkmark"}}, false),
        Case<ZVContentMentorUIA>("mentor portrait", &ZVContentMentorUIA::SetParameterMentorPortraitImage,
                                 {{"content_container", "mentor_image_portrait"}}, true),
        Case<ZVContentMentorUIA>("mentor action", &ZVContentMentorUIA::SetParameterMentorActionImage,
                                 {{"content_container", "mentor_image_action"}}, false),
        Case<ZVContentProgressBarUIA>("bar flash", &ZVContentProgressBarUIA::SetParameterClaimFlashEnabled,
                                      {{"left", "claim_flash"}}, true),
        Case<ZVTokenCostUIA>("cost icon", &ZVTokenCostUIA::SetParameterTokenVisible,
                             {{"list_h", "background", "token_filler"}, {"list_h", "icon"}}, false),
        Case<ZVTokenUIA>("counter timer", &ZVTokenUIA::SetParameterTimerVisible, {{"timer"}}, false),
        Case<ZVContentRatingUIA>("support window", &ZVContentRatingUIA::SetParameterSupportPopup, {{"support_window"}},
                                 false),
        Case<ZVContentRatingUIA>("rate window", &ZVContentRatingUIA::SetParameterRateWindow, {{"rate_window"}}, false),
        Case<ZVContentRatingUIA>("submit", &ZVContentRatingUIA::SetParameterSubmitVisible,
                                 {{"button_container"}, {"X Container"}}, false),
        Case<ZVContentRatingUIA>("yes and no", &ZVContentRatingUIA::SetParameterYesnoVisible,
                                 {{"yesno_button_container"}}, true),
        Case<ZVButtonSeasonFreePassUIA>("free outline", &ZVButtonSeasonFreePassUIA::SetParameterOuterOutlineVisible,
                                        {{"selection_outline"}}, false),
        Case<ZVButtonSeasonFreePassUIA>("free xp", &ZVButtonSeasonFreePassUIA::SetParameterXpIconVisible,
                                        {{"premium_pass_image", "XP_icon_container"}}, true),
        Case<ZVButtonSeasonFreePassUIA>("free tick", &ZVButtonSeasonFreePassUIA::SetParameterCheckmarkVisible,
                                        {{"checkmark"}}, true),
        Case<ZVButtonSeasonFreePassUIA>("free get", &ZVButtonSeasonFreePassUIA::SetParameterGetTextVisible,
                                        {{"get_text"}}, false),
        Case<ZVButtonSeasonPremiumPassUIA>("premium flash", &ZVButtonSeasonPremiumPassUIA::SetParameterFlashEnabled,
                                           {{"premium_pass_image", "claim_flash"}}, false),
        Case<ZVButtonSeasonPremiumPassUIA>("premium get", &ZVButtonSeasonPremiumPassUIA::SetParameterGetTextVisible,
                                           {{"get_text"}}, true),
        Case<ZVButtonSeasonContentUIA>("season row", &ZVButtonSeasonContentUIA::SetParameterSeasonVisible,
                                       {{"list_h", "list_v", "season"}, {"list_h", "list_v", "season", "xp_icon"}},
                                       true),
        Case<ZVButtonSeasonContentUIA>("bonus row", &ZVButtonSeasonContentUIA::SetParameterBonusVisible,
                                       {{"list_h", "list_v", "bonus"}, {"list_h", "list_v", "bonus", "bonus_icon"}},
                                       true),
        Case<ZVButtonSeasonContentUIA>("premium ticket", &ZVButtonSeasonContentUIA::SetParameterPremiumActive,
                                       {{"list_h", "icons", "premium_ticket"}}, false),
        Case<ZVButtonSeasonContentUIA>("free ticket", &ZVButtonSeasonContentUIA::SetParameterFreeActive,
                                       {{"list_h", "icons", "free_ticket"}}, true),
        Case<ZVButtonSeasonContentUIA>("claim", &ZVButtonSeasonContentUIA::SetParameterClaimActive,
                                       {{"list_h", "list_v", "season", "text_container 1", "claim_container"},
                                        {"list_h", "list_v", "bonus", "text_container", "claim_container"}},
                                       false),
        Case<ZVButtonRewardContentUIA>("reward lock", &ZVButtonRewardContentUIA::SetParameterLocked, {{"icon_lock"}},
                                       false),
        Case<ZVButtonRewardContentUIA>("reward check", &ZVButtonRewardContentUIA::SetParameterClaimed, {{"icon_check"}},
                                       true),
        Case<ZVButtonRewardMiniContentUIA>("mini check", &ZVButtonRewardMiniContentUIA::SetParameterClaimed,
                                           {{"icon_check"}}, false),
        Case<ZVButtonMentorContentUIA>("mentor lock", &ZVButtonMentorContentUIA::SetParameterLocked, {{"icon_lock"}},
                                       false),
        Case<ZVButtonMentorContentUIA>("mentor title", &ZVButtonMentorContentUIA::SetParameterTitleVisible,
                                       {{"title_container"}}, false),
        Case<ZVButtonMentorContentUIA>("mentor name", &ZVButtonMentorContentUIA::SetParameterNameVisible,
                                       {{"mentor_name_container"}}, true),
    };
    Testing::UITestContext ui;
    for (const Switch& each : switches) {
        // Every row fails on the same lines below, so the trace is what tells which row it was.
        SCOPED_TRACE(each.layout);
        const Ptr<UIAssembly> layout = each.make(ui.Screen());
        for (const auto& path : each.elements) EXPECT_EQ(Reach(*layout, path).Activity(), each.byDefault);
        // Always flips away from the default. The "cost icon" row starts off, so both token_filler
        // and icon must be inactive above and both active after set(true); "claim" does the same
        // for the season and the bonus row at once.
        each.set(*layout, !each.byDefault);
        for (const auto& path : each.elements) EXPECT_EQ(Reach(*layout, path).Activity(), !each.byDefault);
        layout->Destroy();
    }
}

TEST(ButtonContents, ProgressBarFillsItsShareAndTheRestGoesGrey) {
    Testing::UITestContext ui;
    const auto bar = New<ZVContentProgressBarUIA>(ui.Screen());
    ui.Step();
    const float width = bar->BaseElement().Rect().width;
    const UIElement left = Descend(bar->BaseElement(), {"left"});
    const UIElement right = Descend(bar->BaseElement(), {"right"});
    // No amount has been set yet, so this is the share that the layout itself starts with.
    EXPECT_NEAR(left.Rect().width, 0.618f * width, 1);
    // Both ends come first, where one side shrinks to nothing, then a step back down from full,
    // which fails if the bar can only grow.
    for (float amount : {0.0f, 1.0f, 0.25f}) {
        bar->SetParameterProgressAmount(amount);
        ui.Step();
        // The two sides always add up to the whole bar: at 0.25 a bar 200 wide has 50 on the left
        // and 150 on the right.
        EXPECT_NEAR(left.Rect().width, amount * width, 1) << amount;
        EXPECT_NEAR(right.Rect().width, (1 - amount) * width, 1) << amount;
    }
}

TEST(ButtonContents, TokenCostWidensItsPillForTheIconAndCountersTheSlantUnlessTold) {
    Testing::UITestContext ui;
    const auto cost = New<ZVTokenCostUIA>(ui.Screen());
    ui.Step();
    const UIElement pill = Descend(cost->BaseElement(), {"list_h", "background"});
    // Measured before the icon appears, so the check below is on the growth alone and does not
    // depend on how wide the default amount is.
    const float bare = pill.Rect().width;
    // The counter-slant is on from the start; only the explicit false at the end of the test turns
    // it off.
    EXPECT_TRUE(cost->BaseElementModifier().Enabled());
    cost->SetParameterTokenImage("images/tokens/token_gem");
    cost->SetParameterTokenVisible(true);
    ui.Step();
    // The room for the icon is added to the pill itself: a bare pill of 60 becomes 88.
    EXPECT_NEAR(pill.Rect().width, bare + 28, 0.5f);
    EXPECT_EQ(Testing::Part<Image>(Descend(cost->BaseElement(), {"list_h", "icon"})).GetFrameName(),
              "images/tokens/token_gem");
    cost->SetParameterShearReverse(false);
    EXPECT_FALSE(cost->BaseElementModifier().Enabled());
}

TEST(ButtonContents, TokenCostKeepsItsAmountClearOfTheIcon) {
    Testing::UITestContext ui;
    for (const char* token : {"images/tokens/token_mentor_points", "images/tokens/token_skill_points"}) {
        // One to four figures, because a longer amount reaches further towards the icon and the
        // gap has to hold at each length.
        for (const char* amount : {"4", "10", "50", "2500"}) {
            // Here the icon is on from construction, through the parameters, where the test above
            // turns it on with the setter.
            const auto cost = New<ZVTokenCostUIA>(Testing::Holder(ui, 400, 60),
                                                  ZVTokenCostParams{.m_tokenImage = token, .m_tokenVisible = true});
            cost->ZVTextCost().SetParameterTextString(amount);
            ui.Step();
            const UIElement text = Descend(cost->BaseElement(), {"list_h", "background", "ZV Text Cost", "text"});
            const UIElement icon = Descend(cost->BaseElement(), {"list_h", "icon"});
            // The amount and the icon sit at different depths of the layout, so both are compared
            // as screen rectangles. An amount that ends at 200 needs its icon to start at 206 or
            // later.
            const Kandrel::Rect figure = Testing::ScreenRect(text);
            // The icon's outline stands a few units clear of the amount's last figure.
            EXPECT_LE(figure.x + figure.width + 6, Testing::ScreenRect(icon).x) << token << " " << amount;
            cost->Destroy();
        }
    }
}

// The counters stand in the order they were added: the first is leftmost and the last ends at the
// right edge of the row, which is also the edge of the screen.
TEST(ButtonContents, CountersLineUpFromTheTopRightCornerTwelveApart) {
    Testing::UITestContext ui;
    const auto holder = New<ZVContainerTokensUIA>(ui.Screen());
    const auto first = New<ZVTokenUIA>(holder->TopContainer());
    const auto second = New<ZVTokenUIA>(holder->TopContainer());
    const auto third = New<ZVTokenUIA>(holder->TopContainer());
    ui.Step();
    const Rect screen = ui.Screen().Rect();
    const Rect corner = holder->BaseElement().Rect();
    EXPECT_NEAR(corner.x + corner.width, screen.x + screen.width, 0.5f);
    // With y growing upwards, this is the top edge of the holder against the top edge of the
    // screen.
    EXPECT_NEAR(corner.y + corner.height, screen.y + screen.height, 0.5f);
    const Rect row = holder->TopContainer().Rect();
    EXPECT_NEAR(row.x + row.width, screen.x + screen.width, 0.5f);
    EXPECT_NEAR(row.height, 65, 0.5f);
    const Rect a = first->BaseElement().Rect();
    const Rect b = second->BaseElement().Rect();
    const Rect c = third->BaseElement().Rect();
    // From the right edge of one counter to the left edge of the next, so 12 is the empty space
    // between them and not the distance between their origins.
    EXPECT_NEAR(b.x - (a.x + a.width), 12, 0.5f);
    EXPECT_NEAR(c.x - (b.x + b.width), 12, 0.5f);
    EXPECT_NEAR(c.x + c.width, row.x + row.width, 0.5f);
}

// A counter keeps its width while its amount grows to four figures, so that the counters beside it stay where they
// were, and the amount stays on its pill.
TEST(ButtonContents, CountersKeepTheirPlacesAsAnAmountGrowsToFourFigures) {
    Testing::UITestContext ui;
    const auto holder = New<ZVContainerTokensUIA>(ui.Screen());
    std::vector<Ptr<ZVTokenUIA>> counters;
    for (int i = 0; i < 3; ++i) counters.push_back(New<ZVTokenUIA>(holder->TopContainer()));
    // Holds the place found with the first amount. Later amounts are all compared with that one
    // and not with the amount before, so small shifts cannot add up unnoticed.
    std::optional<float> left;
    for (const char* amount : {"0", "25", "645", "1010", "8888", "9999"}) {
        for (const Ptr<ZVTokenUIA>& counter : counters) counter->ZVTextCost().SetParameterTextString(amount);
        ui.Step(2);
        // The row is anchored at its right, so the leftmost counter collects the growth of all
        // three: if each widened by 5, it would move by 15.
        const float at = counters.front()->BaseElement().Rect().x;
        if (!left) left = at;
        EXPECT_NEAR(at, *left, 0.5f) << amount;
        const UIElement pill = Testing::Descend(counters[1]->BaseElement(), {"list_h", "background"});
        // The rectangle of the text as drawn, since an element's own box need not show whether its
        // figures spill over the pill.
        const Kandrel::Rect drawn =
            Testing::DrawnTextRect(Testing::Descend(counters[1]->ZVTextCost().BaseElement(), {"text"}));
        EXPECT_TRUE(Testing::Within(drawn, Testing::ScreenRect(pill))) << amount << " " << pill.Rect().ToString();
        // No wider than four figures and the pill's padding need.
        if (std::string_view(amount) == "8888") {
            // The check above only says that the pill is wide enough; this one keeps it from being
            // made far too wide. Text drawn 90 wide allows a pill of just under 132.
            EXPECT_LT(pill.Rect().width - drawn.width, 42) << pill.Rect().ToString();
        }
    }
}

TEST(ButtonContents, PlacesBadgesPricesAndChecksWhereTheirOwnersExpectThem) {
    Testing::UITestContext ui;

    // A count badge keeps to 60 by 60 in a wide container.
    const auto badge = New<ZVNotificationUIA>(ui.Screen());
    // The price of the play disc stands a quarter out at its right and 5 below its bottom.
    const auto play =
        New<ZVButtonContentPlayCircleUIA>(ui.Screen(), ZVButtonContentPlayCircleParams{.m_costVisible = true});
    // Signed in, the tick comes before the label.
    const auto signIn =
        New<ZVButtonContentZelvaneSignInUIA>(ui.Screen(), ZVButtonContentZelvaneSignInParams{.m_signedIn = true});
    // Without its price, the upgrade caption has the row to itself.
    const auto upgrade =
        New<ZVButtonContentUpgradeUIA>(ui.Screen(), ZVButtonContentUpgradeParams{.m_costVisible = false});
    // One step lays out all four. They share the screen, but each is measured only against its own
    // parts or a fixed size, so it does not matter where they overlap.
    ui.Step();

    EXPECT_NEAR(badge->BaseElement().Rect().width, 60, 0.5f);
    EXPECT_NEAR(badge->BaseElement().Rect().height, 60, 0.5f);

    const Rect disc = play->BaseElement().Rect();
    const Rect price = Descend(play->BaseElement(), {"cost_container"}).Rect();
    // Three quarters of the price lie left of the disc's right edge. With that edge at 100 and a
    // price 40 wide, the price runs from 70 to 110 and a quarter of it, 10, stands out.
    EXPECT_NEAR(price.x + 0.75f * price.width, disc.x + disc.width, 0.5f);
    EXPECT_NEAR(price.y, disc.y - 5, 0.5f);
    // The price scales with the disc: a disc 200 high has a price 70 high.
    EXPECT_NEAR(price.height, 0.35f * disc.height, 0.5f);

    const Rect tick = Descend(signIn->BaseElement(), {"Checkmark"}).Rect();
    const Rect label = Descend(signIn->BaseElement(), {"Text"}).Rect();
    EXPECT_LT(tick.x, label.x);
    EXPECT_NEAR(tick.width, 80, 0.5f);

    const Rect row = upgrade->BaseElement().Rect();
    const Rect caption = Descend(upgrade->BaseElement(), {"text_container"}).Rect();
    // The row less 4% and 2% of its width: a row of 300 leaves 282 for the caption.
    EXPECT_NEAR(caption.width, row.width * (1 - 0.04f - 0.02f), 1);
}

// A locked mentor reward shows its style tag and its lock in the same corner, the lock below the tag.
TEST(ButtonContents, ALockedRewardsLockStandsBelowItsStyleTag) {
    Testing::UITestContext ui;
    // The reward starts with its check showing, so claimed is switched off here to leave the lock
    // as the only one of the two icons.
    const auto reward = New<ZVButtonRewardContentUIA>(
        Testing::Holder(ui, 300, 300), ZVButtonRewardContentParams{.m_locked = true, .m_claimed = false});
    reward->ZVTextStyle().SetParameterStyleTextString("FRESH BMX");
    ui.Step();
    const Kandrel::Rect lock = Testing::ScreenRect(reward->FindElement("icon_lock")),
                        tag = Testing::ScreenRect(reward->ZVTextStyle().BaseElement());
    // An empty tag could not overlap anything, so without this the next check could pass with no
    // tag laid out.
    EXPECT_GT(tag.height, 0);
    EXPECT_FALSE(Testing::Overlap(lock, tag)) << lock.ToString() << tag.ToString();
}

TEST(ButtonContents, RewardMentorAndSportCardsChangeOnlyWhatTheirParametersName) {
    Testing::UITestContext ui;

    // The small reward card writes its amount plainly and colours only its own plate.
    const auto mini = New<ZVButtonRewardMiniContentUIA>(ui.Screen());
    const UIElement strip = Descend(mini->BaseElement(), {"item_amount_container"});
    mini->SetParameterItemAmount(12500);
    EXPECT_EQ(Testing::Part<Text>(Descend(strip, {"text"})).GetDefaultContent(), "12500");
    mini->SetParameterBackgroundImageColor("00FF00");
    EXPECT_EQ(mini->BaseElementGraphics().GetColor(), Color("00FF00"));
    // The strip behind the amount has graphics of its own and must stay black when the plate turns
    // green.
    EXPECT_EQ(mini->ItemAmountContainerGraphics().GetColor(), Color("000000"));
    mini->Destroy();

    // Without its plate a reward keeps its picture, which its tint still reaches.
    const auto reward = New<ZVContentRewardUIA>(ui.Screen());
    reward->SetParameterBackgroundVisible(false);
    reward->SetParameterColorTint("888888");
    // Only the plate's own graphics are hidden. The element stays active, because deactivating it
    // would take the picture inside it away too.
    EXPECT_FALSE(reward->BaseElementGraphics().GetVisibility());
    EXPECT_TRUE(Descend(reward->BaseElement(), {"content"}).IsActive());
    // The tint is read from the element and not from its graphics, which are hidden at this point.
    EXPECT_EQ(reward->BaseElement().Color(), Color("888888"));
    reward->Destroy();

    // A mentor's style row stands on the card's top edge, lifted clear of a frame, and takes its icon while hidden.
    const auto mentor = New<ZVButtonMentorContentUIA>(ui.Screen());
    const UIElement title = Descend(mentor->BaseElement(), {"title_container"});
    const UIElement icon = Descend(title, {"style_container", "icon_container", "icon"});
    // The title row is hidden by default, and the icon has to be in place before the row is shown.
    mentor->SetParameterStyleIcon("images/style/wild_icon_tiny");
    EXPECT_EQ(Testing::Part<Image>(icon).GetFrameName(), "images/style/wild_icon_tiny");
    EXPECT_FALSE(Descend(mentor->ZVContainerNotification().BaseElement(), {"notification_badge"}).IsActive());
    mentor->SetParameterTitleVisible(true);
    ui.Step();
    const Rect card = mentor->BaseElement().Rect();
    // The bottom of the title is measured from the top of the card, with the lift taken from the
    // layout's constant, so the test follows if that value changes.
    EXPECT_NEAR(title.Rect().y, card.y + card.height + ZVButtonMentorContentUIA::TITLE_LIFT, 0.5f);
    mentor->Destroy();

    // The sport card keeps its palette until its owner applies it.
    const auto sport = New<ZVButtonContentSportSelectionUIA>(ui.Screen());
    // These two setters leave the drawn colours as they were: the name is still F72D45 and the
    // gradient still starts at C0D7E2.
    sport->SetParameterColorSelection("00FF00");
    sport->SetParameterGradientSelection(LinearGradient("000000", "111111", Axle::VERTICAL));
    EXPECT_EQ(Testing::Part<Image>(Descend(sport->BaseElement(), {"name"})).GetColor(), Color("F72D45"));
    EXPECT_EQ(sport->BaseElementGraphics().GetGradient()->GetMinColor(), Color("C0D7E2"));
    // In contrast to the two setters above, this one reaches the drawn name at once.
    sport->SetParameterSportNameColor("00FF00");
    EXPECT_EQ(Testing::Part<Image>(Descend(sport->BaseElement(), {"name"})).GetColor(), Color("00FF00"));
}

TEST(ButtonFrames, SizeTheirButtonsAndLeaveSlantAndClicksToTheirOwners) {
    Testing::UITestContext ui;
    const auto mentor = New<ZVButtonMentorUIA>(ui.Screen());
    const auto reward = New<ZVButtonRewardUIA>(ui.Screen());
    const auto back = New<ZVButtonBackUIA>(ui.Screen());
    ui.Step();

    EXPECT_NEAR(mentor->BaseElement().Rect().width, 190, 0.5f);
    EXPECT_NEAR(mentor->BaseElement().Rect().height, 250, 0.5f);
    // The width can be changed after the first layout, and takes effect with the next step.
    mentor->SetParameterButtonWidth(220);
    ui.Step();
    EXPECT_NEAR(mentor->BaseElement().Rect().width, 220, 0.5f);
    // The reward frame is held to a square whatever its size, where the mentor frame has a fixed
    // width and height.
    EXPECT_NEAR(reward->BaseElement().Rect().width, reward->BaseElement().Rect().height, 0.5f);

    // The back button starts without its slant and with its controller off; a screen that uses it
    // has to turn on what it needs.
    EXPECT_FALSE(back->BaseElementModifier().Enabled());
    int clicks = 0;
    back->ZVButtonBase().BaseElementController().SetClickAction([&] { ++clicks; });
    ui.Tap(back->BaseElement());
    // A click action is set, yet the tap does nothing while the controller is disabled.
    EXPECT_EQ(clicks, 0);
    // Enabling the controller is enough: the action set earlier is kept and hears the next tap.
    back->ZVButtonBase().SetParameterButtonControllerEnabled(true);
    ui.Tap(back->BaseElement());
    EXPECT_EQ(clicks, 1);
}

TEST(SeasonPassButtons, OnlyThePremiumPassClicksByDefaultAndBothKeepToTheirHeight) {
    Testing::UITestContext ui;
    const auto free = New<ZVButtonSeasonFreePassUIA>(ui.Screen());
    // Listen gathers the keys it hears as text, each followed by a space, so an empty string means
    // that the tap sent nothing.
    const auto heardFree = Testing::Listen(*free, {"not_set"});
    ui.Step();
    EXPECT_TRUE(free->BaseElementModifier().Enabled());
    ui.Tap(free->BaseElement());
    EXPECT_EQ(*heardFree, "");
    // Removed before the premium pass is built on the same screen, so that the tap further down
    // can only meet the premium one.
    free->Destroy();

    const auto premium = New<ZVButtonSeasonPremiumPassUIA>(ui.Screen());
    const auto heardPremium = Testing::Listen(*premium, {"not_set"});
    ui.Step();
    // The two passes differ here as well: the free one starts with its modifier enabled, the
    // premium one without.
    EXPECT_FALSE(premium->BaseElementModifier().Enabled());
    ui.Tap(premium->BaseElement());
    EXPECT_EQ(*heardPremium, "not_set ");

    EXPECT_NEAR(premium->BaseElement().Rect().height, 180, 0.5f);
    // Lowering the limit shrinks a pass that is already laid out, from 180 to 120 at the next
    // step.
    premium->SetParameterMaxSize(120);
    ui.Step();
    EXPECT_NEAR(premium->BaseElement().Rect().height, 120, 0.5f);
}

TEST(RatingContent, TheSupportWindowCoversTheAnswersAndBothCloseButtonsSendOneKey) {
    Testing::UITestContext ui;
    const auto rating = New<ZVContentRatingUIA>(ui.Screen());
    const auto heard = Testing::Listen(*rating, {"yes_button", "no_button", "close_button"});
    ui.Step();
    // Found once and tapped twice: first with the answers uncovered, then under the support
    // window.
    const UIElement yes = Descend(rating->BaseElement(), {"yesno_button_container", "yes_button"});
    ui.Tap(yes);
    EXPECT_EQ(*heard, "yes_button ");

    rating->SetParameterSupportPopup(true);
    rating->SetParameterRateWindow(true);
    ui.Step();
    // The support line under the header stays hidden even with its window shown.
    EXPECT_FALSE(Descend(rating->SupportWindow(), {"content_container", "text_container", "text  2"}).Activity());
    // The same tap as before, now caught by the window on top, so nothing is added to what was
    // heard.
    ui.Tap(yes);
    EXPECT_EQ(*heard, "yes_button ");
    ui.Tap(Descend(rating->SupportWindow(), {"button_container", "close_button"}));
    // Hidden before the rate window's close button is tapped, so that the support window no longer
    // lies over the answers or takes the tap.
    rating->SetParameterSupportPopup(false);
    ui.Step();
    ui.Tap(Descend(rating->RateWindow(), {"button_container", "close_button"}));
    // The key is the same for both windows, so a listener that must know which one was closed has
    // to keep track of that itself.
    EXPECT_EQ(*heard, "yes_button close_button close_button ");
    rating->Destroy();

    const auto star = New<ZVContentRatingStarUIA>(ui.Screen());
    const auto starred = Testing::Listen(*star, {"star_0"});
    ui.Step();
    ui.Tap(star->BaseElement());
    // The star is tapped once enabled and once disabled; a single "star_0 " shows that only the
    // first tap counted.
    star->SetParameterButtonEnabled(false);
    ui.Tap(star->BaseElement());
    EXPECT_EQ(*starred, "star_0 ");
}

// A stretched frame without seams draws its round corners across the whole element: under a button on a white dialog
// that shows as a curved black line. The shadow of every framed button keeps the outline's seams.
TEST(ButtonFrames, TheShadowOfAWhiteDialogsButtonKeepsItsCornersSmall) {
    Testing::UITestContext ui;
    const std::vector<Ptr<UIAssembly>> dialogs{New<ZVContentRatingUIA>(ui.Screen()),
                                               New<ZVContainerSettingsConfirmationUIA>(ui.Screen())};
    ui.Step();
    // Counts the frames that were really compared. Without it, renaming selection_outline or
    // shadow would leave nothing to check and the test would still pass.
    int frames = 0;
    // A std::function, because the lambda has to call itself by name to walk down the tree.
    const std::function<void(UIElement)> visit = [&](UIElement element) {
        UIElement outline;
        UIElement shadow;
        for (UIElement child : element.Children()) {
            // The outline and the shadow belong together only as direct children of one element.
            // Children are visited inside this loop, before the pair is looked at, so frames
            // nested under an element without a pair are still found.
            if (child.Name() == "selection_outline") outline = child;
            if (child.Name() == "shadow") shadow = child;
            visit(child);
        }
        if (!outline || !shadow) return;
        ++frames;
        const Bounds seams = Testing::Part<Image>(shadow).GetSeams();
        EXPECT_EQ(seams, Testing::Part<Image>(outline).GetSeams()) << element.Name();
        // Equal seams are not enough, as two frames without any would match; the left and top
        // seams must really be there.
        EXPECT_GT(seams.left, 0) << element.Name();
        EXPECT_GT(seams.top, 0) << element.Name();
    };
    for (const Ptr<UIAssembly>& dialog : dialogs) visit(dialog->BaseElement());
    // Yes and No, the support window's two, the rate window's two; the confirmation's two.
    EXPECT_GE(frames, 8);
}

TEST(MenuButtonContents, TheCustomiseButtonStandsOnTheBottomAtMost180AndTheTutorialRowAt240) {
    Testing::UITestContext ui;
    const auto customise = New<ZVButtonCustomizeCharacterUIA>(ui.Screen());
    const auto row = New<ZVButtonTutorialPopupUIA>(ui.Screen());
    ui.Step();
    const Rect button = customise->BaseElement().Rect();
    EXPECT_NEAR(button.width, 180, 0.5f);
    EXPECT_NEAR(button.height, 180, 0.5f);
    // The lower edge of the button lies on the lower edge of the screen, with no margin between
    // them.
    EXPECT_NEAR(button.y, ui.Screen().Rect().y, 0.5f);
    EXPECT_NEAR(row->BaseElement().Rect().width, 240, 0.5f);
}

}  // namespace
}  // namespace Scrimlands
