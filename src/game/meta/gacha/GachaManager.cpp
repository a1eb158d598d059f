/*
 * Rebuilds the gacha definitions from each login and looks them up by id. The box texture paths
 * are separate: they are built once in the constructor from a fixed list of names and stay the
 * same across logins.
 */
#include "game/meta/gacha/GachaManager.h"

#include "game/meta/data/LoginData.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

namespace {

// A box texture missing from this list has no path, and GetAssetPath returns none for it.
constexpr std::string_view BOX_TEXTURES[] = {
    "lootbox_bmx",
    "lootbox_bmx_flow",
    "lootbox_bmx_fresh",
    "lootbox_bmx_wild",
    "lootbox_freerun",
    "lootbox_freerun_flow",
    "lootbox_freerun_fresh",
    "lootbox_freerun_wild",
    "lootbox_skate",
    "lootbox_skate_flow",
    "lootbox_skate_fresh",
    "lootbox_skate_wild",
    "lootbox_tokens",
    "lootbox_trackpieces",
    "lootbox_trackpieces_flow",
    "lootbox_trackpieces_fresh",
    "lootbox_trackpieces_wild",
    "lootbox_tricks",
    "lootbox_wild",
    "lootbox_fresh",
    "lootbox_flow",
    "lootbox_mystery",
    "lootbox_resources",
};

}  // namespace

GachaManager::GachaManager() {
    for (std::string_view name : BOX_TEXTURES) {
        // For example, "lootbox_tricks" maps to
        // "RemoteAssets/Models/LootBoxes/LootboxTextures/lootbox_tricks.png".
        m_gachaAssets.emplace(std::string(name), fmt::format("{}{}.png", LOOTBOX_TEXTURE_PATH, name));
    }
}

void GachaManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    // Without this a second login would meet its own ids again and throw below. Pointers from
    // GetGachaData end here.
    m_gachaData.clear();
    for (const GachaResponseData& gacha : login.gameData.gachas) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // noticed.
        if (!m_gachaData.emplace(gacha.id, std::make_unique<GachaData>(gacha)).second) {
            throw std::invalid_argument("Duplicate gacha id: " + gacha.id);
        }
    }
}

const GachaData* GachaManager::GetGachaData(std::string_view gachaId) const {
    if (gachaId.empty()) return nullptr;
    const auto found = m_gachaData.find(gachaId);
    return found == m_gachaData.end() ? nullptr : found->second.get();
}

std::optional<std::string> GachaManager::GetAssetPath(std::string_view textureName) const {
    if (textureName.empty()) return std::nullopt;
    const auto found = m_gachaAssets.find(textureName);
    if (found == m_gachaAssets.end()) return std::nullopt;
    return found->second;
}

}  // namespace Scrimlands
