/*
 * Covers the small pieces of data the game keeps or reads locally: the player's document, run
 * results waiting to be sent, the payload of a login token, and the choice of a performance level.
 * Most tests call a plain function or write and read a value without an app. The one about run
 * results needs a test app, because it looks before and after an account is stored.
 */
#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/shell/PerformanceLevels.h"
#include "game/shell/auth/ZVAuthInfo.h"
#include "game/shell/player/LocalPlayerData.h"
#include "game/shell/routes/UnsentRunResults.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(LocalPlayerDataTest, ReadsAnOlderDocumentWithDefaults) {
    // The document names a single field; the others have to take their defaults instead of making
    // the read fail.
    const auto data = engine::Read<LocalPlayerData>(engine::Json::Parse(R"({"selectedSport": "SKATE"})"));
    EXPECT_EQ(data.selectedSport, Sport::SKATE);
    EXPECT_EQ(data.zvLoginStatus, ZVLoginStatus::NOT_ASKED);
    EXPECT_FALSE(data.starterSportChosen);
    // A sport without an entry scores 0 rather than throwing.
    EXPECT_EQ(TrackScoreData().GetScore(Sport::BMX), 0);
}

TEST(LocalPlayerDataTest, KeepsScoresStatusAndEmptySlotsThroughItsDocument) {
    LocalPlayerData data;
    data.zvLoginStatus = ZVLoginStatus::REFUSED;
    data.trackScores["home"].AddScore(Sport::FREERUN, 1200);
    data.trackScores["home"].AddScore(Sport::FREERUN, 900);  // a score replaces the one before
    data.firstJamJoined[Sport::BMX] = true;
    data.starterSportChosen = true;
    DeckData deck;
    // The empty slot sits between two full ones, so a writer that skipped it would move "barspin"
    // to the second place.
    deck.AddSport(Sport::BMX, {{{"tailwhip", std::nullopt, "barspin"}}});
    data.decks["home"] = deck;

    const engine::Json document = engine::Write(data);
    EXPECT_EQ(document["zvLoginStatus"].AsString(), "REFUSED");
    EXPECT_EQ(document["trackScores"]["home"]["FREERUN"].AsInteger(), 900);

    // Goes through the text and not just the Json value, so that whatever is lost in printing or
    // parsing shows up as well.
    const auto read = engine::Read<LocalPlayerData>(engine::Json::Parse(document.ToString()));
    EXPECT_EQ(read.zvLoginStatus, ZVLoginStatus::REFUSED);
    EXPECT_EQ(read.trackScores.at("home").GetScore(Sport::FREERUN), 900);
    EXPECT_TRUE(read.firstJamJoined.at(Sport::BMX));
    EXPECT_TRUE(read.starterSportChosen);
    const DeckData::SpotData& slots = read.decks.at("home").sports.at(Sport::BMX).at(0).at(0);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], "tailwhip");
    EXPECT_FALSE(slots[1].has_value());
    EXPECT_EQ(slots[2], "barspin");
}

// Joins header, payload and signature with dots, as in a real token. The signature is just a word,
// so the tests using it are about reading the payload.
std::string TokenWithPayload(std::string_view payload) {
    return ToBase64Url(AsBytes(R"({"alg":"none"})")) + "." + ToBase64Url(AsBytes(payload)) + ".signature";
}

// Nearly every start has no run's result to send again, and a new device has no account yet: neither is an error.
TEST(UnsentRunResultsTest, NoneKeptAreReadWithoutAnErrorBeforeAndAfterTheAccountIsMade) {
    Testing::TestApp app;
    // Declared after the app, so errors logged while the app starts are not counted.
    Testing::LogCapture log;
    EXPECT_TRUE(UnsentRunResults::All().empty());
    App::AccountManager().StoreAccount("first");
    EXPECT_TRUE(UnsentRunResults::All().empty());
    EXPECT_EQ(log.Count("", engine::LogLevel::ERROR), 0) << log.Text(engine::LogLevel::ERROR);
}

TEST(JwtPayloadTest, PadsEachPartToWholeGroups) {
    // base64url without padding: lengths 4k+2 and 4k+3 need "==" and "=".
    EXPECT_EQ(JwtPayload::DecodePart("YQ"), "a");
    EXPECT_EQ(JwtPayload::DecodePart("YWI"), "ab");
    // Four characters are already a whole group, so no padding may be added.
    EXPECT_EQ(JwtPayload::DecodePart("YWJj"), "abc");
    // "-" and "_" are the base64url characters for 62 and 63. With "8" as 60 the bits are 111110
    // 111111 111100, which give the bytes fb and ff and two spare zero bits.
    EXPECT_EQ(JwtPayload::DecodePart("-_8"), std::string("\xfb\xff"));
}

TEST(JwtPayloadTest, ReadsTheExpiryAndRefusesWhatIsNoToken) {
    const std::optional<JwtPayload> payload = JwtPayload::Decode(TokenWithPayload(R"({"exp":1700000010})"));
    ASSERT_TRUE(payload);
    // The expiry is in seconds in the token and is compared in milliseconds, hence the factor of
    // 1000.
    EXPECT_EQ(engine::ToUnixMilliseconds(payload->getExpiryTime()), 1'700'000'010'000);

    // Refused for three different reasons: two parts instead of three, a payload that is not
    // base64url, and one that decodes but is not JSON. Each gives an empty result, not an
    // exception.
    for (const std::string& token : {std::string("only.two"), std::string("a.!!!.c"), TokenWithPayload("not json")}) {
        EXPECT_FALSE(JwtPayload::Decode(token)) << token;
    }
}

// The settings do not follow the order of the levels: setting 3 means level 1. A setting must
// therefore be mapped and not used as a level itself, and an unknown one gives no level.
TEST(PerformanceLevelsTest, MapsThePlayersSetting) {
    EXPECT_EQ(PerformanceLevels::ForSetting(0), 0);
    EXPECT_EQ(PerformanceLevels::ForSetting(1), 2);
    EXPECT_EQ(PerformanceLevels::ForSetting(2), 3);
    EXPECT_EQ(PerformanceLevels::ForSetting(3), 1);
    EXPECT_EQ(PerformanceLevels::ForSetting(7), std::nullopt);
    EXPECT_EQ(PerformanceLevels::ForSetting(-1), std::nullopt);
}

TEST(PerformanceLevelsTest, StepsOneLevelAtATimeAroundFortyUpdates) {
    // Fewer than 40 ticks raise the level by one, more than 40 lower it by one, and exactly 40
    // keep it. Level 3 has nothing above it, so 39 ticks change nothing there, and even 60 ticks
    // go down only to 2.
    const struct {
        int current;
        int ticks;
        std::optional<int> next;
    } cases[] = {
        {0, 0, 1},  {1, 39, 2}, {1, 40, std::nullopt}, {2, 39, 3}, {2, 40, std::nullopt}, {2, 41, 1},
        {3, 41, 2}, {3, 60, 2}, {3, 39, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PerformanceLevels::NextAutomatic(c.current, c.ticks, true), c.next) << c.current << " " << c.ticks;
    }
    // With the last argument false nothing changes, although 41 ticks at level 2 would otherwise
    // lead to 1.
    EXPECT_EQ(PerformanceLevels::NextAutomatic(2, 41, false), std::nullopt);
}

}  // namespace
}  // namespace Scrimlands
