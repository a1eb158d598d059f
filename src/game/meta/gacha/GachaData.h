#pragma once

#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands {

/// What a gacha can hold, as the menus show it.
class IGachaItem {
public:
    virtual ~IGachaItem() = default;
    virtual int GetMinAmount() const = 0;
    virtual std::string GetImage() const = 0;
    /// None for kinds without an icon of their own.
    virtual std::optional<std::string> GetIcon() const = 0;
};

/// A counter of the inventory or of a progression.
class BasicGachaItem : public IGachaItem {
public:
    static constexpr std::string_view RESOURCE_CATEGORY = "resource";
    static constexpr std::string_view PROGRESSION_CATEGORY = "progression";

    explicit BasicGachaItem(BasicItemResponseData config) : m_config(std::move(config)) {}

    int GetMinAmount() const override { return m_config.minAmount; }
    std::string GetImage() const override;
    std::optional<std::string> GetIcon() const override;
    /// It always drops: rolled by chance, at a chance of 100 or more.
    bool IsFixed() const { return m_config.rollingMode == RollingMode::CHANCE && m_config.chance >= 100; }
    const BasicItemResponseData& Config() const { return m_config; }

private:
    BasicItemResponseData m_config;
};

/// The kinds that show as a generic gacha reward.
template <class Config>
class GenericGachaItem : public IGachaItem {
public:
    explicit GenericGachaItem(Config config) : m_config(std::move(config)) {}

    std::string GetImage() const override { return "reward_gacha"; }
    std::optional<std::string> GetIcon() const override { return std::nullopt; }
    const Config& GetConfig() const { return m_config; }

protected:
    Config m_config;
};

class EnergyGachaItem : public GenericGachaItem<EnergyItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return m_config.minAmount; }
};

class TrickCardGachaItem : public GenericGachaItem<TrickCardItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return 1; }
};

class CosmeticGachaItem : public GenericGachaItem<CosmeticItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return 1; }
};

class TrackPieceGachaItem : public GenericGachaItem<TrackPieceItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return 1; }
};

class GachaGachaItem : public GenericGachaItem<GachaItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return 1; }
};

class TrackTokenGachaItem : public GenericGachaItem<TrackTokenItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return 1; }
};

class MentorTokenGachaItem : public GenericGachaItem<MentorTokenItemResponseData> {
public:
    using GenericGachaItem::GenericGachaItem;
    int GetMinAmount() const override { return 1; }
};

/// An item of a kind that this client does not know: shown as a generic gacha reward.
class UnknownGachaItem : public IGachaItem {
public:
    int GetMinAmount() const override { return 1; }
    std::string GetImage() const override { return "reward_gacha"; }
    std::optional<std::string> GetIcon() const override { return std::nullopt; }
};

/// One gacha definition: its id, pictures and the items it may drop, in backend order.
class GachaData {
public:
    explicit GachaData(const GachaResponseData& data);

    const std::string& Id() const { return m_id; }
    const std::vector<std::unique_ptr<IGachaItem>>& Items() const { return m_items; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    const IGachaItem& GetItem(int index) const { return *m_items.at(index); }
    /// The box texture name.
    const std::string& GetAsset() const { return m_gachaAsset; }
    const std::string& GachaIcon() const { return m_gachaIcon; }
    /// The localised id; the id itself without a translation.
    std::string GetName() const;
    /// Its icon, else its single fixed basic item's picture, else the mystery box.
    std::string GetImage() const;
    /// The single basic item that always drops, or null.
    const BasicGachaItem* SingleFixedItem() const;

private:
    std::string m_id;
    std::string m_gachaIcon;
    std::string m_gachaAsset;
    std::vector<std::unique_ptr<IGachaItem>> m_items;
};

}  // namespace Scrimlands
