/*
 * Checks how the mentors manager joins the mentors of the game data with the levels and tokens of
 * the inventory, and what follows for upgrades, unlocking, badges, names and links. Game data has
 * to come first, since an inventory only sets levels on mentors that are already known. A mentor's
 * level serves as the index into one shared cost table, and the upgrade and badge tests build on
 * that. The last test runs inside a test app, to see the counts arrive in the notification tree.
 */
#include "framework/app/managers/NotificationManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/protocol/records/Inventory.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// The number of rewards is also the number of upgrades a mentor has: with three of them, level 3
// is the last.
MentorResponseData Entry(std::string id, Sport sport, TrickStyle style, std::string name, int upgrades = 3) {
    MentorResponseData data;
    data.mentorId = std::move(id);
    data.sport = sport;
    data.style = style;
    data.name = std::move(name);
    data.tokenCost = 10;
    data.rewardsPerLevel.assign(size_t(upgrades), "gacha");
    return data;
}

class Mentors : public testing::Test {
protected:
    Mentors() {
        GameDataResponseData gameData;
        gameData.mentors = {Entry("wild", Sport::BMX, TrickStyle::WILD, "Ana Cruz"),
                            Entry("none", Sport::BMX, TrickStyle::NONE, "Bo Li"),
                            Entry("dark", Sport::BMX, TrickStyle::DARK, "Cy Ray", 5),
                            Entry("skater", Sport::SKATE, TrickStyle::FRESH, "Di Jo"),
                            Entry("wild2", Sport::BMX, TrickStyle::WILD, "Ed Fox")};
        gameData.configs.mentorProgressionConfig.streetCredPerLevel = {100, 200, 300};
        m_manager->ApplyGameData(gameData);
        // "skater" is left out and so stays locked, and "ghost" names no mentor and is ignored.
        // "wild2" starts at level 0, which already means unlocked.
        Inventory({{"wild2", 0}, {"none", 1}, {"dark", 2}, {"ghost", 4}});
    }

    // Tests call this again to send a later inventory. The mentors it leaves out are not reset, so
    // levels set by the constructor carry over.
    void Inventory(std::map<std::string, int> levels) {
        PlayerInventoryResponseData inventory;
        inventory.mentors = std::move(levels);
        inventory.mentorTokens = {{Sport::BMX, 12}};
        m_manager->ApplyInventoryData(inventory);
    }

    Ptr<MentorsManager> m_manager = New<MentorsManager>();
};

TEST_F(Mentors, KeepsOneMentorPerStyleInTheOrderOfTheGameData) {
    std::vector<std::string> ids;
    for (const auto& [style, mentor] : m_manager->GetMentors(Sport::BMX)) ids.push_back(mentor->m_mentorId);
    // The second WILD mentor takes the first one's place.
    EXPECT_EQ(ids, (std::vector<std::string>{"wild2", "none", "dark"}));
    // A lookup by id answers null for an unknown mentor, while the lookups by sport and style
    // throw. Code that asks by style must know that the mentor exists.
    EXPECT_EQ(m_manager->GetMentorData("wild"), nullptr);
    EXPECT_EQ(m_manager->GetMentorData(Sport::BMX, TrickStyle::DARK).m_level, 2);
    EXPECT_THROW(m_manager->GetMentorData(Sport::SKATE, TrickStyle::DARK), std::out_of_range);
    EXPECT_THROW(m_manager->GetMentors(Sport::FREERUN), std::out_of_range);
    EXPECT_EQ(m_manager->GetTokenCount(Sport::BMX), 12);
    EXPECT_EQ(m_manager->GetTokenCount(Sport::SKATE), 0);

    // A mentor that a later inventory leaves out keeps its level; a locked one stays locked.
    Inventory({{"none", 2}});
    EXPECT_EQ(m_manager->GetMentorData("dark")->m_level, 2);
    // Level -1 stands for a locked mentor, which keeps it apart from an unlocked one at level 0.
    EXPECT_EQ(m_manager->GetMentorData("skater")->m_level, -1);
}

TEST_F(Mentors, PricesUpgradesFromTheCostTable) {
    // The cost is the table entry at the current level, so level 1 costs 200. Levels outside the
    // table, such as -1 and 3, cost 0, and a price of 0 therefore does not mean that an upgrade is
    // possible.
    EXPECT_EQ(m_manager->GetRequiredStreetCred(-1), 0);
    EXPECT_EQ(m_manager->GetRequiredStreetCred(1), 200);
    EXPECT_EQ(m_manager->GetRequiredStreetCred(3), 0);

    // dark has five upgrades and stands at level 2, so the entry of 300 decides: 299 is too
    // little, exactly 300 is enough.
    const Mentor& dark = *m_manager->GetMentorData("dark");
    EXPECT_FALSE(m_manager->CanUpgradeMentor(dark, 299));
    EXPECT_TRUE(m_manager->CanUpgradeMentor(dark, 300));
    // A locked mentor, or one at its last level, cannot be upgraded.
    EXPECT_FALSE(m_manager->CanUpgradeMentor(*m_manager->GetMentorData("skater"), 1000));
    // With three upgrades, level 3 leaves nothing to buy, however much street cred there is.
    Inventory({{"wild2", 3}});
    EXPECT_FALSE(m_manager->CanUpgradeMentor(*m_manager->GetMentorData("wild2"), 1000));
}

TEST_F(Mentors, CountsBadgesBelowTheLastCostAndWithoutTheStylelessMentor) {
    // dark is at level 2, the last entry of the table: no badge although 300 pays for it. none has no style.
    EXPECT_EQ(m_manager->CountUpgradeableMentors(300), (std::map<Sport, int>{{Sport::BMX, 1}}));
    EXPECT_TRUE(m_manager->CanUpgradeMentor(*m_manager->GetMentorData("dark"), 300));
    EXPECT_TRUE(m_manager->CountUpgradeableMentors(99).empty());
}

TEST_F(Mentors, UnlocksAtTheSportLevelWithEnoughTokens) {
    // A mentor made straight from its data is locked. Both bounds are inclusive: sport level 5 and
    // the token cost of 10 are just enough. Once its level is 0 there is nothing left to unlock.
    Mentor mentor(Entry("x", Sport::BMX, TrickStyle::WILD, "X"));
    mentor.m_requiredSportLevel = 5;
    EXPECT_FALSE(mentor.IsUnlockAvailable(4, 10));
    EXPECT_TRUE(mentor.IsUnlockAvailable(5, 10));
    EXPECT_FALSE(mentor.IsUnlockAvailable(5, 9));
    mentor.m_level = 0;
    EXPECT_FALSE(mentor.IsUnlockAvailable(5, 10));
}

TEST_F(Mentors, NamesImagesColoursAndLinks) {
    const Mentor& wild = *m_manager->GetMentorData("wild2");
    // Both names are made from "Ed Fox" without the space. The image keeps the capitals, the text
    // id is all lower case.
    EXPECT_EQ(wild.ImageSlanted(), "images/mentors/mentor_bmx_EdFox_slanted");
    EXPECT_EQ(wild.UnlockInfoTextId(), "mentor_unlock_info_edfox");

    EXPECT_EQ(MentorsManager::GetBackgroundColor(TrickStyle::DARK), Color("9A7FFF"));
    EXPECT_EQ(MentorsManager::GetBackgroundColor(TrickStyle::ANY), Color("D8D9DA"));

    // The words are searched for in the whole address, and Instagram is tried before TikTok, so
    // the path wins over the host here. The search minds the letter case, which is why "TikTok"
    // finds no icon below.
    EXPECT_EQ(MentorsManager::GetMediaType("https://tiktok.com/instagram"), MediaType::Instagram);
    EXPECT_EQ(MentorsManager::GetMediaType("https://zelvane.tv"), MediaType::ZelvaneWebsite);
    EXPECT_EQ(MentorsManager::GetMediaType("https://example.com"), MediaType::None);
    EXPECT_EQ(MentorsManager::GetLinkIcon("https://www.TikTok.com"), "");
    EXPECT_EQ(MentorsManager::GetLinkIcon("https://www.tiktok.com"), "social_icon_tiktok");
}

TEST(MentorBadges, CountTheUpgradeableMentorsOfEachSport) {
    Testing::TestApp app;
    NotificationManager& badges = App::NotificationManager();
    // Parents are defined before their children, and all of them before the inventory arrives,
    // because applying it is what sets the counts.
    for (const char* path : {"bmx", "bmx.mentors", "skate", "skate.mentors"}) {
        badges.DefineNotification(path, NotificationType::Possibility);
    }
    auto manager = New<MentorsManager>();
    GameDataResponseData gameData;
    // Free upgrades: without a player, the street cred is 0.
    gameData.configs.mentorProgressionConfig.streetCredPerLevel = {0, 0, 0};
    gameData.mentors = {Entry("a", Sport::BMX, TrickStyle::WILD, "A"), Entry("b", Sport::BMX, TrickStyle::FRESH, "B"),
                        Entry("c", Sport::SKATE, TrickStyle::DARK, "C")};
    manager->ApplyGameData(gameData);
    PlayerInventoryResponseData inventory;
    // a and b can both be upgraded for nothing. c stands at the last entry of the cost table and
    // gets no badge, although its upgrade would be free too.
    inventory.mentors = {{"a", 0}, {"b", 1}, {"c", 2}};
    // The freerun badge is not defined here, and is skipped.
    manager->ApplyInventoryData(inventory);
    EXPECT_EQ(badges.FindNotification("bmx.mentors")->Count(), 2);
    EXPECT_EQ(badges.FindNotification("skate.mentors")->Count(), 0);
}

}  // namespace
}  // namespace Scrimlands
