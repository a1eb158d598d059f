/*
 * Checks the contents that fill the settings, shop, rank, trick and trial panels. Most tests build
 * one content inside a Holder of fixed size, step the context, and compare rectangles with the
 * paddings, gaps and shares the layout promises. Others call a setter and check both what it
 * reaches and what it leaves alone, since some parameters are stored without changing anything on
 * the screen. A size or position read after a setter needs another step first.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/ranks/RankStats.h"
#include "game/layouts/ranks/TrialCooldownCards.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/settings/SettingsContents.h"
#include "game/layouts/shop/ZVButtonContentShopButtonUIA.h"
#include "game/layouts/tricks/TrickUpgradeContents.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Overlap;
using Testing::Part;
using Testing::ScreenRect;
using Testing::Within;

TEST(SettingsPanel, OnlyTheAccountButtonsWaitToBeSwitchedOn) {
    Testing::UITestContext ui;
    const auto panel = New<ZVContentSettingsUIA>(ui.Screen());
    const std::vector<ZVButtonBaseUIA*> live = {
        &panel->LanguageButton(),     &panel->PerformanceButton(),   &panel->SoundsButton(),
        &panel->ZvSignInButton(),     &panel->DiscordButton(),       &panel->SupporButton(),
        &panel->SkipTutorialButton(), &panel->PrivacyPolicyButton(), &panel->TosButton()};
    // All nine are pressable as built, and the button's name goes into the message, because the
    // loop would otherwise hide which one failed.
    for (ZVButtonBaseUIA* button : live) {
        EXPECT_TRUE(button->BaseElementController().Enabled()) << button->BaseElement().Name();
        EXPECT_TRUE(button->Parameters().m_outerOutlineVisible) << button->BaseElement().Name();
    }
    // These two start with their controller off and no action of their own. Whoever uses the panel
    // has to enable the controller before a press can do anything.
    for (ZVButtonBaseUIA* account : {&panel->DeleteAccount(), &panel->ChangeConsent()}) {
        EXPECT_FALSE(account->BaseElementController().Enabled());
        EXPECT_EQ(account->Parameters().m_buttonAction, "not_set");
        account->SetParameterButtonControllerEnabled(true);
        EXPECT_TRUE(account->BaseElementController().Enabled());
    }

    ZVContentSettingsPlayerIDUIA& row = panel->PlayerId();
    row.SetParameterRectColor("333333");
    EXPECT_EQ(Part<Image>(Descend(row.BaseElement(), {"player_id"})).GetColor(), Color("333333"));
    // Neither of these two setters touches the image: its colour stays the one set above, and it
    // remains visible although false was passed.
    row.SetParameterColorRectColorDark("000000");
    row.SetParameterImageVisible(false);
    EXPECT_EQ(Part<Image>(Descend(row.BaseElement(), {"player_id"})).GetColor(), Color("333333"));
    EXPECT_TRUE(Part<Image>(Descend(row.BaseElement(), {"player_id"})).GetVisibility());
}

TEST(LanguageList, ButtonsStackFromTheTopBelowItsPadding) {
    Testing::UITestContext ui;
    const auto list = New<ZVContentLanguageSelectionUIA>(Holder(ui, 600, 800));
    ui.Step();
    // The list brings no buttons of its own; whoever opens it adds them to ButtonList.
    EXPECT_EQ(list->ButtonList().ChildCount(), 0);
    const UIElement first = UIElement::Create(list->ButtonList(), FixedSize(300), FixedSize(80));
    const UIElement second = UIElement::Create(list->ButtonList(), FixedSize(300), FixedSize(80));
    ui.Step(2);
    // On the screen, where the scroller shows them: the first button 200 below the top, the second 18 below it.
    const UIElement area = list->FindElement("scroller");
    // Screen y runs upwards, so a top edge is y plus height. With the area's top at 800, the first
    // button's top lies at 600 and its y at 520; the second has its top at 502 and its y at 422.
    const float top = area.ScreenPosition().y + area.ScreenSize().y;
    EXPECT_NEAR(first.ScreenPosition().y + 80, top - 200, 0.01f);
    EXPECT_NEAR(second.ScreenPosition().y + 80, first.ScreenPosition().y - 18, 0.01f);
    EXPECT_NEAR(first.ScreenCenter().x, area.ScreenCenter().x, 0.01f);
}

TEST(ShopButtonContent, ItsTitleFollowsItsId) {
    Testing::UITestContext ui;
    const auto content = New<ZVButtonContentShopButtonUIA>(Holder(ui, 300, 300));
    // The reference is taken once and read again after the setter, so the same Text must change
    // its id in place.
    const Text& title = Part<Text>(content->FindElement("header_text"));
    EXPECT_EQ(title.GetLocalizationId(), "shop");
    content->SetParameterHeaderText("gems");
    EXPECT_EQ(title.GetLocalizationId(), "gems");
}

TEST(RankBadge, TheLabelGoesWithoutMovingTheRibbonOrTheNumber) {
    Testing::UITestContext ui;
    const auto badge = New<ZVContentRankUIA>(Holder(ui, 300, 400));
    ui.Step();
    const UIElement ribbon = badge->FindElement("rank_ribbon_image");
    EXPECT_EQ(Part<Image>(ribbon).GetFrameName(), "images/ranks/icon_rank_12");
    EXPECT_EQ(badge->ZVTextHeader().Parameters().m_textString, "1");
    EXPECT_EQ(Part<Text>(badge->FindElement("rank_text")).GetLocalizationId(), "RANK");
    // Both rectangles are copied before the label goes. They are compared exactly afterwards, so
    // the label's room must stay empty instead of being shared out among its neighbours.
    const Rect ribbonRect = ribbon.Rect();
    const Rect number = badge->ZVTextHeader().BaseElement().Rect();
    badge->SetParameterRankTextVisible(false);
    badge->SetParameterRankImage("images/ranks/icon_rank_3");
    ui.Step();
    EXPECT_FALSE(badge->FindElement("rank_text").Activity());
    EXPECT_EQ(ribbon.Rect(), ribbonRect);
    EXPECT_EQ(badge->ZVTextHeader().BaseElement().Rect(), number);
    // The number is a parameter of its own: changing the rank's picture does not change it, so a
    // caller has to set both.
    EXPECT_EQ(badge->ZVTextHeader().Parameters().m_textString, "1");
}

TEST(RankStats, StatisticsStandSideBySideWithTheirScoreBesideTheIcon) {
    Testing::UITestContext ui;
    const auto panel = New<ZVButtonContentRankStatsUIA>(Holder(ui, 1200, 300));
    EXPECT_EQ(panel->BaseElementGraphics().GetColor(), Color("173587"));
    panel->SetParameterBackgroundColor("000000");
    EXPECT_EQ(panel->BaseElementGraphics().GetColor(), Color("000000"));

    const auto first = New<ZVContentRankStatUIA>(panel->StatsContainer());
    const auto second = New<ZVContentRankStatUIA>(panel->StatsContainer());
    ui.Step();
    const Rect row = panel->StatsContainer().Rect();
    // The row starts 40 in from the container's left edge and leaves 20 between statistics. If the
    // first is 150 wide, the second begins at 40 + 150 + 20 = 210 from that edge.
    EXPECT_NEAR(first->BaseElement().Rect().x, row.x + 40, 0.01f);
    EXPECT_NEAR(second->BaseElement().Rect().x, first->BaseElement().Rect().x + first->BaseElement().Rect().width + 20,
                0.01f);

    const UIElement icon = first->FindElement("icon");
    const UIElement score = first->FindElement("score");
    EXPECT_NEAR(score.Rect().x, icon.Rect().x + icon.Rect().width + 4, 0.01f);
    // The limit of 100 is checked with the built-in score and again with twelve digits. The long
    // score has to fit the same width, and its text is still stored whole.
    EXPECT_LE(score.Rect().width, 100);
    first->SetParameterScore("123456789012");
    ui.Step();
    EXPECT_LE(score.Rect().width, 100);
    EXPECT_EQ(Part<Text>(score).GetDefaultContent(), "123456789012");

    const UIElement name = first->FindElement("stat_name");
    EXPECT_EQ(name.Rect().height, 36);
    // The name's box follows its text with 40 to spare in width, while its height stays fixed at
    // 36.
    EXPECT_NEAR(name.Rect().width, Descend(name, {"text"}).Rect().width + 40, 0.01f);
}

// On a narrow screen the panel is narrower than six statistics at full size: the row shrinks as a whole instead of
// laying each icon over the points beside it.
TEST(RankStats, SixStatisticsInANarrowPanelStayApart) {
    Testing::UITestContext ui({.width = 1024, .height = 768});
    // Six statistics in 745 leave about 124 for each, paddings and gaps included, so they cannot
    // stand at full size with a score up to 100 wide beside an icon.
    const auto panel = New<ZVButtonContentRankStatsUIA>(Holder(ui, 745, 150));
    std::vector<Ptr<ZVContentRankStatUIA>> stats;
    for (int i = 0; i < 6; ++i) stats.push_back(New<ZVContentRankStatUIA>(panel->StatsContainer()));
    ui.Step();
    const Kandrel::Rect inside = ScreenRect(panel->BaseElement());
    for (size_t i = 0; i < stats.size(); ++i) {
        const Kandrel::Rect row = ScreenRect(stats[i]->FindElement("icon_and_number"));
        EXPECT_TRUE(Within(row, inside)) << i << row.ToString();
        // The first statistic has no neighbour on its left. Comparing each with the one before it
        // covers all the pairs that stand side by side.
        if (i > 0) {
            EXPECT_FALSE(Overlap(row, ScreenRect(stats[i - 1]->FindElement("icon_and_number")))) << i;
        }
    }
}

// A sport with four statistics shows them as large as the panel allows, not shrunk as far as six would need.
TEST(RankStats, FewerStatisticsFillTheRowTheyAreFittedTo) {
    Testing::UITestContext ui({.width = 1024, .height = 768});
    const auto panel = New<ZVButtonContentRankStatsUIA>(Holder(ui, 520, 150));
    std::vector<Ptr<ZVContentRankStatUIA>> stats;
    for (int i = 0; i < 4; ++i) stats.push_back(New<ZVContentRankStatUIA>(panel->StatsContainer()));
    ui.Step();
    // Measured before FitStatCount, while the four are still sized as if six had to fit. It must
    // be read before the next step, which changes the layout.
    const float sixHigh = ScreenRect(stats[0]->FindElement("icon_and_number")).height;
    panel->FitStatCount(4);
    ui.Step();
    const Kandrel::Rect inside = ScreenRect(panel->BaseElement());
    const Kandrel::Rect first = ScreenRect(stats.front()->BaseElement()),
                        last = ScreenRect(stats.back()->BaseElement());
    // Going from six to four gives each one 6 / 4 = 1.5 times the room; the test asks for 1.3 and
    // leaves the rest to gaps and paddings.
    EXPECT_GT(ScreenRect(stats[0]->FindElement("icon_and_number")).height, sixHigh * 1.3f)
        << "each statistic grows into the room of the two that are not there";
    // Measured from the left edge of the first to the right edge of the last: in a panel drawn 500
    // wide they must span more than 400.
    EXPECT_GT(last.x + last.width - first.x, 0.8f * inside.width) << "the four span the panel";
    for (size_t i = 0; i < stats.size(); ++i) {
        const Kandrel::Rect row = ScreenRect(stats[i]->FindElement("icon_and_number"));
        EXPECT_TRUE(Within(row, inside)) << i << row.ToString();
        if (i > 0) {
            EXPECT_FALSE(Overlap(row, ScreenRect(stats[i - 1]->FindElement("icon_and_number")))) << i;
        }
    }
}

TEST(TrickInfoCard, ShowsItsNumbersAndChangesOnlyWhatItsParametersReach) {
    Testing::UITestContext ui;
    const auto card = New<ZVContentTrickInfoUIA>(Holder(ui, 1600, 800));
    ui.Step();
    // Looks the element up again on each call, so the same path can be read before and after a
    // setter.
    const auto text = [&](std::initializer_list<std::string_view> path) {
        return Part<Text>(Descend(card->BaseElement(), path)).GetDefaultContent();
    };
    // Names must match to the letter, including the two spaces in "Points  Bar". The list's values
    // live as long as the variable, so it can be passed to the lambda several times.
    const std::initializer_list<std::string_view> current = {"Right", "Mid Row",        "Points  Bar",
                                                             "Right", "current_points", "Points"};
    EXPECT_EQ(text({"Right", "Top Row", "Texts", "Trick Name", "trick_name"}), "Trick Name");
    EXPECT_EQ(text({"Right", "Mid Row", "Points  Bar", "Level_tag", "Level Number"}), "MAX");
    EXPECT_EQ(text({"Right", "Mid Row", "upgrade bar", "bar", "Cards"}), "28/24");
    EXPECT_EQ(text(current), "1200");
    const UIElement gain = Descend(card->UpgradedPoints(), {"Points"});
    EXPECT_EQ(Part<Text>(gain).GetDefaultContent(), "380");
    EXPECT_EQ(Part<Text>(Descend(gain, {"plus"})).GetDefaultContent(), "+");
    EXPECT_FALSE(card->FindElement("NEW 1").Activity());

    card->SetParameterTrickPoints(1250);
    card->SetParameterUpgradedPoints(0);
    EXPECT_EQ(text(current), "1250");
    // Zero is written out as "0"; the text is not blanked when there is nothing to gain.
    EXPECT_EQ(Part<Text>(gain).GetDefaultContent(), "0");

    card->SetParameterStyleCard("images/style/wild_icon");
    const UIElement style = card->FindElement("Style");
    EXPECT_EQ(Part<Image>(style).GetFrameName(), "images/style/wild_icon");
    // One setter gives the picture to two images, the element and the icon inside it. The outer
    // one stays invisible, so what shows is the inner icon.
    EXPECT_FALSE(Part<Image>(style).GetVisibility());
    EXPECT_EQ(Part<Image>(Descend(style, {"Icon"})).GetFrameName(), "images/style/wild_icon");

    const UIElement tag = card->FindElement("Level_tag");
    card->SetParameterStyleColor("FF4FFD");
    // The tag carries two images, told apart by index. The style colour reaches the first, and the
    // second stays black.
    EXPECT_EQ(Part<Image>(tag, 0).GetColor(), Color("FF4FFD"));
    EXPECT_EQ(Part<Image>(tag, 1).GetColor(), Color("000000"));

    // Goes through four setters of the same signature by member pointer. Their values are only
    // stored: the card's texts are checked below and must still read as they were built.
    for (const auto stored :
         {&ZVContentTrickInfoUIA::SetParameterStyleIcon, &ZVContentTrickInfoUIA::SetParameterStyle,
          &ZVContentTrickInfoUIA::SetParameterTrickType, &ZVContentTrickInfoUIA::SetParameterTimeCopy})
        ((*card).*stored)("changed");
    card->SetParameterUpgradeAvailable(true);
    EXPECT_EQ(card->Parameters().m_trickType, "changed");
    // The header and the style text have parameters of their own, so storing a new trick type does
    // not rewrite them.
    EXPECT_EQ(card->ZVTextFloatingHeader().Parameters().m_textString, "Common BMX Grind Trick");
    EXPECT_EQ(card->ZVTextFloatingStyle().Parameters().m_textLocaId, "GRIND");
}

TEST(TrickUpgradePanel, TheContentDrawsOverBothBands) {
    Testing::UITestContext ui;
    const auto panel = New<ZVContentTrickUpgradeUIA>(Holder(ui, 1000, 600));
    ui.Step();
    const UIElement base = panel->BaseElement();
    // Everything below takes children by index, so the count is asserted first. The content has to
    // be the last child, since later children are drawn over earlier ones.
    ASSERT_EQ(base.ChildCount(), 3);
    EXPECT_EQ(base.GetChildAt(2), panel->ContentContainer());
    const UIElement top = base.GetChildAt(0);
    const UIElement bottom = base.GetChildAt(1);
    // The band takes its share of the height left after 6 at the top and 6 at the bottom: 0.382 of
    // 588 is about 224.6. Its top edge lies at 594 above the base's origin, and the lower band
    // starts at 6.
    EXPECT_NEAR(top.Rect().height, 0.382f * (600 - 12), 0.01f);
    EXPECT_NEAR(top.Rect().y + top.Rect().height, base.Rect().y + 600 - 6, 0.01f);
    EXPECT_NEAR(bottom.Rect().y, base.Rect().y + 6, 0.01f);
    panel->SetParameterGradientTopLayerOffset(5);
    // The offset parameter is accepted but does not move the band to another layer.
    EXPECT_EQ(top.LayerOffset(), 0);
}

TEST(TrialCooldownCards, OnlyTheSkipCardsRewardFollowsItsSize) {
    Testing::UITestContext ui;
    const auto skip = New<ZVContentPlayCardSkipTimerUIA>(Holder(ui, 600, 900));
    const auto edit = New<ZVContentPlayEditLevelUIA>(Holder(ui, 600, 900));
    ui.Step();
    const UIElement reward = skip->FindElement("reward");
    // The reward's width is a share of the container less 80, capped at 400. An inner width of 520
    // gives 364 at 0.7 and 260 at 0.5, while 600 would give 420 at 0.7 and so stop at 400.
    const float inner = skip->FindElement("reward_container").Rect().width - 80;
    EXPECT_NEAR(reward.Rect().width, std::min(0.7f * inner, 400.0f), 0.01f);
    skip->SetParameterRewardSize(0.5f);
    ui.Step();
    EXPECT_NEAR(reward.Rect().width, std::min(0.5f * inner, 400.0f), 0.01f);
    EXPECT_EQ(skip->ZVTextDescription().Parameters().m_textLocaId, "trial_skip_cooldown_info");

    EXPECT_EQ(edit->BaseElement().GetChildAt(0), edit->ZVContentLevelCard().BaseElement());
    ASSERT_EQ(edit->BulletpointsContainer().ChildCount(), 3);
    EXPECT_EQ(edit->BulletpointsContainer().GetChildAt(2).Name(), "ZV Content Level Bullet Point 3");
    // Copied before the setter, then compared exactly after a step: here the reward size has no
    // say in how large the level card is.
    const Rect card = edit->ZVContentLevelCard().BaseElement().Rect();
    edit->SetParameterRewardSize(0.1f);
    ui.Step();
    EXPECT_EQ(edit->ZVContentLevelCard().BaseElement().Rect(), card);
}

}  // namespace
}  // namespace Scrimlands
