/*
 * Dresses a rig built by hand and checks which models show, which materials they wear and how far
 * the hair is pressed down. The fixture installs a Wardrobe as the surroundings singleton, so
 * looks that a test sets with Wear reach UpdateVisuals through the slot lookup. Loaded materials
 * carry their address as their name, which lets the tests compare plain strings. UpdateVisuals
 * changes the rig in place, so a look set later shows only after another call.
 */
#include "engine/assets/GraphicsAssets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/riders/players/BmxPlayer.h"
#include "game/riders/players/RiderAppearance.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/riders/support/RiderTest.h"

namespace Scrimlands::Testing {
namespace {

using Slot = CharacterVisualSlot;

/// Looks by slot, and materials named after their addresses.
class Wardrobe : public TestSurroundings {
public:
    using TestSurroundings::TestSurroundings;

    // A slot without an entry yields a default asset, which is how a test leaves the headgear off.
    // The cosmetic set is ignored, so the tests can pass null for it.
    CharacterVisualAsset VisualAsset(Slot slot, const VisualCosmeticSet*) override {
        const auto found = slots.find(slot);
        return found == slots.end() ? CharacterVisualAsset() : found->second;
    }
    // Makes a new material at each call and loads nothing, so any address works and can be read
    // back from the name.
    Ptr<engine::Material> LoadMaterial(const std::string& address) override {
        auto material = New<engine::Material>();
        material->SetName(address);
        return material;
    }

    std::map<Slot, CharacterVisualAsset> slots;
};

struct AppearanceTest : RiderTest {
    AppearanceTest() {
        // Has to be in place before a test calls UpdateVisuals. The wardrobe and the rig are
        // declared further down, but their initialisers run before this constructor body.
        Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(wardrobe));
        auto& models = rig.CreateChild("rig_character").CreateChild("ZV_characters");
        for (const char* name : {"root", "eyes", "hair_a", "hair_b", "cap", "shirt", "shorts"}) {
            auto& model = models.CreateChild(name);
            // Models start hidden, so one that is active after dressing was switched on by the
            // dressing.
            model.SetActive(false);
            auto& renderer = model.AddBehaviour<engine::SkinnedMeshRenderer>();
            renderer.SetMesh(ShapedMesh().Build(name));
            // One material for each of the mesh's two submeshes: the first takes the colour of the
            // slot, the second is the skin and takes the skin's material.
            renderer.SetMaterials({Named("cloth"), Named("arm_skin_01")});
        }
        auto& bike = rig.FindChild("rig_character")->CreateChild("prefab_BMX_01");
        for (const char* part : {"frame", "fork", "bmx_wheel_front"}) {
            // Each part lies two levels below the bike, under a body object, so painting it takes
            // a search through the hierarchy. The name x marks a part that was not painted.
            bike.CreateChild("body").CreateChild(part).AddBehaviour<engine::MeshRenderer>().SetMaterials({Named("x")});
        }
        Wear(Slot::SKIN, "", "skin_tan");
        // A bar separates several model names within one slot.
        Wear(Slot::HAIR, "hair_a|hair_b", "");
        Wear(Slot::HAIR_COLOR, "", "hair/<MODEL>_brown");
        Wear(Slot::UPPER, "shirt", "shirt_red");
    }

    // One triangle used by two submeshes, with a single blend shape that lowers the top vertex
    // from 1 to 0.5 at full weight. Its index is 0, the one Blend reads.
    static engine::MeshDescription ShapedMesh() {
        return {.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                .blendShapes = {{"squash", {{0, 0, 0}, {0, -0.5f, 0}, {0, 0, 0}}}},
                .subMeshes = {{0, 1, 2}, {0, 1, 2}}};
    }
    static Ptr<engine::Material> Named(const std::string& name) {
        auto material = New<engine::Material>();
        material->SetName(name);
        return material;
    }
    // Replaces the slot's whole entry, so models and material are always set together.
    void Wear(Slot slot, std::string models, std::string material) {
        wardrobe->slots[slot] = {.prefabAssetName = std::move(models), .materialAssetName = std::move(material)};
    }
    // Follows the names without a null check, so it fits only models that the fixture created.
    engine::SceneObject& Model(std::string_view name) {
        return *rig.FindChild("rig_character")->FindChild("ZV_characters")->FindChild(name);
    }
    std::vector<std::string> Materials(engine::SceneObject& object) {
        std::vector<std::string> names;
        for (const auto& material : object.GetBehaviour<engine::Renderer>()->Materials())
            names.push_back(material->Name());
        return names;
    }
    float Blend(std::string_view model) {
        return Model(model).GetBehaviour<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0);
    }

    Ptr<Wardrobe> wardrobe = New<Wardrobe>(assets);
    engine::SceneObject& rig = host.Scene().Create("rig");
};

TEST_F(AppearanceTest, WithoutHeadgearEveryHairShowsUnpressedInItsModelsColour) {
    BmxPlayer::UpdateVisuals(rig, nullptr);
    EXPECT_TRUE(Model("hair_a").IsActiveSelf());
    EXPECT_TRUE(Model("hair_b").IsActiveSelf());
    EXPECT_EQ(Blend("hair_a"), 0);
    // The placeholder in the hair colour's address is filled with a model name. Both hairs are
    // expected to wear the address built from hair_a, so the second one does not get an address of
    // its own.
    const std::vector<std::string> brown{"hair/hair_a_brown", "skin_tan"};
    EXPECT_EQ(Materials(Model("hair_a")), brown);
    EXPECT_EQ(Materials(Model("hair_b")), brown);
    EXPECT_EQ(Materials(Model("shirt")), (std::vector<std::string>{"shirt_red", "skin_tan"}));
    EXPECT_TRUE(Model("root").IsActiveSelf() == false) << "what was off stays off";
    EXPECT_FALSE(Model("cap").IsActiveSelf());
}

TEST_F(AppearanceTest, UnderAHeadgearOnlyTheFirstHairShowsPressedDown) {
    // Switched on first, so the test proves that the headgear hides the second hair and not merely
    // that nothing showed it.
    Model("hair_b").SetActive(true);
    Wear(Slot::HEADGEAR, "cap", "cap_blue");
    BmxPlayer::UpdateVisuals(rig, nullptr);
    EXPECT_TRUE(Model("hair_a").IsActiveSelf());
    EXPECT_FALSE(Model("hair_b").IsActiveSelf());
    // The weight is in percent: 100 applies the blend shape in full, 0 leaves the hair as
    // modelled.
    EXPECT_EQ(Blend("hair_a"), 100);
    EXPECT_TRUE(Model("cap").IsActiveSelf());
}

TEST_F(AppearanceTest, DressingTwiceLooksAsDressingOnce) {
    BmxPlayer::UpdateVisuals(rig, nullptr);
    std::vector<std::vector<std::string>> once;
    std::vector<bool> shown;
    for (const char* model : {"hair_a", "hair_b", "shirt", "cap"}) {
        once.push_back(Materials(Model(model)));
        shown.push_back(Model(model).IsActiveSelf());
    }
    // This pass starts from what the first one left: the shirt now holds shirt_red and skin_tan
    // instead of cloth and arm_skin_01. Skin and cloth must still land in the same places.
    BmxPlayer::UpdateVisuals(rig, nullptr);
    size_t i = 0;
    for (const char* model : {"hair_a", "hair_b", "shirt", "cap"}) {
        EXPECT_EQ(Materials(Model(model)), once[i]) << model;
        // The index moves on here, after both lookups for the model, so this line has to stay the
        // last in the loop.
        EXPECT_EQ(Model(model).IsActiveSelf(), shown[i++]) << model;
    }
}

TEST_F(AppearanceTest, TheBikeIsPaintedPartByPartOnlyWithTwoNamesOfEach) {
    auto& bike = *rig.FindChild("rig_character")->FindChild("prefab_BMX_01");
    const auto paint = [&](std::string_view part) {
        return Materials(*RiderAppearance::FindChildFromHierarchy(bike, part)).front();
    };
    // Two materials but a single model name: the bike must keep its old paint.
    Wear(Slot::SPORT_EQUIPMENT, "frame_a", "red|black");
    BmxPlayer::UpdateVisuals(rig, nullptr);
    EXPECT_EQ(paint("frame"), "x");

    // With two names on both sides, the first material goes to the frame and the fork and the
    // second to the wheel, each under the bikes' folder.
    Wear(Slot::SPORT_EQUIPMENT, "frame_a|wheels_a", "red|black");
    BmxPlayer::UpdateVisuals(rig, nullptr);
    EXPECT_EQ(paint("frame"), "RemoteAssets/Models/Bikes/red");
    EXPECT_EQ(paint("fork"), "RemoteAssets/Models/Bikes/red");
    EXPECT_EQ(paint("bmx_wheel_front"), "RemoteAssets/Models/Bikes/black");
    EXPECT_TRUE(log.Contains("frame_a : wheels_a : RemoteAssets/Models/Bikes/red : RemoteAssets/Models/Bikes/black"));
}

TEST_F(AppearanceTest, TheSearchGoesDownTheFirstChildBeforeTheNext) {
    auto& root = host.Scene().Create("root");
    // This target is three levels down but under the first child. A search level by level would
    // return the direct child of the root instead.
    auto& deep = root.CreateChild("a").CreateChild("b").CreateChild("target");
    root.CreateChild("target");
    EXPECT_EQ(RiderAppearance::FindChildFromHierarchy(root, "target"), &deep);
    EXPECT_EQ(RiderAppearance::FindChildFromHierarchy(root, "missing"), nullptr);
}

TEST_F(AppearanceTest, ARigWithoutModelsIsLeftAsItIs) {
    auto& bare = host.Scene().Create("bare");
    // The character node exists but has no models below it, so the update has to cope with a
    // failed lookup.
    bare.CreateChild("rig_character");
    EXPECT_NO_THROW(BmxPlayer::UpdateVisuals(bare, nullptr));
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(AppearanceTest, TheBoardTakesOneMaterialAndShadersReachEverySkinnedModel) {
    auto& board = rig.FindChild("rig_character")->CreateChild("prefab_skateboard_01");
    for (const char* part : {"board", "wheels_back", "wheels_front"}) {
        // Two materials each, so the test can tell that the board's single material fills both
        // places and not just the first.
        board.CreateChild(part).AddBehaviour<engine::MeshRenderer>().SetMaterials({Named("x"), Named("y")});
    }
    Wear(Slot::SPORT_EQUIPMENT, "", "deck_red");
    const auto& references = rig.AddBehaviour<SkateRigReferences>();
    SkatePlayer::UpdateVisuals(rig, references, nullptr);
    for (const char* part : {"board", "wheels_back", "wheels_front"}) {
        EXPECT_EQ(Materials(*board.FindChild(part)),
                  std::vector<std::string>(2, "RemoteAssets/Models/Skateboads/deck_red"))
            << part;
    }

    RiderAppearance::AddShader(rig, std::string(engine::shaders::UNLIT));
    for (const char* model : {"hair_a", "shirt"}) {
        for (const auto& material : Model(model).GetBehaviour<engine::Renderer>()->Materials()) {
            // Compares addresses: the material must use the very shader that Find returns, not an
            // equal copy.
            EXPECT_EQ(&material->Shader(), engine::Shader::Find(engine::shaders::UNLIT)) << model;
        }
    }
}

}  // namespace
}  // namespace Scrimlands::Testing
