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
        return Join(FindProblems(data), "\n") + Join(FindLevelProblems(data, Downloads(folder / "downloads")), "\n");
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST(DataChecks, NameWhatIsWrong) {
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
    };
    for (const auto& [file, from, to, expected] : faults)
        EXPECT_THAT(ProblemsAfter(file, from, to), testing::HasSubstr(expected));
}

}  // namespace
}  // namespace Scrimlands::Backend
