/*
 * Drives Spine skeletons through a running UI and judges them mostly by the pixels drawn.
 * SkeletonContent writes three small skeleton files to a temporary folder, the fixture starts the
 * UI on that folder, and Add puts a skeleton on an element. A test then changes a setting, steps
 * the UI so that the change takes effect, and reads colours back as letters, with a dot where
 * nothing bright shows.
 */
#include "engine/files/Files.h"
#include "support/common/TempFolder.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/skeletal/SpineFillScaler.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Pravix {
namespace {

/// A unit square that shows the whole of the four-coloured test picture, and moves right by a unit a second.
std::string Square(std::string_view texture) {
    // The blue region lies well inside one quarter of the picture, so the sky skin shows a single
    // colour. Position keys hold a time, x and y: x goes from 0 to 10 in 10 seconds. The event
    // falls at 1 second.
    return R"({"texture": ")" + std::string(texture) + R"(",
        "regions": {"all": [0, 0, 1, 1], "blue": [0.6, 0.6, 0.9, 0.9]},
        "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "all"}],
        "skins": {"default": {"s": {"all": {}}}, "sky": {"s": {"all": {"image": "blue"}}}},
        "animations": {"main": {"bones": {"root": {"position": [[0, 0, 0], [10, 10, 0]]}}, "events": [[1, "one"]]}}})";
}

struct SkeletonContent {
    Testing::UITestContext::Options Options() const {
        std::filesystem::create_directories(content / "resources");
        for (const auto& [name, texture] : {std::pair("wide", "90x30"), {"tall", "30x90"}, {"bare", ""}}) {
            engine::WriteTextFile(content / fmt::format("resources/{}.skeleton", name), Square(texture));
        }
        auto options = Testing::TestResources::Options();
        options.contentFolder = content.Path();
        return options;
    }

    Testing::TempFolder content;
};

// Bases are constructed in order, so the folder exists by the time Options() fills it for
// GraphicsFixture, and it is removed only after the fixture is gone.
class SpineSkeletonTest : private SkeletonContent, public GraphicsFixture {
protected:
    SpineSkeletonTest() : GraphicsFixture(Options()) {}

    static SpineSkeleton& Add(UIElement element, std::string_view asset = "wide") {
        auto& skeleton = element.CreateGraphics<SpineSkeleton>();
        skeleton.SetAsset(asset);
        return skeleton;
    }
};

TEST_F(SpineSkeletonTest, IsFittedAndUprightHoweverItsTextureIsStored) {
    Add(Box(200, 100), "wide");
    Add(Box(200, 100, {0, 100}), "tall").SetTextureSizeMultiplier(0.2f);
    Add(Box(200, 100, {0, 200})).SetUseTextureAtlas(false);
    ui.Step();
    // The unit square is fitted to the height of 100 and centred in 200, so it spans x 50 to 150,
    // and x 45 is just outside.
    for (const float y : {0.f, 100.f, 200.f}) {
        EXPECT_EQ(Quarters(Bounds::GetBounds(Float2(50, y), Float2(150, y + 100))), "RGBW") << y;
        EXPECT_EQ(ColorAt(45, static_cast<int>(y) + 25), '.');
    }
    const TextureAtlas& atlas = ui.Core().UI().DefaultTextureAtlas();
    // One texture is stored turned and the other is not, so the equal pictures above cover both
    // ways of reading a frame.
    EXPECT_NE(atlas.FindFrame("wide0")->Rotated(), atlas.FindFrame("tall0")->Rotated());
    EXPECT_EQ(atlas.FindFrame("tall0")->Height(), 45);
}

TEST_F(SpineSkeletonTest, WorksOnceAttachedAndFollowsSkinTintAndAsset) {
    const UIElement element = BoxIn({}, 100, 100);
    SpineSkeleton& skeleton = Add(element);
    EXPECT_EQ(skeleton.GetSkinNames(), (std::vector<std::string>{"default", "sky"}));
    ui.Step();
    ui.Screen().AttachChild(element);
    const auto picture = [&] {
        ui.Step();
        return Quarters(element.Bounds());
    };
    EXPECT_EQ(picture(), "RGBW");
    element.SetColor(Color::Red);
    // The tint multiplies: red and white keep their red part, while green and blue become black,
    // which reads as a dot.
    EXPECT_EQ(picture(), "R..R");
    element.SetColor(Color::White);
    // An unknown name does not keep the default skin: the picture becomes the one of the sky skin.
    skeleton.SetSkin("unknown");
    EXPECT_EQ(picture(), "BBBB");
    skeleton.SetAsset("bare");
    EXPECT_EQ(picture(), "....");
    EXPECT_TRUE(log.Contains("Atlas missing from Spine Skeleton: bare"));
    EXPECT_EQ(ui.Core().UI().DefaultTextureAtlas().FindFrame("wide0")->ReferenceCount(), 0);
}

TEST_F(SpineSkeletonTest, ASettingRedrawsItOnlyWhenItChanges) {
    SpineSkeleton& skeleton = Add(Box(100, 100));
    ui.Step();
    MeshData& mesh = skeleton.MeshData();
    ASSERT_TRUE(mesh.IsVisible());
    // Only a redraw makes the hidden mesh visible again, so its visibility after a step tells
    // whether one took place.
    const auto redrawn = [&] {
        mesh.SetVisible(false);
        ui.Step();
        return mesh.IsVisible();
    };
    EXPECT_FALSE(redrawn());
    skeleton.SetPixelsPerUnit(100);
    EXPECT_FALSE(redrawn());
    skeleton.SetPixelsPerUnit(50);
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(skeleton.GetPixelsPerUnit(), 50);

    Add(Box(100, 100), "nowhere");
    ui.Step();
    EXPECT_EQ(log.Text(), "");
}

TEST_F(SpineSkeletonTest, PlaysOnlyWhenToldAndAtHalfRateTakesTurns) {
    SpineSkeleton& first = Add(Box(100, 100));
    SpineSkeleton& second = Add(Box(100, 100));
    ui.Step(5);
    EXPECT_EQ(first.AnimationState()->Time(0), 0);

    for (SpineSkeleton* skeleton : {&first, &second}) {
        skeleton->SetPlayAnimation(true);
        skeleton->SetUpdateFrequency(UpdateFrequency::HALF);
    }
    // Each update covers two frames and the skeletons alternate. Counted in frames, their times go
    // 1 and 0, 1 and 2, 3 and 2, for example, so they stay one frame apart.
    for (int frame = 0; frame < 30; ++frame) {
        ui.Step();
        EXPECT_NEAR(std::abs(first.AnimationState()->Time(0) - second.AnimationState()->Time(0)), ui.FRAME_TIME, 1e-4);
    }
    EXPECT_NEAR(first.LayoutPosition(*first.GetBone("root")).x, 100, 2);
    first.SetAnimation("unknown");
    EXPECT_FALSE(first.AnimationState()->Current(0));

    const UIElement element = second.Element();
    // The handler destroys the element whose skeleton is raising the event. It captures the handle
    // by value, because the handle can still be asked afterwards.
    second.AnimationState()->OnEvent.Add(&second, [element](size_t, const std::string&) { element.Destroy(); });
    ui.Wait(1);
    EXPECT_TRUE(element.IsDestroyed());
}

TEST_F(SpineSkeletonTest, BlendsAndGivesItsMaterialBack) {
    Add(Box(100, 100)).SetColor(Color::Green);
    SpineSkeleton& skeleton = Add(Box(100, 100));
    skeleton.SetColor(Color(1, 0, 1, 1));
    skeleton.SetBlendMode(BlendMode::ADDITIVE);
    ui.Step();
    // Green times the picture gives black, green, black, green; magenta times it gives red, black,
    // blue, magenta. Added up, the quarters are red, green, blue and white again.
    EXPECT_EQ(Quarters(skeleton.Element().Bounds()), "RGBW");

    IMaterial* material = skeleton.GetCustomMaterial();
    skeleton.Destroy();
    EXPECT_EQ(ui.Core().UI().MaterialReferenceCount(material), 0);
}

TEST_F(SpineSkeletonTest, AFillScalerStretchesABoneOverTheElement) {
    const UIElement element = Box(200, 100);
    SpineSkeleton& skeleton = Add(element);
    auto& scaler = element.CreateController<SpineFillScaler>();
    scaler.SetBoneName("root");
    ui.Step(2);
    // The fitted square is 100 wide and the element 200, hence a scale of 2 across and 1 upwards.
    EXPECT_EQ(skeleton.GetBone("root")->local.scale, engine::float2(2, 1));
    EXPECT_EQ(ColorAt(10, 25), 'R');
    scaler.SetEnabled(false);
    ui.Step();
    EXPECT_EQ(ColorAt(10, 25), '.');
}

}  // namespace
}  // namespace Pravix
