/*
 * Loads assets from a catalog on disk and from memory, and checks what is shared, what is refused
 * and why. The fixture registers the behaviours first, because templates name them, and puts a
 * triangle and a red material that several tests refer to. Refusals are read from the error log,
 * as a failed load returns nothing rather than throwing, while a bad catalog throws when it is
 * opened. The last two tests cut and damage encoded files at every byte.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/files/Files.h"
#include "engine/scene/EngineBehaviours.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "engine/scene/TemplateFields.h"
#include "support/common/LeakCheck.h"
#include "support/common/TempFolder.h"
#include "support/engine/LogCapture.h"
#include "support/engine/MemoryAssets.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds weak references that a template gives by object name. The same name can stand for the
// object or for the renderer on it, depending on the field's type.
class References : public Behaviour {
public:
    void Load(Archive& archive) override { archive("bone", bone)("renderer", renderer); }

    Weak<SceneObject> bone;
    Weak<Renderer> renderer;
};

MeshDescription Triangle() {
    return {.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .subMeshes = {{0, 1, 2}}};
}

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        RegisterEngineBehaviours(registry);
        registry.Register<References>("References");
        assets->Put("triangle.mesh", Triangle());
        assets->Put("folder/red_skin_.mat", MaterialDescription{.vectors = {{"_BaseColor", {1, 0, 0, 1}}}});
    }

    // Writes the description to disk and reads it back, so a test covers the catalog's format as
    // well. Files are found relative to the catalog's folder, "pack".
    Ptr<AssetCatalog> Open(const CatalogDescription& description) {
        WriteTextFile(folder / "pack/catalog.json", Write(description).ToString());
        return New<AssetCatalog>(folder / "pack/catalog.json", registry);
    }

    /// What is logged when the description is loaded as a `T`, which must fail.
    template <class T, class Description>
    std::string RefusalOf(const Description& description) {
        // The capture has to exist before the load, or the error would be missed. `T` is given
        // apart from the description's type so that a test can also load one kind of asset as
        // another.
        const Testing::LogCapture log;
        assets->Put("bad", description);
        EXPECT_FALSE(assets->Load<T>("bad"));
        return log.Text(LogLevel::ERROR);
    }

    Testing::LeakCheck leaks;
    Testing::TempFolder folder;
    BehaviourRegistry registry;
    Ptr<Testing::MemoryAssets> assets = New<Testing::MemoryAssets>(registry);
};

TEST_F(AssetsTest, CatalogLoadsOnceByAddressAndLocatesByLabel) {
    WriteTextFile(folder / "pack/Banks/a", "first");
    WriteTextFile(folder / "pack/other", "second");
    // "Banks/a" is read from the file at its own address and "Banks/b" from "other". "lost" is
    // listed, but has no file.
    const auto catalog = Open({{{"Banks/a", "", {"Bank"}}, {"Banks/b", "other", {"Bank"}}, {"lost"}}});

    EXPECT_THAT(catalog->Locate("Bank"), ElementsAre("Banks/a", "Banks/b"));
    EXPECT_THAT(catalog->Locate("Banks/b"), ElementsAre("Banks/b"));
    EXPECT_EQ(AsText(catalog->Load<RawAsset>("Banks/b")->bytes), "second");
    // Held weakly, so that it shows whether the catalog was the last owner once everything is
    // released.
    const Weak<RawAsset> first = catalog->Load<RawAsset>("Banks/a");
    EXPECT_EQ(catalog->Load<RawAsset>("Banks/a").Get(), first.Get());
    catalog->ReleaseAll();
    EXPECT_FALSE(first);

    const Testing::LogCapture log;
    EXPECT_FALSE(catalog->Load<RawAsset>("unknown"));
    EXPECT_FALSE(catalog->Load<RawAsset>("lost"));
    // Both loads fail, but only one of them logs this text.
    EXPECT_EQ(log.Count("Cannot load"), 1);
}

TEST_F(AssetsTest, BadCatalogsAreRefused) {
    // A path that leaves the catalog's folder, an absolute path and an address listed twice are
    // errors of format. A catalog that is not there is an error of reading.
    EXPECT_THROW(Open({{{"a", "../secret"}}}), FormatError);
    EXPECT_THROW(Open({{{"/etc/passwd"}}}), FormatError);
    EXPECT_THROW(Open({{{"a"}, {"a"}}}), FormatError);
    EXPECT_THROW(New<AssetCatalog>(folder / "missing.json", registry), IOError);
}

TEST_F(AssetsTest, EachInstanceOfATemplateRefersToItsOwnObjectsAndSharesTheAssets) {
    ObjectDescription rig{.name = "rig"};
    // The root names "hand" before that child is described, so names are looked up within the
    // whole finished instance and not as the behaviours are added.
    rig.Add("References", {{"bone", "hand"}, {"renderer", "hand"}});
    rig.AddChild("arm")
        .AddChild("hand", {1, 2, 3})
        .Add(MeshRendererDescription{"triangle.mesh", {"folder/red_skin_.mat"}});
    assets->Put("rig", rig);

    const Ptr<SceneObject> a = assets->Require<SceneTemplate>("rig")->Build();
    const Ptr<SceneObject> b = assets->Require<SceneTemplate>("rig")->Build();
    const auto& ofA = *a->GetBehaviour<References>();
    const auto& ofB = *b->GetBehaviour<References>();
    EXPECT_EQ(ofB.bone.Get(), b->FindDescendant("hand"));
    EXPECT_EQ(ofB.bone->Position(), float3(1, 2, 3));
    EXPECT_EQ(ofA.renderer->GetMesh(), ofB.renderer->GetMesh());
    // The material's name is its address without the folder and the extension.
    EXPECT_EQ(ofB.renderer->Materials().at(0)->Name(), "red_skin_");

    // OwnMaterial gives this renderer a material of its own, and asking again returns the same
    // one, still green. The other instance keeps the shared red.
    ofA.renderer->OwnMaterial().SetColor({0, 1, 0, 1});
    EXPECT_EQ(ofA.renderer->OwnMaterial().Color(), float4(0, 1, 0, 1));
    EXPECT_EQ(ofB.renderer->Materials().at(0)->Color(), float4(1, 0, 0, 1));
}

TEST_F(AssetsTest, BadAssetsAreRefusedWithTheirCause) {
    // The lambda returns by value, so the description outlives the temporary on which Add is
    // called.
    const auto object = [](auto... behaviour) { return ObjectDescription{.name = "thing"}.Add(behaviour...); };
    EXPECT_THAT(RefusalOf<SceneTemplate>(object("Nonsense")), HasSubstr("unknown behaviour \"Nonsense\""));
    EXPECT_THAT(RefusalOf<SceneTemplate>(object("References", Json::Members{{"bone", "tail"}})),
                HasSubstr("no object \"tail\""));
    EXPECT_THAT(RefusalOf<SceneTemplate>(object(AnimatorDescription{"gone"})), HasSubstr("\"gone\": there is none"));
    EXPECT_THAT(RefusalOf<SceneTemplate>(object(SkinnedMeshRendererDescription{{"triangle.mesh", {}}, {""}})),
                HasSubstr("bones do not fit"));

    MeshDescription stray = Triangle();
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
    stray.subMeshes[0][2] = 3;
    EXPECT_THAT(RefusalOf<Mesh>(stray), HasSubstr("names no vertex"));
    MeshDescription boneless = Triangle();
    // The bone data has the right length, one entry for each of the three vertices, but the mesh
    // has no bone for them to refer to.
    boneless.boneIndices.resize(3);
    boneless.boneWeights.resize(3);
    EXPECT_THAT(RefusalOf<Mesh>(boneless), HasSubstr("names no bone"));
    EXPECT_THAT(RefusalOf<Mesh>(ClipDescription()), HasSubstr("not a \"mesh"));

    EXPECT_THAT(RefusalOf<Material>(MaterialDescription{.shader = "Shiny"}), HasSubstr("no shader \"Shiny\""));
    EXPECT_THAT(RefusalOf<Texture2D>(Triangle()), HasSubstr("asset \"bad\""));
    EXPECT_THAT(RefusalOf<AnimationClip>(ClipDescription{.events = {{1, "b"}, {0, "a"}}}), HasSubstr("do not ascend"));
    ControllerDescription controller;
    controller.states = {{.name = "a", .transitions = {{.to = "b", .exitTime = 1}}}};
    EXPECT_THAT(RefusalOf<AnimatorController>(controller), HasSubstr("no state \"b\""));
}

TEST_F(AssetsTest, MeshFileThatIsCutOrDamagedAnywhereNeverCrashes) {
    const Bytes whole = Triangle().Encode();
    for (size_t at = 0; at < whole.size(); ++at) {
        // Holds the first `at` bytes, from none up to all but the last. Even one missing byte must
        // be refused.
        assets->PutBytes("cut", {whole.begin(), whole.begin() + at});
        EXPECT_FALSE(assets->Load<Mesh>("cut")) << at;

        Bytes damaged = whole;
        damaged[at] = 0xFF;
        assets->PutBytes("damaged", damaged);
        // Damage to a position may still give a mesh that loads, but damage to an index must not
        // get through: whatever loads has the triangle's own indices.
        if (const auto mesh = assets->Load<Mesh>("damaged")) {
            EXPECT_THAT(std::vector(mesh->Triangles().begin(), mesh->Triangles().end()), ElementsAre(0, 1, 2));
        }
        // Both addresses are used again for the next byte, so what was loaded under them is let go
        // first.
        assets->ReleaseAll();
    }
}

TEST_F(AssetsTest, ClipFileThatIsCutOrDamagedAnywhereNeverCrashesAndWhatLoadsPlays) {
    const ClipDescription clip{.length = 2,
                               .loop = true,
                               .tracks = {{.target = "arm",
                                           .positions = {{0, {}}, {1, {1, 2, 3}}},
                                           .rotations = {{0.5f, {}}, {1.5f, glm::angleAxis(1.0f, UP)}},
                                           .scales = {{1, float3(2)}}}},
                               .events = {{0.5f, "step"}}};
    const Bytes whole = clip.Encode();
    assets->Put("whole", clip);
    // Shows that the undamaged clip loads. Otherwise the refusals below could pass for an
    // unrelated reason.
    ASSERT_TRUE(assets->Load<AnimationClip>("whole"));
    for (size_t at = 0; at < whole.size(); ++at) {
        assets->PutBytes("cut", {whole.begin(), whole.begin() + at});
        EXPECT_FALSE(assets->Load<AnimationClip>("cut")) << at;

        Bytes damaged = whole;
        // Flipping bits with a mask that is not zero changes the byte whatever it was, while
        // writing a fixed value could leave it as it is.
        damaged[at] ^= 0xA5;
        assets->PutBytes("damaged", damaged);
        const auto loaded = assets->Load<AnimationClip>("damaged");
        if (!loaded) continue;
        for (const ClipTrack& track : loaded->Tracks()) {
            // The clip lasts 2 s, so this also samples before its start and past its end, where
            // there are no keys to blend between.
            for (float time = -1; time <= 3; time += 0.25f) {
                // A channel may have no keys, and Sample is called only on one that has some.
                const float3 position = track.positions.empty() ? float3() : Sample(track.positions, time);
                const quaternion rotation = track.rotations.empty() ? quaternion() : Sample(track.rotations, time);
                // One sum covers all seven components: a NaN or an infinity in any of them makes
                // it not finite, and so does a value whose square overflows.
                EXPECT_TRUE(std::isfinite(glm::dot(position, position) + glm::dot(rotation, rotation))) << at;
            }
        }
        assets->ReleaseAll();
    }
}

}  // namespace
}  // namespace engine
