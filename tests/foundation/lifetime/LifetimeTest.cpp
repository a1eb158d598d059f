/*
 * Pins down the lifetime rules of counted objects: a weak reference goes empty the moment the last
 * strong one does, while the memory stays until ReleaseDead. The bound callbacks and events build
 * on that gap, skipping dead targets without touching freed storage. Tests therefore drop a Ptr
 * first, check what still works, and only then release.
 */
#include "support/common/LeakCheck.h"

namespace Kandrel {
namespace {

struct INamed {
    virtual std::string Name() const = 0;
};

struct Screen : INamed, Object {
    std::string Name() const override { return "screen"; }
    bool IsDestroyed() const override { return destroyed; }
    void Count() { ++total; }
    void Add(int amount) { total += amount; }
    int Sum(int a, int b) const { return total + a + b; }

    bool destroyed = false;
    int total = 0;
    Ptr<Screen> child;
};

// The leak check is a member, so it is built before the test body and ends after the locals of
// that body are gone.
class Lifetime : public testing::Test {
    Testing::LeakCheck m_leaks;
};

// The dead parent still holds its child, so the count stays at before + 2 until ReleaseDead, which
// frees both in a single call.
TEST_F(Lifetime, DeadToWeakAtOnceButFreedAtTheEndOfTheFrame) {
    const size_t before = Object::LiveCount();
    auto screen = New<Screen>();
    screen->child = New<Screen>();
    const Weak<INamed> weak = screen;
    Screen& reference = *screen;
    EXPECT_EQ(weak.Lock()->Name(), "screen");

    screen = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_FALSE(Weak<Screen>(&reference));
    EXPECT_THROW(weak->Name(), InvalidOperationError);
    reference.Count();
    EXPECT_EQ(Object::LiveCount(), before + 2);

    Object::ReleaseDead();
    EXPECT_EQ(Object::LiveCount(), before);
}

// The temporary Ptr takes the count up and back to zero before New has its own reference; that
// must not mark the object as dead.
TEST_F(Lifetime, AConstructorMayHandOutThis) {
    struct Registering : Object {
        explicit Registering(Weak<Object>& weak) { weak = Ptr<Object>(this); }
    };
    Weak<Object> weak;
    auto object = New<Registering>(weak);
    Object::ReleaseDead();
    EXPECT_EQ(weak, object.Get());
}

TEST_F(Lifetime, AnObjectTakenUpInItsLastFrameSurvives) {
    Screen* dead = New<Screen>().Get();
    const Ptr<INamed> again = static_cast<INamed*>(dead);
    Object::ReleaseDead();
    EXPECT_EQ(again.As<Screen>(), dead);
}

TEST_F(Lifetime, AnObjectEndsItselfInItsOwnCallback) {
    auto screen = New<Screen>();
    Screen* raw = screen.Get();
    // The first call drops the last Ptr and still counts through raw, since nothing is freed yet;
    // the second is skipped, leaving 1.
    const Action close = Bind(screen, [&screen, raw] {
        screen = nullptr;
        raw->Count();
    });
    close();
    close();
    EXPECT_EQ(raw->total, 1);
}

TEST_F(Lifetime, ACallbackOutlivesItsTarget) {
    auto screen = New<Screen>();
    const std::function<int(int)> sum = Bind(screen, &Screen::Sum, 10);
    const std::function<void(int)> ignoresArgument = Bind(screen, &Screen::Count);
    ignoresArgument(7);
    // Count made the total 1, so Sum gives 1 + 10 + 5 = 16. A destroyed or dead target yields a
    // zero int instead.
    EXPECT_EQ(sum(5), 16);

    screen->destroyed = true;
    EXPECT_EQ(sum(5), 0);

    screen = nullptr;
    Object::ReleaseDead();
    EXPECT_EQ(sum(5), 0);
}

TEST_F(Lifetime, ListenersChangeDuringARaise) {
    Event<int> event;
    auto first = New<Screen>(), removed = New<Screen>(), added = New<Screen>();
    event.Add(first, [&] {
        // Removal takes effect within the running raise, while additions wait for the next: then
        // 100 listeners add 10 each, giving 1000.
        event.Remove(first.Get());
        event.Remove(removed.Get(), &Screen::Add);
        for (int i = 0; i < 100; ++i) event.Add(added, &Screen::Add);
    });
    event.Add(removed, &Screen::Add);
    event.Add(removed, &Screen::Count);

    event.Raise(10);
    EXPECT_EQ(removed->total, 1);
    EXPECT_EQ(added->total, 0);

    event.Raise(10);
    EXPECT_EQ(added->total, 1000);

    removed = added = nullptr;
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(Lifetime, AnEventEndsDuringItsOwnRaise) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // The listener deletes the event under its own Raise, which must then stop without reading it.
    // Both subscriptions also outlive the event.
    const auto first = event->Subscribe([&] { event.reset(); });
    const auto second = event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Kandrel
