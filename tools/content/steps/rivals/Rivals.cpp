// Rides every lane of every jam track with the autopilot, on the built blocks and riders, a few times in different
// styles, each time as another of the rules' rivals and in their look, and keeps each ride as that rival's: its ghost
// file, and its line in the list of rides that the backend draws the jams' rivals from.

#include "autopilot/record/LaneRecorder.h"
#include "content/builder/Step.h"
#include "content/world/Levels.h"
#include "engine/files/Files.h"

namespace {

/// A rival's look from the rules, with the equipment of a sport.
Scrimlands::VisualCosmeticSet LookOf(const engine::Json& look, Scrimlands::Sport sport) {
    // A look is made of plain texts in the rules; the face and the hands are the same for all
    // rivals. Only BMX and skate take their equipment from the look.
    const auto text = [&](const char* key) { return look[key].AsString(); };
    return {.body = text("body"),
            .body_lower = text("pants"),
            .body_upper = text("shirt"),
            .face = "face_Caucasian",
            .feet = text("shoes"),
            .hair = text("hair"),
            .hair_color = text("hairColor"),
            .hands = "hands_01",
            .skin = text("skin"),
            .headgear = text("headgear"),
            .glasses = text("glasses"),
            .sport_equipment = sport == Scrimlands::Sport::BMX     ? text("bike")
                               : sport == Scrimlands::Sport::SKATE ? text("board")
                                                                   : "sport_equipment_none"};
}

}  // namespace

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, [](Content::Step& step) {
        step.RunSerially();
        const std::filesystem::path catalog = step.OutputFolder() / "downloads/catalog.pack";
        // Without a catalog the planning still succeeds, with an empty input. The job itself then
        // fails with a clear message.
        const std::string built = std::filesystem::exists(catalog) ? engine::ReadTextFile(catalog) : std::string();
        const std::string tracksText = step.Read("data/tracks.json");
        const std::string tricksText = step.Read("data/tricks.json");
        const std::string rulesText = step.Read("data/rules.json");
        // A map, so the job goes through the sports in the order bmx, freerun, skate, whatever the
        // order of reading. The choice of rivals depends on this through `laneIndex`.
        std::map<std::string, std::string> sources;
        for (const char* sport : {"bmx", "skate", "freerun"}) {
            sources[sport] = step.Read(fmt::format("blocks/{}.json", sport));
        }
        // One job records all the rides, because they end up in one list. The tricks are an input
        // although the job does not use their text itself. `step` is captured by reference and has
        // to outlive the job, while the texts are copied, since they are local to the planning.
        step.Add(
            "rides", {built, tracksText, tricksText, rulesText, sources["bmx"], sources["skate"], sources["freerun"]},
            [&step, catalog, tracksText, rulesText, sources](Content::Output& output) {
                if (!std::filesystem::exists(catalog)) throw Kandrel::FormatError("the riders are not built");
                const engine::Json tracks = engine::Json::Parse(tracksText);
                const engine::Json rules = engine::Json::Parse(rulesText);
                const engine::Json::Array& rivals = rules["jams"]["rivals"].AsArray();
                // Each style of a lane is ridden as one rival, so there must be at least as many
                // rivals as styles.
                if (rivals.size() < size_t(Scrimlands::RiderStyle::COUNT)) {
                    throw Kandrel::FormatError("a lane has more rides than there are rivals");
                }
                int laneIndex = 0;
                // One recorder serves all lanes. It is given the folder above the sources as well
                // as the catalog.
                const Scrimlands::LaneRecorder recorder(step.SourceFolder().parent_path(), catalog);
                engine::Json::Array rides;
                for (const engine::Json& track : tracks["jamTracks"].AsArray()) {
                    for (const auto& [sport, source] : sources) {
                        std::vector<Scrimlands::LaneBlock> lane;
                        for (const auto& [id, origin] :
                             Content::TrackLane(tracks, engine::Json::Parse(source), sport, track.AsString())) {
                            lane.push_back({id, origin});
                        }
                        // The keys of `sources` are the three names set above, so the last case
                        // can only be freerun, and the parsed value is used without a test.
                        const Scrimlands::Sport kind =
                            *engine::ParseEnum<Scrimlands::Sport>(sport == "bmx"     ? "BMX"
                                                                  : sport == "skate" ? "SKATE"
                                                                                     : "FREERUN");
                        // Each lane's riders are others of the rivals, a step of three apart.
                        for (int style = 0; style < Scrimlands::RiderStyle::COUNT; ++style) {
                            // With 10 rivals, lane 0 gives its first three styles to rivals 0, 3
                            // and 6, and lane 1 to 1, 4 and 7. The remainder wraps around at the
                            // end of the list.
                            const engine::Json& rival = rivals[(laneIndex + 3 * style) % rivals.size()];
                            Scrimlands::RiderStyle how = Scrimlands::RiderStyle::Numbered(style);
                            // The look is set once and stays for the retries, so a later attempt
                            // still shows the same rival.
                            how.look = LookOf(rival["look"], kind);
                            Scrimlands::RecordedRide ride = recorder.Ride(kind, lane, how);
                            // A rider who bails sets off again a little later, which puts them on another line.
                            for (int retry = 0; retry < 3 && !ride.finished; ++retry) {
                                // The delays add up: a style that begins at 0 is tried at 0, 15,
                                // 30 and 45 steps, four rides at most.
                                how.startDelaySteps += 15;
                                ride = recorder.Ride(kind, lane, how);
                            }
                            // A finished ride without a ghost is a failure too, as there would be
                            // nothing to replay. One failed lane stops the whole job before the
                            // list is written.
                            if (!ride.finished || ride.ghost.empty()) {
                                throw Kandrel::FormatError(
                                    fmt::format("the {} lane of {} was not ridden to its end in style {}: {}", sport,
                                                track.AsString(), style, ride.stop));
                            }
                            // File names count the styles from 1, while the entry's "style" below
                            // counts from 0: the ride in a file ending in "_bmx_1.ghost" has style
                            // 0.
                            const std::string file = fmt::format("{}_{}_{}.ghost", track.AsString(), sport, style + 1);
                            output.Add("downloads/" + file, ride.ghost);
                            engine::Json entry;
                            entry.Set("track", track.AsString());
                            entry.Set("sport", std::string(engine::EnumName(kind)));
                            entry.Set("rival", rival["name"].AsString());
                            entry.Set("style", style);
                            // This is the delay of the attempt that was kept, with the retries
                            // included, so it matches the ghost.
                            entry.Set("startDelaySteps", how.startDelaySteps);
                            entry.Set("score", ride.score);
                            entry.Set("file", file);
                            rides.push_back(std::move(entry));
                        }
                        // Moves on with each sport and not only with each track, so that the lanes
                        // of one track start from different rivals.
                        ++laneIndex;
                    }
                }
                // Written last, so the list names only rides whose ghosts have been added.
                output.Add("downloads/rides.json", Kandrel::ToBytes(engine::Json(std::move(rides)).ToString()));
            });
    });
}
