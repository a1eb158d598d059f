/*
 * Turns a gacha record of the login into display items and picks its name and picture. Each item
 * record is matched by its dynamic type against a table of makers, and a kind without a maker
 * becomes a generic item. The picture depends on the items built, since a lone fixed item can lend
 * its own.
 */
#include "game/meta/gacha/GachaData.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/meta/rewards/Rewards.h"

namespace Scrimlands {

std::string BasicGachaItem::GetImage() const {
    return Rewards::GetImage(m_config.category, m_config.resourceId);
}

std::optional<std::string> BasicGachaItem::GetIcon() const {
    return Rewards::GetIcon(m_config.category, m_config.resourceId);
}

namespace {

template <class Item, class Config>
std::unique_ptr<IGachaItem> TryMake(const ItemResponseData& record) {
    // The cast also succeeds for types derived from Config, so the order of the table decides when
    // two makers fit one record.
    const auto* config = dynamic_cast<const Config*>(&record);
    // The item takes a copy of the config and does not depend on the login's record afterwards.
    return config ? std::make_unique<Item>(*config) : nullptr;
}

std::unique_ptr<IGachaItem> MakeItem(const ItemResponseData& record) {
    // The kinds in the order in which they are tried.
    using Maker = std::unique_ptr<IGachaItem> (*)(const ItemResponseData&);
    static constexpr Maker MAKERS[] = {
        TryMake<BasicGachaItem, BasicItemResponseData>,
        TryMake<EnergyGachaItem, EnergyItemResponseData>,
        TryMake<TrickCardGachaItem, TrickCardItemResponseData>,
        TryMake<CosmeticGachaItem, CosmeticItemResponseData>,
        TryMake<TrackPieceGachaItem, TrackPieceItemResponseData>,
        TryMake<GachaGachaItem, GachaItemResponseData>,
        TryMake<TrackTokenGachaItem, TrackTokenItemResponseData>,
        TryMake<MentorTokenGachaItem, MentorTokenItemResponseData>,
    };
    for (Maker make : MAKERS) {
        if (std::unique_ptr<IGachaItem> item = make(record)) return item;
    }
    // A kind that this client cannot show, such as a progression unlock: the gacha still shows, generically.
    Log::Error("GAME", fmt::format("Gacha item kind not shown: {}", typeid(record).name()));
    return std::make_unique<UnknownGachaItem>();
}

}  // namespace

GachaData::GachaData(const GachaResponseData& data)
    : m_id(data.id), m_gachaIcon(data.gachaIcon), m_gachaAsset(data.gachaAsset) {
    for (const std::shared_ptr<ItemResponseData>& record : data.items) {
        // Null records are skipped, so they count neither in ItemCount nor for SingleFixedItem.
        if (record) m_items.push_back(MakeItem(*record));
    }
}

std::string GachaData::GetName() const {
    std::optional<std::string> text = App::LocalizationManager().GetString(m_id);
    return text && !text->empty() ? *text : m_id;
}

const BasicGachaItem* GachaData::SingleFixedItem() const {
    // A second item of whatever kind rules this out, even when the first always drops.
    if (m_items.size() != 1) return nullptr;
    const auto* basic = dynamic_cast<const BasicGachaItem*>(m_items.front().get());
    return basic && basic->IsFixed() ? basic : nullptr;
}

std::string GachaData::GetImage() const {
    // Lower-cased only for the comparison: "Default" and "NULL" count as no icon, while a real
    // icon is returned as written.
    const std::string icon = ToLower(m_gachaIcon);
    if (!icon.empty() && icon != "default" && icon != "null") return m_gachaIcon;
    if (const BasicGachaItem* item = SingleFixedItem()) return item->GetImage();
    return "images/rewards/lootbox_mystery";
}

}  // namespace Scrimlands
