#pragma once

#include "framework/app/ActionDispatcher.h"
#include "framework/app/App.h"
#include "framework/app/Manager.h"
#include "framework/services/mail/MailManager.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class FreerunDiscordPopup;
class GenericErrorPopup;
class LeagueProgressionPopup;
class MailInboxPopup;
class MailPopup;
class MainMenuOfferPopup;
class Mentor;
class MentorUnlockPopup;
class MentorsPopup;
class NameInputPopup;
class OldSeasonProgressionPopup;
class OutOfResourcesPopup;
class PremiumPassOfferPopup;
class RankProgressionPopup;
class RatingPopup;
class RewardClaimPopup;
class SettingsPopup;
class ShopPopup;
class SportSelectionPopup;
class Trick;
class TrickUpgradePopup;
enum class PurchaseFailType;
struct AddResourceResponseData;

/// The one way in which the game opens a popup. An opening never enters the popup from the caller's stack: the popup
/// is made at once and returned, and at the start of the next update it becomes the sub-state of the deepest active
/// state (so a popup opened over a popup stacks on it). Openings made in one update enter in that order. One asked
/// for while the queued openings run (from a `then`, or from a popup's own entering) enters in the update after.
///
///     Game::Popups().Open<ShopPopup>();
///     Ptr<RewardClaimPopup> claim = Game::Popups().OpenRewardClaim();   // feed it data when the answer arrives
///     claim->OnClose.Add(this, &LobbyState::Refresh);
class PopupManager : public Tolvex::Manager, public Tolvex::IMailUI {
public:
    template <class T>
    using Then = std::function<void(T&)>;
    using PurchaseSuccess = std::function<void(const AddResourceResponseData&)>;
    using PurchaseFailure = std::function<void(PurchaseFailType)>;

    /// The game's: its top bar and mentor buttons stay out of the pictures that popups take.
    PopupManager();
    /// With what hides the overlays before a popup takes its picture; an application without them gives none.
    explicit PopupManager(Action hideOverlays);

    /// Hides whatever should not be in a popup's picture of the screen.
    void HideOverlaysForCapture() const {
        if (m_hideOverlays) m_hideOverlays();
    }

    /// Makes a `T` and opens it; returns it before it is entered.
    template <class T>
    Ptr<T> Open(Then<T> then = {}) {
        return Open(New<T>(), std::move(then));
    }
    /// Opens `popup` at the next update, then runs `then` with it once it has been entered.
    template <class T>
    Ptr<T> Open(Ptr<T> popup, std::type_identity_t<Then<T>> then = {}) {
        Action afterEnter;
        if (then)
            afterEnter = [weak = Weak<T>(popup), then = std::move(then)] {
                if (T* entered = weak.Get()) then(*entered);
            };
        OpenState(popup, std::move(afterEnter));
        return popup;
    }
    /// The same for any state: it becomes the sub-state of the active state at the next update.
    void OpenState(Ptr<Tolvex::State> state, Action afterEnter = {});

    // The game's popups.
    Ptr<NameInputPopup> OpenNameInput(Then<ZvPopupState> _onCreate);
    Ptr<SportSelectionPopup> OpenSportSelection(std::function<void(Sport)> _onSportSelected);
    Ptr<RewardClaimPopup> OpenRewardClaim(Then<RewardClaimPopup> then = {});
    /// Hands what a claim granted to its reward popup, which applies it as it reveals it; without a popup, applies it
    /// and flies it to the counters at once. Call it whatever has closed since the claim began.
    void DeliverReward(const Ptr<RewardClaimPopup>& _popup, const AddResourceResponseData& _resources);
    Ptr<OldSeasonProgressionPopup> OpenSeasonProgression();
    /// The pass offer of the season path.
    void OpenPurchaseSuperPass(PurchaseSuccess _onPurchaseSuccess, PurchaseFailure _onPurchaseFailure);
    /// Opens nothing when the shop has no placement at the location.
    void OpenPremiumPassOffer(const std::string& _location, PurchaseSuccess _onPurchaseSuccess,
                              PurchaseFailure _onPurchaseFailure);
    Ptr<MailInboxPopup> OpenMailInbox();
    /// Opens the mail popup on one mail.
    void ShowMail(const MailResponseData& _mail) override;
    Ptr<SettingsPopup> OpenSettings();
    Ptr<FreerunDiscordPopup> OpenFreerunDiscordPopup();
    Ptr<RatingPopup> OpenRatingPopup();
    /// On the selected sport's mentor of no style.
    void OpenMentors();
    /// Selects the mentor in the mentors popup when that is open, else opens it on the mentor.
    void OpenMentors(const Mentor& _mentor);
    void OpenTrickUpgrade(const Ptr<Trick>& _trick, Action _upgradeCallback);
    Ptr<MentorUnlockPopup> OpenMentorUnlock(Sport _sport);
    Ptr<RankProgressionPopup> OpenRankProgression();
    Ptr<LeagueProgressionPopup> OpenLeagueProgression();
    Ptr<ShopPopup> OpenShop();
    /// The shop's answer to a shortfall, at a named shop location.
    Ptr<OutOfResourcesPopup> OpenOutOfResources(const std::string& _location);
    /// A plain notice; no state.
    void OpenOutOfResources();
    /// Opens the first placement of the location that has something the player lacks; logs when there is none.
    void OpenMainMenuOffer(const std::string& _location);
    /// A plain notice; no state.
    void OpenOutOfStreetCred();
    /// A titled notice with an "Ok" button.
    Ptr<GenericErrorPopup> OpenGenericError(const std::string& _title, const std::string& _content);

    /// Whether a popup has been asked for that has not opened yet.
    bool HasWaitingPopups() const { return m_waiting > 0; }

protected:
    void OnDispose() override {}

private:
    struct Opening {
        Ptr<Tolvex::State> state;
        Action afterEnter;
    };

    void Queue(Action opening);
    void Dispatch(Action opening);
    void Enter(const Opening& opening);
    void FlushDeferred();

    Action m_hideOverlays;
    std::vector<Action> m_deferred;
    Ptr<Task> m_deferTask;
    int m_waiting = 0;
    /// The mentor-unlock popup that is waiting to open or open now; the main menu asks for it on every focus.
    Weak<MentorUnlockPopup> m_mentorUnlock;
};

}  // namespace Scrimlands
