#pragma once

#include "framework/app/Manager.h"
#include "game/meta/gacha/GachaData.h"

namespace Scrimlands {

/// Every gacha definition of the login, and the textures that skin the opening box.
class GachaManager : public MetaManager {
public:
    static constexpr std::string_view LOOTBOX_TEXTURE_PATH = "RemoteAssets/Models/LootBoxes/LootboxTextures/";

    GachaManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;

    /// Null for an empty or unknown id.
    const GachaData* GetGachaData(std::string_view gachaId) const;
    /// The texture path of a box texture name; none for an empty or unknown name.
    std::optional<std::string> GetAssetPath(std::string_view textureName) const;
    const std::map<std::string, std::string, std::less<>>& GachaAssets() const { return m_gachaAssets; }

protected:
    void OnDispose() override { m_gachaData.clear(); }

private:
    std::map<std::string, std::unique_ptr<GachaData>, std::less<>> m_gachaData;
    std::map<std::string, std::string, std::less<>> m_gachaAssets;
};

}  // namespace Scrimlands
