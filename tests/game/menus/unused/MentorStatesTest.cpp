/*
 * Builds four BMX mentors and an inventory, then checks what the mentor grid and a single mentor's
 * page show for them. The fixture gives the manager the game data first and the inventory second,
 * and the tests hand that manager to the states through Data(). Each mentor stands for one
 * situation: the core one without a style, one at level 1, one at level 0 and one that the
 * inventory doesn't list. A balance kept in the fixture decides whether the next level can be paid
 * for.
 */
#include <gtest/gtest.h>

#include "game/layouts/settings/AccountButtons.h"
#include "game/layouts/tokens/ResourceWidgets.h"
#include "game/menus/unused/MentorStates.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/protocol/records/Inventory.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

struct Idle : State {};

// Name and image follow from the id: "wild" gives "wild name" and "images/wild". The four rewards
// decide the length of the path, so a page made from this data has four items.
MentorResponseData MentorOf(std::string id, TrickStyle style, std::vector<std::string> links = {}) {
    MentorResponseData data;
    data.mentorId = std::move(id);
    data.sport = Sport::BMX;
    data.style = style;
    // Reads the id back from data, because the parameter was moved from above and no longer holds
    // a known value.
    data.name = data.mentorId + " name";
    data.image = "images/" + data.mentorId;
    data.country = "norhaven";
    data.color = "3366CC";
    data.socialMediaLinks = std::move(links);
    data.rewardsPerLevel = {"g1", "g2", "g3", "g4"};
    return data;
}

class MentorStatesTest : public testing::Test {
protected:
    MentorStatesTest() {
        GameDataResponseData gameData;
        gameData.mentors = {MentorOf("core", TrickStyle::NONE), MentorOf("wild", TrickStyle::WILD),
                            MentorOf("fresh", TrickStyle::FRESH,
                                     {"https://instagram.com/f", "", "https://tiktok.com/@f", "https://f.example"}),
                            MentorOf("dark", TrickStyle::DARK)};
        // Indexed by the level already reached: a mentor at level 1 pays entry 1, which is 100,
        // for the next one.
        gameData.configs.mentorProgressionConfig.streetCredPerLevel = {0, 100, 200, 300};
        // Appears as the 12 in the unlock texts of both the grid and the page.
        gameData.configs.mentorProgressionConfig.lastMentorSportLevel = 12;
        mentors->ApplyGameData(gameData);
        PlayerInventoryResponseData inventory;
        inventory.mentors = {{"core", 2}, {"wild", 1}, {"fresh", 0}};  // dark stays locked
        mentors->ApplyInventoryData(inventory);
    }

    // The lambda reads streetCred on each call, so a test can assign the field and see the new
    // balance at the next refresh. It captures the fixture, which must therefore outlive any state
    // that still calls it.
    MentorScreenData Data() {
        return {mentors.Get(), [this] { return streetCred; }};
    }
    Mentor& Get(TrickStyle style) { return mentors->GetMentorData(Sport::BMX, style); }

    // Declared first, so it is constructed before the manager and the state machine and destroyed
    // after them.
    Testing::TestApp app;
    Ptr<MentorsManager> mentors = New<MentorsManager>();
    int streetCred = 150;
    Ptr<StateMachine> machine = New<StateMachine>();
};

TEST_F(MentorStatesTest, TheGridShowsRecruitedLockedAndCoreMentors) {
    int exits = 0;
    auto grid = New<MentorState>([&] { ++exits; }, Data());
    machine->ChangeState(grid);
    grid->UpdateUI(Sport::BMX);
    ASSERT_EQ(grid->Cards().size(), 4u);
    // Looks the card up anew on each call. The cards stand in the order of the game data: core,
    // wild, fresh, dark.
    const auto card = [&](int i) -> const MentorCardParams& { return grid->Cards()[size_t(i)]->Parameters(); };

    // The inventory has this mentor at level 2, yet the card is grey instead of its own 3366CC and
    // carries the unlock text.
    EXPECT_TRUE(card(0).m_lockVisible) << "the core mentor always looks locked";
    EXPECT_EQ(card(0).m_cardColor, Color("676767"));
    EXPECT_EQ(card(0).m_infoText, "UNLOCKS AT BMX RANK 12");

    // Recruited at level 1: the balance of 150 covers the price of 100, so the upgrade is offered.
    EXPECT_FALSE(card(1).m_lockVisible);
    EXPECT_TRUE(card(1).m_levelVisible);
    EXPECT_EQ(card(1).m_infoText, "Upgrade to level 2");
    EXPECT_EQ(grid->Cards()[1]->ResourceCost().Parameters().m_resourceAmount, "150 / 100");
    EXPECT_TRUE(card(1).m_upgradeAvailable);
    EXPECT_EQ(card(1).m_cardColor, Color("3366CC"));
    EXPECT_EQ(card(1).m_styleIcon, "reward_trick_card_wild");

    // Level 0 is listed in the inventory but not yet recruited, so there is no level to show.
    EXPECT_FALSE(card(2).m_levelVisible);
    EXPECT_EQ(card(2).m_infoText, "RECRUIT MENTOR");

    // Without an inventory entry the mentor is locked, and no price is shown.
    EXPECT_TRUE(card(3).m_lockVisible);
    EXPECT_FALSE(card(3).m_priceVisible);
    EXPECT_EQ(card(3).m_mentorImageDarkening, Color("828282"));

    // A card opens the mentor's page as a sub-state; back from the grid exits and calls back.
    EXPECT_TRUE(grid->Cards()[1]->CallAction("button_action"));
    auto* page = dynamic_cast<SingleMentorState*>(grid->SubState());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetMentor(), &Get(TrickStyle::WILD));
    grid->ExitSingleMentorState();
    EXPECT_EQ(grid->SubState(), nullptr);
    grid->ExitMentorsState();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(machine->CurrentState(), nullptr);
}

TEST_F(MentorStatesTest, ThePathClaimsUpToTheLevelAndOffersTheNextStepWhenPaidFor) {
    auto page = New<SingleMentorState>(Get(TrickStyle::WILD), Data());
    machine->ChangeState(page);
    ASSERT_EQ(page->PathItems().size(), 4u);
    const auto item = [&](int i) -> const MentorPathItemParams& { return page->PathItems()[size_t(i)]->Parameters(); };
    // At level 1 the item at index 0 is claimed, index 1 is the next step and the later ones are
    // locked. Step numbers start at one, so index 3 reads "4".
    EXPECT_TRUE(item(0).m_claimed);
    EXPECT_TRUE(item(1).m_claim) << "150 street cred pays the 100 of level 1";
    EXPECT_TRUE(item(1).m_nextStep);
    EXPECT_EQ(item(1).m_buttonColor, Color("FFCC00"));
    EXPECT_EQ(page->PathItems()[1]->ResourceCost().Parameters().m_resourceAmount, "150 / 100");
    EXPECT_TRUE(item(2).m_locked);
    EXPECT_FALSE(item(2).m_claim);
    EXPECT_EQ(item(3).m_stepNumber, "4");
    // One level reached out of four steps: 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(page->UIA().Parameters().m_pathLineFill, 0.25f);

    // Short of street cred the next step waits, grey.
    streetCred = 50;
    // Changing the field does not redraw anything by itself; the refresh asks the getter again and
    // finds 50 against a price of 100.
    page->updateUI();
    ASSERT_EQ(page->PathItems().size(), 4u) << "the path is rebuilt, not added to";
    EXPECT_FALSE(item(1).m_claim);
    EXPECT_EQ(item(1).m_stepColor, Color("9A9A9A"));
}

TEST_F(MentorStatesTest, LockedAndCorePagesAndSocialButtonsOnce) {
    // These pages are never entered into a state machine: construction alone fills the layout that
    // is checked here.
    auto locked = New<SingleMentorState>(Get(TrickStyle::DARK), Data());
    EXPECT_TRUE(locked->UIA().Parameters().m_lockVisible);
    EXPECT_FALSE(locked->UIA().Parameters().m_priceVisible);
    EXPECT_EQ(locked->UIA().Parameters().m_infoText, "UNLOCKS AT BMX LEVEL 12");
    for (const auto& item : locked->PathItems()) EXPECT_TRUE(item->Parameters().m_locked);

    auto core = New<SingleMentorState>(Get(TrickStyle::NONE), Data());
    EXPECT_FALSE(core->UIA().Parameters().m_styleIconVisible);
    // All four steps count as claimed, although the inventory puts this mentor at level 2.
    for (const auto& item : core->PathItems()) EXPECT_TRUE(item->Parameters().m_claimed);

    auto fresh = New<SingleMentorState>(Get(TrickStyle::FRESH), Data());
    EXPECT_EQ(fresh->UIA().Parameters().m_infoText, "Claim level 1 rewards!");
    // The constructor has already filled the page once, so this second pass would double the
    // buttons if they were added again.
    fresh->updateUI();
    ASSERT_EQ(fresh->SocialButtons().size(), 3u) << "the empty link has no button, and a refresh adds none";
    EXPECT_EQ(fresh->SocialButtons()[0]->Parameters().m_socialIcon, "social_icon_instagram");
    // Buttons follow the links with the empty one skipped, so button 1 belongs to the third link.
    EXPECT_EQ(fresh->SocialButtons()[1]->Parameters().m_socialIcon, "social_icon_tiktok");
    EXPECT_EQ(fresh->SocialButtons()[2]->Parameters().m_socialIcon, "social_icon_zelvane");
    EXPECT_EQ(fresh->UIA().Socials().ChildCount(), 3);
    EXPECT_EQ(fresh->UIA().Parameters().m_quote, "fresh_quote");
    EXPECT_EQ(fresh->UIA().Parameters().m_flag, "norhaven");
}

}  // namespace
}  // namespace Scrimlands
