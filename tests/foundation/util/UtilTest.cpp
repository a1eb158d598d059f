/*
 * Tests small independent helpers: geometry, unit formatting, e-mail syntax and object creation.
 */
#include "foundation/util/Counter.h"
#include "foundation/util/Creator.h"
#include "foundation/util/EmailUtils.h"
#include "foundation/util/FormatUtils.h"
#include "foundation/util/GeometryUtils.h"

namespace Kandrel {
namespace {

TEST(GeometryUtils, ClipsMeasuresAndWrapsSectors) {
    using namespace GeometryUtils;
    Bounds overlap;
    EXPECT_TRUE(Boolean(Lbrt(0, 0, 10, 10), Lbrt(5, 6, 20, 20), overlap));
    EXPECT_EQ(overlap, Lbrt(5, 6, 10, 10));
    // Rectangles that merely share an edge do not overlap.
    EXPECT_FALSE(Boolean(Lbrt(0, 0, 10, 10), Lbrt(10, 0, 20, 10), overlap));
    EXPECT_EQ(BezierLength(Float2(0, 0), {1, 0}, {2, 0}, 4), 2);
    // The order of the two directions picks the sector; swapped, they mean the remaining three
    // quarters of the circle.
    EXPECT_TRUE(PointInsideSector({}, Float2::Left, Float2::Up, {-1, 1}));
    EXPECT_FALSE(PointInsideSector({}, Float2::Up, Float2::Left, {-1, 1}));
}

TEST(FormatUtils, ChoosesUnits) {
    // Values are cut, not rounded: 9,999.999 KB shows as 9 999, and megabytes start at exactly ten
    // million.
    EXPECT_EQ(FormatUtils::MemoryUnits(9'999'999), "9 999 KB");
    EXPECT_EQ(FormatUtils::MemoryUnits(10'000'000), "10 MB");
    EXPECT_EQ(FormatUtils::BytesToKB(-123'456), "-123 KB");
    EXPECT_EQ(FormatUtils::TicksToMs(15000), "1.50ms");
}

TEST(EmailUtils, TestsSyntax) {
    for (const char* good : {"a@bcd", "a.b+c@d-e.org"}) EXPECT_TRUE(EmailUtils::IsValid(good)) << good;
    // "ab@cd" is as long as the accepted "a@bcd"; its two-character domain is what fails.
    for (const char* bad : {"", "abcdef", "@abcd", "ab@cd", "a_@bcd", "a@b--c", "a@b@cd"})
        EXPECT_FALSE(EmailUtils::IsValid(bad)) << bad;
}

TEST(Creator, PrefersATypesOwnFactory) {
    struct Made {
        int32_t id = 0;
        static std::unique_ptr<Made> NewInstance() { return std::make_unique<Made>(Counter<Made>::Next()); }
    };
    // An id of 0 would reveal plain construction instead of the factory. The counter belongs to
    // this local type, so the second creation has to give 2.
    EXPECT_EQ(Creator<Made>::New()->id, 1);
    EXPECT_EQ(CreatableType<Made>::Of<Made>().New()->id, 2);
}

}  // namespace
}  // namespace Kandrel
