#include "foundation/image/PngEncoder.h"
#include "framework/app/entities/BridgeSystems.h"
#include "support/framework/BridgeTest.h"

namespace Tolvex {
namespace {

using engine::Entity;
using engine::LocalToWorld;
using engine::LocalTransform;
using engine::SceneObject;
using Testing::IsCloseTo;

class BridgeSystemsTest : public Testing::BridgeTest {
protected:
    Entity Place(float3 position, float3 degrees = {}, float scale = 1) {
        const LocalTransform local = InitialTransform{position, degrees, scale}.ToLocalTransform();
        return entities.CreateWith(local, LocalToWorld{local.ToMatrix()});
    }

    /// A live entity whose request leads through this many templates.
    Entity RequestChain(int length) {
        Entity prefab = entities.CreateWith(engine::Template());
        for (int i = 1; i < length; ++i) prefab = entities.CreateWith(engine::Template(), InstantiateChild{prefab});
        return entities.CreateWith(InstantiateChild{prefab});
    }
};

TEST_F(BridgeSystemsTest, GroupsStandInTheOrderOfAStep) {
    std::vector<std::type_index> order;
    for (const auto& system : host.World().GetSystem<engine::SimulationSystemGroup>().Systems()) {
        order.emplace_back(typeid(*system));
    }
    const std::vector<std::type_index> expected{typeid(InputSystemGroup),
                                                typeid(StateSystemGroup),
                                                typeid(LevelSystemGroup),
                                                typeid(engine::FixedStepSimulationSystemGroup),
                                                typeid(engine::TransformSystemGroup),
                                                typeid(VoxelVolumeGroup),
                                                typeid(engine::LateSimulationSystemGroup)};
    EXPECT_EQ(order, expected);
}

TEST_F(BridgeSystemsTest, NestedRequestsAreServedInOneStepAndInheritTheSport) {
    const Entity part = entities.CreateWith(engine::Template());
    const Entity spot = entities.CreateWith(engine::Template(), LocalTransform{{9, 9, 9}});
    LinkEntities(entities, spot, part);
    const Entity block = entities.CreateWith(engine::Template(), InstantiateChild{spot});
    const Entity handle = Place({5, 0, 0});
    entities.Add(handle, InstantiateChild{block});
    entities.Add(handle, SportIdComponent{"SKATE"});

    host.Frame();
    const std::vector<Entity> hierarchy = CollectEntitiesInHierarchy(entities, handle);
    ASSERT_EQ(hierarchy.size(), 3u);
    EXPECT_THAT(entities.Get<LocalToWorld>(hierarchy[2]).Position(), IsCloseTo({5, 0, 0}));
    EXPECT_EQ(entities.Query<SportIdComponent>().Count(), 4u);
    EXPECT_TRUE(entities.Query<InstantiateChild>().IsEmpty());
}

TEST_F(BridgeSystemsTest, TwelvePassesEndAnUpdateAndALostTemplateBlocksNothing) {
    constexpr std::string_view TOO_DEEP = "more than 10 layers of sublevels within sublevels!";
    entities.CreateWith(InstantiateChild());
    RequestChain(11);
    host.Frame();
    EXPECT_EQ(log.Count("is gone"), 1);
    EXPECT_EQ(log.Count(TOO_DEEP), 0);

    const Entity deep = RequestChain(13);
    host.Frame();
    EXPECT_EQ(CollectEntitiesInHierarchy(entities, deep).size(), 13u);
    host.Frame();
    EXPECT_EQ(CollectEntitiesInHierarchy(entities, deep).size(), 14u);
    EXPECT_EQ(log.Count(TOO_DEEP), 1);
}

TEST_F(BridgeSystemsTest, DecalGetsItsOwnMaterialTheTexturesShapeAndFollowsItsHandle) {
    assets->Put("decal",
                engine::ObjectDescription{.name = "decal"}.Add(engine::MeshRendererDescription{"triangle", {"plain"}}));
    assets->PutBytes("tag.png", EncodePng(Bytes(4 * 2 * 3), 4, 2, 3, RowOrder::TopFirst));
    const Entity handle = Place({1, 2, 3}, {}, 2);
    entities.Add(handle, InstantiateChild{handle, "decal", "tag.png"});

    host.Frame();
    const SceneObject& decal = *entities.Get<SyncGameObject>(handle).transform;
    EXPECT_THAT(decal.Position(), IsCloseTo({1, 2, 3}));
    EXPECT_THAT(decal.LocalScale(), IsCloseTo({4, 0.6f, 2}));
    EXPECT_EQ(decal.GetBehaviour<engine::Renderer>()->Materials()[0]->MainTexture()->Name(), "tag");
    EXPECT_EQ(assets->Load<engine::Material>("plain")->MainTexture(), nullptr);
}

TEST_F(BridgeSystemsTest, SyncAppliesOffsetsInTheEntitysSpaceAndSmooths) {
    SceneObject& rig = host.Scene().Create("rig");
    const Entity body = Place({10, 0, 0}, {0, 0, 90}, 3);
    auto& sync = entities.Add(
        body, SyncGameObject(rig, {1, 0, 0}, engine::EulerDegrees({0, 90, 0}), float3(1), true, true, false));

    sync.positionSmoothAmount = 1;
    host.Frame();
    EXPECT_THAT(rig.Position(), IsCloseTo({0, 0, 0}));
    sync.positionSmoothAmount = 0;
    host.Frame();
    EXPECT_THAT(rig.Position(), IsCloseTo({10, 1, 0}));
    EXPECT_THAT(rig.Rotation() * engine::FORWARD, IsCloseTo(engine::UP));
    EXPECT_EQ(rig.LocalScale(), float3(1));

    rig.Destroy();
    host.Frame();
}

TEST_F(BridgeSystemsTest, LinkCopiesInTheDirectionOfItsMaster) {
    SceneObject& rig = host.Scene().Create("rig");
    SceneObject& bone = rig.CreateChild("bone");
    rig.SetLocalPosition({1, 2, 3});
    const Entity limb = Place({}, {}, 2);
    auto& link = entities.Add(limb, GameObjectLink{"bone", false, &bone});
    auto& local = entities.Get<LocalTransform>(limb);

    host.Frame();
    EXPECT_EQ(local, (LocalTransform{{1, 2, 3}, {}, 2}));

    link.master = true;
    local.position = {7, 7, 7};
    host.World().GetSystem<GameObjectLinkSystem>().Update();
    EXPECT_THAT(bone.Position(), IsCloseTo({7, 7, 7}));
}

TEST_F(BridgeSystemsTest, MovesAreReportedInTheirStepWithTheMatrixBefore) {
    const Entity block = Place({1, 0, 0});
    const auto& listener = entities.Add(block, TransformListener(block, entities.Get<LocalToWorld>(block).value));
    const auto& previous = entities.Add<PreviousLocalToWorld>(block);
    host.Frame();
    EXPECT_FALSE(entities.Has<MovedEntityTag>(block));

    entities.Get<LocalTransform>(block).position.x = 2;
    host.Frame();
    EXPECT_TRUE(entities.Has<MovedEntityTag>(block));
    EXPECT_EQ(previous.value[3].x, 1);

    host.Frame();
    EXPECT_EQ(previous.value[3].x, 2);
    EXPECT_EQ(listener.previousTransform[3].x, 1);
    EXPECT_EQ(listener.currentTransform[3].x, 2);
}

TEST_F(BridgeSystemsTest, SceneObjectGoesWithItsEntityOrItsWorld) {
    const size_t before = entities.Count();
    const Weak<SceneObject> first = &host.Scene().Create("first");
    const Weak<SceneObject> second = &host.Scene().Create("second");
    const Entity rider = entities.CreateWith(GameObjectReference{first}, engine::Disabled());
    entities.CreateWith(GameObjectReference{second});

    entities.Destroy(rider);
    host.Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(entities.Count(), before + 1);

    host.ResetWorld();
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Tolvex
