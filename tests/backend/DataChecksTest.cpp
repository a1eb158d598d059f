/*
 * Checks that faults in game content are found and named. One test plants a fault at a time by
 * replacing a text in sound content, then looks for the expected words among what the checks, or a
 * failed load, report; the other loads edited trials and reads back the scores to beat. Content is
 * written to a temporary folder anew for each case, so no fault carries over to the next.
 */
#include <gmock/gmock.h>

#include "backend/data/DataChecks.h"
#include "backend/data/Downloads.h"
#include "engine/files/Files.h"
#include "foundation/text/Strings.h"
#include "support/backend/BackendTest.h"

namespace Scrimlands::Backend {
namespace {

/// What the checks say once a text has been replaced in one file of sound content.
std::string ProblemsAfter(const std::string& file, const std::string& from, const std::string& to) {
    const Testing::TempFolder folder;
    Testing::WriteBackendContent(folder.Path());
    engine::WriteTextFile(folder / file, Replace(engine::ReadTextFile(folder / file), from, to));
    try {
        const GameData data = GameData::Load(folder / "data");
        // Sound content gives two empty lists and so an empty string.
        return Join(FindProblems(data), "\n") + Join(FindLevelProblems(data, Downloads(folder / "downloads")), "\n");
    } catch (const FormatError& error) {
        // A load that fails is reported the same way, so the table below need not tell which stage
        // finds a fault.
        return error.what();
    }
}

TEST(DataChecks, NameWhatIsWrong) {
    // The control: nothing is replaced, so a problem here would lie in the content itself and not
    // in a planted fault.
    EXPECT_EQ(ProblemsAfter("data/rules.json", "no such text", ""), "");

    const std::array<const char*, 4> faults[] = {
        {"data/missions.json", "box_mission", "box_gone", R"(mission_bmx_runs names the unknown box "box_gone")"},
        {"data/shop.json", "bike_Gold", "bike_Tin", R"(offer_gold_bike names the unknown cosmetic "bike_Tin")"},
        {"data/boxes.json", R"("id": "box_{sport}")", R"("id": "box_{sport}_jam_silver")",
         "box_bmx_jam_silver holds itself"},
        {"data/boxes.json", R"("give": "piece")", R"("give": "pieces")", "boxes.json: "},
        {"data/pieces.json", "bmx_big_dune", "bmx_twin_dunes", "bmx_twin_dunes is given twice"},
        {"data/tracks.json", "bmx_boardwalk", "bmx_shipwreck", "bmx_shipwreck is not owned at first"},
        {"data/ladders.json", "60, 40, 20]", "60, 40]", "BRONZE does not have one entry for each place"},
        {"downloads/bmx_big_dune.levelinfo", "wild", "fresh", "bmx_big_dune is built with [AIR fresh]"},
        {"downloads/rides.json", "_1000.ghost", ".ghost", "names the unknown ghost"},
        {"data/trials.json", R"("SKATE": 250, "FREERUN": 250})", R"("SKATE": 250})",
         "level 1 of FREERUN has no score to beat"},
        {"data/pieces.json", R"("spots": ["GRIND dark"]},)", R"("spots": ["VAULT dark"]},)",
         "bmx_pier_rail comes before any trick for its VAULT dark spot"},
    };
    // Part of the report is enough, since one fault may cause more problems than the one named.
    for (const auto& [file, from, to, expected] : faults)
        EXPECT_THAT(ProblemsAfter(file, from, to), testing::HasSubstr(expected));
}

TEST(DataChecks, ATrialsScoreToBeatIsOneForEverySportOrOneForEach) {
    const Testing::TempFolder folder;
    Testing::WriteBackendContent(folder.Path());
    const std::filesystem::path trials = folder / "data/trials.json";
    std::string text = engine::ReadTextFile(trials);
    text = Replace(text, R"({"score": {"BMX": 250, "SKATE": 250, "FREERUN": 250}})", R"({"score": 400})");
    text = Replace(text, R"("score": {"BMX": 500, "SKATE": 500, "FREERUN": 300})",
                   R"("score": {"BMX": 7, "SKATE": 8, "FREERUN": 9})");
    engine::WriteTextFile(trials, text);
    const GameData data = GameData::Load(folder / "data");
    // One number holds for all three sports at level 1. Level 2 has three different ones, so that
    // a mix-up between sports would show.
    for (Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) EXPECT_EQ(data.Trial(sport, 1).requiredScore, 400);
    EXPECT_EQ(data.Trial(Sport::BMX, 2).requiredScore, 7);
    EXPECT_EQ(data.Trial(Sport::SKATE, 2).requiredScore, 8);
    EXPECT_EQ(data.Trial(Sport::FREERUN, 2).requiredScore, 9);
}

}  // namespace
}  // namespace Scrimlands::Backend
