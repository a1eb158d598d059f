// What an air spot promises against what the riders fly off it, in the lanes of the content's tracks.

#include "engine/files/Files.h"
#include "foundation/text/Strings.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/support/GameplayRide.h"

namespace Scrimlands::Testing {
namespace {

using engine::Json;

/// A flight off an air spot, from the take-off that started its trick to the landing.
struct SpotFlight {
    std::string block;
    float promise = 0, tail = 0, seconds = 0;
    bool flipped = false;
};

struct TrackLane {
    std::string sport, track;
    std::vector<std::string> pieces;

    friend void PrintTo(const TrackLane& lane, std::ostream* out) { *out << lane.track << " " << lane.sport; }
};

std::vector<TrackLane> Lanes() {
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    std::vector<TrackLane> lanes;
    for (const auto& [track, sports] : tracks["tracks"].AsObject()) {
        for (const auto& [sport, pieces] : sports.AsObject()) {
            TrackLane lane{Kandrel::ToLower(sport), track, {}};
            for (const Json& piece : pieces.AsArray()) lane.pieces.push_back(piece.AsString());
            lanes.push_back(std::move(lane));
        }
    }
    // A lane of won pieces, as a player of the tutorial rides it at the eleventh level: the twin dunes come after the
    // lagoon's gap.
    lanes.push_back({"bmx",
                     "won_pieces",
                     {"bmx_lagoon_leap", "bmx_twin_dunes", "bmx_jetty_line", "bmx_surf_shack", "bmx_marina_run"}});
    return lanes;
}

class AirSpotFlightTest : public GameplayRideTest, public testing::WithParamInterface<TrackLane> {};

TEST_P(AirSpotFlightTest, EachAirSpotGivesTheFlightThatItPromisesWhenRiddenInTheLane) {
    const TrackLane& lane = GetParam();
    const SportBlocks blocks = BlocksOf(lane.sport);
    std::vector<std::string> ids{blocks.start};
    ids.insert(ids.end(), lane.pieces.begin(), lane.pieces.end());
    ids.push_back(blocks.end);

    std::vector<SpotFlight> flights;
    std::optional<SpotFlight> flying;
    int takeOff = 0, lastAirTime = 0;
    TrickPhase lastPhase = TrickPhase::COMPLETED;
    const RideOutcome outcome = Ride(lane.sport, ids, false, [&](int step) {
        if (!run->IsRunning()) return;
        const auto& s = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
        const AirSpotData* spot =
            s.activeSpot != engine::Entity() ? entities.TryGet<AirSpotData>(s.activeSpot) : nullptr;
        if (!flying && spot && s.trickPhase == TrickPhase::STARTED && lastPhase == TrickPhase::COMPLETED) {
            std::string block;
            for (const Ptr<Spot>& candidate : context->spots) {
                if (candidate->Entity() == s.activeSpot) block = candidate->LevelId();
            }
            flying = SpotFlight{block, spot->airTime, s.trickDuration.animation - s.trickDuration.trick, 0};
            takeOff = step;
        }
        lastPhase = s.trickPhase;
        if (flying && s.flipDirection != 0) flying->flipped = true;
        // A landing: the wheels touch after more steps in the air than a bump gives.
        if (flying && s.airTime < lastAirTime && lastAirTime > 11) {
            flying->seconds = float(step - takeOff) / 60;
            flights.push_back(*flying);
            flying.reset();
        }
        lastAirTime = s.airTime;
    });
    ASSERT_TRUE(outcome.finished) << outcome.Describe();

    const bool hasAirSpots =
        std::ranges::any_of(context->spots, [](const Ptr<Spot>& spot) { return spot->Type() == SpotType::AIR; });
    EXPECT_EQ(!flights.empty(), hasAirSpots) << "every air spot is jumped";
    for (const SpotFlight& flight : flights) {
        std::cout << "[ flight ] " << flight.block << ": promises " << flight.promise << " s, flew " << flight.seconds
                  << (flight.flipped ? " s with a flip\n" : " s\n");
        if (lane.sport == "freerun") {
            // A runner's flight does not depend on its speed, so the promise is its flight but for the tenth of a
            // second that it is rounded to (0.05) and a step or two by which take-offs on the meshed roofs differ
            // (the flat gaps' flights span 0.733-0.767 s). A flip keeps the legs tucked, so the runner finds the
            // ground later by the time that it takes to fall their 0.64 more: some five steps.
            EXPECT_GE(flight.seconds, flight.promise - 0.1f) << flight.block;
            EXPECT_LE(flight.seconds, flight.promise + (flight.flipped ? 0.2f : 0.1f)) << flight.block;
            continue;
        }
        // The trick on a spot is done its tail before the promised time, and must be done in the air. Take-offs
        // vary by a few steps from one ride to the next, so half the tail stays spare.
        EXPECT_GE(flight.seconds, flight.promise - flight.tail / 2) << flight.block;
        // The promise holds for a rider at cruising speed; one who holds the button flies a little longer, and
        // should not find a spot that promises much less than it gives.
        EXPECT_LE(flight.seconds, flight.promise + 0.3f) << flight.block;
    }
}

INSTANTIATE_TEST_SUITE_P(, AirSpotFlightTest, testing::ValuesIn(Lanes()),
                         [](const auto& info) { return info.param.track + "_" + info.param.sport; });

}  // namespace
}  // namespace Scrimlands::Testing
