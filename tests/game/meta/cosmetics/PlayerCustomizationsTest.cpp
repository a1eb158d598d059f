/*
 * Feeds a customizations manager a small catalogue, an inventory and a saved look, then checks
 * what it makes of them: visual assets, a look for each sport, the sorted grid, the equip rules
 * and the look that a save sends. The fixture applies game data first, then what the player owns,
 * then the saved appearance, because the last two name cosmetics by their catalogue ids. Looks
 * hold asset names while inventories and saves hold ids, so many expectations cross from one to
 * the other. Tests without the fixture cover the length bounds and the conversions of slots and
 * body types.
 */
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/protocol/records/Inventory.h"

namespace Scrimlands {
namespace {

CosmeticResponseData Entry(std::string id, std::string slot, std::string asset, Rarity rarity = Rarity::COMMON) {
    CosmeticResponseData data;
    data.id = std::move(id);
    data.slot = std::move(slot);
    data.asset = std::move(asset);
    data.rarity = rarity;
    return data;
}

// The catalogue gives single cosmetics a condition of their own: the shirt is gendered, the bike
// belongs to BMX, the shoes ask for level 10 and the heels fit only a female body. Other names are
// there to be passed over: the slots "wings" and "cape", the sport "GOLF" and the ids "Unknown"
// and "Missing" match nothing. Changing an entry shifts the counts that several tests expect.
class PlayerCustomizations : public testing::Test {
protected:
    PlayerCustomizations() {
        GameDataResponseData gameData;
        auto shirt = Entry("Shirt", "shirt", "shirt_red", Rarity::RARE);
        shirt.objectName = "<GENDER>shirt<NONE>";
        shirt.materialPath = "<GENDER>shirt_mat";
        auto bike = Entry("Bike", "sportEquipment", "bike_gold", Rarity::EPIC);
        bike.materialPath = "bike_mat";
        bike.sport = Sport::BMX;
        auto hair = Entry("Hair", "hair", "hair_long");
        hair.materialPath = "hair_mat";
        auto shoes = Entry("Shoes", "shoes", "shoes_gold");
        shoes.requiredSportLevel = 10;
        auto boots = Entry("boots", "shoes", "shoes_boots", Rarity::RARE);
        auto heels = Entry("Heels", "shoes", "shoes_heels", Rarity::EPIC);
        heels.bodyType = BodyTypeData::FEMALE;
        gameData.cosmetics = {shirt,
                              bike,
                              hair,
                              shoes,
                              boots,
                              heels,
                              Entry("Broken", "wings", "wings_x"),
                              Entry("Skin", "skinColor", "skin_dark"),
                              Entry("Face", "face", "face_round")};
        m_manager->ApplyGameData(gameData);

        PlayerInventoryResponseData inventory;
        inventory.cosmetics = {"Shoes", "Hair", "Unknown"};
        m_manager->ApplyInventoryData(inventory);

        // BMX gets a male body and SKATE a female one without any cosmetics, while FREERUN has
        // cosmetics but no body entry. The tests rely on these three differing cases.
        PlayerAppearanceResponseData appearance;
        appearance.bodyTypeBySport = {{"BMX", BodyTypeData::MALE}, {"SKATE", BodyTypeData::FEMALE}, {"GOLF", {}}};
        appearance.cosmeticsBySportAndSlot["BMX"] = {{"shirt", "Shirt"},  {"skinColor", "Skin"},      {"face", "Face"},
                                                     {"hair", "Hair"},    {"sportEquipment", "Bike"}, {"cape", "Shirt"},
                                                     {"shoes", "Missing"}};
        appearance.cosmeticsBySportAndSlot["FREERUN"] = {{"shirt", "Shirt"}, {"shoes", "boots"}};
        m_manager->ApplyAppearance(appearance);
    }

    Ptr<PlayerCustomizationsManager> m_manager = New<PlayerCustomizationsManager>();
};

TEST_F(PlayerCustomizations, BuildsAVisualAssetForEachBodyOfAGenderedModel) {
    // Four built-in entries, two for the gendered shirt, one for each other cosmetic but the wings, which have no slot.
    EXPECT_EQ(m_manager->VisualAssetCount(), 4u + 2 + 7);

    // The key of a gendered model is the body followed by the asset, here "FA_" + "shirt_red". In
    // its paths <GENDER> becomes "female_" and <NONE> vanishes, so "<GENDER>shirt<NONE>" ends as
    // "female_shirt". The material also gets the folder of the character textures in front.
    const VisualCosmeticSet female{.body = "FA_", .body_upper = "shirt_red"};
    const CharacterVisualAsset shirt =
        m_manager->GetVisibleCharacterAsset(Sport::BMX, CharacterVisualSlot::UPPER, &female);
    EXPECT_EQ(shirt.id, "Shirt");
    EXPECT_EQ(shirt.assetId, "FA_shirt_red");
    EXPECT_EQ(shirt.prefabAssetName, "female_shirt");
    EXPECT_EQ(shirt.materialAssetName, "RemoteAssets/Models/Characters/textures/female_shirt_mat");
    // Without a look as third argument the sport's own look decides, and the saved body of BMX is
    // male.
    EXPECT_EQ(m_manager->GetVisibleCharacterAsset(Sport::BMX, CharacterVisualSlot::UPPER).prefabAssetName,
              "male_shirt");

    // Equipment has no prefix; a plain slot is found by the asset alone.
    EXPECT_EQ(m_manager->GetVisibleCharacterAsset(Sport::BMX, CharacterVisualSlot::SPORT_EQUIPMENT).materialAssetName,
              "bike_mat");
    EXPECT_EQ(m_manager->GetVisibleCharacterAsset(Sport::BMX, CharacterVisualSlot::HAIR).materialAssetName,
              "RemoteAssets/Models/Characters/textures/hair_mat");
    // No cosmetic of the game data has the hands slot, so this one must come from the built-in
    // entries.
    EXPECT_EQ(m_manager->GetVisibleCharacterAsset(Sport::BMX, CharacterVisualSlot::HANDS).prefabAssetName,
              "male_hands_01");

    // SKATE has no saved cosmetics, and its default shoes are in no entry. The lookup then answers
    // with an empty asset of colour 0 instead of throwing.
    const CharacterVisualAsset missing = m_manager->GetVisibleCharacterAsset(Sport::SKATE, CharacterVisualSlot::FEET);
    EXPECT_TRUE(missing.id.empty());
    EXPECT_EQ(missing.color, float4(0));
}

TEST(PlayerCustomizationsTexts, KeysHoldAHundredAndTwentyFiveBytesAndTextsFiveHundredAndNine) {
    GameDataResponseData gameData;
    // This asset is 130 bytes long, five more than a key holds, so "_long" takes no part in the
    // lookup.
    auto hair = Entry("Hair", "hair", std::string(125, 'h') + "_long");
    // The text's bound falls inside a character of three bytes, which goes whole.
    hair.objectName = std::string(507, 'o') + "\u20ac" + std::string(90, 'o');
    hair.brandName = std::string(600, 'b');
    // The last character here takes bytes 125 and 126. Cutting between them would leave half a
    // character, so the key keeps only the 124 letters before it, which is just what the look
    // below asks for.
    gameData.cosmetics = {hair, Entry("Glasses", "glasses", std::string(124, 'g') + "\u00e9"),
                          Entry("Hat", "headgear", std::string(124, 'k') + "x_1")};
    const auto manager = New<PlayerCustomizationsManager>();
    manager->ApplyGameData(gameData);

    const VisualCosmeticSet look{.hair = std::string(125, 'h') + "_other",
                                 .headgear = std::string(124, 'k') + "y_2",
                                 .glasses = std::string(124, 'g')};
    const std::pair<CharacterVisualSlot, std::string_view> cases[] = {
        {CharacterVisualSlot::HAIR, "Hair"},        // the same first 125 bytes: the same key
        {CharacterVisualSlot::GLASSES, "Glasses"},  // the two-byte character at the bound goes whole
        {CharacterVisualSlot::HEADGEAR, ""},        // the 125th byte still tells keys apart
    };
    for (const auto& [slot, id] : cases) {
        EXPECT_EQ(manager->GetVisibleCharacterAsset(Sport::BMX, slot, &look).id, id) << engine::EnumName(slot);
    }
    const CharacterVisualAsset asset = manager->GetVisibleCharacterAsset(Sport::BMX, CharacterVisualSlot::HAIR, &look);
    // Only the key is cut: the asset id comes back with its full 130 bytes. The object name stops
    // at 507 because the next character would end at byte 510, past the bound of 509, while the
    // plain letters of the brand name fill all 509.
    EXPECT_EQ(asset.assetId, hair.asset);
    EXPECT_EQ(asset.prefabAssetName, std::string(507, 'o'));
    EXPECT_EQ(asset.brandName, std::string(509, 'b'));
}

TEST_F(PlayerCustomizations, ResetsEachSportsLookToTheSavedAppearance) {
    const VisualCosmeticSet& bmx = m_manager->GetCharacterVisualSet(Sport::BMX);
    EXPECT_EQ(bmx.body, "MA_");
    EXPECT_EQ(bmx.body_upper, "shirt_red");
    EXPECT_EQ(bmx.sport_equipment, "bike_gold");
    EXPECT_EQ(bmx.face, "face_Caucasian");      // a face keeps its value
    EXPECT_EQ(bmx.feet, "shoes_sneakers_Red");  // an unknown cosmetic leaves the default

    EXPECT_EQ(m_manager->GetCharacterVisualSet(Sport::SKATE).body, "FA_");
    // FREERUN has no body type: the fallback is female.
    EXPECT_EQ(m_manager->GetCharacterVisualSet(Sport::FREERUN).body, "FA_");
    EXPECT_EQ(m_manager->GetCharacterVisualSet(Sport::FREERUN).feet, "shoes_boots");
    // Seven slots were saved for BMX. "cape" is no known slot and "Missing" no known cosmetic,
    // which leaves five. The face counts here although the look above ignores it.
    EXPECT_EQ(m_manager->CurrentAppearance().GetBySport(Sport::BMX)->size(), 5u);
}

TEST_F(PlayerCustomizations, SortsTheGridOwnedFirstThenByRarityThenById) {
    // At level 1 the owned shoes still lead the list, marked as not equippable because they ask
    // for level 10. Among the locked ones the epic heels precede the rare boots, so rarity sorts
    // downwards. Only the boots could be worn by this rider.
    const auto grid = m_manager->GetCosmeticsBySlot(Sport::BMX, 1, 0);
    std::vector<std::string> shoes;
    for (const OwnedCosmetic& entry : grid.at(CharacterVisualSlot::FEET)) {
        shoes.push_back(entry.Data.id + (entry.IsLocked ? "-locked" : "") + (entry.IsEquippable ? "" : "-no"));
    }
    // The owned common shoes come before the locked epic heels, which a male rider cannot wear.
    EXPECT_EQ(shoes, (std::vector<std::string>{"Shoes-no", "Heels-locked-no", "boots-locked"}));
    // The owned list goes by possession alone: even at level 10, when the shoes can be worn, the
    // boots and heels stay out.
    EXPECT_EQ(m_manager->GetOwnedCosmeticsBySlot(Sport::BMX, 10, 0).at(CharacterVisualSlot::FEET).size(), 1u);
    // The inventory names three ids, but "Unknown" has no cosmetic in the catalogue.
    EXPECT_EQ(m_manager->OwnedCosmetics().size(), 2u);
}

TEST_F(PlayerCustomizations, EquipsOnlyWhatFitsBodySportLevelPointsAndSlot) {
    struct Case {
        Sport sport;
        int level;
        std::string id;
        CharacterVisualSlot slot;
        bool expected;
    };
    // Each refusal has one cause: a level of 9 where 10 is needed, a BMX bike on SKATE, female
    // heels on the male BMX body, hair in the shoe slot, and an id without a cosmetic. The heels
    // pass on SKATE although the inventory lacks them, so ownership is not part of this check.
    const Case cases[] = {
        {Sport::BMX, 10, "Shoes", CharacterVisualSlot::FEET, true},
        {Sport::BMX, 9, "Shoes", CharacterVisualSlot::FEET, false},
        {Sport::SKATE, 1, "Bike", CharacterVisualSlot::SPORT_EQUIPMENT, false},
        {Sport::SKATE, 1, "Heels", CharacterVisualSlot::FEET, true},
        {Sport::BMX, 1, "Heels", CharacterVisualSlot::FEET, false},
        {Sport::BMX, 1, "Hair", CharacterVisualSlot::FEET, false},
        {Sport::BMX, 1, "Nothing", CharacterVisualSlot::FEET, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_manager->CanEquipCosmetic(c.sport, c.level, 0, c.slot, c.id), c.expected) << c.id << c.level;
    }
}

TEST_F(PlayerCustomizations, CollectsTheLookThatASaveSendsForTheSportBeingSaved) {
    // This is a reference into the manager, so the assignments below change the look that is
    // collected. They bypass UpdatePlayerVisual and its choice of fields.
    VisualCosmeticSet& freerun = m_manager->GetCharacterVisualSet(Sport::FREERUN);
    freerun.sport_equipment = "bike_gold";
    freerun.skin = "skin_dark";
    freerun.feet = "shoes_gold";
    // Collecting turns asset names back into cosmetic ids: "skin_dark" becomes "Skin". The shirt
    // was not touched above and comes from the saved appearance. The bike stays out although the
    // field names it, since it belongs to another sport.
    const auto slots = m_manager->CollectEquippedCosmetics(Sport::FREERUN);
    EXPECT_FALSE(slots.contains(CharacterVisualSlot::SPORT_EQUIPMENT));
    EXPECT_EQ(slots.at(CharacterVisualSlot::SKIN), "Skin");
    EXPECT_EQ(slots.at(CharacterVisualSlot::UPPER), "Shirt");
    EXPECT_FALSE(slots.contains(CharacterVisualSlot::HAIR));  // the default hair is no cosmetic of the catalogue

    EXPECT_TRUE(m_manager->CollectEquippedCosmetics(Sport::BMX).contains(CharacterVisualSlot::SPORT_EQUIPMENT));

    // Shoes that ask for level 10 are refused at 9; a look without any cosmetic is refused too.
    EXPECT_FALSE(m_manager->IsValidLook(Sport::FREERUN, slots, 9, 0));
    // The skin and the shirt are not in the inventory either, so a valid look does not have to be
    // an owned one.
    EXPECT_TRUE(m_manager->IsValidLook(Sport::FREERUN, slots, 10, 0));
    EXPECT_FALSE(m_manager->IsValidLook(Sport::FREERUN, {}, 10, 0));

    // The reset writes into the same set that the reference above points to, and brings back the
    // saved boots in place of the unsaved shoes.
    m_manager->ResetVisualSet(Sport::FREERUN);
    EXPECT_EQ(freerun.feet, "shoes_boots");
}

TEST_F(PlayerCustomizations, UpdatesOnlyTheFieldOfTheSlot) {
    // This must be a copy. A reference would follow the updates below, and the comparison would
    // hold whatever they did.
    const VisualCosmeticSet before = m_manager->GetCharacterVisualSet(Sport::SKATE);
    // Updates to the face and the hands are dropped without an error. The change to the trousers
    // further down goes through, although no cosmetic of the catalogue has that asset.
    m_manager->UpdatePlayerVisual(Sport::SKATE, CharacterVisualSlot::FACE, "face_round");
    m_manager->UpdatePlayerVisual(Sport::SKATE, CharacterVisualSlot::HANDS, "hands_02");
    EXPECT_EQ(m_manager->GetCharacterVisualSet(Sport::SKATE), before);
    m_manager->UpdatePlayerVisual(Sport::SKATE, CharacterVisualSlot::LOWER, "pants_long");
    EXPECT_EQ(m_manager->GetCharacterVisualSet(Sport::SKATE).body_lower, "pants_long");
}

TEST(CosmeticConversions, MapsSlotsAndBodyTypesBothWays) {
    EXPECT_EQ(CharacterVisualSlotConversions::ToWireName(CharacterVisualSlot::SKIN), "skinColor");
    // Hands are a visual slot without a wire name, so callers have to handle an empty result. In
    // the other direction the match is exact to the letter case: "shoes" is a slot, "Shoes" is
    // not.
    EXPECT_EQ(CharacterVisualSlotConversions::ToWireName(CharacterVisualSlot::HANDS), std::nullopt);
    EXPECT_EQ(CharacterVisualSlotConversions::FromWireName("sportEquipment"), CharacterVisualSlot::SPORT_EQUIPMENT);
    EXPECT_EQ(CharacterVisualSlotConversions::FromWireName("Shoes"), std::nullopt);

    BodyType bodyType = BodyType::MALE;
    // A failed parse still writes its output: the variable starts as MALE and ends as FEMALE.
    // Callers cannot count on keeping the value they passed in.
    EXPECT_FALSE(BodyTypeConversions::TryParse(2, bodyType));
    EXPECT_EQ(bodyType, BodyType::FEMALE);
    EXPECT_THROW(BodyTypeConversions::FromData(BodyTypeData(7)), InvalidOperationError);
    EXPECT_EQ(Cosmetic::MaleBodyTypeA().asset, "MA_");
}

}  // namespace
}  // namespace Scrimlands
