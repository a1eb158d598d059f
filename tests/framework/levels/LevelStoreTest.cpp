/*
 * Checks the level store by writing levels into a temporary application, reading them back and
 * comparing both the live entities and the bytes on disk. Most tests store a level with StoreHill,
 * load it live or as a template, and look at the result through entity queries, the log or
 * StoredFiles. Comparing StoredFiles before and after a call shows that a refused or failed
 * operation wrote nothing. The last tests cover the reset, selection and level systems and the
 * item files of SerializationUtils.
 */
#include "engine/files/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/levels/LevelFixture.h"
#include "framework/levels/authoring/SerializationUtils.h"
#include "framework/levels/model/LevelSystems.h"
#include "framework/levels/voxels/ChunkData.h"
#include "framework/services/files/FileManager.h"
#include "support/framework/OldPackages.h"

namespace Testing {
namespace {

using engine::Entity;

// Adds helpers that list the stored files, damage them in memory and find the entities of a level.
class LevelStoreTest : public LevelFixture {
protected:
    // Blocks are only names at this point: nothing looks them up while storing, so a level can
    // name one that is stored later, or itself.
    void StoreHill(const std::string& id, std::vector<std::string> blocks = {}) {
        StoreLevel(
            id, [](TerrainSculptor& terrain) { terrain.Add(Ground(1, -8, 8), TerrainMaterial::GRASS); },
            std::move(blocks));
    }

    /// Every file below the store, with its bytes.
    std::map<std::string, Bytes> StoredFiles() const {
        std::map<std::string, Bytes> files;
        const auto root = App::FileManager().ToAbsolutePath("Levels");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Folders are left out, so two snapshots are equal even if one run leaves an empty
            // folder behind. The keys are relative to the store and can be joined to its root
            // again to write a file back.
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(root).string()] = engine::ReadFile(entry.path());
        }
        return files;
    }

    std::string PackageFile(const std::string& id, const std::string& name) const {
        // Built as a path so that its separators match the keys of StoredFiles. An empty name
        // gives "Package/hill/" with the separator at its end, a prefix that fits the files of
        // "hill" but not those of a level called "hill2".
        return (std::filesystem::path("Package") / id / name).string();
    }

    /// Eight megabytes more of a member that no reader knows.
    static void PadWithUnknownMember(Bytes& document) {
        std::string padding = R"("padding":[)";
        while (padding.size() < (8 << 20)) padding += "0,";
        // The list ends in a plain 0, as JSON allows no comma before the bracket. The comma after
        // the bracket joins the padding to the member that follows.
        padding += "0],";
        // Position 1 is just behind the opening brace, so the document stays valid JSON and only
        // its length can be objected to.
        document.insert(document.begin() + 1, padding.begin(), padding.end());
    }

    /// A main file whose terrain names its first chunk file for 1001 chunks, each listed in some 80 bytes.
    static void NameManyChunks(Bytes& mainFile) {
        engine::Json level = engine::Json::Parse(AsText(mainFile));
        engine::Json terrain = level["marching_cubes"];
        engine::Json::Array entries = terrain["data"].AsArray();
        engine::Json chunks = entries.at(0)["chunk_files"];
        const engine::Json file = chunks.AsObject().at(0).second;
        // Counts the entries and not x, so the chunks already listed are included and the total is
        // exactly 1001, one more than the reader accepts. The keys differ, but the value is the
        // same file each time.
        for (int x = 0; chunks.AsObject().size() < 1001; ++x) chunks.Set(CoordinateToGuid({x, 40, 0}).ToString(), file);
        // The changed parts are set back from the inside out: entries into the terrain, then the
        // terrain into the level.
        entries.at(0).Set("chunk_files", std::move(chunks));
        terrain.Set("data", std::move(entries));
        level.Set("marching_cubes", std::move(terrain));
        mainFile = ToBytes(level.ToString());
    }

    std::vector<Entity> EntitiesOfLevel(const std::string& id) {
        // Templates are skipped by queries, so this finds the entities of live levels only.
        return Ecs::Entities().Query<LevelTag>().Where(LevelTag{id}).Entities();
    }
};

TEST_F(LevelStoreTest, ALevelKeepsItsIdentitiesThroughSaveAndLoad) {
    auto level = New<TestLevel>();
    level->Initialize(New<LevelPackage>("plaza"), false);
    EXPECT_EQ(Ecs::Entities().Name(level->RootEntity()), "level:plaza");
    const Entity crate = level->Prefabs().InstantiatePrefab("Prefabs/crate", {1, 2, 3}, {0, 90, 0}, 2);
    level->Decals().InstantiateDecal("tag", {{4, 0, 0}, {}, 1});
    EXPECT_EQ(Ecs::Entities().Get<EditorSelectable>(crate).radius, 3);
    // Both ids are taken before the level is destroyed, to compare with what is read later.
    const engine::Guid crateId = Ecs::Entities().Get<LevelFeatureHandle>(crate).id;
    const engine::Guid mainFile = level->FileGuid();
    ASSERT_FALSE(level->Package().Save("Levels/Package/plaza").HasErrors());
    level->Destroy();
    EXPECT_FALSE(level->RootEntity());

    // The main file is named by the level's file guid. The text is copied into a string in this
    // same statement, since the map that StoredFiles returns is gone after it.
    const std::string main(AsText(StoredFiles().at(PackageFile("plaza", mainFile.ToString()))));
    // The members stand in the order in which TestLevel::Serialize writes them, with those of
    // LevelBase, such as the file guid, at the end.
    EXPECT_LT(main.find("\"prefabs\""), main.find("\"decals\""));
    EXPECT_LT(main.find("\"decals\""), main.find("\"marching_cubes\":{\"data\":[]}"));
    EXPECT_LT(main.find("\"marching_cubes\""), main.find("\"file_guid\""));
    EXPECT_NE(main.find("\"$type\":\"level_feature_handle\""), main.npos);

    store->SaveLevelInfo(BaseLevelInfo("block", "plaza", 1, {}, {}));
    const Ptr<TestLevel> read = store->InstantiateLevel<TestLevel>("plaza");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FileGuid(), mainFile);
    const std::vector<LevelPlacement> prefabs = read->Prefabs().Data();
    ASSERT_EQ(prefabs.size(), 1u);
    // The name was given as "Prefabs/crate" and has moved to its category.
    EXPECT_EQ(prefabs[0].identifier, "prop/crate");
    EXPECT_EQ(prefabs[0].transform.position, float3(1, 2, 3));
    EXPECT_EQ(prefabs[0].transform.scale, 2);
    // A turn of 90 degrees about y is a quaternion with y = sin(45°), which is the square root of
    // one half.
    EXPECT_NEAR(prefabs[0].transform.rotation.y, std::sqrt(0.5f), 1e-6f);
    const Entity readCrate = Ecs::Entities().Query<PrefabFeature::Tag>().Entities().at(0);
    EXPECT_EQ(Ecs::Entities().Get<LevelFeatureHandle>(readCrate).id, crateId);
    EXPECT_EQ(read->Decals().Data().at(0).identifier, "tag");

    // Saved again unchanged, it keeps its main file.
    ASSERT_FALSE(read->Package().Save("Levels/Package/plaza").HasErrors());
    EXPECT_TRUE(StoredFiles().contains(PackageFile("plaza", mainFile.ToString())));
}

TEST_F(LevelStoreTest, OldPrefabNamesMoveToTheirCategories) {
    auto level = New<TestLevel>();
    level->Initialize(New<LevelPackage>("names"), false);
    // Only names below "Prefabs/" move, so "props/crate" stays as it is. Where two words could
    // decide, as in "rail_trigger", the rail wins over the trigger. A name without a known word
    // goes to "prop", and what follows a further slash is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Prefabs/grind_rail_01", "spot/grind_rail_01"},
        {"Prefabs/rig_bmx", "player/rig_bmx"},
        {"Prefabs/ground_proto__a", "proto/ground_proto__a"},
        {"Prefabs/rail_trigger", "spot/rail_trigger"},
        {"Prefabs/box_trigger", "trigger/box_trigger"},
        {"Prefabs/crate", "prop/crate"},
        {"props/crate", "props/crate"},
        {"Prefabs/sub/deeper", "prop/sub"},
    };
    for (const auto& [name, expected] : cases) {
        const Entity handle = level->Prefabs().InstantiatePrefab(name, engine::LocalTransform{});
        EXPECT_EQ(Ecs::Entities().Get<PrefabIdentifier>(handle).value, expected) << name;
    }
    level->Destroy();
}

TEST_F(LevelStoreTest, ALongNameIsCutToItsFixedLengthBetweenCharacters) {
    auto level = New<TestLevel>();
    level->Initialize(New<LevelPackage>("long"), false);
    // The stem is 6 + 118 = 124 bytes, and the accented letter after it takes two in UTF-8. A cut
    // at 125 bytes would split that letter, so it is left out whole and 124 bytes remain.
    const std::string stem = "props/" + std::string(118, 'a');
    const Entity prop = level->Prefabs().InstantiatePrefab(stem + "\u00e9" + "tail", engine::LocalTransform{});
    EXPECT_EQ(Ecs::Entities().Get<PrefabIdentifier>(prop).value, stem);
    // With one byte for each character the cut falls at exactly 125.
    const Entity decal = level->Decals().InstantiateDecal(std::string(200, 'd'), engine::LocalTransform{});
    EXPECT_EQ(Ecs::Entities().Get<DecalIdentifier>(decal).value, std::string(125, 'd'));
    EXPECT_EQ(level->Decals().Data().at(0).identifier, std::string(125, 'd'));
    level->Destroy();
}

TEST_F(LevelStoreTest, ATemplateIsReadOnceAndItsHandlesAreTemplatesOfItsRoot) {
    StoreHill("hill");
    auto first = store->GetLevelPrefab<TestLevel>("hill");
    ASSERT_TRUE(first);
    EXPECT_EQ(store->GetLevelPrefab<TestLevel>("hill"), first);
    // GetLoadedLevel answers with the cached template and does not read anything for an id that
    // has none, as the checks further down show.
    EXPECT_EQ(store->GetLoadedLevel("hill"), first);
    EXPECT_TRUE(first->IsPrefab());
    EXPECT_TRUE(Ecs::Entities().Has<engine::Template>(first->RootEntity()));
    EXPECT_TRUE(EntitiesOfLevel("hill").empty()) << "queries skip templates";
    EXPECT_TRUE(first->Voxels().Data().size() == 1);

    // Not a live level, so it is not destroyed as one.
    store->DestroyLevelInstance(*first);
    EXPECT_TRUE(log.Contains("Failed to destroy level instance.", engine::LogLevel::ERROR));
    EXPECT_TRUE(first->RootEntity());

    // A live level of the id drops the template.
    const Ptr<TestLevel> live = store->InstantiateLevel<TestLevel>("hill");
    EXPECT_FALSE(first->RootEntity());
    EXPECT_FALSE(store->GetLoadedLevel("hill"));
    // The old template is still held by "first", so the new one cannot have the same address by
    // chance.
    EXPECT_NE(store->GetLevelPrefab<TestLevel>("hill"), first);
    store->InvalidateLevelPrefabCache();
    EXPECT_FALSE(store->GetLoadedLevel("hill"));
    // The cache was emptied just before, so there is nothing to evict, which is logged and does
    // not throw.
    store->EvictLevelPrefab("hill");
    EXPECT_TRUE(log.Contains("[LEVEL MANAGER] Failed to unload level: hill"));
    store->DestroyLevelInstance(*live);
    EXPECT_TRUE(EntitiesOfLevel("hill").empty());
}

TEST_F(LevelStoreTest, WhatIsMissingIsLoggedAndAnsweredWithNothing) {
    // Only the info is stored, without a package. That is enough for HasLevel and GetLevelInfo,
    // while everything that needs the package fails.
    store->SaveLevelInfo(BaseLevelInfo("block", "lost", 1, {}, {}));
    EXPECT_TRUE(store->HasLevel("lost"));
    EXPECT_TRUE(store->GetLevelInfo<BaseLevelInfo>("lost"));
    EXPECT_FALSE(store->GetLevelPackage("lost"));
    EXPECT_TRUE(log.Contains("[LEVEL MANAGER] Failed to get level package: lost  Path: Levels/Package/lost"));
    EXPECT_FALSE(store->GetLevelPrefab<TestLevel>("lost"));
    // A failed read leaves no entry in the cache.
    EXPECT_FALSE(store->GetLoadedLevel("lost"));

    EXPECT_FALSE(store->HasLevel("nowhere"));
    EXPECT_FALSE(store->GetLevelInfo<BaseLevelInfo>("nowhere"));
    EXPECT_TRUE(log.Contains("[LEVEL MANAGER] Failed to get level info: nowhere  Path: Levels/Info/nowhere.levelinfo"));
    EXPECT_FALSE(store->InstantiateLevel<TestLevel>("nowhere"));
}

TEST_F(LevelStoreTest, IdsThatLeadOutOfTheStoreAreRefused) {
    StoreHill("hill");
    const auto before = StoredFiles();
    // These are ids that climb to a parent folder, contain either kind of slash, are empty, run to
    // 126 characters or hold a line break.
    for (const std::string& id :
         std::vector<std::string>{"../hill", "..", "a/b", "a\\b", "", std::string(126, 'x'), std::string("a\nb")}) {
        SCOPED_TRACE(id);
        // Lookups answer with nothing, saving returns errors, and only the call that builds a path
        // throws.
        EXPECT_FALSE(store->HasLevel(id));
        EXPECT_FALSE(store->GetLevelPackage(id));
        EXPECT_FALSE(store->GetLevelPrefab<TestLevel>(id));
        EXPECT_FALSE(store->GetLevelInfo<BaseLevelInfo>(id));
        EXPECT_TRUE(store->SaveLevelInfo(BaseLevelInfo("block", id, 1, {}, {})).HasErrors());
        EXPECT_THROW(store->GetLevelPackagePath(id), FormatError);
    }
    EXPECT_EQ(StoredFiles(), before);
    // StoredFiles sees nothing outside "Levels", so a file written beside that folder needs a
    // check of its own.
    EXPECT_FALSE(std::filesystem::exists(App::FileManager().ToAbsolutePath("hill.levelinfo")));
}

TEST_F(LevelStoreTest, ALevelThatContainsItselfIsRefusedInsteadOfReadForever) {
    StoreHill("loop", {"loop"});
    StoreHill("outer", {"inner"});
    StoreHill("inner", {"outer"});
    // While "loop" is read, its block asks for "loop" again, and that inner request is refused.
    // TestLevel ignores the null it gets, so the outer read still succeeds.
    EXPECT_TRUE(store->InstantiateLevel<TestLevel>("loop"));
    EXPECT_TRUE(log.Contains("Failed to read level loop: it contains itself"));
    // Here the circle closes one step later: outer reads inner, and inner asks for outer, which is
    // still being read.
    EXPECT_TRUE(store->GetLevelPrefab<TestLevel>("outer"));
    EXPECT_TRUE(log.Contains("Failed to read level outer: it contains itself"));
    // Only the request that closed the circle failed, so inner itself was read and stays cached.
    EXPECT_TRUE(store->GetLoadedLevel("inner"));
}

TEST_F(LevelStoreTest, ADamagedPackageIsAClearErrorAndChangesNothingStored) {
    StoreHill("hill");
    const auto stored = StoredFiles();
    std::string chunkFile, mainFile;
    // File names are guids, so the files are told apart by content: a chunk file by its size, a
    // multiple of 8001 bytes, and the main file by its "file_guid" member.
    for (const auto& [name, bytes] : stored) {
        if (!name.starts_with(PackageFile("hill", ""))) continue;
        if (bytes.size() % 8001 == 0) chunkFile = name;
        if (AsText(bytes).find("file_guid") != std::string::npos) mainFile = name;
    }
    ASSERT_FALSE(chunkFile.empty());
    ASSERT_FALSE(mainFile.empty());
    const auto root = App::FileManager().ToAbsolutePath("Levels");

    // One way to damage a stored file, with a text that the log must then contain.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(Bytes&)> damage;
        const char* cause;
    };
    // The first byte of a chunk file is its layer; the track volume has layers 0 to 2, so 3 is the
    // first that it lacks. Emptying the bytes stands for a missing file, which the loop below
    // removes.
    const Case cases[] = {
        {"a chunk cut short", chunkFile, [](Bytes& bytes) { bytes.resize(bytes.size() - 10); }, "ends in the middle"},
        {"a layer the volume lacks", chunkFile, [](Bytes& bytes) { bytes[0] = 3; }, "has layer 3"},
        {"a main file that is not JSON", mainFile, [](Bytes& bytes) { bytes.resize(bytes.size() / 2); }, "hill"},
        {"a missing chunk", chunkFile, [](Bytes& bytes) { bytes.clear(); }, "missing some of its files"},
        {"a damaged register", PackageFile("hill", "level.package"), [](Bytes& bytes) { bytes[0] = '['; }, "hill"},
        // Such a file zips to a few kilobytes, and reading it would cost many times its size in memory.
        {"a main file padded to megabytes", mainFile, PadWithUnknownMember, "is too long"},
        {"a register padded to megabytes", PackageFile("hill", "level.package"), PadWithUnknownMember, "is too long"},
        {"terrain of a thousand chunks that share a file", mainFile, NameManyChunks, "more than the 1000"},
    };
    // A package written with checksums refuses any file changed since; one written before them reaches the
    // reader's own checks.
    const std::string registerFile = PackageFile("hill", "level.package");
    {
        Bytes changed = stored.at(chunkFile);
        // Flips a single bit and keeps the length, so that the checksum is what notices the
        // change.
        changed[changed.size() / 2] ^= 1;
        engine::WriteFile(root / chunkFile, changed);
        log.Clear();
        EXPECT_FALSE(store->InstantiateLevel<TestLevel>("hill"));
        EXPECT_TRUE(log.Contains("is damaged")) << log.Text();
        engine::WriteFile(root / chunkFile, stored.at(chunkFile));
    }
    // Has to come before the snapshot below, from which each case restores its file. Restoring the
    // register from the first snapshot would bring the checksums back and hide the reader's own
    // messages.
    ForgetChecksums(root / registerFile);
    const auto unchecked = StoredFiles();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Bytes damaged = unchecked.at(test.file);
        test.damage(damaged);
        if (damaged.empty()) {
            std::filesystem::remove(root / test.file);
        } else {
            engine::WriteFile(root / test.file, damaged);
        }
        // Taken after the damage, so the comparison below shows that the failed reads neither
        // repaired nor removed anything.
        const auto before = StoredFiles();
        // Keeps a message of the previous case from satisfying this one.
        log.Clear();

        // Both ways of reading are tried, as a live level and as a template.
        EXPECT_FALSE(store->InstantiateLevel<TestLevel>("hill"));
        EXPECT_FALSE(store->GetLevelPrefab<TestLevel>("hill"));
        EXPECT_TRUE(log.Contains("Failed to read level hill", engine::LogLevel::ERROR)) << log.Text();
        EXPECT_TRUE(log.Contains(test.cause)) << log.Text();
        // A read that fails halfway must take its entities with it, the terrain handles included.
        EXPECT_TRUE(EntitiesOfLevel("hill").empty());
        EXPECT_TRUE(Ecs::Entities().Query<VoxelFeature::Tag>().IsEmpty());
        EXPECT_EQ(StoredFiles(), before);
        // Also creates the file again in the case that removed it.
        engine::WriteFile(root / test.file, unchecked.at(test.file));
    }
    // With each file restored the level loads again, so the failures above came from the damage
    // alone.
    EXPECT_TRUE(store->InstantiateLevel<TestLevel>("hill"));
}

TEST_F(LevelStoreTest, SavingALevelThatIsGoneLeavesTheStoredOneWhole) {
    StoreHill("hill");
    const auto before = StoredFiles();
    const Ptr<TestLevel> level = store->InstantiateLevel<TestLevel>("hill");
    ASSERT_TRUE(level);
    store->DestroyLevelInstance(*level);
    // The pointer keeps the object alive, but its entities are gone. Saving it now would replace
    // the stored level with an empty one, so Save throws before it writes.
    EXPECT_THROW(level->Package().Save("Levels/Package/hill"), InvalidOperationError);
    EXPECT_EQ(StoredFiles(), before);
}

TEST_F(LevelStoreTest, APackageMovedAsideByASaveThatWasKilledIsPutBack) {
    // A file system that cannot exchange two folders moves the old package aside before the new one comes in.
    StoreHill("hill");
    const auto before = StoredFiles();
    const auto packages = App::FileManager().ToAbsolutePath("Levels/Package");
    // Sets up what such a save leaves behind: the whole old package under ".hill.old", a draft
    // that is cut off, and no folder under the real name.
    std::filesystem::rename(packages / "hill", packages / ".hill.old");
    engine::WriteTextFile(packages / ".hill.draft" / "level.package", "cut");

    EXPECT_TRUE(store->InstantiateLevel<TestLevel>("hill"));
    // The draft is removed here so that the comparison covers only the package and the info.
    std::filesystem::remove_all(packages / ".hill.draft");
    EXPECT_EQ(StoredFiles(), before);
}

TEST_F(LevelStoreTest, TerrainIsReadIntoOneFeatureDataForEachLevel) {
    StoreHill("hill");
    // Without terrain there are no chunks, so this level gets no feature data and no id.
    StoreLevel("empty", [](TerrainSculptor&) {});
    StoreLevel("far", [](TerrainSculptor& terrain) { terrain.Add(Ground(1, 30, 50), TerrainMaterial::WOOD); });

    // The order of loading sets the ids: hill gets 1 and far gets 2.
    const auto hill = store->InstantiateLevel<TestLevel>("hill");
    const auto far = store->InstantiateLevel<TestLevel>("far");
    const auto empty = store->InstantiateLevel<TestLevel>("empty");
    std::vector<uint32_t> ids;
    Ecs::Entities().Query<VoxelFeatureDataId>().ForEach([&](Entity handle, const VoxelFeatureDataId& id) {
        ids.push_back(id.value);
        EXPECT_EQ(Ecs::Entities().Name(handle), "voxel_feature_data_handle");
    });
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(log.Contains("instantiate VoxelLevelFeatureData: level id = far, featureData instance id = 2",
                             engine::LogLevel::WARNING));
    EXPECT_TRUE(empty->Voxels().Data().empty());

    // The package of one holds the chunk files of all that are loaded, but names only its own.
    ASSERT_FALSE(hill->Package().Save("Levels/Package/hill").HasErrors());
    const auto own = hill->Voxels().Data().at(0).chunkFileMap;
    const auto other = far->Voxels().Data().at(0).chunkFileMap;
    const auto files = StoredFiles();
    for (const auto& chunks : {own, other}) {
        for (const auto& [coordinate, file] : chunks) EXPECT_TRUE(files.contains(PackageFile("hill", file.ToString())));
    }
    // The same coordinate may occur in both maps, but then with a different file.
    for (const auto& [coordinate, file] : own) EXPECT_FALSE(other.contains(coordinate) && other.at(coordinate) == file);

    // Reading a level a second time takes the same data, with what the file holds now.
    const auto again = store->InstantiateLevel<TestLevel>("hill");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Voxels().Data().at(0).chunkFileMap, own);
    // Three handles stand for two sets of data: hill, far and the second hill, which shares the
    // data of the first.
    EXPECT_EQ(Ecs::Entities().Query<VoxelFeatureDataId>().Entities().size(), 3u);
}

TEST_F(LevelStoreTest, ResetPutsBodiesBackAndStopsThem) {
    engine::EntityManager& entities = Ecs::Entities();
    // The four entities cover the combinations: a start transform with a velocity, a velocity
    // alone, a start transform alone, and a template, which the reset must leave where it is.
    const Entity both =
        entities.CreateWith(engine::LocalTransform{{5, 5, 5}}, engine::PhysicsVelocity{{1, 2, 3}, {4, 5, 6}},
                            InitialTransform{{1, 0, 0}, {0, 90, 0}, 2});
    const Entity moving = entities.CreateWith(engine::LocalTransform{{7, 0, 0}}, engine::PhysicsVelocity{{1, 0, 0}});
    const Entity placed =
        entities.CreateWith(engine::LocalTransform{{7, 0, 0}}, InitialTransform{{0, 1, 0}, {90, 0, 0}, 1});
    const Entity kept = entities.CreateWith(engine::LocalTransform{{7, 0, 0}}, InitialTransform{}, engine::Template());

    Ecs::World().GetOrCreateSystem<ResetLevelSystem>().Reset();
    const float half = std::sqrt(0.5f);
    EXPECT_EQ(entities.Get<engine::PhysicsVelocity>(both).linear, float3(0));
    EXPECT_EQ(entities.Get<engine::PhysicsVelocity>(both).angular, float3(0));
    EXPECT_EQ(entities.Get<engine::LocalTransform>(both).position, float3(1, 0, 0));
    EXPECT_EQ(entities.Get<engine::LocalTransform>(both).scale, 2);
    // Compares all four parts with (0, half, 0, half), the quaternion of 90 degrees about y.
    EXPECT_NEAR(glm::distance(float4(entities.Get<engine::LocalTransform>(both).rotation.x,
                                     entities.Get<engine::LocalTransform>(both).rotation.y,
                                     entities.Get<engine::LocalTransform>(both).rotation.z,
                                     entities.Get<engine::LocalTransform>(both).rotation.w),
                              float4(0, half, 0, half)),
                0, 1e-6f);
    EXPECT_NEAR(entities.Get<engine::LocalTransform>(placed).rotation.x, half, 1e-6f);
    // Without a start transform the body stays in place and only loses its speed.
    EXPECT_EQ(entities.Get<engine::LocalTransform>(moving).position, float3(7, 0, 0));
    EXPECT_EQ(entities.Get<engine::PhysicsVelocity>(moving).linear, float3(0));
    EXPECT_EQ(entities.Get<engine::LocalTransform>(kept).position, float3(7, 0, 0));
}

TEST_F(LevelStoreTest, SelectionTakesTheNearestInTheScreensPlane) {
    engine::EntityManager& entities = Ecs::Entities();
    const auto at = [&](float3 position, float radius) {
        // The transform is written straight to LocalToWorld, so no frame has to run before
        // selecting.
        return entities.CreateWith(engine::LocalToWorld{engine::TRS(position, {})}, EditorSelectable{radius});
    };
    const Entity first = at({0, 0, 0}, 3);
    at({0, 2, 50}, 3);  // as near as the first, but listed after it
    const Entity far = at({10, 0, 0}, 3);
    const Entity hidden = at({20, 0, 0}, 3);
    entities.Add<engine::Template>(hidden);

    const SelectionSystem& selection = Ecs::World().GetOrCreateSystem<SelectionSystem>();
    // Depth is ignored: seen from (0, 1), both candidates are 1 away, though their z differs by
    // 50. The tie goes to the one listed first.
    EXPECT_EQ(selection.Select({0, 1, -9}), first);
    // 13 - 10 is exactly the radius of 3, which still counts; 13.01 no longer does.
    EXPECT_EQ(selection.Select({13, 0, 0}), far) << "exactly on the radius";
    EXPECT_EQ(selection.Select({13.01f, 0, 0}), Entity());
    // The point is right on the hidden entity, but that is a template and is not selected.
    EXPECT_EQ(selection.Select({20, 0, 0}), Entity());

    LevelSystem& host = Ecs::World().GetOrCreateSystem<LevelSystem>();
    // No level is loaded in this system, so unloading must pass without a message about taking one
    // apart.
    host.Unload();
    EXPECT_FALSE(log.Contains("Disassembling"));
    host.SetMode(LevelMode::Play);
    EXPECT_EQ(host.Mode(), LevelMode::Play);
}

TEST(SerializationUtils, WritesAndReadsItemsInTheProjectsFolderOfLevels) {
    const TempFolder project;
    const auto working = std::filesystem::current_path();
    // Item paths start at the working directory, which belongs to the whole process and is
    // therefore put back at the end.
    std::filesystem::current_path(project.Path());
    const BaseLevelInfo info("track", "home", 3, {}, {"a", "b"});
    SerializationUtils::SerializeItem("home.bin", info);
    EXPECT_TRUE(std::filesystem::exists(project / "Assets/Resources/Levels/home.bin"));
    const auto read = SerializationUtils::DeserializeItem<BaseLevelInfo>("home.bin");
    EXPECT_EQ(read.levelId, "home");
    EXPECT_EQ(read.sublevels, info.sublevels);
    EXPECT_THROW(SerializationUtils::SerializeItem("../../escape.bin", info), FormatError);
    EXPECT_FALSE(std::filesystem::exists(project / "escape.bin"));
    // Done before the temporary folder goes out of scope. The checks above are EXPECTs, which do
    // not return early, so a failed one still gets here.
    std::filesystem::current_path(working);
}

}  // namespace
}  // namespace Testing
