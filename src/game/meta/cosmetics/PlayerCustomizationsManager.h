#pragma once

#include "framework/app/Manager.h"
#include "game/meta/cosmetics/PlayerAppearance.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/meta/player/IPlayerInventoryManager.h"

namespace Scrimlands {

struct GameDataResponseData;
struct PlayerInventoryResponseData;

/// The rider's cosmetics: the catalogue and presets of the game data, the cosmetics the player owns, the look kept
/// on the backend, the visual assets that dress the rider model, and one editable look per sport that the
/// customisation screen changes and saves.
class PlayerCustomizationsManager : public MetaManager, public IPlayerInventoryManager {
public:
    using SaveCallback = std::function<void(const ChangeAppearanceResponse&)>;

    /// Room for this many visual assets before the database grows.
    static constexpr size_t VISUAL_ASSET_CAPACITY = 200;
    /// The database's keys are fixed texts of 128 bytes, which hold 125 bytes of UTF-8; a longer key is cut.
    static constexpr size_t VISUAL_ASSET_KEY_MAX_BYTES = 125;
    /// The texts of a visual asset are fixed texts of 512 bytes, which hold 509 bytes of UTF-8; a longer one is cut.
    static constexpr size_t VISUAL_ASSET_TEXT_MAX_BYTES = 509;

    PlayerCustomizationsManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyInventoryData(const PlayerInventoryResponseData& inventory) override;
    /// The catalogue, the presets and the visual assets.
    void ApplyGameData(const GameDataResponseData& gameData);
    /// Takes the saved look, and resets every sport's editable look to it.
    void ApplyAppearance(const PlayerAppearanceResponseData& appearance);

    const std::vector<Cosmetic>& Cosmetics() const { return m_cosmetics; }
    const std::vector<CosmeticsPreset>& CosmeticsPresets() const { return m_cosmeticsPresets; }
    const std::vector<Cosmetic>& OwnedCosmetics() const { return m_ownedCosmetics; }
    const PlayerAppearance& CurrentAppearance() const { return m_currentAppearance; }

    /// Null when the catalogue has none.
    const Cosmetic* GetCosmeticById(const std::string& id) const;
    const Cosmetic* GetOwnedCosmeticsById(const std::string& id) const;
    /// The catalogue per slot for the grid: owned before locked, then the rarer first, then by id.
    std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> GetCosmeticsBySlot(Sport sport, int sportLevel,
                                                                                 int rankPoints) const;
    /// The same over the owned cosmetics only.
    std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> GetOwnedCosmeticsBySlot(Sport sport, int sportLevel,
                                                                                      int rankPoints) const;
    /// Whether the cosmetic fits the sport's body, the sport, the level, the rank points and the slot. Ownership is
    /// not asked.
    bool CanEquipCosmetic(Sport sport, int sportLevel, int rankPoints, CharacterVisualSlot slot,
                          const std::string& cosmeticId) const;

    /// The sport's editable look, the same object every time. Throws `std::out_of_range` for NONE.
    VisualCosmeticSet& GetCharacterVisualSet(Sport sport);
    /// Puts the asset into the slot of the sport's look, and dresses the rider anew.
    void UpdatePlayerVisual(Sport sport, CharacterVisualSlot slot, const std::string& assetId);
    /// How the slot of the look is shown; the empty record, with an error log, when the asset is unknown.
    CharacterVisualAsset GetVisibleCharacterAsset(Sport sport, CharacterVisualSlot slot,
                                                  const VisualCosmeticSet* set = nullptr) const;
    /// The key under which a slot of a look is found in the visual assets.
    static std::string VisualAssetKey(const VisualCosmeticSet& set, CharacterVisualSlot slot);

    /// Saves the sport's look when every piece of it may be worn there. A look that may not is put back to the saved
    /// one and `onRejected` runs in place of the callback.
    void TrySaveCosmeticsChanges(Sport sport, SaveCallback callback, Action onRejected = {});
    /// Sends the look to the backend.
    void ChangeAppearance(Sport sport, BodyType bodyType, const std::map<CharacterVisualSlot, std::string>& slots,
                          SaveCallback callback);
    /// Asks the backend to dress the player in a preset.
    void SetDefaultAppearance(const std::string& presetId, SaveCallback callback);

    /// The slot map that a save sends, from the sport's look; slots whose asset names no cosmetic are left out.
    std::map<CharacterVisualSlot, std::string> CollectEquippedCosmetics(Sport sport) const;
    /// Whether a save may send the map.
    bool IsValidLook(Sport sport, const std::map<CharacterVisualSlot, std::string>& slots, int sportLevel,
                     int rankPoints) const;
    /// Puts the sport's look back to the saved appearance.
    void ResetVisualSet(Sport sport);

    size_t VisualAssetCount() const { return m_visualAssetDatabase.size(); }

protected:
    void OnDispose() override {}

private:
    void AddVisualAssets(const Cosmetic& cosmetic);
    void AddVisualAsset(const std::string& key, CharacterVisualAsset asset);
    void OnAppearanceChanged(const ChangeAppearanceResponse& response, const SaveCallback& callback,
                             std::string_view missingText);
    void RefreshRider() const;
    std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>> GroupBySlot(const std::vector<Cosmetic>& cosmetics,
                                                                          Sport sport, int sportLevel, int rankPoints,
                                                                          bool owned) const;

    std::vector<Cosmetic> m_cosmetics;
    std::vector<CosmeticsPreset> m_cosmeticsPresets;
    std::vector<Cosmetic> m_ownedCosmetics;
    PlayerAppearance m_currentAppearance;
    std::unordered_map<std::string, CharacterVisualAsset> m_visualAssetDatabase;
    std::map<Sport, VisualCosmeticSet> m_visualCosmeticSets;
};

}  // namespace Scrimlands
