/*
 * Holds the template bodies that need the rider's surroundings, the run and the animator, which
 * the header only declares or leaves out.
 */
#include "game/riders/RiderPlayerSystem.h"

#include "engine/animation/Animator.h"
#include "framework/app/Log.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/players/BmxPlayer.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/SkatePlayer.h"

namespace Scrimlands {

template <class Player>
void RiderPlayerSystem<Player>::playSingleShotSound(const std::string& path) {
    RiderSurroundings::Current().PlaySound(path);
}

template <class Player>
bool RiderPlayerSystem<Player>::ShowDrink(engine::Animator& animator, RiderRun& run, std::string_view animation,
                                          std::string_view placement, float fadeTime) {
    // Checked before anything is touched, so a score that earns nothing leaves the animator as it
    // was.
    if (!RiderSurroundings::Current().EarnsDrink(run.Score())) return false;
    animator.CrossFade(animation, fadeTime);
    Log::Warning("zelvane can analytics event sent");
    RiderSurroundings::Current().ReportDrink(std::string(placement));
    return true;
}

// Other source files cannot see the bodies above, so a further player type needs its own
// instantiation here to link.
template class RiderPlayerSystem<BmxPlayer>;
template class RiderPlayerSystem<SkatePlayer>;
template class RiderPlayerSystem<FreerunPlayer>;

}  // namespace Scrimlands
