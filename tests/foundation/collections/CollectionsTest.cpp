/*
 * Checks the growing buffer, number formatting into a character buffer, the ordered chain of links
 * and the pool behind it. The formatting writes through the buffer and is watched by its change
 * event. The chain mixes links owned by the caller with links it takes from the pool, and the two
 * are treated differently when it is cleared.
 */
#include "foundation/collections/BufferExtensions.h"
#include "foundation/collections/Chain.h"

namespace Kandrel {
namespace {

using namespace BufferExtensions;

TEST(Buffer, GrowsAndShrinksByItsReserves) {
    Buffer<int> buffer;
    for (int i = 0; i < 18; ++i) buffer.Add(i);
    // The 18th item no longer fits, so room is made for it and 16 more.
    EXPECT_EQ(buffer.Capacity(), 34);
    buffer.SetCapacity(100);
    buffer.SetLength(36);
    EXPECT_EQ(buffer.Capacity(), 100);
    buffer.SetLength(35);
    // At length 36 there are 64 free places, which are kept. At 35 there are 65, and the buffer
    // shrinks to 35 + 16.
    EXPECT_EQ(buffer.Capacity(), 51);
    EXPECT_EQ(buffer.IndexOf(17), 17);
    EXPECT_THROW(buffer[35], std::out_of_range);
}

TEST(BufferExtensions, WritesEachNumberAsOneChange) {
    struct Case {
        double value;
        int min, max;
        const char* text;
    };
    CharBuffer buffer;
    int changes = 0;
    const auto token = buffer.OnChanged.Subscribe([&] { ++changes; });
    // 0.125 is an exact tie and goes to the even digit, while 1.005 is stored slightly below its
    // decimal value. A minimum above the maximum wins, as 1.5 shows.
    for (const auto& [value, min, max, text] : {Case{0.125, 0, 2, "0.12"},
                                                {0.135, 0, 2, "0.14"},
                                                {1.005, 2, 2, "1.00"},
                                                {9.999, 0, 2, "10"},
                                                {0.006, 0, 2, "0.01"},
                                                {1e-6, 0, 2, "0"},
                                                {1.5, 4, 2, "1.5000"},
                                                {1234567.891, 0, 0, "1,234,567.891"},
                                                {-2e15, 0, 2, "-999999999999"},
                                                {-5e-7, 0, 2, "-0.000000"},
                                                {NAN, 0, 2, "0"}}) {
        SetData(buffer, value, u',', u'.', min, max);
        EXPECT_EQ(GetString(buffer), text);
        EXPECT_EQ(std::exchange(changes, 0), 1);
    }
    // The buffer still holds the "0" written for NAN, so the appended number follows it.
    EXPECT_EQ(GetString(Append(buffer, INT32_MIN, u',')), "0-2,147,483,648");
}

TEST(Chain, KeepsOrderThroughMovesAndTheEndOfALink) {
    Chain<char> chain;
    const auto values = [&] {
        std::string text;
        for (const char value : chain) text += value;
        return text;
    };
    Link<char> a('a', 5), b('b', 1), c('c', 5);
    for (auto* link : {&a, &b, &c}) chain.Attach(link);
    {
        Link<char> brief('d', 3);
        chain.Attach(&brief);
        // Lower orders come first, and equal ones keep the order in which they were attached. At
        // the end of the block d leaves the chain by itself.
        EXPECT_EQ(values(), "bdac");
    }
    b.MoveTo(1);
    chain.Reverse();
    chain.Attach('x', [](char, char other) { return other == 'a'; });
    EXPECT_EQ(values(), "cbxa");

    EXPECT_EQ(c.Index(), 0);
    c.MoveLast();
    // An even number of reversals, so the order is unchanged at the end.
    for (int i = 0; i < 65534; ++i) chain.Reverse();
    EXPECT_EQ(c.Index(), 3);
    const int pooled = Pool<Link<char>>::Count();
    chain.Clear();
    // Only the link made for 'x' goes back to the pool; a, b and c belong to this test.
    EXPECT_EQ(Pool<Link<char>>::Count(), pooled + 1);
}

TEST(Pool, ReusesTheLastReturnedAndRefusesASecondReturn) {
    using Links = Pool<Link<long>>;
    Link<long>* const first = Links::From();
    first->m_order = 3;
    Links::To(first);
    EXPECT_THROW(Links::To(first), InvalidOperationError);
    EXPECT_EQ(Links::From(), first);
    EXPECT_EQ(first->m_order, 0);
}

}  // namespace
}  // namespace Kandrel
