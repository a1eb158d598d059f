#pragma once

#include "game/riders/PlayerSystem.h"
#include "game/riders/players/PlayerBase.h"

namespace engine {
class Animator;
}

namespace Scrimlands {

class RiderRun;

/// The part of the three sports' systems that is the same for every rider: the run sound, the one-shot sounds and the
/// drink that a finish can earn.
template <class Player>
class RiderPlayerSystem : public SportPlayerSystem<Player> {
public:
    static void changeSoundState(PlayerSystemState& state, RunStateSound value) { state.runStateSoundNext = value; }

protected:
    static void playSingleShotSound(const std::string& path);
    static void changeSoundSpeed(const PlayerBase& player, float speed) { player.Sound().ChangeSpeed(speed); }
    static void changeSoundCutout(const PlayerBase& player, float cutout) { player.Sound().ChangeCutout(cutout); }
    static void updateSoundState(const PlayerBase& player, PlayerSystemState& state) {
        player.Sound().UpdateState(state, state.runStateSoundNext);
    }
    /// A score that earns the drink shows it at the finish, in place of the idle, and reports where it was shown;
    /// whether it did.
    static bool ShowDrink(engine::Animator& animator, RiderRun& run, std::string_view animation,
                          std::string_view placement, float fadeTime);
};

}  // namespace Scrimlands
