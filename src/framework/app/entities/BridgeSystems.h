#pragma once

#include "engine/entities/SystemGroups.h"
#include "framework/app/entities/CatalogLoader.h"

namespace Tolvex {

struct InstantiateChild;

// These three run in this order at the start of a simulation step, before the fixed-step group.
class InputSystemGroup : public engine::SystemGroup {};
class StateSystemGroup : public engine::SystemGroup {};
class LevelSystemGroup : public engine::SystemGroup {};
/// Runs between the transform group and the late-simulation group.
class VoxelVolumeGroup : public engine::SystemGroup {};

/// Gives a new world the groups above and the systems below.
void AddBridgeSystems(engine::World& world, CatalogLoader catalog);

/// Serves `InstantiateChild` requests, and in the same update those that the new children carry.
class InstantiateSystem : public engine::System {
public:
    explicit InstantiateSystem(CatalogLoader catalog) : m_catalog(std::move(catalog)) {}

protected:
    void OnUpdate() override;

private:
    void InstantiateTemplate(engine::Entity parent, engine::Entity prefab);
    void InstantiateDecal(engine::Entity handle, const InstantiateChild& request);

    CatalogLoader m_catalog;
};

class SyncGameObjectSystem : public engine::System {
protected:
    void OnUpdate() override;
};

/// Copies position and rotation across each bound `GameObjectLink`, in the direction that it names.
class GameObjectLinkSystem : public engine::System {
protected:
    void OnUpdate() override;
};

class PreviousLocalToWorldSystem : public engine::System {
protected:
    void OnUpdate() override;
};

class TransformListenerSystem : public engine::System {
protected:
    void OnUpdate() override;
};

/// Destroys the scene object of each destroyed entity's `GameObjectReference`, and at the world's end all of them.
class DestroyGameObjectSystem : public engine::System {
protected:
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace Tolvex
