#pragma once

#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class ZVButtonContentUpgradeUIA;
class ZVContainerPlayCardUIA;
class ZVContainerRankPlayPopupUIA;

/// Opens instead of a run while the selected sport's rank trial cools down: skip the wait for gems, or ride the own
/// home track anyway. It closes by itself when the wait is over. A skip asks first, and shows its receipt before the
/// trial's lobby.
class RankTrialCooldownPopup : public ZvPopupState {
public:
    /// The text that names a skipped wait on its receipt.
    static constexpr std::string_view RECEIPT_TITLE = "purchase_success_trial_skip";

    RankTrialCooldownPopup() : ZvPopupState("RankTrialCooldownPopup") {}

    ZVContainerRankPlayPopupUIA* Container() const { return m_container.Get(); }
    ZVContainerPlayCardUIA* SkipCard() const { return m_skipCardContainer.Get(); }
    ZVButtonContentUpgradeUIA* SkipButtonContent() const { return m_skipButtonContent.Get(); }
    /// Whether a paid skip has been sent and not answered yet.
    bool IsSkipping() const { return m_skipping; }

    /// The shop location that sells gems for skipping the sport's wait; empty for no sport.
    static std::string ShopLocation(Sport _sport);

    /// Asks before the gems go: the skip is sent once the player has said yes to its price.
    void onClickSkip();
    void onClickPlay();

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void onTimerChange(Sport _sport, const std::string& _time, int _price);
    void updateTimer(const std::string& _time);
    void SetSkipPrice(int _price);
    /// Sends the skip that the player agreed to pay `_agreed` gems for.
    void skip(int _agreed);

    Ptr<ZVContainerRankPlayPopupUIA> m_container;
    Ptr<ZVContainerPlayCardUIA> m_skipCardContainer;
    Ptr<ZVButtonContentUpgradeUIA> m_skipButtonContent;
    Sport m_sport = Sport::NONE;
    bool m_skipping = false;
};

}  // namespace Scrimlands
