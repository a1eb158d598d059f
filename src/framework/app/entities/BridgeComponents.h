#pragma once

#include "engine/entities/Transforms.h"

namespace engine {
class SceneObject;
}

namespace Tolvex {

/// Pairs an entity with a scene object, such as a ragdoll's body with its bone.
struct GameObjectLink {
    /// The name of the scene object that `PrefabUtils::LinkToGameObject` binds.
    std::string name;
    /// True when the entity drives the scene object, false when the scene object drives the entity.
    bool master = false;
    Weak<engine::SceneObject> gameObject = {};
};

/// Makes a scene object follow the entity's world transform.
struct SyncGameObject {
    SyncGameObject() = default;
    SyncGameObject(engine::SceneObject& transform, float3 positionOffset, quaternion rotationOffset, float3 scaleOffset,
                   bool syncPosition, bool syncRotation, bool syncScale);

    Weak<engine::SceneObject> transform;
    /// In the entity's space.
    float3 positionOffset;
    quaternion rotationOffset;
    float3 scaleOffset;
    bool syncPosition = false;
    bool syncRotation = false;
    bool syncScale = false;
    /// The amounts are the part of the way that each step leaves: 0 follows exactly, 1 stays behind.
    float rotationSmoothAmount = 0;
    quaternion smoothedRotation;
    float positionSmoothAmount = 0;
    float3 smoothedPosition;
};

/// A scene object that is destroyed at the end of the step in which the entity is.
struct GameObjectReference {
    static constexpr bool IS_CLEANUP = true;

    Weak<engine::SceneObject> gameObject;
};

/// Gets the entity a `MovedEntityTag` whenever its world matrix changes.
struct TransformListener {
    TransformListener() = default;
    TransformListener(engine::Entity listener, const float4x4& initialMatrix)
        : listener(listener), currentTransform(initialMatrix), previousTransform(initialMatrix) {}

    void RemapEntities(const engine::EntityRemap& remap) { remap(listener); }

    engine::Entity listener;
    float4x4 currentTransform;
    float4x4 previousTransform;
};

/// The world matrix of the previous simulation step.
struct PreviousLocalToWorld {
    float4x4 value;
};

/// Where an entity was spawned, and is put back when the level is reset.
struct InitialTransform {
    static const InitialTransform Identity;

    float3 position;
    /// Euler angles in degrees.
    float3 rotation = {};
    float scale = 1;

    engine::LocalTransform ToLocalTransform() const { return {position, engine::EulerDegrees(rotation), scale}; }
};

inline const InitialTransform InitialTransform::Identity{};

/// Asks `InstantiateSystem` for a child, once: a copy of `prefab` or, when the first key is given, a decal.
struct InstantiateChild {
    engine::Entity prefab;
    std::string addressablePrefabAssetKey = {};
    std::string addressableTextureAssetKey = {};

    void RemapEntities(const engine::EntityRemap& remap) { remap(prefab); }
};

/// The name of the sport that a level block belongs to.
struct SportIdComponent {
    std::string value;

    void Serialize(engine::Archive& archive);
};

/// On every entity of a hierarchy that is about to be destroyed.
struct DestroyTag {};
/// On an entity whose world matrix has changed, until whoever reacts to that removes it.
struct MovedEntityTag {};
/// On a level feature whose terrain is hidden. The two tags after it ask the voxel volumes to hide and to show it.
struct DisabledTag {};
struct DisableTag {};
struct EnableTag {};

}  // namespace Tolvex
