/*
 * Keeps the cosmetic catalogue, the owned items, the saved appearance and an editable look per
 * sport, and turns them into assets for the rider. Login data flows in one direction: game data
 * fills the catalogue and the asset database, then inventory and appearance resolve their ids
 * against that catalogue. The appearance resets the editable looks, which UpdatePlayerVisual
 * changes slot by slot. GetVisibleCharacterAsset turns a look into a database key, so the keys
 * built by AddVisualAssets and by VisualAssetKey must agree. For a save, CollectEquippedCosmetics
 * maps assets back to cosmetic ids and IsValidLook checks them.
 */
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"

#include "engine/log/Log.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "framework/app/entities/Ecs.h"
#include "game/protocol/messages/Login.h"
#include "game/riders/IPlayer.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

// Put before the material path of a cosmetic that is not sport equipment.
constexpr std::string_view MATERIAL_PREFIX = "RemoteAssets/Models/Characters/textures/";
constexpr std::string_view GENDER_MARKER = "<GENDER>";
// Like the gender marker, its presence in an object name makes AddVisualAssets register one entry
// per body. Unlike that marker it leaves no text behind.
constexpr std::string_view NONE_MARKER = "<NONE>";
constexpr std::string_view MALE_PREFIX = "MA_";
constexpr std::string_view FEMALE_PREFIX = "FA_";

/// The slots that a save sends, in this order.
constexpr CharacterVisualSlot SAVED_SLOTS[] = {
    CharacterVisualSlot::SKIN,     CharacterVisualSlot::FACE,
    CharacterVisualSlot::HAIR,     CharacterVisualSlot::HAIR_COLOR,
    CharacterVisualSlot::UPPER,    CharacterVisualSlot::LOWER,
    CharacterVisualSlot::FEET,     CharacterVisualSlot::GLASSES,
    CharacterVisualSlot::HEADGEAR, CharacterVisualSlot::SPORT_EQUIPMENT,
};

// The look a sport has until an appearance is applied. The hands are set here and have no field in
// FieldOf, so they stay "hands_01", which matches the built-in hand assets that ApplyGameData
// registers for both bodies.
VisualCosmeticSet DefaultSet(std::string body, std::string sportEquipment) {
    VisualCosmeticSet set;
    set.body = std::move(body);
    set.skin = "skin_Caucasian";
    set.face = "face_Caucasian";
    set.hair = "hair_Short";
    set.hair_color = "hair_color_Brown";
    set.body_upper = "shirt_t_YellowPrint";
    set.body_lower = "pants_short_Yellow";
    set.hands = "hands_01";
    set.feet = "shoes_sneakers_Red";
    set.headgear = "headgear_none";
    set.glasses = "glasses_none";
    set.sport_equipment = std::move(sportEquipment);
    return set;
}

/// The field of a look that a slot writes; null for the slots that change nothing.
std::string* FieldOf(VisualCosmeticSet& set, CharacterVisualSlot slot) {
    // FACE and HANDS are among the slots that reach the default, so callers must test the result
    // before writing through it.
    switch (slot) {
        case CharacterVisualSlot::BODY: return &set.body;
        case CharacterVisualSlot::SKIN: return &set.skin;
        case CharacterVisualSlot::HAIR: return &set.hair;
        case CharacterVisualSlot::HAIR_COLOR: return &set.hair_color;
        case CharacterVisualSlot::UPPER: return &set.body_upper;
        case CharacterVisualSlot::LOWER: return &set.body_lower;
        case CharacterVisualSlot::FEET: return &set.feet;
        case CharacterVisualSlot::HEADGEAR: return &set.headgear;
        case CharacterVisualSlot::GLASSES: return &set.glasses;
        case CharacterVisualSlot::SPORT_EQUIPMENT: return &set.sport_equipment;
        default: return nullptr;
    }
}

/// What a save reads from a look for a slot.
const std::string& SavedField(const VisualCosmeticSet& set, CharacterVisualSlot slot) {
    // FACE has to be answered here because FieldOf returns null for it, and the next line
    // dereferences the result unchecked. The other slots in SAVED_SLOTS all have a field; a slot
    // added there needs one too. The const_cast only reuses the lookup, and nothing is written.
    if (slot == CharacterVisualSlot::FACE) return set.face;
    return *FieldOf(const_cast<VisualCosmeticSet&>(set), slot);
}

/// The model name with the body's word in place of the gender marker, and without the none marker.
std::string Gendered(std::string_view text, std::string_view genderWord) {
    // With the word "female_", the text "<GENDER>hands_01" becomes "female_hands_01". A text that
    // is only the none marker becomes empty.
    return Replace(Replace(text, GENDER_MARKER, genderWord), NONE_MARKER, "");
}

// A smaller rank sorts earlier in the grid: EPIC, then RARE, then the rest.
int RarityRank(Rarity rarity) {
    switch (rarity) {
        case Rarity::EPIC: return 0;
        case Rarity::RARE: return 1;
        default: return 2;
    }
}

bool GridOrder(const OwnedCosmetic& a, const OwnedCosmetic& b) {
    // An item must not sort before itself, as std::stable_sort requires a strict ordering.
    if (a.Data.id == b.Data.id) return false;
    if (a.IsLocked != b.IsLocked) return !a.IsLocked;
    if (a.Data.rarity != b.Data.rarity) return RarityRank(a.Data.rarity) < RarityRank(b.Data.rarity);
    // Lower case on both sides keeps capital letters in ids from affecting the order.
    return ToLower(a.Data.id) < ToLower(b.Data.id);
}

}  // namespace

// Creates the looks up front because the other methods reach them with at(), which throws for a
// sport that has no entry. It also lets a look be read before any login data has arrived.
PlayerCustomizationsManager::PlayerCustomizationsManager() {
    m_visualAssetDatabase.reserve(VISUAL_ASSET_CAPACITY);
    m_visualCosmeticSets[Sport::FREERUN] = DefaultSet("FA_", "sport_equipment_none");
    m_visualCosmeticSets[Sport::SKATE] = DefaultSet("FA_", "skateboard_default");
    m_visualCosmeticSets[Sport::BMX] = DefaultSet("MA_", "bike_default");
}

void PlayerCustomizationsManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    // Thrown before anything is changed, so a wrong response type leaves the present data as it
    // was.
    if (!login) throw InvalidOperationError("Invalid login data");
    engine::LogInfo("PlayerCustomizationsManager: Applying login data to player appearance...");
    // The game data must come first: both the inventory and the appearance look their ids up in
    // the catalogue it fills. In another order they would be resolved against an old or empty
    // catalogue, and unknown ids would be dropped.
    ApplyGameData(login->gameData);
    ApplyInventoryData(login->inventory);
    if (login->account.appearance) {
        ApplyAppearance(*login->account.appearance);
    } else {
        engine::LogError("No appearance in account in login response. Cannot set the player's current appearance.");
    }
}

void PlayerCustomizationsManager::ApplyGameData(const GameDataResponseData& gameData) {
    // Pointers handed out earlier by GetCosmeticById end here, since they point into this vector.
    m_cosmetics.clear();
    m_cosmeticsPresets.clear();
    for (const CosmeticResponseData& data : gameData.cosmetics) {
        Cosmetic cosmetic;
        // One entry that fails to parse is logged and left out, and the rest of the catalogue
        // still loads.
        if (Cosmetic::TryParse(data, cosmetic)) {
            m_cosmetics.push_back(std::move(cosmetic));
        } else {
            engine::LogError("PlayerCustomizationsManager: Failed to parse CosmeticResponseData " + data.id +
                             " into Cosmetic.");
        }
    }
    if (gameData.cosmetics.empty()) {
        engine::LogError("No cosmetics in game data response. Unable to set cosmetics to manager.");
    }
    for (const CosmeticsPresetResponseData& preset : gameData.cosmeticsPresets) m_cosmeticsPresets.emplace_back(preset);
    if (gameData.cosmeticsPresets.empty()) {
        engine::LogError("No cosmetics presets in game data response. Unable to set cosmetics presets to manager.");
    }

    m_visualAssetDatabase.clear();
    // Bodies and hands are registered by hand under the keys a look produces: body "MA_" plus
    // hands "hands_01" gives "MA_hands_01". They have to be added again after each clear.
    AddVisualAsset("MA_", {.id = "INTERNAL_BodyType_MA", .assetId = "MA_"});
    AddVisualAsset("FA_", {.id = "INTERNAL_BodyType_FA", .assetId = "FA_"});
    AddVisualAsset("MA_hands_01",
                   {.id = "INTERNAL_Hands_MA", .assetId = "MA_hands_01", .prefabAssetName = "male_hands_01"});
    AddVisualAsset("FA_hands_01",
                   {.id = "INTERNAL_Hands_FA", .assetId = "FA_hands_01", .prefabAssetName = "female_hands_01"});
    for (const Cosmetic& cosmetic : m_cosmetics) AddVisualAssets(cosmetic);
}

// Registers a cosmetic under the keys that VisualAssetKey will later build. A marker in the object
// name yields two entries: the asset "shirt_t_YellowPrint" is stored as "FA_shirt_t_YellowPrint"
// and "MA_shirt_t_YellowPrint". Without a marker there is a single entry under the plain asset id.
void PlayerCustomizationsManager::AddVisualAssets(const Cosmetic& cosmetic) {
    // Equipment is recognised by a piece of its asset id, as in "bike_default" or
    // "skateboard_default". Its material path is used as it stands, without the folder prefix.
    const bool isEquipment = Contains(cosmetic.asset, "bike") || Contains(cosmetic.asset, "skateboard");
    const std::string prefix = isEquipment ? "" : std::string(MATERIAL_PREFIX);
    auto make = [&](std::string assetId, std::string objectName, std::string material) {
        return CharacterVisualAsset{.id = cosmetic.id,
                                    .assetId = std::move(assetId),
                                    .prefabAssetName = std::move(objectName),
                                    .materialAssetName = std::move(material),
                                    .assetIcon = cosmetic.icon,
                                    .brandName = cosmetic.brandName,
                                    .brandLogo = cosmetic.brandLogo};
    };

    if (Contains(cosmetic.objectName, GENDER_MARKER) || Contains(cosmetic.objectName, NONE_MARKER)) {
        for (const auto& [bodyPrefix, word] : {std::pair{FEMALE_PREFIX, std::string_view("female_")},
                                               std::pair{MALE_PREFIX, std::string_view("male_")}}) {
            const std::string key = std::string(bodyPrefix) + cosmetic.asset;
            std::string material = Gendered(cosmetic.materialPath, word);
            // An empty path stays empty; with the prefix added it would look like a material while
            // naming only a folder.
            if (!material.empty()) material = prefix + material;
            AddVisualAsset(key, make(key, Gendered(cosmetic.objectName, word), std::move(material)));
        }
        return;
    }
    // The plain key suits the slots that VisualAssetKey builds without a body prefix: hair, hair
    // colour, headgear, glasses and sport equipment.
    std::string material = cosmetic.materialPath.empty() ? "" : prefix + cosmetic.materialPath;
    AddVisualAsset(cosmetic.asset, make(cosmetic.asset, cosmetic.objectName, std::move(material)));
}

void PlayerCustomizationsManager::AddVisualAsset(const std::string& key, CharacterVisualAsset asset) {
    for (std::string* text : {&asset.id, &asset.assetId, &asset.prefabAssetName, &asset.materialAssetName,
                              &asset.textureAssetName, &asset.assetIcon, &asset.brandName, &asset.brandLogo}) {
        // Shortens the text in place to the length of its truncated form, so the cut follows
        // TruncateUtf8 rather than a raw byte count.
        text->resize(TruncateUtf8(*text, VISUAL_ASSET_TEXT_MAX_BYTES).size());
    }
    // GetVisibleCharacterAsset cuts its key to the same limit, and the two must stay equal or long
    // keys would no longer be found. When two assets share a key, the later one replaces the
    // earlier.
    m_visualAssetDatabase.insert_or_assign(std::string(TruncateUtf8(key, VISUAL_ASSET_KEY_MAX_BYTES)),
                                           std::move(asset));
}

// Replaces the owned list as a whole. Ids are resolved against the current catalogue, so
// ApplyGameData must have run before.
void PlayerCustomizationsManager::ApplyInventoryData(const PlayerInventoryResponseData& inventory) {
    m_ownedCosmetics.clear();
    for (const std::string& id : inventory.cosmetics) {
        if (const Cosmetic* cosmetic = GetCosmeticById(id)) {
            // A copy, so the owned list does not depend on addresses inside the catalogue, which a
            // later ApplyGameData clears.
            m_ownedCosmetics.push_back(*cosmetic);
        } else {
            engine::LogError("Couldn't find the inventory response cosmetic " + id +
                             " in cosmetic data. Couldn't add the cosmetic to the owned cosmetics.");
        }
    }
}

void PlayerCustomizationsManager::ApplyAppearance(const PlayerAppearanceResponseData& appearance) {
    engine::LogInfo("PlayerCustomizationsManager: Applying login data to player appearance...");
    m_currentAppearance.SetFromResponse(appearance, m_cosmetics);
    // Runs over all of SPORTS, not just one sport. As the answer to a save also comes through
    // here, saving one sport resets the looks of the others to the saved appearance as well.
    for (Sport sport : SPORTS) ResetVisualSet(sport);
}

// Lays the saved appearance over the existing look: first the body prefix, then the asset of each
// saved cosmetic. The rider is not dressed again here; callers that need it call RefreshRider
// afterwards.
void PlayerCustomizationsManager::ResetVisualSet(Sport sport) {
    VisualCosmeticSet& set = m_visualCosmeticSets.at(sport);
    set.body = m_currentAppearance.GetBodyTypeBySport(sport) == BodyType::MALE ? "MA_" : "FA_";
    const PlayerAppearance::SlotMap* equipped = m_currentAppearance.GetBySport(sport);
    // With no saved cosmetics for the sport, only the body is set.
    if (!equipped) return;
    for (const auto& [slot, cosmetic] : *equipped) {
        // The field is chosen by the cosmetic's own slot, not by the map's key. A slot without a
        // field, such as FACE, is passed over.
        if (std::string* field = FieldOf(set, cosmetic.slot)) *field = cosmetic.asset;
    }
}

// A linear search with exact comparison. The pointer refers into the catalogue and must not be
// kept across a call to ApplyGameData.
const Cosmetic* PlayerCustomizationsManager::GetCosmeticById(const std::string& id) const {
    for (const Cosmetic& cosmetic : m_cosmetics) {
        if (cosmetic.id == id) return &cosmetic;
    }
    return nullptr;
}

// Null here means not owned, which GroupBySlot uses to mark locked items. The pointer lasts until
// the next ApplyInventoryData.
const Cosmetic* PlayerCustomizationsManager::GetOwnedCosmeticsById(const std::string& id) const {
    for (const Cosmetic& cosmetic : m_ownedCosmetics) {
        if (cosmetic.id == id) return &cosmetic;
    }
    return nullptr;
}

// Every requirement is optional, and an unset one does not restrict. The limits are inclusive:
// with a required level of 5, level 4 is refused and level 5 passes. An id that is not in the
// catalogue is refused.
bool PlayerCustomizationsManager::CanEquipCosmetic(Sport sport, int sportLevel, int rankPoints,
                                                   CharacterVisualSlot slot, const std::string& cosmeticId) const {
    const Cosmetic* cosmetic = GetCosmeticById(cosmeticId);
    if (!cosmetic) return false;
    // Compares with the body of the saved appearance, not with the body prefix in the editable
    // look.
    if (cosmetic->bodyType && *cosmetic->bodyType != m_currentAppearance.GetBodyTypeBySport(sport)) return false;
    if (cosmetic->sport && *cosmetic->sport != sport) return false;
    if (cosmetic->requiredSportLevel && sportLevel < *cosmetic->requiredSportLevel) return false;
    if (cosmetic->requiredRp && rankPoints < *cosmetic->requiredRp) return false;
    return cosmetic->slot == slot;
}

// Builds the grid lists for both public variants. Slots for which no cosmetic was passed have no
// key in the result, so a caller should look them up rather than expect an empty list.
std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> PlayerCustomizationsManager::GroupBySlot(
    const std::vector<Cosmetic>& cosmetics, Sport sport, int sportLevel, int rankPoints, bool owned) const {
    std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> bySlot;
    for (const Cosmetic& cosmetic : cosmetics) {
        bySlot[cosmetic.slot].push_back(
            {.Data = cosmetic,
             .IsEquippable = CanEquipCosmetic(sport, sportLevel, rankPoints, cosmetic.slot, cosmetic.id),
             .IsLocked = !owned && !GetOwnedCosmeticsById(cosmetic.id)});
    }
    // The stable sort keeps the incoming order among items that GridOrder treats as equal.
    for (auto& [slot, list] : bySlot) std::stable_sort(list.begin(), list.end(), GridOrder);
    return bySlot;
}

std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> PlayerCustomizationsManager::GetCosmeticsBySlot(
    Sport sport, int sportLevel, int rankPoints) const {
    return GroupBySlot(m_cosmetics, sport, sportLevel, rankPoints, false);
}

std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> PlayerCustomizationsManager::GetOwnedCosmeticsBySlot(
    Sport sport, int sportLevel, int rankPoints) const {
    return GroupBySlot(m_ownedCosmetics, sport, sportLevel, rankPoints, true);
}

// Changes made through this reference take effect in the stored look at once, but do not dress the
// rider; UpdatePlayerVisual does both.
VisualCosmeticSet& PlayerCustomizationsManager::GetCharacterVisualSet(Sport sport) {
    return m_visualCosmeticSets.at(sport);
}

void PlayerCustomizationsManager::UpdatePlayerVisual(Sport sport, CharacterVisualSlot slot,
                                                     const std::string& assetId) {
    // A slot without a field leaves the look unchanged, though the rider is still dressed again.
    // The asset id is stored without checking that it exists or may be worn.
    if (std::string* field = FieldOf(m_visualCosmeticSets.at(sport), slot)) *field = assetId;
    RefreshRider();
}

// Slots with a model per body put the prefix in front, so "FA_" and "shirt_t_YellowPrint" give
// "FA_shirt_t_YellowPrint". The others use the asset id alone, as in "hair_Short". Moving a slot
// from one group to the other also requires its cosmetics to be registered that way in
// AddVisualAssets.
std::string PlayerCustomizationsManager::VisualAssetKey(const VisualCosmeticSet& set, CharacterVisualSlot slot) {
    switch (slot) {
        case CharacterVisualSlot::FACE: return set.body + set.face;
        case CharacterVisualSlot::SKIN: return set.body + set.skin;
        case CharacterVisualSlot::HAIR: return set.hair;
        case CharacterVisualSlot::HAIR_COLOR: return set.hair_color;
        case CharacterVisualSlot::UPPER: return set.body + set.body_upper;
        case CharacterVisualSlot::LOWER: return set.body + set.body_lower;
        case CharacterVisualSlot::HANDS: return set.body + set.hands;
        case CharacterVisualSlot::FEET: return set.body + set.feet;
        case CharacterVisualSlot::HEADGEAR: return set.headgear;
        case CharacterVisualSlot::GLASSES: return set.glasses;
        case CharacterVisualSlot::SPORT_EQUIPMENT: return set.sport_equipment;
        default: return "";
    }
}

CharacterVisualAsset PlayerCustomizationsManager::GetVisibleCharacterAsset(Sport sport, CharacterVisualSlot slot,
                                                                           const VisualCosmeticSet* set) const {
    // With a look passed in, the sport serves only for the log text; without one it selects the
    // stored look.
    const VisualCosmeticSet& look = set ? *set : m_visualCosmeticSets.at(sport);
    const std::string key(TruncateUtf8(VisualAssetKey(look, slot), VISUAL_ASSET_KEY_MAX_BYTES));
    if (auto found = m_visualAssetDatabase.find(key); found != m_visualAssetDatabase.end()) return found->second;
    engine::LogError("Cannot find asset(" + key + ") for slot: " + engine::EnumName(slot) +
                     " in sport: " + engine::EnumName(sport));
    return CharacterVisualAsset{.color = float4(0), .color2 = float4(0)};
}

// Goes from asset ids back to the cosmetic ids a save sends. Body and hands are not in
// SAVED_SLOTS; the body travels separately as a body type.
std::map<CharacterVisualSlot, std::string> PlayerCustomizationsManager::CollectEquippedCosmetics(Sport sport) const {
    const VisualCosmeticSet& set = m_visualCosmeticSets.at(sport);
    std::map<CharacterVisualSlot, std::string> slots;
    for (CharacterVisualSlot slot : SAVED_SLOTS) {
        // A freerunner carries no equipment. The look being saved decides this, not the sport on screen.
        if (slot == CharacterVisualSlot::SPORT_EQUIPMENT && sport == Sport::FREERUN) continue;
        const std::string& assetId = SavedField(set, slot);
        // The fields hold asset ids without the body prefix, so they compare directly with the
        // catalogue. If several cosmetics share an asset, the first one supplies the id.
        auto cosmetic = std::find_if(m_cosmetics.begin(), m_cosmetics.end(),
                                     [&](const Cosmetic& entry) { return entry.asset == assetId; });
        if (cosmetic == m_cosmetics.end()) {
            engine::LogError(
                Format("PlayerCustomizationsManager: Could not find a cosmetic for CosmeticAssetId {0}. "
                       "Couldn't add the cosmetic to a collection for slot {1}.",
                       assetId, engine::EnumName(slot)));
            continue;
        }
        slots[slot] = cosmetic->id;
    }
    return slots;
}

bool PlayerCustomizationsManager::IsValidLook(Sport sport, const std::map<CharacterVisualSlot, std::string>& slots,
                                              int sportLevel, int rankPoints) const {
    // std::all_of is true for an empty range, so without this test a look with nothing in it would
    // count as valid.
    if (slots.empty()) return false;
    return std::all_of(slots.begin(), slots.end(), [&](const auto& entry) {
        return CanEquipCosmetic(sport, sportLevel, rankPoints, entry.first, entry.second);
    });
}

void PlayerCustomizationsManager::RefreshRider() const {
    // Only while a track is loaded is there a rider to dress.
    if (!App::TryInstance()) return;
    const Ptr<GameplayRun>* run = Ecs::Entities().TryGetSingleton<Ptr<GameplayRun>>();
    // The order matters, as each test guards the next: the singleton may be absent, its pointer
    // empty, the run without a player, or the player already destroyed.
    if (!run || !*run || !(*run)->Player() || (*run)->Player()->IsDestroyed()) return;
    (*run)->Player()->Dress();
}

}  // namespace Scrimlands
