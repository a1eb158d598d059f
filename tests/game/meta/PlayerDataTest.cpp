/*
 * Feeds login and inventory messages to a PlayerDataManager and checks the counters, tricks and
 * events it then shows. A login brings account and inventory together, and a later inventory
 * message replaces the held one instead of merging with it. Between messages, local gains and
 * spends move the counters. A trick upgrade goes through the test app's server, and its answer
 * carries a whole inventory that sets the new level.
 */
#include <gtest/gtest.h>

#include "foundation/compression/Deflate.h"
#include "game/meta/LoginFixture.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/protocol/messages/Upgrades.h"
#include "game/runs/scoring/Trick.h"
#include "game/shell/player/LocalPlayerData.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// Members are built in this order and destroyed in reverse, so the app outlives the player manager
// that runs inside it.
struct PlayerData : testing::Test {
    ::Testing::TestApp app;
    TXLoginResponse login = Testing::MetaLogin();
    Ptr<PlayerDataManager> player = New<PlayerDataManager>();
};

TEST_F(PlayerData, TakesTheAccountAndReplacesTheWholeInventory) {
    login.canSetName = true;
    login.inventory.gems = 40;
    login.inventory.energy = {8, engine::FromUnixMilliseconds(5000)};
    login.inventory.maxEnergy = 10;
    login.inventory.tricks = {{"kickflip", 2}, {"barspin", 0}};
    login.inventory.trickCards = {{"kickflip", 3}};
    int updates = 0;
    // Subscribed before the login, so the count of 1 below includes the login's own update.
    player->OnInventoryUpdated.Add(player, [&] { ++updates; });
    player->ApplyLoginData(login);
    EXPECT_EQ(player->Name(), "Rider");
    EXPECT_EQ(player->Tag(), "me");
    EXPECT_TRUE(player->CanChangeName());
    EXPECT_FALSE(player->MustAcceptTos());
    EXPECT_EQ(player->PlayerXp(), 10);
    EXPECT_EQ(player->Gems(), 40);
    EXPECT_EQ(player->Tickets(), 8);
    EXPECT_EQ(player->TicketRegenTime(), engine::FromUnixMilliseconds(5000));
    EXPECT_EQ(player->DarkTokens(), 2);
    EXPECT_EQ(updates, 1);

    // A trick at level 0 is listed but not owned.
    EXPECT_TRUE(player->HasTrick("kickflip"));
    EXPECT_FALSE(player->HasTrick("barspin"));
    EXPECT_EQ(player->UnlockedTricks(), (std::vector<std::string>{"barspin", "kickflip"}));
    EXPECT_EQ(player->GetTrickCardCount("kickflip"), 3);
    EXPECT_EQ(player->GetTrickLevel("unknown"), 0);
    player->UnlockTrick("barspin");
    EXPECT_EQ(player->GetTrickLevel("barspin"), 1);

    PlayerInventoryResponseData next;
    // Gems, trick cards and kickflip are left out, and all of them must drop to nothing. The three
    // token kinds are listed even at 0, because an inventory that lacks one is refused.
    next.trackTokens = {{"wild", 0}, {"dark", 0}, {"fresh", 9}};
    next.tricks = {{"barspin", 1}};
    player->ApplyInventoryData(next);
    EXPECT_EQ(player->Gems(), 0);
    EXPECT_FALSE(player->HasTrick("kickflip"));
    EXPECT_EQ(player->GetTrickCardCount("kickflip"), 0);
    EXPECT_EQ(player->FreshTokens(), 9);
    EXPECT_EQ(updates, 2);
}

TEST_F(PlayerData, RefusesAnInventoryWithoutEveryTokenKindAndKeepsItsCounters) {
    player->ApplyLoginData(login);
    PlayerInventoryResponseData partial;
    partial.gems = 500;
    partial.trackTokens = {{"wild", 1}, {"fresh", 1}};
    // The "dark" kind is missing. Gems staying at 0 instead of 500 shows that the check comes
    // before the counters are written.
    EXPECT_THROW(player->ApplyInventoryData(partial), std::invalid_argument);
    EXPECT_EQ(player->Gems(), 0);
    EXPECT_EQ(player->WildTokens(), 1);
    EXPECT_EQ(player->DarkTokens(), 2);
}

TEST_F(PlayerData, RefusesLoginsWithoutWhatItNeeds) {
    // Each case starts from its own copy of the intact login, so only one thing is missing at a
    // time.
    auto noLevel = login;
    std::erase_if(noLevel.gameData.configs.progressionConfigs,
                  [](const ProgressionConfigResponseData& config) { return config.progressionId == "playerLevel"; });
    EXPECT_THROW(player->ApplyLoginData(noLevel), std::invalid_argument);
    auto noXp = login;
    noXp.progression.resources.erase("playerXp");
    EXPECT_THROW(player->ApplyLoginData(noXp), std::invalid_argument);
}

TEST_F(PlayerData, RegeneratesTicketsUpToTheCapAndSpendsLocally) {
    login.inventory.energy.amount = 8;
    login.inventory.maxEnergy = 10;
    login.inventory.gems = 30;
    player->ApplyLoginData(login);
    // 8 + 5 would be 13, so the cap of 10 applies, and the regeneration time moves to the current
    // server time.
    player->GainJamTickets(5);
    EXPECT_EQ(player->Tickets(), 10);
    EXPECT_EQ(player->TicketRegenTime(), App::ServerTimeNow());
    player->UseJamTickets(3);
    player->UseGems(12);
    player->UsePremiumJamTickets(1);
    EXPECT_EQ(player->Tickets(), 7);
    EXPECT_EQ(player->Gems(), 18);
    // A spend beyond the count leaves none, never a debt that the counters would show.
    EXPECT_EQ(player->PremiumTickets(), 0);
    player->UseGems(25);
    EXPECT_EQ(player->Gems(), 0);

    // Tickets that a reward brought beyond the cap are not taken back by a regeneration.
    PlayerInventoryResponseData rewarded = login.inventory;
    rewarded.energy.amount = 12;
    player->ApplyInventoryData(rewarded);
    // 12 is already above the cap of 10: the gain must neither add to it, giving 17, nor cut it to
    // 10.
    player->GainJamTickets(5);
    EXPECT_EQ(player->Tickets(), 12);
}

TEST_F(PlayerData, TicketsAndGemsNearTheEndOfAnIntStopThereRatherThanWrap) {
    login.inventory.energy.amount = 8;
    login.inventory.maxEnergy = 10;
    login.inventory.gems = INT_MAX - 1;
    player->ApplyLoginData(login);
    // 8 + INT_MAX does not fit an int, so the sum has to be limited before it can overflow.
    player->GainJamTickets(INT_MAX);  // a regeneration amount from the backend
    EXPECT_EQ(player->Tickets(), 10);
    // A negative price adds gems: INT_MAX - 1 + 5 is past the range and stops at INT_MAX.
    player->UseGems(-5);  // a price from the backend
    EXPECT_EQ(player->Gems(), INT_MAX);
}

TEST_F(PlayerData, UpgradesAnOwnedTrickAndCanAskAgainAfterARefusal) {
    app.LogIn();
    login.inventory.tricks = {{"kickflip", 1}, {"barspin", 0}};
    player->ApplyLoginData(login);
    const auto trickOf = [](std::string id) {
        TrickResponseData data;
        data.trickId = std::move(id);
        return New<Trick>(data);
    };
    const Ptr<Trick> barspin = trickOf("barspin");
    // Level 0 means not owned. The refusal is thrown before the trick is marked as upgrading,
    // otherwise it would stay marked with no answer to clear it.
    EXPECT_THROW(player->UpgradeTrick(barspin, {}), std::invalid_argument);
    EXPECT_FALSE(barspin->IsUpgrading());

    const std::string route = "/v1/inventory/upgradeTrick";
    const Ptr<Trick> kickflip = trickOf("kickflip");
    int calls = 0;
    app.server.On(route, {.status = 400, .body = "not enough skill points"});
    player->UpgradeTrick(kickflip, [&] { ++calls; });
    EXPECT_TRUE(kickflip->IsUpgrading());
    // The answer arrives only while the host runs. A refusal clears the upgrading mark, skips the
    // callback and leaves the level at 1.
    ASSERT_TRUE(app.host.RunUntil([&] { return !kickflip->IsUpgrading(); }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(player->GetTrickLevel("kickflip"), 1);

    UpgradeTrickResponse answer;
    answer.resources.inventory = login.inventory;
    answer.resources.inventory.tricks["kickflip"] = 2;
    app.server.On(route, ::Testing::TestApp::JsonAnswer(answer));
    player->UpgradeTrick(kickflip, [&] { ++calls; });
    ASSERT_TRUE(app.host.RunUntil([&] { return calls == 1; }));
    EXPECT_FALSE(kickflip->IsUpgrading());
    EXPECT_EQ(player->GetTrickLevel("kickflip"), 2);
    const auto sent = app.server.Requests(route);
    // Two requests, one for each kickflip attempt: the refused barspin never reached the server.
    ASSERT_EQ(sent.size(), 2u);
    // The body is sent gzipped, and its level is the one asked for, 1 + 1 = 2, not the one held.
    EXPECT_EQ(AsText(Gunzip(AsBytes(sent.back().body))), R"({"trickId":"kickflip","level":2})");
}

// No login is applied here, so the getters must answer without any account data, with a null deck
// and a score of 0 instead of an error.
TEST_F(PlayerData, ANewDeviceStartsWithTheDefaults) {
    EXPECT_EQ(player->SelectedSport(), Sport::BMX);
    EXPECT_EQ(player->GetZVLoginStatus(), ZVLoginStatus::NOT_ASKED);
    EXPECT_EQ(player->GetTrackScore("home", Sport::BMX), 0);
    EXPECT_EQ(player->GetDeck("home"), nullptr);
    EXPECT_FALSE(player->HasJoinedFirstJam(Sport::SKATE));
    EXPECT_FALSE(player->HasHostedFirstJam(Sport::SKATE));
    EXPECT_FALSE(player->RankTrialsStarted(Sport::FREERUN));
}

}  // namespace
}  // namespace Scrimlands
