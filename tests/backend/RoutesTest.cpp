// What holds for all routes: they answer, their effects last, they count once, and a refusal changes nothing.

#include "backend/store/Database.h"
#include "engine/serialization/Archive.h"
#include "engine/web/Url.h"
#include "foundation/text/Strings.h"
#include "support/backend/BackendTest.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Scrimlands::Sport;
using Scrimlands::Backend::Account;

class BackendRoutes : public BackendTest {
protected:
    struct Step {
        std::string path, body;
    };

    /// A player at level 12 with something to claim everywhere, and the requests that claim and buy it all.
    std::pair<Player, std::vector<Step>> PlayerWithClaims() {
        const Player player = PlayerAt(12);
        // Enough gems and plywood for the skips, pulls and purchases below, as a refusal for want
        // of them would hide what the tests look for.
        Edit(player, [](Account& account) {
            account.inventory.gems = 2000;
            account.inventory.plywood = 500;
            account.xp["bonusXp"] = 100;
        });
        const Json jam = JoinJam(player);
        RideJam(player, jam, 9000, "my ghost");
        // A jam just joined refuses to give out its rewards, as ARefusalChangesNothing shows, so
        // the clock moves on between riding it and claiming.
        Wait(10min);
        // The score and the three runs are what the challenge and mission claims rest on; a player
        // of the same level without this ride gets 409 for both.
        RideHome(player, "BMX", 50000, R"([{"category": "complete", "action": "runs", "amount": 3}])");
        // The order matters. Claiming the challenge of level 12 brings the player to 13, whose
        // cooldown is skipped next; the mission is claimed before its regeneration is skipped; and
        // the mentor is unlocked before its upgrade. Costs such as expectedGemCost are what the
        // client believes the price to be, so a change of prices in the test content has to be
        // followed here.
        return {player,
                {{"/v1/challenge/claim", R"({"sport": "BMX", "sportLevel": 12, "grade": "Bronze"})"},
                 {"/v1/challenge/skipCooldown", R"({"sport": "BMX", "sportLevel": 13, "expectedGemCost": 2})"},
                 {"/v1/mission/claim", R"({"missionId": "mission_bmx_runs"})"},
                 {"/v1/mission/skipRegen", R"({"gameMode": "single", "sport": "BMX", "expectedGemCost": 5})"},
                 {"/v1/match/jam/claimRewards", Fill(R"({"jamMatchId": $})", jam["matchId"])},
                 {"/v1/match/jam/join", R"({"sport": "SKATE", "expectedTicketCost": 3, "displayPlacement": 1})"},
                 {"/v1/match/jam/host", R"({"sport": "BMX", "displayPlacement": 0})"},
                 {"/v1/season/league/claim", R"({"sport": "BMX", "milestone": 0})"},
                 {"/v1/season/claim", R"({"branch": "free", "milestone": 0})"},
                 {"/v1/bonus/claim", R"({"highestMilestone": 0})"},
                 {"/v1/mail/claimMailResources", R"({"mailId": "welcome"})"},
                 {"/v1/inventory/upgradeTrick", R"({"trickId": "bmxAirTrickTabletop", "level": 2})"},
                 {"/v1/inventory/unlockMentor", R"({"mentorId": "mentorBmx_Dark"})"},
                 {"/v1/inventory/upgradeMentor", R"({"mentorId": "mentorBmx_Dark", "level": 1})"},
                 {"/v1/stats/upgrade", R"({"sport": "BMX", "statFamily": "flips", "level": 2})"},
                 {"/v1/banner/trackPiece/pull", R"({"bannerId": "banner_plain"})"},
                 {"/v1/shop/purchase", R"({"offerId": "offer_points", "placementId": "placement_points"})"}}};
    }

    /// A login's answer without what differs from one login, or one port, to the next.
    Json LastingState(const Player& player) {
        Json state = Json::Parse(Kandrel::Replace(LogIn(player.loginId).login.ToString(), backend->Url(), ""));
        // Logging in is itself what makes a new session, so even two calls in a row would differ
        // without this.
        state.Set("session", {});
        return state;
    }

    void UseTheOtherServices(const Player& player) {
        const engine::Url link = SignedIn("jo", "a good password");
        const Json tokens = Ask({}, "/api/v1/account-session/refresh",
                                Fill(R"({"refresh_token": $})", link.Parameter("refresh_token").value()),
                                {{"Authorization", link.Parameter("id_token").value()}});
        Ask(player, "/v1/login/zv", Fill(R"({"jwtIdToken": $})", tokens["id_token"]));

        // The address for events is read from the analytics configuration, as its first consumer
        // gives it, so that the two are tested together.
        const Json consumer =
            Json::Parse(Send({.url = backend->AnalyticsConfigUrl()}).Text())["consumers"].AsArray().at(0);
        Send({.method = "POST",
              .url = consumer["options"]["url"].AsString(),
              .body = Kandrel::ToBytes(R"({"name": "menu"})")});
        Ask(player, "/v1/analytics/event", R"({"eventId": "1", "e": {"eventName": "ping"}})");
        Ask(player, "/v1/analytics/eventBatch",
            R"({"events": [{"eventName": "state_change", "payload": {"state_id": "Lobby"}}]})");
    }
};

TEST_F(BackendRoutes, APlayerGoesThroughAllOfThemAndFindsTheSameStateAfterARestart) {
    const auto [player, steps] = PlayerWithClaims();
    EXPECT_EQ(Download(Where(Ask({}, "/v1/check", "{}")["files"], "loadType", "PRELOAD")), "texts");
    EXPECT_EQ(Ask(player, "/v1/relogin", Fill(R"({"sessionId": $})", player.session))["relogin"], Json(false));
    // Asked before the steps, one of which claims the rewards of this jam. Afterwards the login
    // lists two jams, though three were joined or hosted.
    for (const char* path : {"/v1/match/jam/getLeaderboard", "/v1/match/jam/results"}) {
        Ask(player, path, Fill(R"({"jamMatchId": $})", AccountOf(player).jamIds.at(0)));
    }
    for (const Step& step : steps) Ask(player, step.path, step.body);
    // In the name, + stands for a space and %26 for &, so the login must later show Jo & Al.
    for (const char* path : {"/v1/player/acceptTos", "/v1/player/setName?name=Jo+%26+Al", "/v1/player/season/view",
                             "/v1/player/addPushNotificationToken?pushNotificationToken=abc", "/v1/challenge/list",
                             "/v1/mission/list", "/v1/shop", "/v1/match/jam/list", "/v1/match/jam/getLeaderboards"}) {
        Ask(player, path);
    }
    EXPECT_EQ(Try(player, "/v1/mail/view", R"({"mailIds": ["welcome"]})").text, "{}");
    Ask(player, "/v1/file/get", R"({"names": ["bmx_boardwalk.block"]})");
    Ask(player, "/v1/player/setDefaultAppearance", R"({"preset": "preset_male"})");
    Ask(player, "/v1/player/changeAppearance",
        R"({"sport": "SKATE", "bodyType": "FEMALE", "cosmeticsBySlot": {"headgear": "headgear_cap_Red"}})");
    // A track is saved in three parts: start announces its MD5 and gets a signed URL, the bytes go
    // there, and finish makes them the home track. Finishing before the upload is refused with
    // 409.
    const Json save = Ask(player, "/v1/track/save/start",
                          Fill(R"({"sublevels": ["bmx_big_dune"], "assetMd5": $})", Md5Of("my track")));
    Upload(save["assets"].AsArray().at(0)["presignedUrl"], "my track");
    Ask(player, "/v1/track/save/finish", Fill(R"({"levelUploadId": $})", save["levelUploadId"]));
    UseTheOtherServices(player);

    const Json before = LastingState(player);
    Restart();
    EXPECT_EQ(LastingState(player), before);

    // Two equal states could both lack an effect, so the values are checked one by one too.
    const Player again = LogIn(player.loginId);
    const Json& login = again.login;
    EXPECT_EQ(login["account"]["name"], Json("Jo & Al"));
    EXPECT_EQ(login["canSetName"], Json(false));
    EXPECT_EQ(login["mustAcceptTos"], Json(false));
    EXPECT_EQ(login["pushNotificationTokens"], Json::Parse(R"(["abc"])"));
    EXPECT_EQ(login["account"]["matchmakingBySport"]["BMX"], Json::Parse(R"({"rp": 150, "league": "BRONZE"})"));
    EXPECT_EQ(login["account"]["appearance"]["cosmeticsBySportAndSlot"]["SKATE"]["headgear"], Json("headgear_cap_Red"));
    // All three sports began at 12, and the claimed challenge raised BMX alone.
    EXPECT_EQ(login["progression"]["sportLevels"], Json::Parse(R"({"BMX": 13, "SKATE": 12, "FREERUN": 12})"));
    EXPECT_EQ(login["inventory"]["tricks"]["bmxAirTrickTabletop"], Json(2));
    EXPECT_EQ(login["inventory"]["mentors"], Json::Parse(R"({"mentorBmx_Dark": 1})"));
    EXPECT_EQ(login["jams"].AsArray().size(), 2u);
    EXPECT_EQ(Where(login["mails"]["playerMails"]["mailList"], "mailId", "welcome")["claimed"], Json(true));
    EXPECT_EQ(login["homeTrack"]["trackId"], player.login["homeTrack"]["trackId"]);
    EXPECT_EQ(Download(Where(login["homeTrack"]["assets"], "name", login["homeTrack"]["trackAsset"])), "my track");
    EXPECT_EQ(Download(Where(login["homeTrack"]["assets"], "basename", "bmx_big_dune")), "package of bmx_big_dune");
    EXPECT_EQ(backend->AnalyticsEvents().size(), 3u);

    const Json deletion = Ask(again, "/v1/gdpr/deleteAccount/start", R"({"firebaseId": "a", "ironsourceId": "b"})");
    Ask(again, "/v1/gdpr/deleteAccount/confirm", deletion.ToString());
    EXPECT_TRUE(backend->Accounts().empty());
    // Two of the three events were sent as this player and go with the account; the one posted
    // straight to the consumer's URL stays.
    EXPECT_EQ(backend->AnalyticsEvents().size(), 1u);
    // The URL comes from the login before the deletion, so a file left behind would still be found
    // by it.
    EXPECT_EQ(
        Send({.url = Where(login["homeTrack"]["assets"], "name", login["homeTrack"]["trackAsset"])["url"].AsString()})
            .status,
        404);

    // A route that has not been answered fails here, so a new one needs a request above. Those
    // that end in * stand for many paths and are left out.
    for (const std::string& route : backend->Routes()) {
        EXPECT_TRUE(route.ends_with('*') || answeredRoutes.contains(route)) << route;
    }
}

TEST_F(BackendRoutes, ARequestThatComesTwiceGetsTheSameAnswerAndCountsOnce) {
    const auto [player, steps] = PlayerWithClaims();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        const Json before = engine::Write(AccountOf(player).inventory);
        const Json first = Ask(player, step.path, step.body);
        // Each step has to change the inventory, or else a repeat that counted twice might go
        // unseen.
        EXPECT_NE(engine::Write(AccountOf(player).inventory), before);

        const std::string stored = StoredAccounts();
        // Without a REQUEST_ID, the same request straight after itself is taken for a retry. The
        // stored accounts are compared as a whole, so that a second effect shows up wherever it
        // falls.
        EXPECT_EQ(Ask(player, step.path, step.body), first);
        EXPECT_EQ(StoredAccounts(), stored);
    }
    // Out of turn, it is no retry. What can be had only once is then refused.
    for (const Step& step : steps) {
        // Ten of the 17 steps are tried again: seven claims and three under inventory. The others,
        // such as purchases, may be made more than once and are passed over.
        if (!Kandrel::Contains(step.path, "claim") && !Kandrel::Contains(step.path, "/inventory/")) continue;
        EXPECT_EQ(Try(player, step.path, step.body).status, 409) << step.path;
    }
}

TEST_F(BackendRoutes, RequestIdsTellASecondPurchaseFromARetry) {
    const Player player = LogIn();
    Edit(player, [](Account& account) { account.inventory.gems = 100; });
    // Two purchases, each sent twice with the same body, so only the id tells them apart. At 30
    // gems each they leave 40 of 100; four would cost 120, more than there is.
    for (const char* id : {"1", "1", "2", "2"}) {
        Ask(player, "/v1/shop/purchase", R"({"offerId": "offer_points", "placementId": "placement_points"})",
            {{"REQUEST_ID", id}});
        // An hour goes by before each retry too, so time alone does not make it a new purchase.
        Wait(1h);
    }
    EXPECT_EQ(AccountOf(player).inventory.gems, 40);
    EXPECT_EQ(AccountOf(player).inventory.skillPoints, 600);
}

TEST_F(BackendRoutes, ARetryGetsItsFirstAnswerAfterOtherPurchasesCameBetween) {
    const Player player = PlayerAt(12);
    Edit(player, [](Account& account) { account.inventory.gems = 1000; });
    const std::string points = R"({"offerId": "offer_points", "placementId": "placement_points"})";
    const std::string pull = R"({"bannerId": "banner_plain"})";
    Edit(player, [](Account& account) { account.inventory.plywood = 500; });

    const Json bought = Ask(player, "/v1/shop/purchase", points, {{"REQUEST_ID", "X1"}});
    Ask(player, "/v1/banner/trackPiece/pull", pull, {{"REQUEST_ID", "Y1"}});
    // Twenty more purchases at 30 gems bring the gems spent on points to 630 of 1000. Enough is
    // left for another one, so a retry that counted would lower the gems instead of being refused.
    for (int other = 0; other < 20; ++other) {
        Ask(player, "/v1/shop/purchase", points, {{"REQUEST_ID", fmt::format("Z{}", other)}});
    }
    const Account before = AccountOf(player);
    EXPECT_EQ(Ask(player, "/v1/shop/purchase", points, {{"REQUEST_ID", "X1"}}), bought);
    Ask(player, "/v1/banner/trackPiece/pull", pull, {{"REQUEST_ID", "Y1"}});
    EXPECT_EQ(AccountOf(player).inventory.gems, before.inventory.gems);
    EXPECT_EQ(AccountOf(player).inventory.plywood, before.inventory.plywood);
    EXPECT_EQ(AccountOf(player).inventory.skillPoints, before.inventory.skillPoints);
}

TEST_F(BackendRoutes, NoPlayerRouteTakesAWrongSessionOrAMalformedBody) {
    // The order counts: the second login, to the same account, puts the first session out of
    // force, and the third belongs to someone else.
    const Player stale = LogIn(), player = LogIn(stale.loginId), other = LogIn();
    const std::set<std::string> open{"/v1/check", "/v1/login", "/v1/relogin"};
    const std::string stored = StoredAccounts();

    for (const std::string& route : backend->Routes()) {
        SCOPED_TRACE(route);
        // A route reads as a method, a space and a path, so GET /a gives /a.
        const std::string path = route.substr(route.find(' ') + 1);
        const bool takesBody = route.starts_with("POST");
        if (path.starts_with("/v1/") && !open.contains(path)) {
            // An outdated session, none at all, one of another account, and no player whatever.
            // The body is well-formed, so the refusal can be for the session alone.
            for (const Player& wrong :
                 {stale, Player{.id = player.id}, Player{.id = player.id, .session = other.session}, Player{}}) {
                EXPECT_EQ(Try(wrong, path, takesBody ? "{}" : "").status, 401);
            }
        }
        if (!takesBody) continue;
        // Sent with a session in force. The list and null are valid JSON but no objects, and are
        // refused like text that does not parse.
        for (const char* body : {"not json", "[]", "null", R"({"a": )"})
            EXPECT_EQ(Try(player, path, body).status, 400) << body;
    }
    EXPECT_EQ(Ask(stale, "/v1/relogin", Fill(R"({"sessionId": $})", stale.session))["relogin"], Json(true));
    EXPECT_EQ(StoredAccounts(), stored);
}

TEST_F(BackendRoutes, NoPlayerActsOnAnotherPlayersJamVisitRunUploadOrDeletion) {
    const Player owner = PlayerAt(12), intruder = PlayerAt(12);
    const Json jam = JoinJam(owner)["matchId"];
    const Json visit = Ask(owner, "/v1/match/jam/start", Fill(R"({"jamMatchId": $})", jam));
    const auto finishJamRun = [&](const Json& run, const std::string& ghost) {
        return Fill(R"({"runId": $, "results": {"outcome": "finished", "score": 500, "ghostMd5": $}})", run["runId"],
                    Md5Of(ghost));
    };
    // The first run is finished, to leave a ghost uploaded but not yet confirmed. The second stays
    // open, so that there is a run to restart or finish.
    const Json firstRun = Ask(owner, "/v1/match/jam/run/start", visit.ToString());
    const Json ghost = Ask(owner, "/v1/match/jam/run/finish", finishJamRun(firstRun, "ghost"))["ghostUpload"];
    ASSERT_EQ(Upload(ghost["presignedUrl"], "ghost"), 200);
    const Json jamRun = Ask(owner, "/v1/match/jam/run/start", visit.ToString());
    const Json home = Ask(owner, "/v1/match/home/session/start");
    const Json homeRun =
        Ask(owner, "/v1/match/home/run/start", Fill(R"({"sessionId": $, "sport": "BMX"})", home["sessionId"]));
    const Json track = Ask(owner, "/v1/track/save/start", Fill(R"({"assetMd5": $})", Md5Of("track")));
    // The bytes must have arrived, or the owner's own finish at the end would be refused and the
    // intruder's refusal would prove little.
    ASSERT_EQ(Upload(track["assets"].AsArray().at(0)["presignedUrl"], "track"), 200);
    const Json deletion = Ask(owner, "/v1/gdpr/deleteAccount/start", "{}");

    const std::string ownJam = Fill(R"({"jamMatchId": $})", jam), ownVisit = visit.ToString(),
                      ownJamRun = Fill(R"({"runId": $})", jamRun["runId"]),
                      ownGhost = Fill(R"({"ghostUploadId": $})", ghost["ghostUploadId"]),
                      ownHomeRun = Fill(R"({"runId": $})", homeRun["runId"]),
                      ownTrack = Fill(R"({"levelUploadId": $})", track["levelUploadId"]),
                      ownDeletion = deletion.ToString();
    // The ids in these bodies are real and belong to the owner, so that a refusal comes from who
    // asks and not from an unknown id.
    const std::pair<std::string, std::string> others[] = {
        {"/v1/match/jam/start", ownJam},
        {"/v1/match/jam/results", ownJam},
        {"/v1/match/jam/claimRewards", ownJam},
        {"/v1/match/jam/getLeaderboard", ownJam},
        {"/v1/match/jam/run/start", ownVisit},
        {"/v1/match/jam/run/restart", ownJamRun},
        {"/v1/match/jam/run/finish", finishJamRun(jamRun, "another ghost")},
        {"/v1/match/jam/finish", ownVisit},
        {"/v1/ghost/upload/finish", ownGhost},
        {"/v1/match/home/run/start", Fill(R"({"sessionId": $, "sport": "BMX"})", home["sessionId"])},
        {"/v1/match/home/run/restart", ownHomeRun},
        {"/v1/match/home/run/finish", Fill(R"({"runId": $, "results": {"score": 1}})", homeRun["runId"])},
        {"/v1/match/home/session/finish", home.ToString()},
        {"/v1/track/save/finish", ownTrack},
        {"/v1/gdpr/deleteAccount/confirm", ownDeletion},
    };
    const std::string stored = StoredAccounts();
    for (const auto& [path, body] : others) {
        const int status = Try(intruder, path, body).status;
        EXPECT_TRUE(status == 403 || status == 404) << path << " " << status;
    }
    // Waiting uploads have no address of their own.
    const std::string upload = track["assets"].AsArray().at(0)["presignedUrl"].AsString();
    // Cuts the id out from between the last slash and the question mark: from a/b/c?d it takes c.
    // This relies on a query without slashes.
    const std::string uploadId = upload.substr(upload.rfind('/') + 1, upload.find('?') - upload.rfind('/') - 1);
    // The store keeps waiting uploads under names that start with pending/, and %2F is the slash,
    // so this asks for the very name in the store.
    EXPECT_EQ(Send({.url = backend->Url() + "/player-files/pending%2F" + uploadId}).status, 404);
    EXPECT_EQ(StoredAccounts(), stored);

    // What the intruder was refused was the owner's to do.
    for (const auto& [path, body] : {std::pair(std::string("/v1/ghost/upload/finish"), ownGhost),
                                     {"/v1/match/jam/run/restart", ownJamRun},
                                     {"/v1/match/home/run/restart", ownHomeRun},
                                     {"/v1/track/save/finish", ownTrack},
                                     {"/v1/gdpr/deleteAccount/confirm", ownDeletion}}) {
        // Confirming the deletion comes last, as it ends the account that the other four requests
        // need.
        EXPECT_EQ(Try(owner, path, body).status, 200) << path;
    }
    EXPECT_NO_THROW(AccountOf(intruder));
    EXPECT_THROW(AccountOf(owner), std::out_of_range);
}

TEST_F(BackendRoutes, ARefusalChangesNothing) {
    const Player player = PlayerAt(12);
    const Json jam = JoinJam(player);
    const Json foreignJam = JoinJam(LogIn(), "SKATE");
    // Set up so that several refusals turn on a single lack: the cards or the plywood are there
    // but not the rest of the price, and the golden bike is gone, so wearing it is refused.
    Edit(player, [](Account& account) {
        account.inventory.gems = account.inventory.skillPoints = account.inventory.premiumTickets = 0;
        account.inventory.energy.amount = 1;
        account.inventory.plywood = 50;
        std::erase(account.inventory.cosmetics, "bike_Gold");
        account.careers[Sport::SKATE].level = 10;
        account.careers[Sport::FREERUN].level = 9;  // a level short of its first mentor
    });
    const std::string stored = StoredAccounts();

    // By the statuses, 402 means too little to pay with, 403 not open to this player, 404 unknown,
    // 409 at odds with the present state and 400 malformed. Where the client names the price it
    // expects, a wrong price is told before a lack of means: hosting at 45 gems gives 402 and at
    // 44 gives 409, though the player has none in either case. Some requests mix good and bad,
    // such as the mail list and the appearance with curly hair, and the good part must not be kept
    // either.
    const std::tuple<int, std::string, std::string> refusals[] = {
        {402, "/v1/shop/purchase", R"({"offerId": "offer_points", "placementId": "placement_points"})"},
        {402, "/v1/inventory/upgradeTrick", R"({"trickId": "bmxAirTrickTabletop", "level": 2})"},  // has the cards
        {402, "/v1/banner/trackPiece/pull", R"({"bannerId": "banner_dark"})"},                     // has the plywood
        {402, "/v1/match/jam/join", R"({"sport": "BMX", "expectedTicketCost": 2})"},
        {402, "/v1/match/jam/host", R"({"sport": "BMX", "buyMissingTickets": true, "expectedGemCost": 45})"},
        {409, "/v1/match/jam/host", R"({"sport": "BMX", "buyMissingTickets": true, "expectedGemCost": 44})"},
        {409, "/v1/match/jam/join", R"({"sport": "BMX", "expectedTicketCost": 1})"},
        {403, "/v1/match/jam/join", R"({"sport": "SKATE", "expectedTicketCost": 1})"},
        {409, "/v1/match/jam/claimRewards", Fill(R"({"jamMatchId": $})", jam["matchId"])},
        {403, "/v1/match/jam/start", Fill(R"({"jamMatchId": $})", foreignJam["matchId"])},
        {404, "/v1/match/home/run/finish", R"({"runId": "", "results": {"score": 99999}})"},
        {404, "/v1/shop/purchase", R"({"offerId": "offer_free_gems", "placementId": "placement_points"})"},
        {404, "/v1/mail/view", R"({"mailIds": ["welcome", "' OR 1=1 --"]})"},
        {409, "/v1/challenge/claim", R"({"sport": "BMX", "sportLevel": 12})"},
        {400, "/v1/challenge/claim", R"({"sport": "NONE", "sportLevel": 1})"},
        {400, "/v1/challenge/claim", R"({"sport": "CHESS"})"},
        {400, "/v1/inventory/upgradeTrick", R"({"trickId": 7})"},
        {409, "/v1/inventory/upgradeTrick", R"({"trickId": "bmxAirTrickTabletop", "level": 5})"},
        {403, "/v1/inventory/upgradeTrick", R"({"trickId": "bmxAirTrickDoubleWhip", "level": 1})"},
        {403, "/v1/inventory/unlockMentor", R"({"mentorId": "mentorFreerun_Core"})"},
        {409, "/v1/mission/claim", R"({"missionId": "mission_bmx_runs"})"},
        {403, "/v1/season/claim", R"({"branch": "paid", "milestone": 0})"},
        {409, "/v1/season/claim", R"({"branch": "free", "milestone": -1})"},
        {403, "/v1/player/changeAppearance",
         R"({"sport": "BMX", "cosmeticsBySlot": {"hair": "hair_Curly", "sportEquipment": "bike_Gold"}})"},
        {400, "/v1/player/changeAppearance",
         R"({"sport": "SKATE", "cosmeticsBySlot": {"sportEquipment": "bike_default"}})"},
        {403, "/v1/track/save/start", Fill(R"({"sublevels": ["bmx_tidal_wave"], "assetMd5": $})", Md5Of(""))},
        {400, "/v1/player/setName?name=ab", ""},
        {400, "/v1/player/setName?name=%ff%fe%fd%fc", ""},
        {401, "/v1/login/zv", R"({"jwtIdToken": "e30.e30.e30"})"},
        {404, "/v1/gdpr/deleteAccount/confirm", R"({"deletionId": ""})"},
        {404, "/downloads/..%2fdata%2frules.json", ""},
        {404, "/downloads/rides.json", ""},
    };
    for (const auto& [status, path, body] : refusals) EXPECT_EQ(Try(player, path, body).status, status) << path << body;
    EXPECT_EQ(StoredAccounts(), stored);
}

TEST_F(BackendRoutes, AnUploadMustBeSignedAnnouncedSmallAndInTime) {
    const Player player = LogIn(), other = LogIn();
    const auto announce = [&](const std::string& bytes) {
        const Json save = Ask(player, "/v1/track/save/start", Fill(R"({"assetMd5": $})", Md5Of(bytes)));
        return std::pair(save["assets"].AsArray().at(0)["presignedUrl"].AsString(),
                         Fill(R"({"levelUploadId": $})", save["levelUploadId"]));
    };
    const std::string large(5 << 20, 'x');
    const std::string largeUrl = announce(large).first;
    const auto [url, finish] = announce("track");

    EXPECT_EQ(Upload(largeUrl, large), 413);
    // The path of one upload with the query of the other: from a?s and b?t this makes a?t. A
    // signature must hold for its own path alone.
    EXPECT_EQ(Upload(url.substr(0, url.find('?')) + largeUrl.substr(largeUrl.find('?')), "track"), 403);
    // Correctly signed, but the bytes do not match the announced MD5. The failed attempt does not
    // use up the URL, which takes the right bytes below.
    EXPECT_EQ(Upload(url, "another track"), 400);
    EXPECT_EQ(Try(player, "/v1/track/save/finish", finish).status, 409);

    EXPECT_EQ(Upload(url, "track"), 200);
    EXPECT_EQ(Try(other, "/v1/track/save/finish", finish).status, 404);
    Wait(2h);
    // The same URL and bytes were accepted two hours before, so time is what makes the difference.
    EXPECT_EQ(Upload(url, "track"), 403);
    EXPECT_FALSE(AccountOf(player).homeTrack);
}

TEST_F(BackendRoutes, APlayersUnfinishedUploadsAreFewAndShortLived) {
    const Player player = LogIn();
    const auto pendingFiles = [this] {
        Scrimlands::Backend::Database store(folder / "store/backend.sqlite");
        return std::stoi(store.Run("SELECT count(*) FROM files WHERE name LIKE 'pending/%'").at(0));
    };
    // Each different, lest a start be taken for the retry of the one before.
    std::vector<std::string> tracks;
    std::vector<Json> saves;
    for (char upload = 'a'; upload < 'a' + 20; ++upload) {
        tracks.push_back(std::string(1 << 20, upload));
        saves.push_back(Ask(player, "/v1/track/save/start", Fill(R"({"assetMd5": $})", Md5Of(tracks.back()))));
        EXPECT_EQ(Upload(saves.back()["assets"].AsArray().at(0)["presignedUrl"], tracks.back()), 200);
    }
    // Of twenty uploads four are left. The first is among those dropped, and its URL now answers
    // 404; the last is still there to be finished, which leaves three.
    EXPECT_EQ(pendingFiles(), 4);
    EXPECT_EQ(Upload(saves.front()["assets"].AsArray().at(0)["presignedUrl"], tracks.front()), 404);
    Ask(player, "/v1/track/save/finish", Fill(R"({"levelUploadId": $})", saves.back()["levelUploadId"]));
    EXPECT_EQ(pendingFiles(), 3);

    // An hour later they are gone, whether or not the player logs in again.
    Wait(61min);
    // This start is for a different track and sends no bytes, so it adds no file while the old
    // ones go.
    Ask(player, "/v1/track/save/start", Fill(R"({"assetMd5": $})", Md5Of("another")));
    EXPECT_EQ(pendingFiles(), 0);
}

TEST_F(BackendRoutes, AnalyticsEventsAreSmallAndFew) {
    const Player player = LogIn();
    const std::string url = backend->Url() + "/analytics/events";
    const auto event = [](size_t bytes) { return Fill(R"({"name": $})", std::string(bytes, 'e')); };
    const auto send = [&](const std::string& body) {
        return Send({.method = "POST", .url = url, .body = Kandrel::ToBytes(body)}).status;
    };
    // The text around the name adds 12 bytes. An event of 16396 bytes is refused and one of 8012
    // accepted below, so the limit lies between.
    EXPECT_EQ(send(event(1 << 19)), 422);
    EXPECT_EQ(send(event(16 << 10)), 422);
    EXPECT_EQ(send(event(100)), 200);
    // In a batch the large event is dropped alone: the small one beside it is kept, and with the
    // event of 100 letters that makes two.
    Ask(player, "/v1/analytics/eventBatch",
        Fill(R"({"events": [{"eventName": $}, {"eventName": "small"}]})", std::string(1 << 19, 'e')));
    ASSERT_EQ(backend->AnalyticsEvents().size(), 2u);
    EXPECT_EQ(backend->AnalyticsEvents().back()["eventName"], Json("small"));

    // With the two from before, 1102 events have been accepted, but no more than 1000 are kept.
    // Those past that number are still answered with 200.
    for (int sent = 0; sent < 1100; ++sent) EXPECT_EQ(send(event(8000)), 200);
    EXPECT_EQ(backend->AnalyticsEvents().size(), 1000u);
}

TEST_F(BackendRoutes, ALinkedIdentityLeadsOtherDevicesToItsAccountAndNothingForgedDoes) {
    const engine::Url link = SignedIn("jo", "a good password");
    EXPECT_EQ(link.host, "login_success");
    const std::string idToken = link.Parameter("id_token").value(),
                      refreshToken = link.Parameter("refresh_token").value();
    const std::string request = Fill(R"({"jwtIdToken": $})", idToken);

    // Two new accounts without an identity. The first to send the token is linked to it; the
    // second gets the first one's login id, with relogin telling the client to change over.
    const Player first = LogIn(), second = LogIn();
    EXPECT_EQ(Ask(first, "/v1/login/zv", request),
              Json::Parse(Fill(R"({"loginId": $, "relogin": false})", first.loginId)));
    EXPECT_EQ(Ask(second, "/v1/login/zv", request),
              Json::Parse(Fill(R"({"loginId": $, "relogin": true})", first.loginId)));
    EXPECT_EQ(LogIn("", {{"Authorization", "Bearer " + idToken}}).loginId, first.loginId);

    // A login that proves nothing is not refused but gets some other account, so ids are compared
    // here rather than statuses.
    EXPECT_NE(LogIn(first.id + ".forged").id, first.id);
    EXPECT_NE(LogIn("", {{"Authorization", "Bearer " + refreshToken}}).id, first.id);
    // Past the life of the identity token, which then no longer finds the account, though it still
    // serves as the header of a refresh below.
    backend->AdvanceClock(25h);
    EXPECT_NE(LogIn("", {{"Authorization", "Bearer " + idToken}}).id, first.id);

    const auto refresh = [&](const std::string& token) {
        return Try({}, "/api/v1/account-session/refresh", Fill(R"({"refresh_token": $})", token),
                   {{"Authorization", idToken}})
            .status;
    };
    // Each token has its own use: just as the refresh token did not log in above, the identity
    // token does not refresh.
    EXPECT_EQ(refresh(idToken), 401);
    EXPECT_EQ(refresh(refreshToken), 200);
}

TEST_F(BackendRoutes, TheAccountServiceGivesTokensOnlyForANameAndItsPassword) {
    const auto challenged = [](const engine::HttpAnswer& answer) {
        return answer.status == 401 &&
               engine::FindHeader(answer.headers, "WWW-Authenticate").value_or("").starts_with("Basic ");
    };
    // Redirects are not followed, so that the answer seen is the service's own and not that of a
    // page it leads to.
    EXPECT_TRUE(challenged(Send({.url = backend->Url() + "/?application=game", .followRedirects = false})));
    EXPECT_TRUE(challenged(Send({.url = backend->Url() + "/?application=game&user=jo", .followRedirects = false})));
    EXPECT_TRUE(challenged(SignIn("", "a good password"))) << "no name";
    EXPECT_TRUE(challenged(SignIn("  ", "a good password"))) << "no name";
    EXPECT_TRUE(challenged(SignIn("jo", "short"))) << "too short a password for a new name";
    EXPECT_TRUE(challenged(SignIn("jo", ""))) << "no password";

    // The first sign-in with an unused name and a long enough password creates it. The uid then
    // has to stay with the name, and the same password under another name gives another uid.
    const std::string uid = SignedIn("jo", "a good password").Parameter("uid").value_or("");
    EXPECT_FALSE(uid.empty());
    EXPECT_TRUE(challenged(SignIn("jo", "a wrong password")));
    EXPECT_TRUE(challenged(SignIn("jo", "")));
    EXPECT_EQ(SignedIn("jo", "a good password").Parameter("uid"), uid);
    EXPECT_NE(SignedIn("al", "a good password").Parameter("uid"), uid);

    // The store keeps a salted hash: the same password makes different ones, and neither is the password.
    Scrimlands::Backend::Database store(folder / "store/backend.sqlite");
    const std::vector<std::string> kept = store.Run("SELECT document FROM credentials ORDER BY name");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(Json::Parse(kept[0])["hash"], Json::Parse(kept[1])["hash"]);
    // The whole document is searched, so the password may not stand in another field either.
    for (const std::string& credential : kept) EXPECT_FALSE(Kandrel::Contains(credential, "good password"));
}

}  // namespace
}  // namespace Testing
