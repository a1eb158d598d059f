/*
 * These tests drive a bare scene by calling Update with chosen time steps, without an engine or a
 * picture. Behaviours and routines leave marks in a shared string or counter, and the exact text
 * or number shows what ran, in which order and how often. Together they pin down transforms under
 * parents, name lookup, destruction during an update and the lifetime of coroutines.
 */
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "support/common/LeakCheck.h"
#include "support/engine/VectorMatchers.h"

namespace engine {
namespace {

using Testing::IsCloseTo;

class Tracer : public Behaviour {
public:
    // Keeps a reference, so the string must outlive the behaviour, whose OnDestroy still writes to
    // it.
    explicit Tracer(std::string& trace) : m_trace(trace) {}

    Action work;

protected:
    void OnStart() override { m_trace += '+' + Owner().Name(); }
    void OnDestroy() override { m_trace += '-' + Owner().Name(); }
    void OnUpdate(float) override {
        // The name is written before the work, which may destroy the owner.
        m_trace += Owner().Name();
        if (work) work();
    }

private:
    std::string& m_trace;
};

class Counter : public Object {
public:
    Routine Count(std::shared_ptr<int> count) {
        // Counts once as soon as it starts, then once a frame. The frame of the coroutine holds
        // its own copy of the pointer, so the use count reveals when that frame is freed.
        for (;; co_await NextFrame()) ++*count;
    }
};

Routine WaitThenStopAll(RoutineHost* host, std::string* trace) {
    *trace += 'a';
    co_await WaitForSeconds(1);
    *trace += 'b';
    // Stopping does not cut the running code short: 'c' is still written, and the routine ends at
    // its next wait, before 'd'.
    host->StopAllCoroutines();
    *trace += 'c';
    co_await NextFrame();
    *trace += 'd';
}

class SceneTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the scene goes first, while the trace its
    // behaviours write to still exists, and the leak check goes last.
    Testing::LeakCheck leaks;
    std::string trace;
    Scene scene;
};

TEST_F(SceneTest, WorldTransformsFollowEveryAncestor) {
    SceneObject& root = scene.Create("root");
    SceneObject& leaf = root.CreateChild("middle").CreateChild("leaf");
    leaf.SetLocalPosition({1, 0, 0});
    EXPECT_THAT(leaf.Position(), IsCloseTo({1, 0, 0}));

    root.SetLocalPosition({0, 5, 0});
    root.SetLocalScale(float3(2));
    root.Rotate({0, 0, 90});
    // (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and moves up by 5.
    EXPECT_THAT(leaf.Position(), IsCloseTo({0, 7, 0}));

    // The world setters have to undo the root's move, scale and turn to find the local values.
    leaf.SetPosition({3, 3, 3});
    leaf.SetRotation({});
    EXPECT_THAT(leaf.Position(), IsCloseTo({3, 3, 3}));
    EXPECT_THAT(leaf.Rotation() * RIGHT, IsCloseTo(RIGHT));

    // An ancestor cannot become a child of its own descendant, as that would close a loop.
    EXPECT_THROW(leaf.AddChild(&root), InvalidOperationError);
    scene.Add(&leaf);
    EXPECT_EQ(leaf.Parent(), nullptr);
    EXPECT_THAT(leaf.Position(), IsCloseTo(leaf.LocalPosition()));
}

TEST_F(SceneTest, NamesAreSearchedDepthFirstAndPathsTellTwinsApart) {
    SceneObject& root = scene.Create("bone");
    const SceneObject& deep = root.CreateChild("rider").CreateChild("bone");
    const SceneObject& direct = root.CreateChild("bone");
    const SceneObject& ofBike = root.CreateChild("bike").CreateChild("frame").CreateChild("bone");

    // The bone below "rider" wins over the direct child because its branch was created earlier.
    EXPECT_EQ(root.FindDescendant("bone"), &deep);
    EXPECT_EQ(root.FindChild("bone"), &direct);
    // A path may skip levels, here "frame", but each name is sought only below the one before it.
    EXPECT_EQ(root.Resolve("bike/bone"), &ofBike);
    EXPECT_EQ(root.Resolve("rider/frame"), nullptr);
}

TEST_F(SceneTest, BehavioursRunWhileActiveAndMayDestroyObjects) {
    SceneObject& a = scene.Create("a");
    SceneObject& b = a.CreateChild("b");
    auto& first = a.AddBehaviour<Tracer>(trace);
    b.AddBehaviour<Tracer>(trace);

    b.SetActive(false);
    scene.Update(1);
    b.SetActive(true);
    scene.Update(1);
    // While inactive, "b" neither starts nor updates. Once active, it starts before the objects'
    // updates of that frame.
    EXPECT_EQ(std::exchange(trace, {}), "+aa+bab");

    const Weak<SceneObject> watched = &b;
    first.work = [&] { a.Destroy(); };
    scene.Update(1);
    // Destroyed from within its own update, "a" takes its child along first, and "b" gets no
    // update.
    EXPECT_EQ(trace, "a-b-a");
    EXPECT_FALSE(IsAlive(watched));
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(SceneTest, RoutineStartsAtOnceWaitsAndMayStopItself) {
    auto& host = scene.Create("host").AddBehaviour<RoutineHost>();
    host.StartCoroutine(WaitThenStopAll(&host, &trace));
    scene.Update(0.6f);
    EXPECT_EQ(trace, "a");
    // The two steps add up to 1.2 seconds, past the wait of one. The third update would show a 'd'
    // if the routine were still alive.
    scene.Update(0.6f);
    scene.Update(0.6f);
    EXPECT_EQ(trace, "abc");
}

TEST_F(SceneTest, RoutineEndsWithItsObjectOrItsHost) {
    auto& host = scene.Create("host").AddBehaviour<RoutineHost>();
    auto shortLived = New<Counter>();
    const auto longLived = New<Counter>();
    const auto count = std::make_shared<int>();
    host.StartCoroutine(shortLived->Count(count));
    host.StartCoroutine(longLived->Count(count));

    shortLived.Reset();
    scene.Update(1);
    // Both routines counted once on starting, and only the one whose object lives on counted in
    // the update.
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(host.RunningCount(), 1u);

    host.Owner().Destroy();
    // Only the test's own pointer is left, so both coroutine frames have been freed.
    EXPECT_EQ(count.use_count(), 1);
}

}  // namespace
}  // namespace engine
