#pragma once

#include "game/hometrack/overview/TutorialFinger.h"
#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class Trick;
class ZVButtonBaseUIA;
class ZVButtonContentUpgradeUIA;
class ZVContainerTrickUpgradeUIA;
class ZVContentTrickInfoUIA;

/// One trick on a large card, with the button that raises its level for skill points. Too few cards disable the
/// button; enough cards and too few skill points lead to the shop.
class TrickUpgradePopup : public ZvPopupState {
public:
    static constexpr char SHOP_LOCATION[] = "upgradeTrick";

    TrickUpgradePopup(Ptr<Trick> _trick, Action _upgradeCallback = {});

    ZVContentTrickInfoUIA* TrickContent() const { return m_trickContent.Get(); }
    ZVButtonBaseUIA* UpgradeButton() const { return m_upgradeButton.Get(); }
    ZVButtonContentUpgradeUIA* UpgradeButtonContent() const { return m_upgradeButtonContent.Get(); }
    bool ShowsUpgradeFinger() const { return m_upgradeTutorialFinger.IsShown(); }

    void updateUI();

protected:
    void OnEnter() override;
    void OnFocus() override;

private:
    struct Values;
    Values Compute() const;
    void ShowBackButton(bool forceSkip);
    void startUpgrade();
    void popupShop();
    void upgradeComplete();

    Ptr<Trick> m_trick;
    Action m_upgradeCallback;
    Ptr<ZVContainerTrickUpgradeUIA> m_container;
    Ptr<ZVContentTrickInfoUIA> m_trickContent;
    Ptr<ZVButtonBaseUIA> m_upgradeButton;
    Ptr<ZVButtonContentUpgradeUIA> m_upgradeButtonContent;
    TutorialFinger m_upgradeTutorialFinger;
};

}  // namespace Scrimlands
