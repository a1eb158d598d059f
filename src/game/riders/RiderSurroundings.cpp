/*
 * Sends each asset request to the manager that knows its kind of key: addresses to the addressable
 * manager, clip paths to the engine's assets, template paths to the prefab manager. The remaining
 * methods return a fixed neutral value or do nothing, so a derived class overrides just what it
 * can provide.
 */
#include "game/riders/RiderSurroundings.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/scene/SceneTemplate.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/managers/AddressableManager.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/riders/RiderSurroundings.h"

namespace Scrimlands {

// Returns a reference, so unlike RiderRun::Current it cannot report absence: the singleton must be
// in the entity world before rider code calls this.
RiderSurroundings& RiderSurroundings::Current() {
    return *Ecs::GetSingleton<RiderSurroundings>();
}

Ptr<engine::SceneTemplate> RiderSurroundings::LoadRig(const std::string& address) {
    return App::AddressableManager().LoadAsset<engine::SceneTemplate>(address);
}

Ptr<engine::Material> RiderSurroundings::LoadMaterial(const std::string& address) {
    return App::AddressableManager().LoadAsset<engine::Material>(address);
}

Ptr<engine::AnimationClip> RiderSurroundings::LoadClip(const std::string& path) {
    return engine::Engine::Current().Assets().Load<engine::AnimationClip>(path);
}

engine::Entity RiderSurroundings::InstantiatePrefab(const std::string& path, float3 position, quaternion rotation) {
    return App::PrefabManager().InstantiatePrefab(path, position, rotation);
}

}  // namespace Scrimlands

namespace Scrimlands {

CharacterVisualAsset RiderSurroundings::VisualAsset(CharacterVisualSlot, const VisualCosmeticSet*) {
    return {};
}

std::string RiderSurroundings::OwnBody(Sport) {
    return {};
}

std::vector<float3> RiderSurroundings::Waypoints() {
    return {};
}

void RiderSurroundings::PlaySound(const std::string&) {}

// Every path counts as unknown here, so callers have to accept null.
Ptr<SoundEvent> RiderSurroundings::FindSound(const std::string&) {
    return nullptr;
}

void RiderSurroundings::PlayLoop(const std::string&, const std::string&) {}

void RiderSurroundings::SetLoopParameter(const std::string&, const std::string&, const std::string&, float) {}

void RiderSurroundings::StopLoop(const std::string&) {}

void RiderSurroundings::MuffleMusic() {}

int RiderSurroundings::SportLevel() {
    return 0;
}

// True rather than false, since ShowPrompt below shows nothing.
bool RiderSurroundings::IsTutorialDisabled() {
    return true;
}

void RiderSurroundings::ShowPrompt(const TutorialPrompt&) {}

// With false for every score, ShowDrink returns before its cross-fade and never reaches
// ReportDrink.
bool RiderSurroundings::EarnsDrink(int) {
    return false;
}

void RiderSurroundings::ReportDrink(const std::string&) {}

}  // namespace Scrimlands
