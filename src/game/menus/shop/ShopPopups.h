#pragma once

#include "game/menus/popups/TapGuard.h"

namespace Scrimlands {

class PlacementUI;
enum class PurchaseFailType;
struct AddResourceResponseData;
struct PlacementResponseData;

/// The shop: every placement of the location "shop" that still has something to buy, rebuilt whenever the shop
/// changes. A purchase keeps it open.
class ShopPopup : public ZvPopupState {
public:
    static constexpr char LOCATION[] = "shop";

    ShopPopup();

    const std::vector<Ptr<PlacementUI>>& PlacementUIs() const { return m_placementUIs; }

    void CreatePlacements();
    /// The shop's data changed.
    void UpdateShopPopup();

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    std::vector<Ptr<PlacementUI>> m_placementUIs;
};

/// One placement offered over the main menu. It follows the shop, and closes after a purchase, successful or not,
/// or when the placement is gone.
class MainMenuOfferPopup : public ZvPopupState {
public:
    /// The offer comes by itself over a menu that the player is using: a tap that lands sooner than this after it
    /// came, or while the fade from black still lies over it, was aimed at the menu and buys nothing.
    static constexpr float TAPS_AFTER_SECONDS = 0.5f;

    explicit MainMenuOfferPopup(const PlacementResponseData& _placement);

    const std::string& PlacementId() const { return m_placementId; }
    PlacementUI* Placement() const { return m_placementUI.Get(); }
    /// Whether its offers answer taps yet.
    bool TakesTaps() const { return !m_tapGuard.Covers(); }

    void OnShopUpdate();
    void OnPurchaseSuccess(const AddResourceResponseData& _added);
    void OnPurchaseFailure(PurchaseFailType _reason);

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void BuildPlacement();

    std::string m_placementId;
    const PlacementResponseData* m_placementResponseData = nullptr;
    Ptr<PlacementUI> m_placementUI;
    /// Takes every tap until the player has had the offer in sight.
    TapGuard m_tapGuard;
};

/// The premium pass offer of the season path: the first placement of its location. A purchase outcome closes it,
/// and then runs the opener's own handler.
class PremiumPassOfferPopup : public ZvPopupState {
public:
    using Success = std::function<void(const AddResourceResponseData&)>;
    using Failure = std::function<void(PurchaseFailType)>;

    PremiumPassOfferPopup(const PlacementResponseData& _placement, Success _onPurchaseSuccess = {},
                          Failure _onPurchaseFailure = {});

    PlacementUI* Placement() const { return m_placementUI.Get(); }

    Success OnPurchaseSuccess;
    Failure OnPurchaseFailure;

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void OnPurchaseSuccessPopup(const AddResourceResponseData& _added);
    void OnPurchaseFailurePopup(PurchaseFailType _reason);

    std::string m_placementId;
    Ptr<PlacementUI> m_placementUI;
};

/// The shop's answer to a shortfall: the first placement of a named location, or an empty frame when there is none.
class OutOfResourcesPopup : public ZvPopupState {
public:
    explicit OutOfResourcesPopup(std::string _location)
        : ZvPopupState("OutOfResourcesPopup"), m_location(std::move(_location)) {}

    const std::string& Location() const { return m_location; }
    PlacementUI* Placement() const { return m_placementUI.Get(); }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    std::string m_location;
    Ptr<PlacementUI> m_placementUI;
};

}  // namespace Scrimlands
