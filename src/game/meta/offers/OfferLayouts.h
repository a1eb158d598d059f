#pragma once

#include "game/meta/shop/ShopManager.h"

namespace Scrimlands {

class OfferUI;
class ZVItem;
class ZV_oC_g_1x2UIA;
class ZV_oC_g_2x2UIA;
class ZV_oC_g_3x2UIA;
class ZV_oC_m_hUIA;
class ZV_oC_w_2v1UIA;
class ZV_oC_w_hUIA;
class ZV_oC_w_vUIA;
class ZV_oIC_1p1v1UIA;
class ZV_oIC_1v1UIA;
class ZV_oIC_2v1UIA;
class ZV_oIC_g_2x2UIA;
class ZV_oIC_hUIA;

/// An offer grid that a placement puts its offers into.
class IPlacementLayoutUI {
public:
    virtual ~IPlacementLayoutUI() = default;

    /// Builds one offer in the grid.
    virtual void AddOffer(const PlacementResponseData& placement, const OfferResponseData& offer,
                          ShopManager::SuccessCallback onSuccess, ShopManager::PurchaseFailureCallback onFailure) = 0;
    /// The offers built so far.
    virtual const std::vector<Ptr<OfferUI>>& GetOffers() const = 0;
};

/// The grid for a placement's layout code; an unknown code, or none, gives the wide horizontal grid.
std::unique_ptr<IPlacementLayoutUI> CreatePlacementLayout(const std::string& layoutCode, UIElement parent);

/// A grid that takes any number of offers into its base element.
template <class T>
class SimplePlacementLayoutUI : public IPlacementLayoutUI {
public:
    explicit SimplePlacementLayoutUI(UIElement parent);

    void AddOffer(const PlacementResponseData& placement, const OfferResponseData& offer,
                  ShopManager::SuccessCallback onSuccess, ShopManager::PurchaseFailureCallback onFailure) override;
    const std::vector<Ptr<OfferUI>>& GetOffers() const override { return m_offers; }

    T& UIA() const { return *m_uia; }

private:
    Ptr<T> m_uia;
    std::vector<Ptr<OfferUI>> m_offers;
};

using PlacementLayoutUI_ZV_oC_w_h = SimplePlacementLayoutUI<ZV_oC_w_hUIA>;
using PlacementLayoutUI_ZV_oC_w_v = SimplePlacementLayoutUI<ZV_oC_w_vUIA>;
using PlacementLayoutUI_ZV_oC_g_1x2 = SimplePlacementLayoutUI<ZV_oC_g_1x2UIA>;
using PlacementLayoutUI_ZV_oC_g_2x2 = SimplePlacementLayoutUI<ZV_oC_g_2x2UIA>;
using PlacementLayoutUI_ZV_oC_g_3x2 = SimplePlacementLayoutUI<ZV_oC_g_3x2UIA>;
using PlacementLayoutUI_ZV_oC_m_h = SimplePlacementLayoutUI<ZV_oC_m_hUIA>;
/// The medium vertical code is shown on the wide vertical grid.
using PlacementLayoutUI_ZV_oC_m_v = SimplePlacementLayoutUI<ZV_oC_w_vUIA>;

/// The wide grid of one large offer beside two small ones; it takes three offers at most.
class PlacementLayoutUI_ZV_oC_w_2v1 : public IPlacementLayoutUI {
public:
    explicit PlacementLayoutUI_ZV_oC_w_2v1(UIElement parent);

    void AddOffer(const PlacementResponseData& placement, const OfferResponseData& offer,
                  ShopManager::SuccessCallback onSuccess, ShopManager::PurchaseFailureCallback onFailure) override;
    const std::vector<Ptr<OfferUI>>& GetOffers() const override { return m_offers; }

private:
    Ptr<ZV_oC_w_2v1UIA> m_uia;
    std::vector<Ptr<OfferUI>> m_offers;
};

/// An item layout that an offer puts its items into.
class IOfferLayout {
public:
    virtual ~IOfferLayout() = default;

    /// Builds the view of one item; a layout with fixed places ignores items beyond them.
    virtual void AddItem(const ItemResponseData& item) = 0;
    virtual int ItemCount() const = 0;
};

/// The item layout for an offer's layout code; an unknown code, or none, gives the horizontal list.
std::unique_ptr<IOfferLayout> CreateOfferLayout(const std::string& layoutCode, UIElement parent);

/// An item layout that takes any number of items into its base element.
template <class T>
class SimpleOfferLayout : public IOfferLayout {
public:
    explicit SimpleOfferLayout(UIElement parent);

    void AddItem(const ItemResponseData& item) override;
    int ItemCount() const override { return m_count; }

private:
    Ptr<T> m_uia;
    int m_count = 0;
};

using ZV_oIC_h = SimpleOfferLayout<ZV_oIC_hUIA>;
using ZV_oIC_g_2x2 = SimpleOfferLayout<ZV_oIC_g_2x2UIA>;

/// An item layout with a fixed place for each item, filled in order.
template <class T>
class FixedOfferLayout : public IOfferLayout {
public:
    FixedOfferLayout(UIElement parent, std::vector<UIElement> (*places)(T&));

    void AddItem(const ItemResponseData& item) override;
    int ItemCount() const override { return int(m_items); }

private:
    Ptr<T> m_uia;
    std::vector<UIElement> m_places;
    size_t m_items = 0;
};

/// One large item beside two small ones.
using ZV_oIC_2v1 = FixedOfferLayout<ZV_oIC_2v1UIA>;
/// One large item over two.
using ZV_oIC_1p1v1 = FixedOfferLayout<ZV_oIC_1p1v1UIA>;
/// Two items side by side.
using ZV_oIC_1v1 = FixedOfferLayout<ZV_oIC_1v1UIA>;

}  // namespace Scrimlands
