/*
 * Pins the values a rider's state starts from, so that a changed default shows up here.
 */
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystem.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/Riders.h"
#include "game/riders/WheeledTutorial.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/riders/camera/CameraSystem.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/RiderAppearance.h"
#include "game/riders/players/SkatePlayer.h"

namespace Scrimlands {
namespace {

TEST(PlayerSystemStateTest, AFreshRiderHasLongAgoTimesAndNoState) {
    const PlayerSystemState& state = PlayerSystemState::Default;
    // Times start large rather than at 0, since 0 would read as a jump or climb that has just
    // happened.
    EXPECT_EQ(state.lastJumpTime, 1000);
    EXPECT_EQ(state.lastClimbTime, 1000);
    // The last ground lies far below any lane, so it cannot be mistaken for ground really touched.
    EXPECT_EQ(state.lastGroundPosition, float3(0, -1000, 0));
    EXPECT_EQ(state.trickPhase, TrickPhase::COMPLETED);
    EXPECT_EQ(state.m_bmxState, BmxState::NOT_SET);
    // Compared as a number, which checks that no bit of the state is set.
    EXPECT_EQ(uint32_t(state.m_skateState), 0u);
    EXPECT_EQ(uint32_t(state.m_freerunState), 0u);
    EXPECT_EQ(state.runStateSound, RunStateSound::Stopped);
    EXPECT_EQ(state.runStateSoundNext, RunStateSound::Stopped);
    EXPECT_FALSE(state.failed || state.finished || state.grind || state.manual);
    EXPECT_EQ(state.activeSpot, engine::Entity());
}

}  // namespace
}  // namespace Scrimlands
