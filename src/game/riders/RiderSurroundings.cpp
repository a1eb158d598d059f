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

namespace Scrimlands {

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
