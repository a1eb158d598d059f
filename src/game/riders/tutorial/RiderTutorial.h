#pragma once

#include "game/riders/PlayerSystemState.h"
#include "game/riders/WheeledTutorial.h"

namespace Scrimlands {

struct PlayerSystemData;
struct TutorialPrompt;

/// The tutorial volumes of the first runs: slow motion until the skill button is held or released, lane changes and
/// speed limits. A BMX or skate rider runs all of it through `Step`; a freerunner uses the hold and release parts.
class RiderTutorial final : public WheeledTutorial {
public:
    /// The time scale of full slow motion.
    static constexpr float SLOW_MOTION = 0.05f;
    static constexpr float NORMAL_STEP = 1.0f / 60;
    /// Steps of holding, or of waiting for a release, after which a trigger gives up.
    static constexpr int PATIENCE = 1000;

    /// Puts one into the world, for the BMX and skate riders of the game.
    static void Install(engine::EntityManager& entities);

    /// The behaviour that a volume's id asks for, in a sport of this level. Ids of the other level's list ask for none.
    static FtueTrigger GetFtueTrigger(std::string_view id, int sportLevel);

    /// Takes up the volume that the rider is in, unless the active trigger must run on. With `firstOnly`, only the
    /// first tutorial volume of the rider's overlaps is looked at; otherwise the first that can replace the active one.
    static void Recognise(PlayerSystemData& data, bool firstOnly);
    /// The hold trigger's step, while it runs: the game stays slowed down until the button has been held for a while.
    static void Hold(PlayerSystemData& data, std::string_view actionImage);
    /// The release trigger's step, while it runs: the game waits at a twentieth of its speed for the release.
    static void Release(PlayerSystemData& data, float slowStep, std::string_view actionImage);
    /// Slows the game down to `scale` of its speed, or back up: its clock, its fixed step and the simulation's.
    static void SetTimeScale(float scale);
    static void ShowPrompt(const TutorialPrompt& prompt);

    TutorialSpeedLimit Step(PlayerSystemData& data, WheeledPlayer& player) override;
    void EndOfRide(PlayerSystemState& state) override;

private:
    /// The lane changes and speed triggers, which run even where the tutorial is switched off.
    static TutorialSpeedLimit MoveLaneOrLimit(PlayerSystemData& data, WheeledPlayer& player);
};

}  // namespace Scrimlands
