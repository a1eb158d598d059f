/*
 * Finds the models and parts of a rider's rig by name and fills their renderers' material slots.
 * The functions share one pattern: take the renderer's material list, swap slots in that local
 * list for clones, and hand the list back, since only SetMaterials makes the swap take effect.
 * Cloning keeps a change on one rider away from others that use the same loaded material. Missing
 * parts, renderers or materials are skipped, so an incomplete rig is dressed as far as it goes.
 */
#include "game/riders/players/RiderAppearance.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"
#include "framework/app/Log.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/riders/RiderSurroundings.h"

namespace Scrimlands::RiderAppearance {

namespace {

constexpr std::string_view SKIN_MARK = "_skin_";
constexpr std::string_view MODEL_TOKEN = "<MODEL>";
constexpr float BLEND_FULL = 100;

// The name is compared too because slots are filled with clones, which are never the same object
// as the material they came from. Two different materials of one name therefore count as the same.
bool Holds(const Ptr<engine::Material>& slot, const engine::Material& material) {
    return slot.Get() == &material || (slot && slot->Name() == material.Name());
}

/// Puts a copy of `material` in every slot that does not hold it yet.
void Recolour(engine::Renderer& renderer, const Ptr<engine::Material>& material) {
    // No material means no change, so the part keeps what it wears.
    if (!material) return;
    std::vector<Ptr<engine::Material>> materials = renderer.Materials();
    for (Ptr<engine::Material>& slot : materials) {
        if (!Holds(slot, *material)) slot = material->Clone();
    }
    renderer.SetMaterials(std::move(materials));
}

void RecolourParts(engine::SceneObject& root, std::span<const std::string_view> parts,
                   const Ptr<engine::Material>& material) {
    for (const std::string_view name : parts) {
        engine::SceneObject* part = FindChildFromHierarchy(root, name);
        engine::Renderer* renderer = part ? part->GetBehaviour<engine::Renderer>() : nullptr;
        if (renderer) Recolour(*renderer, material);
    }
}

std::string NameOf(const Ptr<engine::Material>& material) {
    return material ? material->Name() : "none";
}

}  // namespace

// The root itself is never tested. If the root has the children A and X, and A holds an X of its
// own, A's X is found first.
engine::SceneObject* FindChildFromHierarchy(engine::SceneObject& root, std::string_view name) {
    for (const Ptr<engine::SceneObject>& child : root.Children()) {
        if (child->Name() == name) return child.Get();
        if (engine::SceneObject* found = FindChildFromHierarchy(*child, name)) return found;
    }
    return nullptr;
}

engine::SceneObject* FindModels(engine::SceneObject& rig) {
    engine::SceneObject* character = rig.FindChild(CHARACTER);
    return character ? character->FindChild(MODELS) : nullptr;
}

void ChangeMaterial(engine::SceneObject& parent, const Ptr<engine::Material>& skinMaterial,
                    const CharacterVisualAsset& asset, const CharacterVisualAsset* colorAsset, bool useColor,
                    int blendMode, bool forceBlend) {
    // An asset without a prefab name lists no models, so there is nothing to switch on or colour.
    if (asset.prefabAssetName.empty()) return;
    const std::vector<std::string> models = Split(asset.prefabAssetName, '|');
    for (size_t i = 0; i < models.size(); ++i) {
        engine::SceneObject* model = parent.FindChild(models[i]);
        if (!model) continue;
        // For "a|b", blend mode 1 switches on a and b, the other modes only a. Nothing is switched
        // off here, and b still gets its materials below.
        if (i == 0 || blendMode == 1) model->SetActive(true);

        // The token is filled with the first model's name for every model: with "a|b" and a colour
        // material "m_<MODEL>", both load "m_a". When a colour is wanted but there is no colour
        // asset, the name stays empty and slots other than skin keep their material.
        const std::string materialName = useColor && colorAsset
                                             ? Replace(colorAsset->materialAssetName, MODEL_TOKEN, models[0])
                                             : (useColor ? std::string() : asset.materialAssetName);
        const Ptr<engine::Material> material =
            materialName.empty() ? nullptr : RiderSurroundings::Current().LoadMaterial(materialName);

        auto* renderer = model->GetBehaviour<engine::Renderer>();
        if (!renderer) continue;
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
            if (i == 0 && blendMode == 1) skinned->SetBlendShapeWeight(0, 0);
            if (i == 0 && blendMode == 2) skinned->SetBlendShapeWeight(0, BLEND_FULL);
            // Comes after the mode's own weight and so overrides the 0 of mode 1. It also reaches
            // the models after the first.
            if (forceBlend) skinned->SetBlendShapeWeight(0, BLEND_FULL);
        }

        std::vector<Ptr<engine::Material>> materials = renderer->Materials();
        for (Ptr<engine::Material>& slot : materials) {
            // A slot that holds the skin already stays skin, whatever the skin material is called.
            const bool isSkin = slot && (slot->Name().find(SKIN_MARK) != std::string::npos ||
                                         (skinMaterial && Holds(slot, *skinMaterial)));
            const Ptr<engine::Material>& wanted = isSkin ? skinMaterial : material;
            // A null wanted material leaves the slot alone. An empty slot never counts as skin, so
            // it takes the model's material.
            if (wanted && !Holds(slot, *wanted)) slot = wanted->Clone();
        }
        renderer->SetMaterials(std::move(materials));
    }
}

void ChangeBikeMaterial(engine::SceneObject& bikeRoot, std::string_view frameName, std::string_view wheelsName,
                        const Ptr<engine::Material>& frameMaterial, const Ptr<engine::Material>& wheelMaterial,
                        const CharacterVisualAsset& equipmentAsset) {
    // NameOf stands in for a null material here, since either one may be absent.
    Log::Info(fmt::format("{} : {} : {} : {} : {}", frameName, wheelsName, NameOf(frameMaterial), NameOf(wheelMaterial),
                          equipmentAsset.prefabAssetName));
    RecolourParts(bikeRoot, BIKE_FRAME_PARTS, frameMaterial);
    RecolourParts(bikeRoot, BIKE_WHEEL_PARTS, wheelMaterial);
}

void ChangeBoardMaterial(engine::SceneObject& boardRoot, const Ptr<engine::Material>& material) {
    RecolourParts(boardRoot, BOARD_PARTS, material);
}

void AddShader(engine::SceneObject& object, const std::string& shader) {
    for (engine::SceneObject* member : object.Tree()) {
        auto* renderer = member->GetBehaviour<engine::SkinnedMeshRenderer>();
        if (!renderer) continue;
        const engine::Shader* found = engine::Shader::Find(shader);
        // The lookup is the same for each renderer, so an unknown shader ends the call before any
        // material has changed.
        if (!found) return;
        std::vector<Ptr<engine::Material>> materials = renderer->Materials();
        for (Ptr<engine::Material>& slot : materials) {
            if (!slot) continue;
            // Cloned before the shader is set, because setting it on a shared material would
            // change everything else that uses it.
            slot = slot->Clone();
            slot->SetShader(*found);
        }
        renderer->SetMaterials(std::move(materials));
    }
}

}  // namespace Scrimlands::RiderAppearance
