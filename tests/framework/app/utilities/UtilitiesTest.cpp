/*
 * Pins down the small helpers the app builds on: angles and vectors, identifiers and enumerations,
 * bit arrays, fonts per locale, random names, registered materials and meshes, and texture
 * filters. The first groups are plain tests of values in and values out. Those in UtilitiesTest
 * need an engine host, because they draw on its random numbers, assets or graphics.
 */
#include <numbers>

#include "engine/graphics/Graphics.h"
#include "framework/app/utilities/BitArray.h"
#include "framework/app/utilities/Extensions.h"
#include "framework/app/utilities/FontResolver.h"
#include "framework/app/utilities/MaterialMeshManager.h"
#include "framework/app/utilities/MathUtils.h"
#include "framework/app/utilities/NameGenerator.h"
#include "framework/app/utilities/TextureUtils.h"
#include "support/framework/BridgeTest.h"

namespace Tolvex {
namespace {

using namespace MathUtils;
using engine::FORWARD;
using engine::RIGHT;
using engine::UP;
using Testing::IsCloseTo;

constexpr float PI = std::numbers::pi_v<float>;

// Declared out of order and with gaps, so a helper that went by position or added one to the value
// would give wrong answers below.
enum class Tier { GOLD = 9, BRONZE = 1, SILVER = 4 };
ENUM_NAMES(Tier, GOLD, BRONZE, SILVER)

TEST(MathUtilsTest, Numbers) {
    // Angle360 counts radians counter-clockwise from up when given one direction, so left is π/2
    // and right 3π/2; AngleFromDirection answers in degrees and takes a tiny vector as zero.
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const std::pair<float, float> cases[] = {
        {Angle360({1, 0}), 3 * PI / 2},
        {Angle360({-1, 0}), PI / 2},
        {Angle360({0, -1}), PI},
        {Angle360({2, 0}, {0, -3}), 3 * PI / 2},
        {AngleSigned({1, 0}, {0, 1}), PI / 2},
        {AngleSigned({0, 1}, {1, 0}), -PI / 2},
        {AngleSigned({0, 0}, {1, 0}), 0},
        {AngleFromDirection({0, -2}), 270},
        {AngleFromDirection({-1e-6f, 0}), 0},
        {AngularDifference(UP, RIGHT, FORWARD), -PI / 2},
        {AngularDifference({}, RIGHT, FORWARD), -INFINITY},
        {RoundToNearestX(2.5f, 1), 2},
        {RoundToNearestX(3.5f, 1), 4},
        {RoundToNearestX(7, 5), 5},
        {CalculateGradientValue({}, UP, 2), 0.5f},
        {CalculateGradientValue(UP, UP * 5.0f, 2), 1},
        {DistanceToPlane({0, 4, 0}, {0, -2, 0}, {}, UP), 2},
    };
    // The distance from the start of the table gives the row's index for the message.
    for (const auto& row : cases) EXPECT_FLOAT_EQ(row.first, row.second) << "row " << &row - cases;
}

TEST(MathUtilsTest, OppositeVectorsAreHalfATurnApartWhateverTheRounding) {
    for (float x = 0.1f; x < 10; x += 0.1f) {
        // Rounding can push the cosine of opposite vectors just past -1, where acos gives NaN, and
        // NaN fails this check. Either sign of π is accepted.
        EXPECT_NEAR(std::abs(AngleSigned({x, 1}, {-x, -1})), PI, 1e-3f) << x;
        // Equal directions have to give about 0, not almost a full turn.
        EXPECT_NEAR(Angle360({x, 1}, {x, 1}), 0, 1e-3f) << x;
    }
}

TEST(MathUtilsTest, Vectors) {
    EXPECT_THAT(RotatePointByQuaternion(RIGHT, ToQuaternion(90, 90, 90)), IsCloseTo(RIGHT));
    // Doubling the quaternion takes it off unit length; the direction must come out with length 1
    // all the same.
    EXPECT_THAT(QuaternionToDirectionVector(DirectionToQuaternion({3, 0, 0}, UP) * 2.0f, FORWARD), IsCloseTo(RIGHT));
    // The fourth component is the time of each point. Time 3 is a quarter of the way from 2 to 6,
    // hence a quarter of (8, 4, 0).
    EXPECT_THAT(Interpolate({0, 0, 0, 2}, {8, 4, 0, 6}, 3), IsCloseTo({2, 1, 0}));
    EXPECT_THAT(CalculateCameraPosition({1, 0, 0}, 5, {90, 0, 0}), IsCloseTo({1, 5, 0}));
    EXPECT_THAT(RemoveMovementAgainstNormal({1, -2, 0}, UP), IsCloseTo({1, 0, 0}));
    EXPECT_THAT(ReflectDirection({1, -2, 0}, UP), IsCloseTo({1, 2, 0}));
    EXPECT_THAT(*LinePlaneIntersection({0, 2, 0}, {1, -1, 0}, {}, UP), IsCloseTo({2, 0, 0}));
    EXPECT_FALSE(LinePlaneIntersection({0, 2, 0}, RIGHT, {}, UP));
    // The plane lies behind the start, so this counts as a miss like the parallel case above.
    EXPECT_FALSE(LinePlaneIntersection({0, 2, 0}, UP, {}, UP));
}

TEST(ExtensionsTest, IdentifiersEnumerationsAndCollections) {
    const int3 chunk{0x01020304, -1, INT32_MIN};
    // Each integer is stored with its lowest byte first, and the last four bytes stay zero.
    EXPECT_THAT(Extensions::ToGuid(chunk).bytes,
                testing::ElementsAre(4, 3, 2, 1, 255, 255, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0));
    EXPECT_EQ(Extensions::ToInt3(Extensions::ToGuid(chunk)), chunk);

    EXPECT_EQ(Extensions::GetNextOrLast(Tier::BRONZE), Tier::SILVER);
    // The value 5 belongs to no enumerator and yields the lowest one, not the next higher.
    EXPECT_EQ(Extensions::GetNextOrLast(Tier(5)), Tier::BRONZE);
    EXPECT_TRUE(Extensions::IsLast(Tier::GOLD));

    StringMap map{{"old", "1"}};
    Extensions::Overwrite(map, StringMap{{"new", "2"}});
    // The old entry is gone: the contents are replaced, not merged.
    EXPECT_EQ(map, (StringMap{{"new", "2"}}));
}

TEST(BitArrayTest, IndicesWrapAndTextStartsAtTheTop) {
    BitArray32 bits{5};
    EXPECT_EQ(bits.ToString(), "BitArray32{" + std::string(29, '0') + "101}");
    // Index 37 wraps to 37 - 32 = 5. With bit 0 cleared, bits 5 and 2 remain.
    bits.Set(37, true);
    bits.UnsetBit(0);
    EXPECT_EQ(bits.Bits, 0b100100u);
    EXPECT_EQ(std::ranges::count(bits.GetEnumerator(), true), 2);

    BitArray64 wide;
    // Negative indices wrap as well, so -1 is the top bit, 63.
    wide.SetBit(-1);
    EXPECT_EQ(wide.Bits, uint64_t(1) << 63);
}

TEST(FontResolverTest, OnlyMappedLocalesGetAnotherFont) {
    std::string locale;
    // The locale is asked for on each lookup, so a change of language takes effect without a new
    // resolver.
    const auto resolver = New<FontResolver>([&] { return locale; });
    resolver->SetLocaleFont("ja", "fonts/japanese");
    locale = "fi";
    EXPECT_EQ(resolver->ResolvePath("fonts/bold"), "fonts/bold");
    locale = "ja";
    EXPECT_EQ(resolver->ResolvePath("fonts/bold"), "fonts/japanese");
    EXPECT_EQ(resolver->ResolvePath(""), "");
}

using UtilitiesTest = Testing::BridgeTest;

TEST_F(UtilitiesTest, ShufflesAndNamesComeFromTheEnginesRandomNumbers) {
    const auto draw = [&] {
        // Both draws start from the same state, so equal results show that no other source of
        // randomness is involved.
        host.Random().InitState(7);
        std::string letters = "abcdefgh";
        return std::pair(CollectionUtils::ShuffleArray(letters), NameGenerator::Generate());
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    EXPECT_NE(first.first, "abcdefgh");
    EXPECT_TRUE(std::ranges::is_permutation(first.first, std::string("abcdefgh")));

    std::set<std::string> names;
    // About 23 draws for each of the 868 combinations, enough for every one to turn up.
    for (int i = 0; i < 20000; ++i) names.insert(NameGenerator::Generate());
    EXPECT_EQ(names.size(), 31u * 28);
    EXPECT_TRUE(names.contains("ChillRider"));
}

TEST_F(UtilitiesTest, MaterialsAndMeshesAreRegisteredOnce) {
    const auto manager = New<MaterialMeshManager>(catalog);
    const BatchMaterialID id = manager->LoadMaterial("plain");
    EXPECT_EQ(manager->LoadMaterial("plain"), id);
    EXPECT_EQ(manager->GetMaterial("plain"), manager->GetMaterial(id));
    // The manager hands out its own material and not the shared asset.
    EXPECT_NE(manager->GetMaterial(id), assets->Load<engine::Material>("plain"));
    EXPECT_EQ(manager->LoadMaterial("missing"), BatchMaterialID::NONE);

    const auto mesh = New<engine::Mesh>();
    const BatchMeshID meshId = manager->RegisterMesh("ramp", mesh);
    // A name that is taken keeps its first mesh and returns that id; the new mesh is dropped and
    // an error logged.
    EXPECT_EQ(manager->RegisterMesh("ramp", New<engine::Mesh>()), meshId);
    EXPECT_EQ(manager->GetMesh(meshId), mesh);

    manager->UnregisterAllMaterialsAndMeshes();
    EXPECT_FALSE(manager->GetMesh("ramp"));
    EXPECT_FALSE(manager->GetMaterial(id));
    // The whole error text is compared, so the failed material lookups above must add no error of
    // their own.
    EXPECT_EQ(log.Text(engine::LogLevel::ERROR),
              "mesh identifier: ramp already exists\ncould not find mesh with identifier: ramp\n");
}

TEST_F(UtilitiesTest, BlurSpreadsAnEdgeInPlaceAndGrayscaleDropsTheColour) {
    constexpr int WIDTH = 32;
    Bytes row;
    // The left half is red and the right half black, which puts a sharp edge at x = 16.
    for (int x = 0; x < WIDTH; ++x) row.insert(row.end(), {uint8_t(x < WIDTH / 2 ? 255 : 0), 0, 0, 255});
    const auto edge = New<engine::Texture2D>(engine::TextureDescription{{WIDTH, 1}}, row);
    const auto texture = New<engine::RenderTexture>(int2(WIDTH, 1));
    const auto redPastTheEdge = [&](int iterations) {
        // Copies the sharp edge in again on every call, so blurs do not add up from one call to
        // the next.
        host.Graphics().Blit(*edge, *texture);
        TextureUtils::BlurRenderTexture(*texture, 2, iterations);
        // Red channel of the pixel at x = 17, the second black one, at four bytes a pixel.
        return TextureUtils::RenderTextureToTexture2D(*texture)->Pixels()[(WIDTH / 2 + 1) * 4];
    };
    EXPECT_EQ(redPastTheEdge(0), 0);
    EXPECT_GT(redPastTheEdge(1), 0);
    EXPECT_GT(redPastTheEdge(4), redPastTheEdge(1));

    TextureUtils::GrayscaleRenderTexture(*texture);
    const int4 gray = host.Graphics().ReadPixels(*texture).At(0, 0);
    // The source had no green at all, so any green here comes from the conversion to gray.
    EXPECT_GT(gray.g, 0);
    EXPECT_EQ(gray.r, gray.g);
}

}  // namespace
}  // namespace Tolvex
