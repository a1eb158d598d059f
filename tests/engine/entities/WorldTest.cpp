/*
 * Checks how a World orders, runs, times and destroys its systems, how transforms become world
 * matrices, and how ParallelFor covers its range. Probe systems append letters to one string owned
 * by the fixture, so a whole run can be compared as text. A probe can also carry extra work,
 * through which a test acts in the middle of a step.
 */
#include "engine/entities/SystemGroups.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/jobs/Jobs.h"
#include "support/common/LeakCheck.h"
#include "support/engine/VectorMatchers.h"

namespace engine {
namespace {

using Testing::IsCloseTo;

struct Wanted {};

/// Writes its letter when it runs, and the capital when it is destroyed.
template <char LETTER>
class Probe : public System {
public:
    // Keeps a reference, so the string must outlive the system, including its destruction.
    explicit Probe(std::string& trace) : m_trace(trace) {}
    using System::RequireForUpdate;

    float lastDeltaTime = 0;
    // Runs last in the update, so the letter and the delta time are recorded even when the work
    // throws.
    Action work;

protected:
    void OnUpdate() override {
        m_trace += LETTER;
        lastDeltaTime = DeltaTime();
        if (work) work();
    }
    // Shifts a lower-case letter to its capital, so 'c' gives 'C'. Other characters would give
    // something unrelated.
    void OnDestroy() override { m_trace += static_cast<char>(LETTER - 'a' + 'A'); }

private:
    std::string& m_trace;
};

class WorldTest : public testing::Test {
protected:
    template <char LETTER, class Group = SimulationSystemGroup>
    Probe<LETTER>& Add(SystemOrder order = {}) {
        // Each letter makes a type of its own. That lets an order name a neighbour by type, and
        // makes a second system with the same letter a duplicate.
        return world->AddSystem<Probe<LETTER>, Group>(order, trace);
    }

    Testing::LeakCheck leaks;
    // Must stay above the world, whose systems still write to it while they are destroyed. The
    // entities reference below points into the world and is no longer valid after world.reset().
    std::string trace;
    std::optional<World> world{std::in_place};
    EntityManager& entities = world->Entities();
};

TEST_F(WorldTest, SystemsRunInTheirPlacesAndAreDestroyedNewestFirst) {
    Add<'h', PresentationSystemGroup>();
    Add<'g'>(SystemOrder::Last());
    Add<'d'>();
    Add<'b'>(SystemOrder::First());
    Add<'e'>(SystemOrder::After<Probe<'d'>>());
    Add<'f'>(SystemOrder::After<Probe<'d'>>());
    Add<'c'>(SystemOrder::Before<Probe<'d'>>());
    const Ptr<System> held = &Add<'a', InitializationSystemGroup>();
    // A duplicate is refused even though this one asks for a different group from the first.
    EXPECT_THROW(Add<'a'>(), InvalidOperationError);

    world->Update(1);
    world->Present();
    // The groups put a first and h last. Within the simulation, g was added early but stays last,
    // and e and f, both placed after d, keep the order in which they were added.
    EXPECT_EQ(std::exchange(trace, {}), "abcdefgh");

    world.reset();
    // The handle keeps the system object alive beyond its world, but updating it must no longer
    // run it: no small 'a' appears below.
    held->Update();
    // The reverse of the order of adding, h g d b e f c a, whatever the order of running was.
    EXPECT_EQ(trace, "ACFEBDGH");
}

TEST_F(WorldTest, SystemRunsOnlyWhenEnabledAndItsRequirementsAreMet) {
    auto& system = Add<'a'>();
    system.RequireForUpdate<Wanted>();
    // A template does not meet the requirement, so the first update runs nothing. The second runs
    // the system, and the third finds it disabled, which leaves a single letter.
    entities.CreateWith(Wanted(), Template());
    world->Update(1);
    entities.CreateWith(Wanted());
    world->Update(1);
    system.SetEnabled(false);
    world->Update(1);
    EXPECT_EQ(trace, "a");
}

TEST_F(WorldTest, FixedStepGroupHasItsOwnClockAndMayChangeItsRateWhileRunning) {
    auto& fixed = Add<'a', FixedStepSimulationSystemGroup>();
    auto& after = Add<'b'>();
    fixed.work = [&] {
        // Replaces the rate manager while the group is running under it. The step in progress
        // keeps its 1/60, and the new rate of 0.25 holds from the next update.
        world->GetSystem<FixedStepSimulationSystemGroup>().SetRateManager(std::make_shared<FixedRateManager>(0.25f));
    };

    world->Update(2);
    EXPECT_FLOAT_EQ(fixed.lastDeltaTime, 1.0f / 60);
    // Systems after the group see the full delta of 2 again, not the fixed step.
    EXPECT_EQ(after.lastDeltaTime, 2);
    world->Update(2);
    EXPECT_EQ(fixed.lastDeltaTime, 0.25f);
    // One fixed step per update, although a delta of 2 would hold many steps of 1/60.
    EXPECT_EQ(trace, "abab");
}

TEST_F(WorldTest, ThrowingSystemIsReportedAndTheStepGoesOnToItsCommands) {
    const Entity entity = entities.Create();
    Add<'a'>().work = [&] {
        // Recorded before the throw, so the command must still be carried out at the end of the
        // step. Until then the second system finds the entity alive.
        world->EndSimulationCommands().Destroy(entity);
        throw InvalidOperationError("broken");
    };
    Add<'b'>().work = [&] { EXPECT_TRUE(entities.Exists(entity)); };

    int reports = 0;
    const auto previous = SetUnhandledErrorHandler([&](std::string_view, const std::exception&) { ++reports; });
    world->Update(1);
    // The handler refers to the local counter, so it has to be replaced before the test returns.
    SetUnhandledErrorHandler(previous);

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(entities.Exists(entity));
}

TEST_F(WorldTest, WorldMatricesComposeDownTheHierarchyInOneStep) {
    // Created from leaf to root, so working through entities in creation order would use parent
    // matrices that are not ready yet. The middle one has no LocalToWorld, yet its transform must
    // still count.
    const Entity leaf = entities.CreateWith(LocalTransform{{1, 0, 0}}, LocalToWorld());
    const Entity middle = entities.CreateWith(LocalTransform{{0, 1, 0}}, NonUniformScale{{3, 1, 1}});
    const Entity root = entities.CreateWith(LocalTransform{{10, 0, 0}, EulerDegrees({0, 0, 90}), 2}, LocalToWorld());
    entities.Add(middle, Parent{root});
    entities.Add(leaf, Parent{middle});
    const Entity placed = entities.CreateWith(LocalToWorld{TRS({5, 5, 5}, {})});

    world->Update(1);
    // The leaf's (1, 0, 0) is stretched to (3, 0, 0) and moved to (3, 1, 0) by the middle. The
    // root doubles it to (6, 2, 0), turns it to (-2, 6, 0) and moves it to (8, 6, 0).
    EXPECT_THAT(entities.Get<LocalToWorld>(leaf).Position(), IsCloseTo({8, 6, 0}));
    EXPECT_THAT(entities.Get<LocalToWorld>(leaf).Rotation() * RIGHT, IsCloseTo(UP));
    // Without a LocalTransform the matrix is left as it was set.
    EXPECT_THAT(entities.Get<LocalToWorld>(placed).Position(), IsCloseTo({5, 5, 5}));
}

TEST(JobsTest, RunsEveryIndexOnceAndPassesErrorsOn) {
    std::vector<int> runs(1000);
    // Each index has an element of its own, so the increments need no lock. An index left out
    // would keep its 0 and lower the count of ones.
    ParallelFor(
        runs.size(), [&](size_t index) { ++runs[index]; }, 32);
    EXPECT_EQ(std::ranges::count(runs, 1), 1000);
    EXPECT_THROW(ParallelFor(10, [](size_t) { throw FormatError("bad"); }), FormatError);
}

}  // namespace
}  // namespace engine
