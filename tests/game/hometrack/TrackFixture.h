/*
 * Gives home track tests a running app in which they can store blocks and assemble live tracks
 * from them. The constructor registers spot and marker templates by name, MakeBlock places copies
 * of them in a level and saves it, and MakeTrack brings saved blocks back by id as sub-levels.
 * Blocks must therefore be made before a track that names them.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/levels/voxels/VoxelVolumeSystem.h"
#include "framework/services/serialization/SerializationManager.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/LevelFormat.h"
#include "support/framework/TestApp.h"

namespace Testing {

using namespace Scrimlands;

/// An application with a level store, the templates of three kinds of spot and of the lane markers, and a way to
/// build blocks and tracks of them as the content builder does.
class TrackFixture : public testing::Test {
protected:
    // A template name and where along the block its copy goes; MakeBlock puts each one at y = 1
    // and z = 0.
    struct SpotAt {
        std::string prefab;
        float x;
    };

    TrackFixture() {
        Ecs::World().GetOrCreateSystem<VoxelVolumeSystem>();
        RegisterLevelComponents(App::SerializationManager().Types());
        AddTemplate("spot/air_wild", [](engine::EntityManager& entities, engine::Entity spot) {
            entities.Add(spot, SpotData{SpotType::AIR, TrickStyle::WILD, 2});
            entities.Add(spot, AirSpotData{1.35f});
        });
        AddTemplate("spot/air", [](engine::EntityManager& entities, engine::Entity spot) {
            entities.Add(spot, SpotData{SpotType::AIR, TrickStyle::NONE, 1});
            entities.Add(spot, AirSpotData{1});
        });
        AddTemplate("spot/rail", [](engine::EntityManager& entities, engine::Entity spot) {
            // The type is left unknown on purpose for the tests: only the GrindSpotData below
            // tells that this is a grind spot.
            entities.Add(spot, SpotData{SpotType::UNKNOWN, TrickStyle::DARK, 1});
            entities.Add(spot, GrindSpotData{GrindType::LEFT});
        });
        AddTemplate("spot/bare", [](engine::EntityManager& entities, engine::Entity spot) {
            // It has SpotData but neither air nor grind data, so it has no kind.
            entities.Add(spot, SpotData{SpotType::AIR, TrickStyle::NONE, 1});
        });
        AddTemplate("spot/start", [](engine::EntityManager& entities, engine::Entity marker) {
            // Markers carry a tag and no SpotData, which keeps them out of the numbering of spots.
            entities.Add<LevelStartTag>(marker);
        });
        AddTemplate("spot/end",
                    [](engine::EntityManager& entities, engine::Entity marker) { entities.Add<LevelEndTag>(marker); });
    }

    /// Stores a block whose edges lie at grid points.
    void MakeBlock(const std::string& id, int2 min, int2 max, const std::vector<SpotAt>& spots) {
        // The corners are kept as package metadata, in grid steps rather than world units.
        auto package = New<LevelPackage>(id);
        package->SetMetadata(LevelFormat::MIN_X, min.x);
        package->SetMetadata(LevelFormat::MIN_Y, min.y);
        package->SetMetadata(LevelFormat::MAX_X, max.x);
        package->SetMetadata(LevelFormat::MAX_Y, max.y);
        auto block = New<Level>();
        block->Initialize(package, false);
        for (const SpotAt& spot : spots) block->Prefabs().InstantiatePrefab(spot.prefab, {spot.x, 1, 0}, {}, 1);
        // Saved under the same folder name that the store is opened with, which is how MakeTrack
        // can find the block by id.
        EXPECT_FALSE(block->Save("block", 1, "Levels").HasErrors());
        block->Destroy();
    }

    /// A live track whose lanes hold the blocks, each at x = 0.
    Ptr<Level> MakeTrack(const std::map<Sport, std::vector<std::string>>& lanes) {
        auto track = New<Level>();
        track->Initialize(New<LevelPackage>("track"), false);
        float x = 0;
        for (const auto& [sport, blocks] : lanes) {
            for (const std::string& block : blocks) {
                engine::LocalTransform transform;
                // Each block lies 0.01 further along x than the one before, counted across lanes
                // too, so three blocks start at 0.01, 0.02 and 0.03 and their order can be read
                // from their positions.
                transform.position = {x += 0.01f, 0, 0};
                const engine::Entity handle = track->SubLevels().InstantiateLevel(block, transform);
                EXPECT_TRUE(handle) << block;
                // The sport's name on the sub-level is what ties the block to its lane.
                Ecs::Entities().Add(handle, SportIdComponent{engine::EnumName(sport)});
            }
        }
        Instantiate();
        return track;
    }

    static void Instantiate() {
        // Instances come first and transforms second, so that the new entities have world
        // positions when this returns.
        Ecs::World().GetSystem<InstantiateSystem>().Update();
        Ecs::World().GetSystem<engine::TransformSystemGroup>().Update();
    }

    // Must stay declared before app, whose initialize callback assigns it: members are built in
    // order of declaration, and the store has to exist by then.
    Ptr<LevelManager> store;
    TestApp app{{.initialize = [this] { store = New<LevelManager>("Levels"); }}};

private:
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    void AddTemplate(const std::string& name, void (*add)(engine::EntityManager&, engine::Entity)) {
        engine::EntityManager& entities = Ecs::Entities();
        const engine::Entity entity = entities.Create(name);
        entities.Add<engine::LocalTransform>(entity);
        entities.Add(entity, engine::LocalToWorld{float4x4(1)});
        entities.Add<engine::Template>(entity);
        add(entities, entity);
        App::PrefabManager().AddPrefab(name, entity);
    }
};

}  // namespace Testing
