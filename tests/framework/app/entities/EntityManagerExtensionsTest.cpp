#include <gmock/gmock.h>

#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "support/engine/TestEngine.h"

namespace Tolvex {
namespace {

using engine::Entity;
using testing::ElementsAre;

struct Score {
    int value = 0;
};

class Match : public Object {};

class EntityManagerExtensionsTest : public testing::Test {
protected:
    Testing::TestEngine host;
    engine::EntityManager& entities = Ecs::Entities();
};

TEST_F(EntityManagerExtensionsTest, SingletonsCreateThemselvesUnlessThereIsExactlyOne) {
    EXPECT_EQ(Ecs::GetSingletonData<Score>().value, 0);
    Ecs::SetSingletonData(Score{2});
    Ecs::ModifySingleton<Score>([](Score& score) { score.value *= 3; });
    EXPECT_EQ(Ecs::GetSingletonData<Score>().value, 6);

    entities.CreateWith(Score{1});
    DestroySingletonData<Score>(entities);
    EXPECT_EQ(Ecs::GetSingletonData<Score>().value, 0);
    EXPECT_EQ(entities.Query<Score>().Count(), 3u);

    const Weak<Match> match = Ecs::GetSingleton<Match>();
    EXPECT_EQ(Ecs::GetSingleton<Match>().Get(), match.Get());
    DestroySingleton<Match>(entities);
    EXPECT_FALSE(match);
}

TEST_F(EntityManagerExtensionsTest, LinkedOperationsWalkNestedGroups) {
    const Entity root = entities.CreateWith(DestroyTag());
    const Entity body = entities.Create();
    const Entity joint = entities.Create();
    const Entity ragdoll = entities.Create();
    LinkEntities(entities, root, body);
    LinkEntities(entities, root, ragdoll);
    LinkEntities(entities, body, joint);
    EXPECT_THAT(CollectLinkedEntities(entities, root), ElementsAre(root, body, joint, ragdoll));

    std::vector<Entity> members;
    ForeachLinked(entities, root, [&](Entity member) { members.push_back(member); });
    EXPECT_THAT(members, ElementsAre(body, ragdoll));

    AddComponentToLinked<DestroyTag>(entities, root);
    RemoveComponentFromLinked<DestroyTag>(entities, body);
    EXPECT_THAT(entities.Query<DestroyTag>().Entities(), ElementsAre(root, ragdoll));

    engine::EntityCommandBuffer commands;
    entities.Add<engine::Disabled>(body);
    AddComponentToLinked<engine::Disabled>(entities, commands, root);
    commands.Playback(entities);
    EXPECT_THAT(entities.Query<engine::Disabled>().Entities(), ElementsAre(root, body, ragdoll));

    DestroyEntitiesWithComponent<DestroyTag>(entities);
    EXPECT_FALSE(entities.Exists(joint));
}

TEST_F(EntityManagerExtensionsTest, HierarchyOperationsReachChildrenMadeInTheSameStep) {
    const Entity root = entities.Create();
    const Entity first = entities.CreateWith(engine::Parent{root});
    const Entity second = entities.CreateWith(engine::Parent{root});
    const Entity grandchild = entities.CreateWith(engine::Parent{first});
    EXPECT_THAT(CollectEntitiesInHierarchy(entities, root), ElementsAre(root, first, grandchild, second));

    AddComponentToHierarchy<DestroyTag>(entities, first);
    EXPECT_THAT(entities.Query<DestroyTag>().Entities(), ElementsAre(first, grandchild));

    DestroyEntityHierarchy(entities, first, Ecs::World().EndSimulationCommands());
    EXPECT_TRUE(entities.Exists(grandchild));
    host.Frame();
    EXPECT_THAT(CollectEntitiesInHierarchy(entities, root), ElementsAre(root, second));
    EXPECT_FALSE(entities.Exists(grandchild));
}

TEST_F(EntityManagerExtensionsTest, ComponentsTravelByRunTimeTypeWithoutTagsBuffersOrSync) {
    const Entity source = entities.CreateWith(DestroyTag(), SyncGameObject(), Score{4}, SportIdComponent{"BMX"});
    AppendToBuffer(entities, source, Score{1});
    std::vector<engine::BoxedComponent> components = GetComponentData(entities, source);
    EXPECT_EQ(components.size(), 2u);

    const Entity target = entities.CreateWith(Score{9});
    EXPECT_FALSE(GetComponentData<SportIdComponent>(entities, target));
    components.emplace_back();
    AddComponentData(entities, target, components);
    EXPECT_EQ(GetComponentData<Score>(entities, target)->value, 4);
    EXPECT_EQ(GetComponentData<SportIdComponent>(entities, target)->value, "BMX");
}

TEST_F(EntityManagerExtensionsTest, ComparerOrdersAlongTheTrack) {
    const auto at = [&](float x) { return entities.CreateWith(engine::LocalToWorld{engine::TRS({x, 0, 0}, {})}); };
    const Entity a = at(1), b = at(-2), c = at(1);
    std::vector sorted{a, b, c};
    std::ranges::stable_sort(sorted, EntityComparer::PositionX());
    EXPECT_THAT(sorted, ElementsAre(b, a, c));
    EXPECT_EQ(EntityComparer::PositionX::Compare(a, at(NAN)), 1);
}

}  // namespace
}  // namespace Tolvex
