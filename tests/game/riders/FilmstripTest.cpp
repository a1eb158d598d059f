// A ride of each sport in pictures, every few steps, with the blocks' terrain and the built rider, seen from the side
// by a camera that keeps up with the rider. With SCRIMLANDS_PICTURES naming a folder, the frames are saved there to be
// looked at.

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Picture.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/support/GameplayRide.h"

namespace Scrimlands::Testing {
namespace {

class FilmstripTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(FilmstripTest, ARideOfTheSportInPictures) {
    const std::map<std::string, std::string> pieces{
        {"bmx", "bmx_shipwreck"}, {"skate", "skate_grand_plaza"}, {"freerun", "freerun_clock_tower"}};
    const std::string& sport = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    drawTerrain = true;
    int frames = 0;
    const RideOutcome outcome = Ride(sport, {blocks.start, pieces.at(sport), blocks.end}, false, [&](int step) {
        engine::Camera& camera = *app.host.Graphics().MainCamera();
        const float3 rider = PlayerExtensions::GetPosition(Rider());
        camera.position = rider + float3(0, 1.2f, -7);
        camera.rotation = engine::LookRotation({0, -0.1f, 1});
        if (step % 12 != 0) return;
        const engine::Picture picture = app.host.Snapshot(fmt::format("ride-{}-{:04}", sport, step));
        ++frames;
        // Something stands out of the sky's colour in the middle of the picture, where the camera keeps the rider.
        const engine::int4 sky = picture.At(0, picture.size.y - 1);
        int drawn = 0;
        for (int y = picture.size.y * 2 / 5; y < picture.size.y * 3 / 5; ++y) {
            for (int x = picture.size.x * 2 / 5; x < picture.size.x * 3 / 5; ++x) drawn += picture.At(x, y) != sky;
        }
        EXPECT_GT(drawn, 0) << step;
    });
    std::cout << "[ film ] " << sport << ": " << frames << " frames; " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished);
}

INSTANTIATE_TEST_SUITE_P(, FilmstripTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Scrimlands::Testing
