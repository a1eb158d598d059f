// Rides every lane of every jam track with the autopilot, on the built blocks and riders, and keeps each ride as a
// rival's: its ghost file, and its line in the list of rides that the backend draws the jams' rivals from.

#include "autopilot/record/LaneRecorder.h"
#include "content/builder/Step.h"
#include "content/world/Levels.h"
#include "engine/files/Files.h"

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, [](Content::Step& step) {
        step.RunSerially();
        const std::filesystem::path catalog = step.OutputFolder() / "downloads/catalog.pack";
        const std::string built = std::filesystem::exists(catalog) ? engine::ReadTextFile(catalog) : std::string();
        const std::string tracksText = step.Read("data/tracks.json");
        const std::string tricksText = step.Read("data/tricks.json");
        const std::string rulesText = step.Read("data/rules.json");
        std::map<std::string, std::string> sources;
        for (const char* sport : {"bmx", "skate", "freerun"}) {
            sources[sport] = step.Read(fmt::format("blocks/{}.json", sport));
        }
        step.Add(
            "rides", {built, tracksText, tricksText, rulesText, sources["bmx"], sources["skate"], sources["freerun"]},
            [&step, catalog, tracksText, sources](Content::Output& output) {
                if (!std::filesystem::exists(catalog)) throw Kandrel::FormatError("the riders are not built");
                const engine::Json tracks = engine::Json::Parse(tracksText);
                const Scrimlands::LaneRecorder recorder(step.SourceFolder().parent_path(), catalog);
                engine::Json::Array rides;
                for (const engine::Json& track : tracks["jamTracks"].AsArray()) {
                    for (const auto& [sport, source] : sources) {
                        std::vector<Scrimlands::LaneBlock> lane;
                        for (const auto& [id, origin] :
                             Content::TrackLane(tracks, engine::Json::Parse(source), sport, track.AsString())) {
                            lane.push_back({id, origin});
                        }
                        const Scrimlands::Sport kind =
                            *engine::ParseEnum<Scrimlands::Sport>(sport == "bmx"     ? "BMX"
                                                                  : sport == "skate" ? "SKATE"
                                                                                     : "FREERUN");
                        const Scrimlands::RecordedRide ride = recorder.Ride(kind, lane);
                        if (!ride.finished || ride.ghost.empty()) {
                            throw Kandrel::FormatError(fmt::format("the {} lane of {} was not ridden to its end: {}",
                                                                   sport, track.AsString(), ride.stop));
                        }
                        const std::string file = fmt::format("{}_{}.ghost", track.AsString(), sport);
                        output.Add("downloads/" + file, ride.ghost);
                        engine::Json entry;
                        entry.Set("track", track.AsString());
                        entry.Set("sport", std::string(engine::EnumName(kind)));
                        entry.Set("score", ride.score);
                        entry.Set("file", file);
                        rides.push_back(std::move(entry));
                    }
                }
                output.Add("downloads/rides.json", Kandrel::ToBytes(engine::Json(std::move(rides)).ToString()));
            });
    });
}
