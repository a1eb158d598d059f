/*
 * Exercises the entity store through its public calls: handles, components, queries, nested
 * groups, parent links, cleanup components and deferred commands. The fixture hands every test an
 * empty EntityManager, and small local component types give the calls something to store. Tests
 * build a few entities, change them, then compare query results or single components. Expected
 * lists follow the order in which the entities were created, so moving a creation line changes
 * what a test must expect.
 */
#include <gmock/gmock.h>

#include "engine/entities/EntityCommandBuffer.h"
#include "engine/entities/EntityManager.h"
#include "support/common/LeakCheck.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Health {
    int value = 0;
    bool operator==(const Health&) const = default;
};

struct Marked {};

// Serves both as a component and as a buffer element. RemapEntities hands the stored handle to the
// remap, which is how a copied reference can be pointed at the copied entity.
struct Target {
    Entity entity;
    void RemapEntities(const EntityRemap& remap) { remap(entity); }
};

// IS_CLEANUP makes the component stay behind when its entity is destroyed, and keeps it out of
// copies made by Instantiate.
struct Receipt {
    static constexpr bool IS_CLEANUP = true;
    int number = 0;
};

class EntityManagerTest : public testing::Test {
protected:
    // Replaces the owner's group with the owner itself followed by one member. The owner must be
    // listed first: the instantiation test finds the copied root at index 0.
    void Link(Entity owner, Entity member) { entities.Buffer<LinkedEntity>(owner) = {{owner}, {member}}; }

    // Declared before the manager, so it is destroyed after it and still exists while the manager
    // lets go of its objects.
    Testing::LeakCheck leaks;
    EntityManager entities;
};

TEST_F(EntityManagerTest, StaleHandleReachesNeitherARecycledSlotNorAnotherWorld) {
    const Entity old = entities.CreateWith(Health{1});
    entities.Destroy(old);
    const Entity recycled = entities.CreateWith(Health{2});
    // The rest proves something only if the slot really was reused. Both handles then share an
    // index, and only what else the handle carries can tell them apart.
    ASSERT_EQ(old.index, recycled.index);

    EXPECT_FALSE(entities.Exists(old));
    EXPECT_EQ(entities.TryGet<Health>(old), nullptr);
    EXPECT_THROW(entities.Get<Health>(old), InvalidOperationError);
    EXPECT_THROW(entities.Add<Marked>(old), InvalidOperationError);
    // Destroying through a stale handle must do nothing. It neither throws, as Get and Add do, nor
    // takes down the entity that now holds the slot.
    entities.Destroy(old);
    EXPECT_TRUE(entities.Exists(recycled));

    EntityManager other;
    // Gives the second world an entity of its own, so the lookup below does not fail merely
    // because that world is empty.
    other.Create();
    EXPECT_FALSE(other.Exists(recycled));
}

TEST_F(EntityManagerTest, ComponentsKeepTheirAddressAndReleaseTheirObjects) {
    const Entity first = entities.CreateWith(Health{1});
    const Entity kept = entities.CreateWith(Health{2}, New<Object>());
    const Health* address = &entities.Get<Health>(kept);
    // A weak reference, so the component remains the only owner and the object must go when the
    // entity does.
    const Weak<Object> object = entities.Get<Ptr<Object>>(kept);

    // The thousand creations, the destruction of an earlier entity and the added component are all
    // occasions on which storage could move. Code that holds a component's address relies on none
    // of them doing so.
    for (int i = 0; i < 1000; ++i) entities.CreateWith(Health{i});
    entities.Destroy(first);
    entities.Add<Marked>(kept);
    // Adding a component that is already there overwrites it in place: the address stays the same
    // and the value goes from 2 to 3.
    EXPECT_EQ(&entities.Add(kept, Health{3}), address);
    EXPECT_EQ(address->value, 3);

    entities.Destroy(kept);
    EXPECT_FALSE(object);
}

TEST_F(EntityManagerTest, QueriesKeepCreationOrderAndSkipTemplatesAndDisabled) {
    const Entity gone = entities.Create();
    const Entity early = entities.Create();
    // Frees a slot before late is created, so late can get a lower index than early. Health also
    // reaches early after late. Sorting by slot or by time of adding would put late first, yet
    // creation order gives early, late.
    entities.Destroy(gone);
    const Entity late = entities.CreateWith(Health{7}, Marked());
    entities.Add(early, Health{1});
    const Entity prefab = entities.CreateWith(Health(), Template());
    const Entity disabled = entities.CreateWith(Health(), Disabled());

    EXPECT_THAT(entities.Query<Health>().Entities(), ElementsAre(early, late));
    EXPECT_THAT(entities.Query<Health>().Without<Marked>().Entities(), ElementsAre(early));
    EXPECT_THAT(entities.Query<Health>().Where(Health{7}).Entities(), ElementsAre(late));
    EXPECT_THAT(entities.Query<Health>().IncludeTemplates().Entities(), ElementsAre(early, late, prefab));
    // Naming Disabled in the query lifts the usual exclusion, but only for entities that have it,
    // so early and late do not match.
    EXPECT_THAT((entities.Query<Health, Disabled>().Entities()), ElementsAre(disabled));
    // Two visible entities have Health, so there is no single one to return. Only late has Marked.
    EXPECT_EQ(entities.TryGetSingleton<Health>(), nullptr);
    EXPECT_NE(entities.TryGetSingleton<Marked>(), nullptr);
}

TEST_F(EntityManagerTest, VisitorMayChangeTheWorld) {
    entities.CreateWith(Health{1});
    const Entity doomed = entities.CreateWith(Health{2});
    entities.CreateWith(Health{3});

    std::vector<int> seen;
    // The pass covers the three entities that matched at its start. The first visit destroys
    // doomed, so it is skipped, and the second Destroy, made from the third entity's visit, has no
    // effect. The entities with 9 are created during the pass and are not visited; otherwise each
    // visit would add another one to visit.
    entities.Query<Health>().ForEach([&](Entity, Health& health) {
        entities.Destroy(doomed);
        entities.CreateWith(Health{9});
        seen.push_back(health.value);
    });
    EXPECT_THAT(seen, ElementsAre(1, 3));
}

template <int N>
struct Tag {};

TEST_F(EntityManagerTest, QueriesOfManyTypesAndNestedPassesSeeTheirOwnMatches) {
    const Entity plain = entities.CreateWith(Health{1});
    const Entity tagged = entities.CreateWith(Health{2}, Tag<6>());
    const Entity disabled = entities.CreateWith(Health{3}, Disabled());
    // More types than a query holds within itself, on both of its lists.
    const auto many = [&] { return entities.Query<Health, Tag<0>, Tag<1>, Tag<2>, Tag<3>, Tag<4>, Tag<5>>(); };
    // The tagged entity has only Tag<6>, which this query does not ask for.
    EXPECT_THAT(many().Entities(), IsEmpty());
    auto excluding = entities.Query<Health>().Without<Tag<0>, Tag<1>, Tag<2>, Tag<3>, Tag<4>, Tag<5>, Tag<6>>();
    EXPECT_THAT(excluding.Entities(), ElementsAre(plain));
    // Widening a query that has already been read must give a new result. The tagged entity stays
    // out because of Tag<6>, the last type on the long list.
    EXPECT_THAT(excluding.IncludeDisabled().Entities(), ElementsAre(plain, disabled));
    entities.Add<Tag<0>>(tagged);
    entities.Add<Tag<1>>(tagged);
    entities.Add<Tag<2>>(tagged);
    entities.Add<Tag<3>>(tagged);
    entities.Add<Tag<4>>(tagged);
    entities.Add<Tag<5>>(tagged);
    EXPECT_THAT(many().Entities(), ElementsAre(tagged));

    // A pass within a pass, each over what matched when it began.
    std::vector<std::pair<int, int>> pairs;
    // With outer at 1 the inner pass sees 1 and 2, and only then is 4 created. With outer at 2 a
    // new inner pass sees 1, 2 and 4, while the outer pass still ends without visiting 4. The
    // disabled entity with 3 appears in neither.
    entities.Query<Health>().ForEach([&](Entity, Health& outer) {
        entities.Query<Health>().ForEach([&](Entity, Health& inner) { pairs.emplace_back(outer.value, inner.value); });
        if (outer.value == 1) entities.CreateWith(Health{4});
    });
    EXPECT_THAT(pairs,
                ElementsAre(std::pair(1, 1), std::pair(1, 2), std::pair(2, 1), std::pair(2, 2), std::pair(2, 4)));
    // The lookup yields an entity only while exactly one matches. A second carrier of the tag
    // turns the result into an empty handle.
    EXPECT_EQ(entities.SingletonEntity(TypeOf<Tag<6>>()), tagged);
    entities.Add<Tag<6>>(plain);
    EXPECT_FALSE(entities.SingletonEntity(TypeOf<Tag<6>>()));
}

// Copies a template tree of root, child and grandchild, each level linked only to the next.
// References to members of the tree must point at the copies, and those to other entities must
// stay as they were.
TEST_F(EntityManagerTest, InstantiationCopiesNestedGroupsAndRemapsOnlyInnerReferences) {
    const Entity outside = entities.Create();
    const Entity root = entities.CreateWith(Template(), Receipt());
    const Entity child = entities.CreateWith(Template(), Parent{root}, Target{outside});
    const Entity grandchild = entities.CreateWith(Template(), Parent{child});
    entities.Buffer<Target>(grandchild).push_back({root});
    Link(root, child);
    Link(child, grandchild);

    // LinkedTree follows the nested groups from the new root, which puts the copies of root, child
    // and grandchild at 0, 1 and 2.
    const std::vector<Entity> copy = entities.LinkedTree(entities.Instantiate(root));
    ASSERT_EQ(copy.size(), 3u);
    // Still only the three originals, so the copies have lost Template and count as ordinary
    // entities.
    EXPECT_EQ(entities.Query<Template>().Count(), 3u);
    EXPECT_FALSE(entities.Has<Receipt>(copy[0]));
    EXPECT_EQ(entities.Get<Target>(copy[1]).entity, outside);
    EXPECT_EQ(entities.Get<Parent>(copy[2]).value, copy[1]);
    // Elements of a buffer are remapped just like components: the handle to root became one to the
    // copied root.
    EXPECT_EQ(entities.Buffer<Target>(copy[2]).at(0).entity, copy[0]);
    // The child list of the copy holds the copied child alone, without the original or a second
    // entry.
    ASSERT_EQ(entities.Buffer<Child>(copy[0]).size(), 1u);
    EXPECT_EQ(entities.Buffer<Child>(copy[0])[0].value, copy[1]);

    entities.Destroy(copy[0]);
    // Destroying the copied root took its nested group along. What is left is outside and the
    // three templates.
    EXPECT_EQ(entities.Count(), 4u);
}

TEST_F(EntityManagerTest, ChildBuffersFollowTheParentComponents) {
    const Entity a = entities.Create();
    const Entity b = entities.Create();
    const Entity child = entities.CreateWith(Parent{a});
    // The child already hangs below a, so this would close a loop.
    EXPECT_THROW(entities.Add(a, Parent{child}), InvalidOperationError);

    // Adding Parent again moves the child, so its entry has to leave the old parent's buffer as
    // well as enter the new one's.
    entities.Add(child, Parent{b});
    EXPECT_THAT(entities.Buffer<Child>(a), IsEmpty());
    EXPECT_EQ(entities.Buffer<Child>(b).size(), 1u);

    // Being a child is not the same as being linked: without a LinkedEntity group the child
    // survives its parent and merely loses its Parent component.
    entities.Destroy(b);
    EXPECT_TRUE(entities.Exists(child));
    EXPECT_FALSE(entities.Has<Parent>(child));
}

// After Destroy the handle no longer exists for ordinary purposes and Health is gone, but Receipt
// can still be read and removed through it. A query finds such a remainder only when it names
// Destroyed too. Removing the last cleanup component finally frees the entity.
TEST_F(EntityManagerTest, CleanupComponentOutlivesItsEntityUntilRemoved) {
    const Entity entity = entities.CreateWith(Health(), Receipt{5});
    entities.Destroy(entity);

    EXPECT_FALSE(entities.Exists(entity));
    EXPECT_FALSE(entities.Has<Health>(entity));
    EXPECT_TRUE(entities.Query<Receipt>().IsEmpty());
    EXPECT_THAT((entities.Query<Receipt, Destroyed>().Entities()), ElementsAre(entity));
    EXPECT_EQ(entities.Get<Receipt>(entity).number, 5);

    entities.Remove<Receipt>(entity);
    EXPECT_EQ(entities.Count(), 0u);
}

TEST_F(EntityManagerTest, CommandsRunInOrderAndSkipEntitiesThatHaveGone) {
    const Entity kept = entities.CreateWith(Marked());
    const Entity gone = entities.Create();
    EntityCommandBuffer commands;
    commands.Destroy(gone);
    // By the time this runs, the command before it has destroyed the entity. It must be skipped
    // without stopping the commands that follow.
    commands.Add(gone, Health{1});
    commands.Add(kept, Health{1});
    commands.Add(kept, Health{2});
    commands.Remove<Marked>(kept);
    commands.SetName(kept, "kept");
    // Recording alone changes nothing; the entity lives until Playback.
    EXPECT_TRUE(entities.Exists(gone));

    commands.Playback(entities);
    EXPECT_FALSE(entities.Exists(gone));
    EXPECT_FALSE(entities.Has<Marked>(kept));
    EXPECT_EQ(entities.Name(kept), "kept");
    // Reads the 2 left by the later Add and sets the value to 0, so that a second run of the same
    // commands would show.
    EXPECT_EQ(std::exchange(entities.Get<Health>(kept).value, 0), 2);

    // Playback leaves the buffer empty, so playing it again must not bring the 2 back.
    commands.Playback(entities);
    EXPECT_EQ(entities.Get<Health>(kept).value, 0);
}

}  // namespace
}  // namespace engine
