#include "engine/assets/ContentScene.h"
#include "engine/files/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/authoring/PhysicsDescriptions.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/entities/PrefabUtils.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "support/common/TempFolder.h"
#include "support/framework/BridgeTest.h"

namespace Tolvex {
namespace {

using engine::Entity;
using engine::LocalToWorld;
using engine::LocalTransform;
using engine::ObjectDescription;
using Testing::IsCloseTo;

struct RailTag {};

class PrefabManagerTest : public Testing::BridgeTest {
protected:
    PrefabManagerTest() { host.Behaviours().Register<TagBaker<RailTag>>("RailTagAuthoring"); }

    engine::ContentScene LoadScene(std::vector<PrefabCollection> collections) {
        ObjectDescription scene{.name = "content"};
        scene.Add(PrefabAuthoringDescription{std::move(collections)});
        scene.AddChild("next").Add("SceneRef", {{"scene", SCENE_ID.ToString()}});
        engine::WriteTextFile(folder / engine::ContentScene::FileName(SCENE_ID), engine::Write(scene).ToString());
        return engine::ContentScene::Load(entities, folder.Path(), SCENE_ID, *assets);
    }

    static inline const engine::Guid SCENE_ID = engine::Guid::FromName("content");

    Testing::TempFolder folder;
    Ptr<PrefabManager> prefabs = New<PrefabManager>(catalog);
    RegisterPrefabsSystem& registration = CreateSystemInGroup<RegisterPrefabsSystem, engine::InitializationSystemGroup>(
        host.World(), engine::SystemOrder::Last(), *prefabs);
};

TEST_F(PrefabManagerTest, ContentSceneRegistersItsTemplatesOnceAndUnloadsThem) {
    ObjectDescription rail{.name = "rail"};
    rail.AddChild("bar", {0, 1, 0}).Add("RailTagAuthoring").Add("EntityLink");
    assets->Put("Spots/rail.prefab", rail);
    int announcements = 0;
    const auto subscription = registration.OnBakedEntitiesRegistered.Subscribe([&] { ++announcements; });
    const size_t before = entities.Count();

    engine::ContentScene scene = LoadScene({{"spot", {"Spots/rail.prefab", "Spots/rail.prefab"}}});
    host.Frame();
    host.Frame();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(prefabs->GetBakedPrefabsCount(), 1);
    EXPECT_TRUE(log.Contains("Register entities count: 2"));
    EXPECT_TRUE(log.Contains("spot/rail Prefab with same name already exists.", engine::LogLevel::WARNING));
    EXPECT_EQ(entities.TryGetSingleton<SceneComponentData>()->scene, SCENE_ID);
    EXPECT_TRUE(entities.Query<RailTag>().IsEmpty());

    const Entity instance = prefabs->InstantiatePrefab("spot/rail", {5, 0, 0}, engine::EulerDegrees({0, 0, 90}));
    host.Frame();
    const Entity bar = entities.Query<RailTag>().Entities().at(0);
    EXPECT_THAT(entities.Get<LocalToWorld>(bar).Position(), IsCloseTo({4, 0, 0}));
    EXPECT_EQ(entities.Get<GameObjectLink>(bar).name, "bar");
    EXPECT_THAT(entities.Name(instance), testing::MatchesRegex(R"(rail\([0-9]+:0\))"));
    EXPECT_THAT(entities.Name(bar), testing::MatchesRegex(R"(rail\([0-9]+:1\))"));

    scene.Unload(entities);
    EXPECT_EQ(entities.Count(), before + 2);
}

TEST_F(PrefabManagerTest, BadContentSceneFailsAndLeavesNothing) {
    assets->Put("loop", ObjectDescription{.name = "loop"}.Add(PrefabAuthoringDescription{{{"prop", {"loop"}}}}));
    const size_t before = entities.Count();
    EXPECT_THROW(LoadScene({{"prop", {"missing"}}}), FormatError);
    EXPECT_THROW(LoadScene({{"prop", {"loop"}}}), FormatError);
    EXPECT_THROW(engine::ContentScene::Load(entities, folder.Path(), {}, *assets), IOError);
    EXPECT_EQ(entities.Count(), before);
}

TEST_F(PrefabManagerTest, ConvertedTemplateIsMadeOnceAndItsGrandchildrenAreInstantiated) {
    ObjectDescription crate{.name = "crate", .scale = {2, 3, 4}};
    crate.AddChild("lid").AddChild("handle", {1, 0, 0}).Add(engine::MeshRendererDescription{"triangle", {"plain"}});
    assets->Put("props/crate", crate);

    const Entity prefab = prefabs->GetPrefab("props/crate", true);
    EXPECT_EQ(entities.Buffer<engine::LinkedEntity>(prefab).size(), 2u);
    prefabs->InstantiatePrefab("props/crate");
    const Entity clone = prefabs->ClonePrefab(prefab, "clone");
    host.Frame();

    EXPECT_EQ(log.Count("[APP] Loading prefab from Resources: props/crate"), 1);
    EXPECT_EQ(CollectLinkedEntities(entities, clone).size(), 3u);
    const std::vector<Entity> drawn = entities.Query<engine::MeshRendering>().Entities();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_THAT(entities.Get<LocalToWorld>(drawn[0]).Position(), IsCloseTo({2, 0, 0}));

    prefabs->AddBakedPrefab("props/crate", clone);
    EXPECT_EQ(prefabs->GetPrefab("props/crate"), clone);
}

TEST_F(PrefabManagerTest, ConversionPrefersAMeshColliderToABoxAndTagsEither) {
    ObjectDescription ramp{.name = "ramp"};
    ramp.AddChild("both").Add(engine::BoxColliderDescription()).Add(engine::MeshColliderDescription{"triangle"});
    ramp.AddChild("box").Add(engine::BoxColliderDescription());
    assets->Put("ramp", ramp);
    prefabs->InstantiatePrefab("ramp", true);

    std::vector<engine::ColliderType> types;
    entities.Query<NarrowphaseContactsTag>().ForEach(
        [&](Entity, const engine::PhysicsCollider& collider, const engine::PhysicsWorldIndex&) {
            types.push_back(collider.value->Type());
        });
    EXPECT_THAT(types, testing::ElementsAre(engine::ColliderType::MESH, engine::ColliderType::BOX));
}

TEST_F(PrefabManagerTest, FailuresAreLoggedAndGiveTheNullEntity) {
    EXPECT_FALSE(prefabs->InstantiatePrefab("nothing", {}, {}));
    prefabs->AddPrefab("live", entities.Create());
    EXPECT_EQ(log.Text(engine::LogLevel::ERROR),
              "[APP] Loading prefab from Resources: nothing\n"
              "[APP] Failed to load prefab: nothing\n"
              "[APP] Failed to instantiate prefab: nothing\n"
              "[APP] Failed to add prefab: live Entity does not contain prefab tag.\n");
}

TEST_F(PrefabManagerTest, PlacingMovesLooseMembersAndLinkingBindsThemByName) {
    const LocalTransform local{{1, 0, 0}};
    const Entity root = entities.CreateWith(LocalTransform(), LocalToWorld());
    const Entity loose = entities.CreateWith(local, LocalToWorld{local.ToMatrix()}, GameObjectLink{"hand"});
    const Entity child = entities.CreateWith(local, LocalToWorld(), engine::Parent{root}, GameObjectLink{"rig"});
    LinkEntities(entities, root, loose);
    LinkEntities(entities, root, child);

    PrefabUtils::SetTransform(root, {0, 5, 0}, engine::EulerDegrees({0, 0, 90}));
    EXPECT_THAT(entities.Get<LocalTransform>(loose).position, IsCloseTo({0, 6, 0}));
    EXPECT_THAT(entities.Get<LocalTransform>(loose).Right(), IsCloseTo(engine::UP));
    EXPECT_EQ(entities.Get<LocalTransform>(child), local);

    engine::SceneObject& rig = host.Scene().Create("rig");
    const engine::SceneObject& hand = rig.CreateChild("arm").CreateChild("hand");
    PrefabUtils::LinkToGameObject(root, rig);
    EXPECT_EQ(entities.Get<GameObjectLink>(loose).gameObject.Get(), &hand);
    EXPECT_EQ(log.Text(engine::LogLevel::ERROR), "Failed to link: rig\n");
}

}  // namespace
}  // namespace Tolvex
