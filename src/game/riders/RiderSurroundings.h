#pragma once

#include "engine/entities/Entity.h"
#include "game/protocol/Enums.h"

namespace engine {
class AnimationClip;
class Material;
class SceneTemplate;
}  // namespace engine

namespace Scrimlands {

class SoundEvent;
enum class CharacterVisualSlot;
struct CharacterVisualAsset;
struct VisualCosmeticSet;

/// What the HUD shows of the tutorial. An empty text leaves that part as it is.
struct TutorialPrompt {
    /// False hides the tutorial's part of the HUD, whatever the rest says.
    bool visible = true;
    /// Whether the screen is dimmed and the action button is pointed at.
    bool callsForAction = false;
    /// The id of what the mentor says. Without one, the mentor is hidden.
    std::string text = {};
    std::string actionImage = {};
    std::string actionText = {};
};

/// All that riders need of the game around them, apart from the run. It is a singleton of the entity world. This base
/// is a world without the game: its assets come from the catalog and the resources, and riders are silent, wear the
/// template's look and have no tutorial. The game puts in its own ("GameRiderSurroundings.h"); a test or a tool may
/// too.
class RiderSurroundings : public Object {
public:
    static RiderSurroundings& Current();

    // Assets
    virtual Ptr<engine::SceneTemplate> LoadRig(const std::string& address);
    virtual Ptr<engine::Material> LoadMaterial(const std::string& address);
    /// A clip of the built-in resources; null when there is none.
    virtual Ptr<engine::AnimationClip> LoadClip(const std::string& path);
    /// An instance of an entity template, placed; the null entity when there is no such template.
    virtual engine::Entity InstantiatePrefab(const std::string& path, float3 position, quaternion rotation);
    /// The model and material of a slot of a look; without a look, of the player's own.
    virtual CharacterVisualAsset VisualAsset(CharacterVisualSlot slot, const VisualCosmeticSet* look);
    /// The id of the body in the player's own look.
    virtual std::string OwnBody(Sport sport);

    /// Those of the selected sport's lane.
    virtual std::vector<float3> Waypoints();

    // Sound
    virtual void PlaySound(const std::string& path);
    /// Null when there is no such event.
    virtual Ptr<SoundEvent> FindSound(const std::string& path);
    /// Starts the kept instance of a looping event, unless it plays already.
    virtual void PlayLoop(const std::string& path, const std::string& instance);
    virtual void SetLoopParameter(const std::string& path, const std::string& instance, const std::string& name,
                                  float value);
    /// Stops every instance of the event.
    virtual void StopLoop(const std::string& path);
    virtual void MuffleMusic();

    // Progress in the selected sport
    virtual int SportLevel();
    virtual bool IsTutorialDisabled();
    /// Does nothing unless the HUD is in front.
    virtual void ShowPrompt(const TutorialPrompt& prompt);
    /// Whether a score beats the last challenge of a rank, which the rider celebrates with a drink.
    virtual bool EarnsDrink(int score);
    virtual void ReportDrink(const std::string& placement);
};

}  // namespace Scrimlands
