// The rivals' rides that the content build records on every jam track: a few for each sport and track, each by
// another rival, with a score, and a ghost in that rival's look that loads and replays the ride from the lane's start
// to past its goal with that score, drawn see-through.

#include "autopilot/record/LaneRecorder.h"
#include "backend/LocalBackend.h"
#include "content/world/Levels.h"
#include "engine/files/Files.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/Http.h"
#include "foundation/compression/Deflate.h"
#include "foundation/text/Strings.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Testing {
namespace {

using engine::Json;

/// What the content build put beside the test program.
std::filesystem::path Content() {
    return engine::ProgramPath().parent_path().parent_path() / "content";
}
std::filesystem::path Downloads() {
    return Content() / "downloads";
}

class RivalRidesTest : public GameplayRideTest {
protected:
    /// Replays a ghost in steps of a frame to the end of its recording; gives the score that it showed last.
    static int ReplayedScore(const Ptr<GhostData>& ghost) {
        const Ptr<GhostPlayer> player = New<GhostPlayer>(ghost, 3.0f);
        player->Play();
        for (float played = 0; played < ghost->Length(); played += 1.0f / 60) player->Update(1.0f / 60);
        const int score = player->Score();
        player->Destroy();
        return score;
    }
};

/// A device that speaks to a backend in gzipped JSON, logged in as a new player.
class Device {
public:
    explicit Device(std::string url) : m_url(std::move(url)) {
        const Json login = Ask("/v1/login", "{}");
        m_id = login["account"]["id"].AsString();
        m_session = login["session"]["sessionId"].AsString();
    }

    Json Ask(const std::string& path, const std::string& body) {
        engine::HttpCall call{.method = "POST", .url = m_url + path, .body = Gzip(AsBytes(body))};
        if (!m_id.empty()) call.headers = {{"PLAYER_ID", m_id}, {"SESSION_ID", m_session}};
        const engine::HttpAnswer answer = m_client.Send(call);
        const std::string text(AsText(IsGzip(answer.body) ? Gunzip(answer.body) : answer.body));
        if (answer.status != 200) throw std::runtime_error(fmt::format("{}: {} {}", path, answer.status, text));
        return Json::Parse(text);
    }

    Bytes Download(const std::string& url) { return m_client.Send({.url = url}).body; }

private:
    std::string m_url, m_id, m_session;
    engine::HttpClient m_client;
};

/// The look that a recording dresses its ghost in, as recorded; empty without one.
std::string RecordedLook(const GhostData& ghost) {
    std::string look;
    for (int entry = 0; entry < ghost.EventCount(); ++entry) {
        if (ghost.GetEventKey(entry) == GhostKeys::SET_PLAYER_VISUALS)
            ghost.GetParameter(ghost.GetEventParameterIndex(entry), look);
    }
    return look;
}

/// Whether every part of a rider that is shown is drawn see-through.
bool DrawnSeeThrough(const IPlayer& rider) {
    int parts = 0;
    for (engine::SceneObject* object : rider.RigObject()->Tree(false)) {
        const auto* renderer = object->GetBehaviour<engine::Renderer>();
        if (!renderer || !object->IsActiveInHierarchy()) continue;
        for (const Ptr<engine::Material>& material : renderer->Materials()) {
            if (material->Shader().name != engine::shaders::TRANSPARENT_NO_OVERLAP || material->Color().w >= 1)
                return false;
        }
        ++parts;
    }
    return parts > 0;
}

TEST_F(RivalRidesTest, EveryJamTrackHasRidesOfEachSportByRivalsWhoseGhostsWearTheirLookAndReplayTheirScores) {
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    const Json rules = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/rules.json"));
    const Json rides = Json::Parse(engine::ReadTextFile(Downloads() / "rides.json"));
    std::map<std::string, Json> rivals;
    for (const Json& rival : rules["jams"]["rivals"].AsArray()) rivals[rival["name"].AsString()] = rival["look"];
    std::set<std::pair<std::string, std::string>> expected;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> riders;
    std::map<std::pair<std::string, std::string>, std::set<int>> scores;
    for (const Json& track : tracks["jamTracks"].AsArray()) {
        for (const char* sport : {"BMX", "SKATE", "FREERUN"}) expected.emplace(track.AsString(), sport);
    }
    for (const Json& ride : rides.AsArray()) {
        const std::pair lane{ride["track"].AsString(), ride["sport"].AsString()};
        const std::string rival = ride["rival"].AsString();
        const std::string where = fmt::format("{} {} by {}", lane.first, lane.second, rival);
        riders[lane].insert(rival);
        const int score = int(ride["score"].AsInteger());
        scores[lane].insert(score);
        EXPECT_GT(score, 0) << where;
        const Ptr<GhostData> ghost = GhostData::Deserialize(engine::ReadFile(Downloads() / ride["file"].AsString()));
        EXPECT_EQ(engine::EnumName(ghost->Sport()), ride["sport"].AsString()) << where;
        ASSERT_GT(ghost->Length(), 5) << where;
        // The ghost wears the rival's look: twelve ids, of which the third is the shirt.
        ASSERT_TRUE(rivals.contains(rival)) << where;
        const std::vector<std::string> look = Split(RecordedLook(*ghost), ',');
        ASSERT_EQ(look.size(), 12u) << where;
        EXPECT_EQ(look[0], rivals[rival]["body"].AsString()) << where;
        EXPECT_EQ(look[2], rivals[rival]["shirt"].AsString()) << where;

        // Replayed in steps of a frame, it rides on to the end of its recording and scores what the ride scored.
        const Ptr<GhostPlayer> player = New<GhostPlayer>(ghost, 3.0f);
        player->Play();
        player->Update(1.0f / 60);
        const float startX = PlayerExtensions::GetPosition(*player->Player()).x;
        float lastX = startX, backwards = 0;
        bool seeThrough = false;
        for (float played = 1.0f / 60; played < ghost->Length(); played += 1.0f / 60) {
            player->Update(1.0f / 60);
            const float x = PlayerExtensions::GetPosition(*player->Player()).x;
            backwards = std::max(backwards, lastX - x);
            lastX = x;
            if (std::abs(played - 2) < 0.5f / 60) seeThrough = DrawnSeeThrough(*player->Player());
        }
        EXPECT_TRUE(seeThrough) << where;
        EXPECT_GT(lastX - startX, 50) << where;
        EXPECT_LT(backwards, 0.5f) << where;
        EXPECT_EQ(player->Score(), score) << where;
        player->Destroy();
    }
    // Each lane is ridden by as many rivals as it has rides; two of them may score alike, but no more.
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& [lane, names] : riders) {
        found.insert(lane);
        EXPECT_EQ(names.size(), size_t(RiderStyle::COUNT)) << lane.first << " " << lane.second;
        EXPECT_GE(scores[lane].size(), size_t(RiderStyle::COUNT - 1)) << lane.first << " " << lane.second;
    }
    EXPECT_EQ(found, expected);
}

// A jam's rivals have just reached the rank that opens jams, as the player in a first jam has, and ride its lane from
// well to plainly: the best of them as well as the trial that opened jams asked at least, so that a player who rides
// worse does not win, and the weakest less well than the next trial asks, so that a player who rides as that asks
// beats someone.
TEST(RivalRecordingTest, EachJamLanesRivalsSpanWhatThePlayersOfTheRankThatOpensJamsScore) {
    const Json rules = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/rules.json"));
    const Json trials = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/trials.json"));
    const Json rides = Json::Parse(engine::ReadTextFile(Downloads() / "rides.json"));
    const size_t firstJamLevel = size_t(rules["jams"]["fromLevel"].AsInteger());
    ASSERT_GE(firstJamLevel, 2u);
    // The trial of a level is the score that ends it.
    const auto trialOf = [&](size_t level, const std::string& sport) {
        const Json& score = trials["levels"].AsArray().at(level - 1)["score"];
        return int((score.IsObject() ? score[sport] : score).AsInteger());
    };
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> spans;  // by lane: the lowest and the highest
    for (const Json& ride : rides.AsArray()) {
        const int score = int(ride["score"].AsInteger());
        const auto span = spans.try_emplace({ride["track"].AsString(), ride["sport"].AsString()}, score, score).first;
        span->second = {std::min(span->second.first, score), std::max(span->second.second, score)};
    }
    ASSERT_FALSE(spans.empty());
    for (const auto& [lane, span] : spans) {
        SCOPED_TRACE(lane.first + " " + lane.second);
        EXPECT_GE(span.second, trialOf(firstJamLevel - 1, lane.second));
        EXPECT_LT(span.first, trialOf(firstJamLevel, lane.second));
    }
}

// The recorder makes an engine of its own for each ride.
TEST(RivalRecordingTest, EachRivalRidesItsLaneWithTricksOnTheSpotsAndTheBuiltRideIsThatRide) {
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    const Json rides = Json::Parse(engine::ReadTextFile(Downloads() / "rides.json"));
    const LaneRecorder recorder(Checkout(), Downloads() / "catalog.pack");
    const Json tricks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tricks.json"));
    for (const Json& ride : rides.AsArray()) {
        const std::string sport = ride["sport"].AsString(), track = ride["track"].AsString();
        SCOPED_TRACE(track + " " + sport);
        std::string lower = sport;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const Json blocks = Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks" / (lower + ".json")));
        std::vector<LaneBlock> lane;
        for (const auto& [id, origin] : Content::TrackLane(tracks, blocks, lower, track)) lane.push_back({id, origin});

        RiderStyle style = RiderStyle::Numbered(int(ride["style"].AsInteger()));
        style.startDelaySteps = int(ride["startDelaySteps"].AsInteger());
        const RecordedRide ridden = recorder.Ride(*engine::ParseEnum<Sport>(sport), lane, style);
        ASSERT_TRUE(ridden.finished) << ridden.stop;
        EXPECT_EQ(ridden.score, int(ride["score"].AsInteger())) << "the shipped ride is this one";
        // The spots' tricks are the styled tricks of the sport's catalogue, as the lobby places them.
        ASSERT_FALSE(ridden.spotTricks.empty());
        for (const std::string& id : ridden.spotTricks) {
            const auto& catalogue = tricks[sport].AsArray();
            const auto trick = std::ranges::find_if(catalogue, [&](const Json& t) { return t["trickId"] == Json(id); });
            ASSERT_NE(trick, catalogue.end()) << id;
            const Json* style = trick->Find("style");
            EXPECT_TRUE(style && style->IsString() && style->AsString() != "NONE") << id;
        }
    }
}

TEST_F(RivalRidesTest, AJamOfTheBuiltContentSeatsTheRecordedRivalsWhoseGhostsReplayTheirScores) {
    const Json rides = Json::Parse(engine::ReadTextFile(Downloads() / "rides.json"));
    const ::Testing::TempFolder store;
    Backend::LocalBackend backend(
        {.dataFolder = store.Path(), .contentFolder = Content(), .seed = 7, .startLevel = 12});
    Device device(backend.Url());
    for (const char* sport : {"BMX", "SKATE", "FREERUN"}) {
        SCOPED_TRACE(sport);
        const Json jam =
            device.Ask("/v1/match/jam/join",
                       fmt::format(R"({{"sport": "{}", "expectedTicketCost": 3, "displayPlacement": 1}})", sport));
        const std::string track = jam["track"]["trackId"].AsString();
        std::map<std::string, std::pair<int, std::string>> recorded;  // by rival: the score and the ghost file
        for (const Json& ride : rides.AsArray()) {
            if (ride["track"].AsString() == track && ride["sport"].AsString() == sport)
                recorded[ride["rival"].AsString()] = {int(ride["score"].AsInteger()), ride["file"].AsString()};
        }
        ASSERT_FALSE(recorded.empty()) << track;

        // Beside the player at 0, the rival who hosts it is on the board, with their recorded ride of this track.
        int rivals = 0;
        for (const Json& entry : jam["leaderboard"].AsArray()) {
            const int score = int(entry["score"].AsInteger());
            if (!entry.Find("ghost") || entry["ghost"].IsNull()) {
                EXPECT_EQ(score, 0) << "only the player has no ghost";
                continue;
            }
            ++rivals;
            const std::string name = entry["name"].AsString();
            ASSERT_TRUE(recorded.contains(name)) << track << " " << name;
            EXPECT_EQ(score, recorded.at(name).first) << name;
            const Bytes bytes = device.Download(entry["ghost"]["url"].AsString());
            EXPECT_EQ(bytes, engine::ReadFile(Downloads() / recorded.at(name).second));
            const Ptr<GhostData> ghost = GhostData::Deserialize(bytes);
            EXPECT_EQ(engine::EnumName(ghost->Sport()), sport);
            EXPECT_EQ(ReplayedScore(ghost), score) << track;
        }
        EXPECT_GE(rivals, 1);
    }
}

}  // namespace
}  // namespace Scrimlands::Testing
