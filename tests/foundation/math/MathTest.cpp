/*
 * Checks the value types for colours, vectors, rectangles and transforms, together with the
 * rounding helpers, by comparing literal inputs with known results. Much of it fixes conventions
 * that differ between similar types, such as what a failed parse returns or whether Lerp clamps.
 * Exact comparison is used where the result is representable, and a tolerance where trigonometry
 * is involved.
 */
#include "foundation/math/BarycentricCoordinates.h"
#include "foundation/math/Color256.h"
#include "foundation/math/Double2.h"
#include "foundation/math/M.h"
#include "foundation/math/Matrix2x3.h"
#include "foundation/math/Quaternion.h"
#include "foundation/math/Rect.h"

namespace Kandrel {
namespace {

TEST(Color, ReadsEveryTextForm) {
    // Short hex is padded on the left, not doubled per digit, so FFF becomes 000FFF. In the comma
    // form 0.5 * 255 = 127.5 rounds up to 80 hex.
    const std::pair<const char*, const char*> cases[] = {{"FFB70B", "#FFB70B"},    {"##ff000080", "#FF000080"},
                                                         {"FFF", "#000FFF"},       {"#1", "#FFFFFF"},
                                                         {"0", "#000000"},         {"", "#000000"},
                                                         {"1, 0.5, 0", "#FF8000"}, {"zz", "#000000"},
                                                         {"123456789", "#000000"}};
    for (const auto& [text, hex] : cases) EXPECT_EQ(Color(text).ToHex(), hex) << text;
    // An alpha passed as an argument replaces the one in the text.
    EXPECT_EQ(Color("FF000011", 0.5f), Color(1, 0, 0, 0.5f));
    // Red sits in the lowest byte of the packed value, so the text's bytes appear reversed.
    EXPECT_EQ(Color256("#12345678").Rgba(), 0x78563412);
    EXPECT_EQ(Color256("nope"), Color256::White);

    Color color;
    EXPECT_TRUE(Color::TryParse("1,2,3", color));
    EXPECT_EQ(color.ToString(), "Color(1, 2, 3, 1)");
    EXPECT_FALSE(Color::TryParse("1,x,1", color));
    // A failed parse still writes its output: the earlier 1, 2, 3 is gone.
    EXPECT_EQ(color, Color::Red);
}

TEST(Color, ConversionsReturnToTheirStart) {
    // Comparing as hex rounds to whole bytes, which absorbs the float error of the round trip.
    for (const char* hex : {"#FFB70B", "#10E080", "#3020C0", "#C02090", "#808080"}) {
        EXPECT_EQ(Color::FromHSL(Color(hex).ToHSL()).ToHex(), hex);
        EXPECT_EQ(Color(hex).ToLinear().ApplyGammaCorrection().ToHex(), hex);
    }
    EXPECT_EQ(Color256::Black.Lerp(Color256::White, 0.5f), Color256::Grey);
}

TEST(Vectors, ParseInterpolateAndMeasure) {
    EXPECT_EQ(Float2::Parse("1.5,-2,3"), Float2(1.5f, -2));
    // Float2 drops everything on a bad component, while Double2 keeps those that parsed.
    EXPECT_EQ(Float2::Parse("1,x"), Float2::Zero);
    EXPECT_EQ(Double2::Parse("1,x"), Double2(1, 0));
    // Float2 extrapolates past 1 (2 * 1.5 = 3), but Float4 stops at its end value.
    EXPECT_EQ(Float2::Zero.Lerp(Float2::Two, 1.5f), Float2(3));
    EXPECT_EQ(Float4::Zero.Lerp(Float4::One, 1.5f), Float4::One);
    EXPECT_EQ(Float2::Zero.Orthonormal(false, false), Float2::Down);
    EXPECT_NEAR(Float2::Angle360(Float2::Up, Float2::Right), 4.712389f, 1e-6f);
    EXPECT_EQ(Float3::One.Modify(VectorComponent::Z, 5).Get(VectorComponent::Z), 5);
    EXPECT_FALSE(VectorEquals(Float2::Zero, Float3::Zero));
}

TEST(Bounds, KeepsItsThreeOrdersApart) {
    Bounds bounds;
    // Text is read as left, bottom, right, top, unlike the argument order of Lrtb.
    ASSERT_TRUE(Bounds::TryParse("0.5,1,2.456,3", bounds));
    EXPECT_EQ(bounds, Lrtb(0.5f, 2.456f, 3, 1));
    EXPECT_EQ(bounds.ToString(), "Left: 0.5 Right: 2.46 Top: 3 Bottom: 1");
    // Corner indices wrap by four, so 5 is corner 1, the left top.
    EXPECT_EQ(bounds.Corner(5), Float2(0.5f, 3));

    const Rect rect = Lbrt(0, 0, 10, 10);
    EXPECT_FALSE(rect.IsInside({10, 5}));
    EXPECT_EQ(rect.Distance({15, -2}), Float2(5, 2));
    EXPECT_FALSE(rect.OverlapsCircle({-3, 5}, 2));
    // The gap of 3 exceeds the radius 2; one extra unit on the left makes them touch, which
    // counts.
    EXPECT_TRUE(rect.OverlapsCircle({-3, 5}, 2, Lrtb(1, 0, 0, 0)));
    // The weights are 1/4, 1/4 and 1/2, so the value is 0 + 1 + 50.
    EXPECT_EQ(BarycentricCoordinates({1, 2}, {0, 0}, {4, 0}, {0, 4}).GetValue(0, 4, 100), 51);
}

TEST(M, RoundsHalvesOutwardsAndSurvivesLargeValues) {
    EXPECT_EQ(M::Round(-2.5f), -3);
    EXPECT_EQ(M::Round(-1.25f, 1), -1.3f);
    EXPECT_EQ(M::Round(1250.0f, -2), 1300);
    EXPECT_EQ(M::Round(1e8f, 2), 1e8f);
    EXPECT_EQ(M::Floor(-3e10f), -3e10f);
    EXPECT_EQ(M::RoundToInt(3e10f), INT32_MAX);
    // With the limits reversed, the upper one wins.
    EXPECT_EQ(M::Clamp(5, 10, 0), 0);
    EXPECT_EQ(M::CeilToMultiple(9, 4), 12);
}

TEST(Transforms, ComposeRightToLeft) {
    // Scaling comes first: 1 * 2 + 1 = 3. The other order would give 4.
    EXPECT_EQ(Float2::One * (Matrix2x3::Translate(1, 0) * Matrix2x3::Scale(Float2::Two)), Float2(3, 2));
    EXPECT_LT(Float2::Distance(Float2::Right * Matrix2x3::TRS({5, 6}, 90, {2, 3}), {5, 8}), 1e-5f);
    const Quaternion turned = Quaternion::Euler(0, 0, 0.3f) * Quaternion::Euler(0.1f, 0.2f, 0);
    // ToEuler returns the angles in another order than Euler takes them.
    EXPECT_LT((turned.ToEuler() - Float3(0.2f, 0.3f, 0.1f)).Magnitude(), 1e-5f);
    EXPECT_EQ(Quaternion::LookRotation(Float3::Back, Float3::Up), Quaternion(0, 1, 0, 0));
}

}  // namespace
}  // namespace Kandrel
