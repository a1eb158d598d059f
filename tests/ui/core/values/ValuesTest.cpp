/*
 * Checks the small value types: interned ids, gradients, geometry, and the observable reference
 * with its listeners. These tests need no engine or UI and compare results directly, many of them
 * at the edge of a range.
 */
#include <gtest/gtest.h>

#include "ui/core/values/Gradient.h"
#include "ui/core/values/Ids.h"
#include "ui/core/values/IntRect.h"
#include "ui/core/values/Lines.h"
#include "ui/core/values/Number.h"
#include "ui/core/values/Ref.h"

namespace Pravix {
namespace {

TEST(IdsTest, NamesAreInternedInLowerCaseForEachType) {
    using Id = sID<struct Kind>;
    const Id id("Hero");
    // Codes are handed out in order for each type, so the first new name gets 2. The type is local
    // to this test, which keeps other tests from shifting the number.
    EXPECT_EQ(id.code, 2);
    EXPECT_EQ(id, Id("HERO"));
    EXPECT_EQ(id.Name(), "hero");
    // The lookup takes the name as written, while names are stored in lower case, so "Hero" is not
    // found and gives 0.
    EXPECT_EQ(Id::GetCode("Hero"), 0);
    EXPECT_EQ(sID<struct OtherKind>::GetCode("hero"), 0);
    EXPECT_EQ(Id("Default"), Id::DEFAULT);
    EXPECT_EQ(Id(""), Id::NONE);

    // The id keeps 16 bits: 65601 - 65536 = 65, the code of 'A'. In the comparison below the plain
    // number is not cut, so the two differ.
    EXPECT_TRUE(cID(65601) == 'A');
    EXPECT_FALSE(cID('A') == 65601);
    EXPECT_EQ(SimplifiedString("Play_Button Ä2!").SimplifiedValue(), "playbuttonä2");
}

TEST(GradientTest, BlendsBetweenItsNearestStops) {
    Gradient gradient;
    EXPECT_EQ(gradient.GetColorAt(0.5f), Color::White);
    gradient.SetColor(Color::Green, 0.75f);
    gradient.SetColor(Color::Red, 0.25f);
    // A second colour at the same place replaces the first, so green is gone. Halfway between 0.25
    // and 0.75 lies an even mix of red and blue, and outside the stops the nearest one holds.
    gradient.SetColor(Color::Blue, 0.75f);
    EXPECT_EQ(gradient.GetColorAt(-3), Color::Red);
    EXPECT_EQ(gradient.GetColorAt(0.5f, 0), Color(0.5f, 0, 0.5f));
    EXPECT_EQ(gradient.GetColorAt(1), Color::Blue);
}

TEST(GradientTest, ReadsWhatItWritesAndNothingMalformed) {
    const auto parse = GradientBase::TryParse<LinearGradient>;
    const LinearGradient gradient(Color::Red, Color::Gray, Axle::VERTICAL);
    // Writing and reading must return the same gradient. The axis may also be written in lower
    // case.
    EXPECT_EQ(parse(gradient.ToString()), gradient);
    EXPECT_EQ(parse("vertical|#0000ff@0.5")->GetMaxColor(), Color::Blue);
    for (const char* text : {"", "null", "sideways", "VERTICAL|#000000", "VERTICAL|#000000@x", "1|red@0"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
}

TEST(GeometryTest, CrossingsAndContainment) {
    const LineSegment segment{{0, 0}, {2, 0}};
    // They meet at (1, 0), halfway along the segment. The end of the other one lies exactly there
    // and counts, but a segment laid over itself has no single crossing.
    EXPECT_EQ(segment.FindIntersection(LineSegment{{1, -1}, {1, 0}}).t, 0.5f);
    EXPECT_FALSE(segment.FindIntersection(LineSegment{{1, -2}, {1, -1}}));
    EXPECT_FALSE(segment.FindIntersection(segment));
    EXPECT_EQ(segment.FindIntersection(Ray{{1, -2}, {0, 1}}).point, Float2(1, 0));
    // The ray starts above the segment and leads away from it. A line with the same values runs
    // both ways and does cross it.
    EXPECT_FALSE(segment.FindIntersection(Ray{{1, 1}, {0, 1}}));
    EXPECT_TRUE(segment.FindIntersection(Line{{1, 1}, {0, 1}}));
    // Held to the end of the segment; on an endless line the point would be (5, 0).
    EXPECT_EQ(segment.ProjectPoint({5, 5}), Float2(2, 0));
    EXPECT_EQ(MeshUtils::Intersection({0, 0}, {3, 5}, {1, 1}, {0, 1}), Float2(3, 3));

    // 0.5 + 0.5 = 1 lies on the long edge and counts as inside; 0.6 + 0.6 is past it. The corners
    // may be given in either direction.
    EXPECT_TRUE(MeshUtils::PointInside({0.5f, 0.5f}, {0, 0}, {0, 1}, {1, 0}));
    EXPECT_FALSE(MeshUtils::PointInside({0.6f, 0.6f}, {0, 0}, {1, 0}, {0, 1}));
    // The right edge is not part of the rectangle.
    EXPECT_FALSE(IntRect(0, 0, 10, 10).IsInside({10, 5}));
    EXPECT_TRUE(IntRect(0, 0, 10, 10).IsInside({11, 5}, Bounds(1), {1, 0}));
    // Far below the range of int, where a plain cast from float is undefined; the value stops at
    // the smallest int.
    EXPECT_EQ(static_cast<int>(Number(-1e30)), INT32_MIN);
}

struct Observer : Object {
    void Hear(int value) { heard.push_back(value); }
    int Count() const { return static_cast<int>(heard.size()); }
    std::vector<int> heard;
};

TEST(RefTest, TellsEachLiveListenerOfEachChange) {
    const auto ref = New<Ref<int>>(1);
    const auto leaver = New<Observer>();
    auto observer = New<Observer>();
    // This observer dies at the end of the statement, since the list does not keep it alive, and
    // its callback must never run.
    ref->AddListener({New<Observer>().Get(), [] { FAIL(); }});
    // Leaves the list in the middle of a notification, and the listener after it must still be
    // told. The callback passed for removal is a different one, so the object decides.
    ref->AddListener({leaver.Get(), [&] { ref->RemoveListener({leaver.Get(), [] {}}); }});
    ref->AddListener({observer.Get(), &Observer::Hear});
    // Setting the value it already has is no change, so of the four calls just 2 and 3 are heard.
    for (const int value : {1, 2, 2, 3}) ref->Set(value);
    EXPECT_EQ(observer->heard, (std::vector{2, 3}));
    EXPECT_EQ(ref->Rev(), 3);

    const WeakFunc<int> count(observer.Get(), &Observer::Count);
    EXPECT_EQ(count.Invoke(), 2);
    observer.Reset();
    // Once its object is gone, the call gives an empty result.
    EXPECT_FALSE(count.Invoke());

    const auto small = New<Ref<uint16_t>>();
    // 0 - 1 wraps around to the largest 16-bit value.
    small->Increment(-1);
    EXPECT_EQ(small->Get(), 65535);
}

}  // namespace
}  // namespace Pravix
