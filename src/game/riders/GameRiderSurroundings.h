#pragma once

#include "game/riders/RiderSurroundings.h"

namespace engine {
class World;
}

namespace Scrimlands {

/// What riders find around them in the game: the player's looks, the lane, the sound banks, the sport's progress and
/// the tutorial.
class GameRiderSurroundings final : public RiderSurroundings {
public:
    /// Puts one into the world.
    static void Install(engine::World& world);

    CharacterVisualAsset VisualAsset(CharacterVisualSlot slot, const VisualCosmeticSet* look) override;
    std::string OwnBody(Sport sport) override;
    std::vector<float3> Waypoints() override;

    void PlaySound(const std::string& path) override;
    Ptr<SoundEvent> FindSound(const std::string& path) override;
    void PlayLoop(const std::string& path, const std::string& instance) override;
    void SetLoopParameter(const std::string& path, const std::string& instance, const std::string& name,
                          float value) override;
    void StopLoop(const std::string& path) override;
    void MuffleMusic() override;

    int SportLevel() override;
    bool IsTutorialDisabled() override;
    void ShowPrompt(const TutorialPrompt& prompt) override;
    bool EarnsDrink(int score) override;
    void ReportDrink(const std::string& placement) override;
};

}  // namespace Scrimlands
