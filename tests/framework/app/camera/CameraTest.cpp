/*
 * Tests the camera manager on a 200 by 100 screen: field of view, tweens, screen casts, the state
 * after a restart and screenshots. The manager comes from the running TestApp, and tweens advance
 * only as the test runs its frames.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/camera/ScreenshotCamera.h"
#include "support/framework/TestApp.h"

namespace Tolvex {
namespace {

class CameraTest : public testing::Test {
protected:
    Testing::TestApp app{{.engine = {.size = {200, 100}}}};
    // Bound after app, which has to be running first.
    CameraManager& camera = App::CameraManager();
};

TEST_F(CameraTest, AHorizontalFieldOfViewIsConverted) {
    camera.SetHorizontalFov(90);
    camera.CalculateOrthographicSize(-10);
    EXPECT_EQ(camera.Fov(), 90);
    // The aspect is 2, so the vertical angle is 2 * atan(tan(45°) / 2) = 53.13°. At distance 10
    // half the height is 10 * 0.5 = 5.
    EXPECT_NEAR(camera.Camera().fieldOfView, 53.13f, 0.01f);
    EXPECT_NEAR(camera.Camera().orthographicSize, 5, 0.001f);
}

TEST_F(CameraTest, ASecondTweenTakesOverFromWhereTheFirstStands) {
    camera.SetPosition({});
    camera.TweenTo({80, 0, 0}, quaternion());
    app.host.RunFor(0.5);
    const float reached = camera.Position().x;
    // Halfway through a sine ease-out the camera stands at 80 * sin(45°) = 56.6; the tolerance
    // covers whole frames.
    EXPECT_NEAR(reached, 56.6f, 2);

    camera.TweenTo({reached, 10, 0}, float3(100, 10, 0), 0.25f);
    // Runs well past the 0.25 seconds, so a first tween still at work would pull the camera on
    // towards 80.
    app.host.RunFor(1);
    EXPECT_LT(glm::distance(camera.Position(), {reached, 10, 0}), 0.001f);
    EXPECT_LT(glm::distance(camera.Camera().Forward(), engine::RIGHT), 0.001f);
}

TEST_F(CameraTest, CastsMeetOnlyPlanesInFront) {
    camera.SetTransform({0, 0, -10}, quaternion());
    const float3 point{2, 1, 0};
    const auto hit = camera.CastScreenPosition(camera.WorldToScreenPoint(point), {engine::FORWARD, 0});
    EXPECT_LT(glm::distance(hit.value(), point), 0.01f);
    // This plane lies at z = -20, behind the camera at -10. The next one is parallel to the
    // central ray.
    EXPECT_FALSE(camera.CastScreenPosition({100, 50}, {engine::FORWARD, 20}));
    EXPECT_FALSE(camera.CastScreenPosition({100, 50}, {engine::UP, 1}));
}

TEST_F(CameraTest, ARestartShowsTheWorldAgain) {
    camera.DisableRenderingWorld();
    app.Restart();
    // Fetched again, because the fixture's reference belongs to the application before the
    // restart.
    EXPECT_EQ(App::CameraManager().Camera().cullingMask, engine::ALL_LAYERS);
}

TEST_F(CameraTest, AScreenshotHasTheAskedSize) {
    ScreenshotCamera second({0, 0, -5}, {});
    second.SetBackgroundColor("ff0000");
    const auto picture = second.TakeScreenshot(4, 2);
    EXPECT_EQ(picture->Size(), int2(4, 2));
    EXPECT_EQ(picture->Pixels()[0], 255);
    EXPECT_EQ(picture->Pixels()[1], 0);
}

}  // namespace
}  // namespace Tolvex
