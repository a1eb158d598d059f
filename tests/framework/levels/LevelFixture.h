/*
 * Gives each test an application of its own, with a level store on "Levels" and a "track" volume
 * to hold terrain. StoreLevel authors a level, writes its package and its info, and tears it down
 * again; Place reads it back as a live level. TestLevel reaches the store through a static
 * pointer, which the fixture sets when it is built and clears when it goes, so a level that names
 * blocks can only be read in between.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/serialization/Archive.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/levels/authoring/TerrainSculptor.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/levels/model/PropFeatures.h"
#include "framework/levels/model/VoxelFeature.h"
#include "framework/levels/voxels/VoxelVolumeSystem.h"
#include "framework/services/serialization/SerializationManager.h"
#include "framework/services/serialization/StoredComponent.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Testing {

using namespace Tolvex;

/// A level with the framework's features, and a member that names other levels, which it reads as templates.
class TestLevel : public LevelBase {
public:
    static inline LevelManager* store = nullptr;

    PrefabFeature& Prefabs() { return m_prefabs; }
    DecalFeature& Decals() { return m_decals; }
    VoxelFeature& Voxels() { return m_voxels; }
    std::vector<std::string> blocks;

    void Serialize(engine::Archive& archive) override {
        archive("blocks", blocks);
        if (archive.IsReading()) {
            // The result is dropped, as the call is made to have the store read and keep the
            // template. A named level runs this same code while it is read, so a chain of blocks
            // is followed to its end.
            for (const std::string& block : blocks) store->GetLevelPrefab<TestLevel>(block);
        }
        archive("prefabs", m_prefabs)("decals", m_decals)("marching_cubes", m_voxels);
        LevelBase::Serialize(archive);
    }

protected:
    void OnInitialize() override {}

private:
    PrefabFeature m_prefabs{*this};
    DecalFeature m_decals{*this};
    VoxelFeature m_voxels{*this};
};

/// An application with a level store on "Levels", the voxel volume system in its group, and the game's track volume:
/// three layers, of which the first two collide.
class LevelFixture : public testing::Test {
protected:
    static constexpr float SPACING = 10.0f / 18;

    LevelFixture() {
        TestLevel::store = store.Get();
        engine::TypeRegistry& types = App::SerializationManager().Types();
        if (!types.Find(LevelFeatureHandle::TYPE_NAME)) {
            RegisterComponent<LevelFeatureHandle>(types, LevelFeatureHandle::TYPE_NAME);
        }
        App::PhysicsManager().EnablePhysics();
        // Feature data is shared by all levels through statics, so what an earlier test left is
        // cleared first.
        VoxelFeature::ClearFeatureDatas();
        VoxelVolume& track = system.CreateVoxelVolume("track", 10, 20, 3);
        for (int layer = 0; layer < 3; ++layer) {
            track.Description().SetLayerDescription(
                layer, {.m_layer = layer,
                        .m_surface = 0.5f,
                        .m_colliderType = layer < 2 ? VoxelMeshColliderType::Full : VoxelMeshColliderType::None});
        }
    }
    // The static pointer outlives the fixture, and the store it names is released right after this
    // body.
    ~LevelFixture() override { TestLevel::store = nullptr; }

    VoxelVolume& Track() { return system.GetVoxelVolume("track"); }

    /// A level in the store whose terrain the sculptor makes.
    void StoreLevel(const std::string& id, const std::function<void(TerrainSculptor&)>& sculpt,
                    std::vector<std::string> blocks = {}) {
        auto level = New<TestLevel>();
        level->Initialize(New<LevelPackage>(id), false);
        level->blocks = std::move(blocks);
        level->Prefabs().InstantiatePrefab("props/crate", engine::LocalTransform{});
        TerrainSculptor sculptor(Track().Description());
        sculpt(sculptor);
        auto instance = level->Voxels().InstantiateVoxelFeatureData(Track(), id);
        instance.data.SetChunks(sculptor.Terrain().Chunks());
        Ecs::Entities().Destroy(instance.handle);
        // On failure this returns from StoreLevel alone, and the calling test runs on.
        ASSERT_FALSE(level->Package().Save(store->GetLevelPackagePath(id)).HasErrors());
        ASSERT_FALSE(store->SaveLevelInfo(BaseLevelInfo("block", id, 1, {}, {})).HasErrors());
        level->Destroy();
        // Drops the data made while authoring, so a test that loads the level starts with none.
        VoxelFeature::ClearFeatureDatas();
    }

    /// A live copy of a stored level, placed at a position.
    Ptr<TestLevel> Place(const std::string& id, float3 position) {
        Ptr<TestLevel> level = store->InstantiateLevel<TestLevel>(id);
        // A level that could not be read comes back null, and the caller has to check for it.
        if (level) Ecs::Entities().Get<engine::LocalTransform>(level->RootEntity()).position = position;
        return level;
    }

    void Step() { app.host.Frames(1); }

    std::vector<std::string> ChunkEntityNames() {
        std::vector<std::string> names;
        for (const auto& [key, entity] : Track().ChunkEntities()) names.push_back(Ecs::Entities().Name(entity));
        return names;
    }

    static TerrainShape Ground(float top, float left = -40, float right = 40) {
        // Ground(1, -8, 8) is a box 16 wide, 4 high (from -3 to 1) and 8 deep.
        return TerrainShape::Box({left, -3, -4}, {right, top, 4});
    }

    LogCapture log;
    // Declared before the app, whose start-up callback assigns it: declared after, it would be
    // reset to null by its own initialization. The system below needs the app's world and so comes
    // last.
    Ptr<LevelManager> store;
    TestApp app{{.initialize = [this] { store = New<LevelManager>("Levels"); }}};
    VoxelVolumeSystem& system = VoxelVolumeSystem::GetOrAdd(Ecs::World());
};

}  // namespace Testing
