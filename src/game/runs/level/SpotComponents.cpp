/*
 * Gives the spot components their archive keys, and registers under fixed names those that level
 * placements can carry. The keys and names belong to the stored format, so changing one cuts the
 * link to data saved under it.
 */
#include "game/runs/level/SpotComponents.h"

#include "engine/serialization/Archive.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/model/LevelComponents.h"
#include "framework/services/serialization/StoredComponent.h"

namespace Scrimlands {

void SpotData::Serialize(engine::Archive& archive) {
    archive("type", type)("style", style)("slotCount", slotCount);
}

void AirSpotData::Serialize(engine::Archive& archive) {
    archive("airTime", airTime);
}

void GrindSpotData::Serialize(engine::Archive& archive) {
    archive("type", type);
}

void RegisterLevelComponents(engine::TypeRegistry& types) {
    // The handle may have been registered before under this name, so it is added only if absent.
    // The others are registered without such a test.
    if (!types.Find(LevelFeatureHandle::TYPE_NAME)) {
        RegisterComponent<LevelFeatureHandle>(types, LevelFeatureHandle::TYPE_NAME);
    }
    RegisterComponent<SportIdComponent>(types, "SportIdComponent");
    RegisterComponent<SpotData>(types, "SpotData");
    RegisterComponent<AirSpotData>(types, "AirSpotData");
    RegisterComponent<GrindSpotData>(types, "GrindSpotData");
}

}  // namespace Scrimlands
