/*
 * Starts a sync's smoothing from the scene object's present position, and from its rotation turned
 * by the offset, rather than from default values.
 */
#include "framework/app/entities/BridgeComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/serialization/Archive.h"

namespace Tolvex {

// The smoothing amounts stay 0, so the object follows exactly until they are raised.
SyncGameObject::SyncGameObject(engine::SceneObject& transform, float3 positionOffset, quaternion rotationOffset,
                               float3 scaleOffset, bool syncPosition, bool syncRotation, bool syncScale)
    : transform(&transform),
      positionOffset(positionOffset),
      rotationOffset(rotationOffset),
      scaleOffset(scaleOffset),
      syncPosition(syncPosition),
      syncRotation(syncRotation),
      syncScale(syncScale),
      smoothedRotation(transform.Rotation() * rotationOffset),
      smoothedPosition(transform.Position()) {}

void SportIdComponent::Serialize(engine::Archive& archive) {
    archive("value", value);
}

}  // namespace Tolvex
