// The reward box as the world step builds it: it loads from the built catalog with its three clips, lands in front of
// the camera of the claim screen, opens its lid, and has a texture for every look of the boxes.

#include <functional>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/files/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "support/engine/TestEngine.h"

namespace Content {
namespace {

std::filesystem::path BuiltContent() {
    return engine::ProgramPath().parent_path().parent_path() / "content";
}

class AnyBehaviour : public engine::Behaviour {
public:
    void Load(engine::Archive&) override {}
};

/// The share of the rows `from` to `to` (fractions of the height, from the bottom) of the picture's middle where `test`
/// holds.
float ShareOfMiddle(const engine::Picture& picture, float from, float to,
                    const std::function<bool(engine::int4)>& test) {
    int hits = 0, all = 0;
    for (int y = int(float(picture.size.y) * from); y < int(float(picture.size.y) * to); y += 2) {
        for (int x = picture.size.x / 4; x < picture.size.x * 3 / 4; x += 2, ++all) hits += test(picture.At(x, y));
    }
    return float(hits) / float(all);
}

/// The share of the picture's middle that is not the background.
float CoveredMiddle(const engine::Picture& picture) {
    int covered = 0, all = 0;
    for (int y = picture.size.y / 4; y < picture.size.y * 3 / 4; y += 2) {
        for (int x = picture.size.x / 4; x < picture.size.x * 3 / 4; x += 2, ++all)
            covered += !Testing::IsNear(picture.At(x, y), {204, 230, 255}, 8);
    }
    return float(covered) / float(all);
}

TEST(LootboxTest, TheBoxDropsIntoViewOfTheClaimScreenAndOpens) {
    Testing::TestEngine engine({.size = {320, 320}});
    engine.Behaviours().Register<AnyBehaviour>("LootboxReferences");
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    engine::Camera& camera = *engine.Graphics().MainCamera();
    // Where the claim screen puts the camera of the box's scene.
    camera.position = {0, 2.5f, -4};
    camera.rotation = engine::quaternion(0.9914449f, 0.1305262f, 0, 0);
    camera.clear = engine::CameraClear::SOLID_COLOR;
    camera.backgroundColor = {0.8f, 0.9f, 1, 1};

    const Kandrel::Ptr<engine::SceneTemplate> box =
        catalog.Require<engine::SceneTemplate>("RemoteAssets/Rigs/lootbox.prefab");
    ASSERT_TRUE(box);
    engine::SceneObject& object = engine.Scene().Instantiate(*box);
    auto* animator = object.GetBehaviour<engine::Animator>();
    ASSERT_TRUE(animator);
    for (const char* state : {"lootbox_drop", "lootbox_open", "lootbox_sticker_1"})
        EXPECT_TRUE(animator->HasState(state)) << state;
    engine::SceneObject* lid = object.FindChild("box_lid");
    ASSERT_TRUE(lid);
    ASSERT_TRUE(object.FindChild("box_base"));

    animator->Play("lootbox_drop", 0.0f);
    engine.Frames(2);
    EXPECT_GT(object.LocalPosition().y, 2) << "it starts above the screen";
    engine.RunFor(1.0);
    EXPECT_NEAR(object.LocalPosition().y, 0, 0.01f) << "and lands where the popup placed it";
    EXPECT_GT(CoveredMiddle(engine.Snapshot("lootbox-landed")), 0.3f) << "a good part of the middle";

    // A gacha's look goes on the base's renderer, and colours the lid as well as the body.
    engine::Renderer* renderer = object.FindChild("box_base")->GetBehaviour<engine::Renderer>();
    ASSERT_TRUE(renderer);
    renderer->OwnMaterial().SetMainTexture(
        catalog.Require<engine::Texture2D>("RemoteAssets/Models/LootBoxes/LootboxTextures/lootbox_resources.png"));
    engine.Frames(1);
    const engine::Picture skinned = engine.Snapshot("lootbox-skinned");
    const auto green = [](engine::int4 c) { return c.y > c.x + 40 && c.y > c.z + 40; };
    const float lidShare = ShareOfMiddle(skinned, 0.4f, 0.5f, green);
    const float bodyShare = ShareOfMiddle(skinned, 0.22f, 0.32f, green);
    EXPECT_GT(lidShare, 0.15f) << "the lid";
    EXPECT_GT(bodyShare, 0.15f) << "the body";

    const float closedAngle = glm::angle(lid->LocalRotation());
    animator->Play("lootbox_open", 0.0f);
    engine.RunFor(0.8);
    EXPECT_NEAR(closedAngle, 0, 0.01f);
    EXPECT_NEAR(glm::degrees(glm::angle(lid->LocalRotation())), 110, 3) << "the lid stands open";
    EXPECT_GT(CoveredMiddle(engine.Snapshot("lootbox-open")), 0.2f);
}

TEST(LootboxTest, EveryLookOfTheBoxesHasATexture) {
    Testing::TestEngine engine;
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    for (const char* look :
         {"lootbox_mystery", "lootbox_bmx", "lootbox_skate", "lootbox_freerun", "lootbox_flow", "lootbox_wild",
          "lootbox_fresh", "lootbox_tricks", "lootbox_trackpieces", "lootbox_resources"}) {
        EXPECT_TRUE(catalog.Require<engine::Texture2D>(
            fmt::format("RemoteAssets/Models/LootBoxes/LootboxTextures/{}.png", look)))
            << look;
    }
}

}  // namespace
}  // namespace Content
