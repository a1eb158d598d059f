/*
 * Checks how rewards, gachas, ranks and leaderboard places are turned into pictures, prices and
 * text. Most cases call a lookup directly and compare its result, with unknown input giving a
 * default, a null or an empty value. The leaderboard and the gacha manager hold state: data is
 * applied first, and the queries then read the sorted entries or the loaded gachas.
 */
#include <gtest/gtest.h>

#include "game/meta/data/GraphicsManager.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/rewards/Rewards.h"
#include "game/meta/sports/SkipPrice.h"
#include "game/protocol/messages/Login.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(Rewards, NameTheIconOfEveryCategory) {
    // A trick or card id is cut at its first underscore, so "kickflip_Wild_Quick" gives
    // trick_kickflip. Cosmetics take a folder from their prefix, and "gloves", which has none,
    // sits directly in customize_items. An unknown category or resource name gives "default".
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"resource", "gems", "reward_gem"},
        {"resource", "plywood", "resource_build_material"},
        {"resource", "premiumTickets", "resource_jam_token"},
        {"resource", "mystery", "default"},
        {"progression", "seasonXp", "resource_season_xp"},
        {"progression", "other", "default"},
        {"trick", "kickflip_Wild_Quick", "trick_kickflip"},
        {"trickCards", "barspin_None", "trick_barspin"},
        {"trackTokens", "wild", "resource_track_token_wild"},
        {"trackPieces", "piece_7", "reward_track_piece"},
        {"cosmetic", "shirt_bike_red", "images/customize_items/bikes/shirt_bike_red"},
        {"cosmetic", "headgear_cap", "images/customize_items/hats/headgear_cap"},
        {"cosmetic", "gloves", "images/customize_items/gloves"},
        {"mentor", "anna", "default"},
    };
    for (const auto& [category, name, icon] : cases) {
        EXPECT_EQ(Rewards::GetIcon(category, name), icon) << category << " / " << name;
        EXPECT_EQ(Rewards::GetImage(category, name), icon) << category << " / " << name;
    }
    // The DARK style uses the picture named flow_icon; the file name does not follow the style's
    // name.
    EXPECT_EQ(Rewards::GetTrickStyleIcon(TrickStyle::DARK), "images/style/flow_icon");
    EXPECT_EQ(Rewards::GetTrickStyleIcon(TrickStyle::FRESH), "images/style/fresh_icon");
}

TEST(GraphicsManager, NamesSportAndRankPictures) {
    const auto graphics = New<GraphicsManager>();
    EXPECT_EQ(graphics->GetSportNameImage(Sport::FREERUN), "images/sportselection/sport_freerun");
    EXPECT_EQ(graphics->GetRankRibbonImage(10), "images/ranks/icon_rank_10");
    EXPECT_EQ(graphics->GetRankRibbonImage(3), "images/ranks/icon_rank_3");
}

TEST(SkipPrice, RoundsTheMinutesUpThenThePrice) {
    // The arguments are minutes, the lowest price and the price per minute. 90.5 minutes count as
    // 91, 91 * 0.25 = 22.75, and that rounds up to 23.
    EXPECT_EQ(CooldownSkipGemPrice(90.5, 5, 0.25), 23);
    // One started minute costs 1.5, rounded up to 2, which is below the lowest price of 10.
    // Negative time likewise ends at the lowest price.
    EXPECT_EQ(CooldownSkipGemPrice(0.2, 10, 1.5), 10);
    EXPECT_EQ(CooldownSkipGemPrice(-3, 4, 2), 4);
    // Beyond an int, either way.
    EXPECT_EQ(CooldownSkipGemPrice(1e9, 5, 1e9), INT_MAX);
    EXPECT_EQ(CooldownSkipGemPrice(1e9, 5, -1e9), 5);
}

TEST(LeaderboardUtils, WriteOrdinals) {
    // 11, 12, 13 and 111 take "th" although their last digit is 1, 2 or 3, while 21, 22 and 23
    // follow the last digit. Places below 1 mean unplaced and give a dash.
    const std::pair<int, std::string_view> cases[] = {
        {-3, "-"},    {0, "-"},     {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},    {11, "11th"},
        {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111th"}};
    for (const auto& [placement, text] : cases) EXPECT_EQ(LeaderboardUtils::GetPlacementString(placement), text);
    EXPECT_EQ(LeaderboardUtils::GetPlacementSuffix(0), "");
}

TEST(Leaderboard, SortsMarksTheLocalPlayerAndAnnouncesEachReplacement) {
    const auto board = New<Leaderboard>();
    int changes = 0;
    board->OnChanged.Add(board, [&] { ++changes; });
    // Deliberately unsorted: by falling score the order is Me 900, Bo 500, Ann 300. Places count
    // from 1, which leaves 0 for an id that is not on the board.
    const std::vector<StageLeaderboardEntryResponseData> rows = {
        {"Ann", 300, "a", {}}, {"Me", 900, "me", {}}, {"Bo", 500, "b", {}}};
    board->UpdateEntries(&rows, "me");
    ASSERT_EQ(board->EntryCount(), 3);
    EXPECT_EQ(board->Entries()[0]->name, "Me");
    EXPECT_TRUE(board->Entries()[0]->isLocalPlayer);
    EXPECT_FALSE(board->Entries()[1]->isLocalPlayer);
    EXPECT_EQ(board->GetPlacement("b"), 2);
    EXPECT_EQ(board->Entries()[1]->Placement(), 2);
    EXPECT_EQ(board->GetScore("a"), 300);
    EXPECT_EQ(board->GetPlacement("nobody"), 0);
    EXPECT_EQ(board->GetScore("nobody"), 0);

    // Null means that no rows came, so the board stays as it is and announces nothing. An empty
    // list is a real answer: it clears the board and counts as a change.
    board->UpdateEntries(nullptr, "me");
    EXPECT_EQ(board->EntryCount(), 3);
    EXPECT_EQ(changes, 1);
    const std::vector<StageLeaderboardEntryResponseData> none;
    board->UpdateEntries(&none, "me");
    EXPECT_EQ(board->EntryCount(), 0);
    EXPECT_EQ(changes, 2);
}

std::shared_ptr<BasicItemResponseData> Basic(std::string id, int amount, RollingMode mode, float chance) {
    auto item = std::make_shared<BasicItemResponseData>();
    item->category = "resource";
    item->resourceId = std::move(id);
    item->minAmount = amount;
    item->rollingMode = mode;
    item->chance = chance;
    return item;
}

TEST(Gacha, ShowsItsIconItsSingleFixedItemOrTheMysteryBox) {
    Testing::TestApp app;
    TXLoginResponse login;
    const auto energy = std::make_shared<EnergyItemResponseData>();
    const auto unknown = std::make_shared<ProgressionUnlockItemResponseData>();
    // The item's own picture is shown only for a single basic item in CHANCE mode at 100. The
    // entries from "weighted" to "tickets" each miss one of these conditions. "DeFault", "null"
    // and an empty name all count as no picture given.
    login.gameData.gachas = {
        {"gems50", {Basic("gems", 50, RollingMode::CHANCE, 100)}, "DeFault", "lootbox_resources"},
        {"weighted", {Basic("gems", 5, RollingMode::WEIGHTED, 100)}, "", ""},
        {"unlikely", {Basic("gems", 5, RollingMode::CHANCE, 99)}, "null", ""},
        {"two", {Basic("gems", 5, RollingMode::CHANCE, 100), Basic("plywood", 1, RollingMode::CHANCE, 100)}, "", ""},
        {"tickets", {energy}, "", ""},
        {"pictured", {energy}, "images/rewards/tickets", ""},
        {"unlock", {unknown}, "", ""},
    };
    const auto gachas = New<GachaManager>();
    gachas->ApplyLoginData(login);

    EXPECT_EQ(gachas->GetGachaData("gems50")->GetImage(), "reward_gem");
    for (const char* id : {"weighted", "unlikely", "two", "tickets", "unlock"}) {
        EXPECT_EQ(gachas->GetGachaData(id)->GetImage(), "images/rewards/lootbox_mystery") << id;
    }
    // A named picture wins, even though the same energy item without one leads to the mystery box.
    EXPECT_EQ(gachas->GetGachaData("pictured")->GetImage(), "images/rewards/tickets");
    EXPECT_EQ(gachas->GetGachaData("tickets")->GetItem(0).GetImage(), "reward_gacha");
    // An item kind that the client cannot show leaves the gacha shown generically.
    EXPECT_EQ(gachas->GetGachaData("unlock")->GetItem(0).GetMinAmount(), 1);
    EXPECT_EQ(gachas->GetGachaData("gems50")->GetName(), "gems50");
    EXPECT_EQ(gachas->GetGachaData(""), nullptr);
    EXPECT_EQ(gachas->GetGachaData("absent"), nullptr);

    EXPECT_EQ(gachas->GetAssetPath("lootbox_skate_wild"),
              "RemoteAssets/Models/LootBoxes/LootboxTextures/lootbox_skate_wild.png");
    // Paths exist only for a fixed set of 23 names; any other name gives nullopt, not a path to a
    // file that may not exist.
    EXPECT_EQ(gachas->GachaAssets().size(), 23u);
    EXPECT_EQ(gachas->GetAssetPath("lootbox_gold"), std::nullopt);
    EXPECT_EQ(gachas->GetAssetPath(""), std::nullopt);

    // A second "gems50" makes the id ambiguous, so the login is refused even by a manager that has
    // already loaded one.
    login.gameData.gachas.push_back(login.gameData.gachas.front());
    EXPECT_THROW(gachas->ApplyLoginData(login), std::invalid_argument);
}

TEST(Gacha, RefusesAForeignLogin) {
    // Accepted by the compiler as an argument but not a TXLoginResponse, so the manager can only
    // refuse it at run time.
    struct OtherLogin : LoginResponse<PlayerResponseData> {};
    const auto gachas = New<GachaManager>();
    EXPECT_THROW(
        {
            try {
                gachas->ApplyLoginData(OtherLogin());
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Invalid login data");
                // The inner handler checks the message; rethrowing lets EXPECT_THROW see the
                // exception type as well.
                throw;
            }
        },
        std::invalid_argument);
}

}  // namespace
}  // namespace Scrimlands
