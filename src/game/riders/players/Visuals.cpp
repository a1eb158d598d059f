/*
 * Dresses a rig by hiding the character's models, applying the look's assets slot by slot, and
 * then changing the materials of the bike or the board. Each sport's UpdateVisuals starts with
 * RiderAppearance::DressCharacter, and the BMX and skate versions stop there when it finds no
 * models. A null look is handed on as it is to RiderSurroundings, which supplies the assets.
 * Nothing is remembered here between calls, so a rig can be dressed again with another look.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/players/BmxPlayer.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/RiderAppearance.h"
#include "game/riders/players/SkatePlayer.h"

// How each sport's rider is dressed: the character's slots, then the bike or the board.

namespace Scrimlands {

namespace {

using Slot = CharacterVisualSlot;

CharacterVisualAsset Asset(Slot slot, const VisualCosmeticSet* look) {
    return RiderSurroundings::Current().VisualAsset(slot, look);
}

// An empty address gives a null material without asking for a load.
Ptr<engine::Material> Load(const std::string& address) {
    return address.empty() ? nullptr : RiderSurroundings::Current().LoadMaterial(address);
}

}  // namespace

// Returns null when the rig has no models, and in that case nothing has been changed.
engine::SceneObject* RiderAppearance::DressCharacter(engine::SceneObject& rig, const VisualCosmeticSet* look) {
    engine::SceneObject* models = FindModels(rig);
    if (!models) return nullptr;
    for (const Ptr<engine::SceneObject>& model : models->Children()) {
        // Hides what an earlier look left showing, while the root and the eyes stay as they are
        // whatever the look.
        if (model->Name() != "root" && model->Name() != "eyes") model->SetActive(false);
    }

    const CharacterVisualAsset face = Asset(Slot::FACE, look), skin = Asset(Slot::SKIN, look);
    const CharacterVisualAsset upper = Asset(Slot::UPPER, look), lower = Asset(Slot::LOWER, look);
    const CharacterVisualAsset hands = Asset(Slot::HANDS, look), feet = Asset(Slot::FEET, look);
    const CharacterVisualAsset hair = Asset(Slot::HAIR, look), hairColor = Asset(Slot::HAIR_COLOR, look);
    const CharacterVisualAsset headgear = Asset(Slot::HEADGEAR, look), glasses = Asset(Slot::GLASSES, look);

    // Loaded once and shared by every slot below, the hair included.
    const Ptr<engine::Material> skinMaterial = Load(skin.materialAssetName);
    for (const CharacterVisualAsset* asset : {&face, &hands, &feet, &upper, &lower, &headgear, &glasses}) {
        ChangeMaterial(*models, skinMaterial, *asset, nullptr, false, 0, false);
    }
    // Under a headgear only the first hair model shows, pressed down by its blend shape.
    ChangeMaterial(*models, skinMaterial, hair, &hairColor, true, headgear.prefabAssetName.empty() ? 1 : 2, false);
    return models;
}

// Both equipment names hold two parts, the frame's first: "a|b" gives frame a and wheels b. A name
// with fewer than two parts ends the call with the character already dressed and the bike
// untouched. An empty name is no such case: its two values stay empty and the call goes on.
void BmxPlayer::UpdateVisuals(engine::SceneObject& rig, const VisualCosmeticSet* overrideLook) {
    if (!RiderAppearance::DressCharacter(rig, overrideLook)) return;
    const CharacterVisualAsset equipment = Asset(Slot::SPORT_EQUIPMENT, overrideLook);

    std::string frameName, wheelsName;
    if (!equipment.prefabAssetName.empty()) {
        const std::vector<std::string> names = Split(equipment.prefabAssetName, '|');
        if (names.size() < 2) return;
        frameName = names[0];
        wheelsName = names[1];
    }
    Ptr<engine::Material> frameMaterial, wheelMaterial;
    if (!equipment.materialAssetName.empty()) {
        const std::vector<std::string> materials = Split(equipment.materialAssetName, '|');
        if (materials.size() < 2) return;
        frameMaterial = Load(std::string(RiderAppearance::BIKE_MATERIALS) + materials[0]);
        wheelMaterial = Load(std::string(RiderAppearance::BIKE_MATERIALS) + materials[1]);
    }
    engine::SceneObject* character = rig.FindChild(RiderAppearance::CHARACTER);
    if (engine::SceneObject* bike = character->FindChild(RiderAppearance::BIKE)) {
        RiderAppearance::ChangeBikeMaterial(*bike, frameName, wheelsName, frameMaterial, wheelMaterial, equipment);
    }
}

void SkatePlayer::UpdateVisuals(engine::SceneObject& rig, const SkateRigReferences& references,
                                const VisualCosmeticSet* overrideLook) {
    if (!RiderAppearance::DressCharacter(rig, overrideLook)) return;
    if (engine::Animator* animator = references.animator.Get()) {
        // The pose follows the player's own body and not overrideLook, and a fade of 0 switches to
        // it without a blend.
        const bool feminine = RiderSurroundings::Current().OwnBody(Sport::SKATE) == "FA_";
        animator->CrossFade(feminine ? "main.idle_menu" : "main.skate_rig_idle_menu_masculine", 0);
    }
    const CharacterVisualAsset equipment = Asset(Slot::SPORT_EQUIPMENT, overrideLook);
    // An empty name has to be caught before the prefix is added, since Load tests only the whole
    // address. The null material is still handed to the board.
    const Ptr<engine::Material> material =
        equipment.materialAssetName.empty()
            ? nullptr
            : Load(std::string(RiderAppearance::BOARD_MATERIALS) + equipment.materialAssetName);
    engine::SceneObject* character = rig.FindChild(RiderAppearance::CHARACTER);
    if (engine::SceneObject* board = character->FindChild(RiderAppearance::BOARD)) {
        RiderAppearance::ChangeBoardMaterial(*board, material);
    }
}

// There is no equipment to change here, so it does not matter whether models were found.
void FreerunPlayer::UpdateVisuals(engine::SceneObject& rig, const VisualCosmeticSet* overrideLook) {
    RiderAppearance::DressCharacter(rig, overrideLook);
}

}  // namespace Scrimlands
