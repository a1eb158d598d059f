/*
 * Turns the layout codes of the shop data into grids and fills them. CreatePlacementLayout picks a
 * grid for the offers of a placement and CreateOfferLayout one for the items inside a single
 * offer; the caller then adds entries one at a time through the returned interface. Each
 * constructor attaches its view to the parent, so adding can start at once. Where places differ in
 * size, the order of adding decides which entry gets which place.
 */
#include "game/meta/offers/OfferLayouts.h"

#include "engine/log/Log.h"
#include "game/layouts/offers/OfferGrids.h"
#include "game/layouts/offers/OfferItemLayouts.h"
#include "game/meta/offers/OfferUI.h"
#include "game/meta/offers/ZVItem.h"

namespace Scrimlands {

template <class T>
SimplePlacementLayoutUI<T>::SimplePlacementLayoutUI(UIElement parent) : m_uia(New<T>()) {
    m_uia->BaseElement().AttachParent(parent);
}

template <class T>
void SimplePlacementLayoutUI<T>::AddOffer(const PlacementResponseData& placement, const OfferResponseData& offer,
                                          ShopManager::SuccessCallback onSuccess,
                                          ShopManager::PurchaseFailureCallback onFailure) {
    // OfferUI keeps the addresses of both records, so callers must pass records that live in the
    // shop data, not temporaries.
    m_offers.push_back(
        New<OfferUI>(m_uia->BaseElement(), placement, offer, std::move(onSuccess), std::move(onFailure)));
}

PlacementLayoutUI_ZV_oC_w_2v1::PlacementLayoutUI_ZV_oC_w_2v1(UIElement parent) : m_uia(New<ZV_oC_w_2v1UIA>()) {
    m_uia->BaseElement().AttachParent(parent);
}

void PlacementLayoutUI_ZV_oC_w_2v1::AddOffer(const PlacementResponseData& placement, const OfferResponseData& offer,
                                             ShopManager::SuccessCallback onSuccess,
                                             ShopManager::PurchaseFailureCallback onFailure) {
    // One large offer beside two small ones.
    constexpr size_t CAPACITY = 3;
    // An offer beyond the third is dropped along with its callbacks, and GetOffers does not list
    // it.
    if (m_offers.size() >= CAPACITY) {
        engine::LogError("Placement: TOO MANY OFFERS TO PLACEMENT");
        return;
    }
    // The count before adding picks the place: offer one goes alone into ContentContainer3, offers
    // two and three share ContentContainer12.
    const UIElement place = m_offers.empty() ? m_uia->ContentContainer3() : m_uia->ContentContainer12();
    m_offers.push_back(New<OfferUI>(place, placement, offer, std::move(onSuccess), std::move(onFailure)));
}

// Codes are compared exactly, including case, so "ZV_OC_G_1X2" would fall through to the wide
// horizontal grid like an empty code. The result is never null.
std::unique_ptr<IPlacementLayoutUI> CreatePlacementLayout(const std::string& layoutCode, UIElement parent) {
    if (layoutCode == "ZV_OC_W_V") return std::make_unique<PlacementLayoutUI_ZV_oC_w_v>(parent);
    if (layoutCode == "ZV_OC_W_2v1") return std::make_unique<PlacementLayoutUI_ZV_oC_w_2v1>(parent);
    if (layoutCode == "ZV_OC_G_1x2") return std::make_unique<PlacementLayoutUI_ZV_oC_g_1x2>(parent);
    if (layoutCode == "ZV_OC_G_2x2") return std::make_unique<PlacementLayoutUI_ZV_oC_g_2x2>(parent);
    if (layoutCode == "ZV_OC_G_3x2") return std::make_unique<PlacementLayoutUI_ZV_oC_g_3x2>(parent);
    if (layoutCode == "ZV_OC_M_H") return std::make_unique<PlacementLayoutUI_ZV_oC_m_h>(parent);
    if (layoutCode == "ZV_OC_M_V") return std::make_unique<PlacementLayoutUI_ZV_oC_m_v>(parent);
    return std::make_unique<PlacementLayoutUI_ZV_oC_w_h>(parent);
}

template <class T>
SimpleOfferLayout<T>::SimpleOfferLayout(UIElement parent) : m_uia(New<T>()) {
    m_uia->BaseElement().AttachParent(parent);
}

template <class T>
void SimpleOfferLayout<T>::AddItem(const ItemResponseData& item) {
    // The ZVItem object lives only for this statement; the layout keeps just the count.
    ZVItem(m_uia->BaseElement(), item);
    ++m_count;
}

template <class T>
FixedOfferLayout<T>::FixedOfferLayout(UIElement parent, std::vector<UIElement> (*places)(T&)) : m_uia(New<T>()) {
    m_uia->BaseElement().AttachParent(parent);
    // The places are elements of the view, so the view must exist before the function is called.
    m_places = places(*m_uia);
}

template <class T>
void FixedOfferLayout<T>::AddItem(const ItemResponseData& item) {
    // Items past the last place are ignored without a log, and ItemCount stays at the number
    // placed.
    if (m_items >= m_places.size()) return;
    ZVItem(m_places[m_items++], item);
}

std::unique_ptr<IOfferLayout> CreateOfferLayout(const std::string& layoutCode, UIElement parent) {
    if (layoutCode == "ZV_OIC_G_2x2") return std::make_unique<ZV_oIC_g_2x2>(parent);
    if (layoutCode == "ZV_OIC_2v1") {
        return std::make_unique<ZV_oIC_2v1>(parent, [](ZV_oIC_2v1UIA& uia) {
            // ContentContainer12 is listed twice because the second and third items share it; the
            // list's length of three is also the capacity.
            return std::vector<UIElement>{uia.ContentContainer3(), uia.ContentContainer12(), uia.ContentContainer12()};
        });
    }
    if (layoutCode == "ZV_OIC_1p1v1") {
        return std::make_unique<ZV_oIC_1p1v1>(parent, [](ZV_oIC_1p1v1UIA& uia) {
            // The containers are listed in falling number because the first item belongs in
            // ContentContainer3.
            return std::vector<UIElement>{uia.ContentContainer3(), uia.ContentContainer2(), uia.ContentContainer1()};
        });
    }
    if (layoutCode == "ZV_OIC_1v1") {
        return std::make_unique<ZV_oIC_1v1>(parent, [](ZV_oIC_1v1UIA& uia) {
            return std::vector<UIElement>{uia.ContentContainer1(), uia.ContentContainer2()};
        });
    }
    return std::make_unique<ZV_oIC_h>(parent);
}

// The header only declares the template members, so other sources link against these
// instantiations. A layout on a new view type needs its own line here. ZV_oC_w_vUIA appears once
// although two aliases use it, since both name the same type.
template class SimplePlacementLayoutUI<ZV_oC_w_hUIA>;
template class SimplePlacementLayoutUI<ZV_oC_w_vUIA>;
template class SimplePlacementLayoutUI<ZV_oC_g_1x2UIA>;
template class SimplePlacementLayoutUI<ZV_oC_g_2x2UIA>;
template class SimplePlacementLayoutUI<ZV_oC_g_3x2UIA>;
template class SimplePlacementLayoutUI<ZV_oC_m_hUIA>;
template class SimpleOfferLayout<ZV_oIC_hUIA>;
template class SimpleOfferLayout<ZV_oIC_g_2x2UIA>;
template class FixedOfferLayout<ZV_oIC_2v1UIA>;
template class FixedOfferLayout<ZV_oIC_1p1v1UIA>;
template class FixedOfferLayout<ZV_oIC_1v1UIA>;

}  // namespace Scrimlands
