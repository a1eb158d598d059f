/*
 * Checks that Flow keeps its value between 0 and 1. The shell's other headers are included as
 * well, so they have to compile together for this test to build.
 */
#include "game/shell/Game.h"
#include "game/shell/ads/AdManager.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/ads/FacebookSDKManager.h"
#include "game/shell/auth/ZelvaneAuthLoadingState.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/dev/ATTManager.h"
#include "game/shell/dev/DEV.h"
#include "game/shell/dev/Flow.h"
#include "game/shell/dev/SceneComponents.h"
#include "game/shell/events/InGameEventManager.h"
#include "game/shell/events/TimerUI.h"
#include "game/shell/player/LocalPlayerData.h"
#include "game/shell/player/LocalPlayerDataDao.h"
#include "game/shell/sound/FMODExtensions.h"
#include "game/shell/sound/FMODManager.h"
#include "game/shell/sound/SoundEvent.h"
#include "game/shell/startup/StartupUIImpl.h"
#include "game/shell/states/LoginState.h"
#include "game/shell/states/RootState.h"
#include "game/shell/states/StartupStates.h"

namespace Scrimlands {
namespace {

TEST(FlowTest, StaysWithinZeroAndOne) {
    EXPECT_EQ(Flow(1.7f).Value(), 1.0f);
    EXPECT_EQ(Flow(-0.2f).Value(), 0.0f);
    // Comparisons with NaN are false, so the order of the checks in a clamp decides the result.
    // The rule kept here is that NaN becomes 1.
    EXPECT_EQ(Flow(std::nanf("")).Value(), 1.0f);
    EXPECT_EQ((Flow(0.8f) + 0.5f).Value(), 1.0f);
    EXPECT_FLOAT_EQ((Flow(0.8f) - 0.5f).Value(), 0.3f);
    // Multiplying gives a plain number and not a Flow, so 0.8 * 2 is 1.6 and is not held at 1,
    // unlike the sum above.
    EXPECT_FLOAT_EQ(Flow(0.8f) * 2.0f, 1.6f);
}

}  // namespace
}  // namespace Scrimlands
