// The openings of the game's popups.

#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/StateTree.h"
#include "game/menus/customisation/NameInputPopup.h"
#include "game/menus/leagues/LeagueProgressionPopup.h"
#include "game/menus/mail/MailPopups.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/menus/popups/OverlayPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/rating/RatingPopup.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/menus/sports/SportSelectionPopups.h"
#include "game/menus/tricks/TrickUpgradePopup.h"
#include "game/menus/tutorial/TutorialPopup.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/seasons/SeasonProgressionPopups.h"
#include "game/meta/shop/ShopManager.h"
#include "game/protocol/records/Inventory.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/runs/tutorial/FTUEStep.h"
#include "game/shell/Game.h"

namespace Scrimlands {

// Hands the other constructor an action that looks up both overlays each time it is called.
// Neither has to exist when the manager is made, and one that is absent at the time of a capture
// is skipped.
PopupManager::PopupManager()
    : PopupManager([] {
          if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
          if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
      }) {
    // The tutorial, made before this manager, opens its popup steps as the menus' tutorial popup.
    FTUE::SetPopupFactory([](const FTUEStep& step) -> Ptr<Tolvex::State> { return New<TutorialPopup>(step); });
}

// The popups of the other screens

Ptr<NameInputPopup> PopupManager::OpenNameInput(Then<ZvPopupState> _onCreate) {
    Then<NameInputPopup> then;
    // The caller's callback knows the popup only as a `ZvPopupState`, so it is wrapped to fit the
    // typed `then`. It runs once the popup has been entered, not when the object is made.
    if (_onCreate) then = [onCreate = std::move(_onCreate)](NameInputPopup& popup) { onCreate(popup); };
    return Open(New<NameInputPopup>(), std::move(then));
}

Ptr<SportSelectionPopup> PopupManager::OpenSportSelection(std::function<void(Sport)> _onSportSelected) {
    auto popup = New<SportSelectionPopup>();
    // Set before the popup is queued, so the callback is in place by the time the popup enters.
    popup->StarterSportSelected = std::move(_onSportSelected);
    return Open(popup);
}

Ptr<RewardClaimPopup> PopupManager::OpenRewardClaim(Then<RewardClaimPopup> then) {
    return Open(New<RewardClaimPopup>(), std::move(then));
}

// Takes exactly one of two paths, so this method never applies the resources itself after handing
// them to the popup. A popup that exists but has closed counts as no popup, since it can no longer
// reveal the reward.
void PopupManager::DeliverReward(const Ptr<RewardClaimPopup>& _popup, const AddResourceResponseData& _resources) {
    if (_popup && !_popup->HasClosed()) {
        _popup->Proceed(_resources);
        return;
    }
    // The player's resources are applied whether or not there is an overlay; without one, only the
    // flight to the counters is left out.
    Game::Instance().ApplyResources(&_resources);
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->GiveResources(_resources.addedResourceGroups);
}

Ptr<OldSeasonProgressionPopup> PopupManager::OpenSeasonProgression() {
    return Open<OldSeasonProgressionPopup>();
}

void PopupManager::OpenPurchaseSuperPass(PurchaseSuccess _onPurchaseSuccess, PurchaseFailure _onPurchaseFailure) {
    OpenPremiumPassOffer("seasonPath_purchase", std::move(_onPurchaseSuccess), std::move(_onPurchaseFailure));
}

void PopupManager::OpenPremiumPassOffer(const std::string& _location, PurchaseSuccess _onPurchaseSuccess,
                                        PurchaseFailure _onPurchaseFailure) {
    const PlacementResponseData* placement = Game::Shop().GetFirstPlacementByLocation(_location);
    // Without a placement neither callback is called, so a caller must not wait for one of them as
    // its answer.
    if (!placement) return;
    Open(New<PremiumPassOfferPopup>(*placement, std::move(_onPurchaseSuccess), std::move(_onPurchaseFailure)));
}

Ptr<MailInboxPopup> PopupManager::OpenMailInbox() {
    return Open<MailInboxPopup>();
}

Ptr<SettingsPopup> PopupManager::OpenSettings() {
    return Open<SettingsPopup>();
}

Ptr<FreerunDiscordPopup> PopupManager::OpenFreerunDiscordPopup() {
    return Open<FreerunDiscordPopup>();
}

Ptr<RatingPopup> PopupManager::OpenRatingPopup() {
    return Open<RatingPopup>();
}

void PopupManager::OpenMentors() {
    MentorsManager& mentors = Game::MentorsManager();
    const Sport sport = Game::SelectedSport();
    const int streetCred = Game::PlayerData().StreetCred();
    for (const auto& [style, mentor] : mentors.GetMentors(sport)) {
        // Reaching the requirement exactly is enough: 50 street cred against a required 50 counts.
        // The loop only logs what it finds and has no effect on which mentor is shown.
        if (streetCred >= mentors.GetRequiredStreetCred(mentor->m_level)) {
            Log::Error(fmt::format("found mentor to upgrade {} {}", engine::EnumName(style), mentor->m_mentorId));
        }
    }
    OpenMentors(mentors.GetMentorData(sport, TrickStyle::NONE));
}

void PopupManager::OpenMentors(const Mentor& _mentor) {
    // `MentorsPopup` takes its mentor as non-const and keeps only a `Weak` to it, so the mentor's
    // owner must keep it alive while the popup shows it.
    Mentor& mentor = const_cast<Mentor&>(_mentor);
    // The popup is reused when it is itself the deepest active state. The switch then happens
    // within this call, whereas a new popup waits for the next update.
    if (auto* open = dynamic_cast<MentorsPopup*>(&App::RootState().ActiveState())) {
        open->SelectMentor(mentor);
        return;
    }
    Open(New<MentorsPopup>(mentor));
}

void PopupManager::OpenTrickUpgrade(const Ptr<Trick>& _trick, Action _upgradeCallback) {
    // Without a trick nothing opens, and the upgrade callback is dropped without being run.
    if (_trick) Open(New<TrickUpgradePopup>(_trick, std::move(_upgradeCallback)));
}

Ptr<MentorUnlockPopup> PopupManager::OpenMentorUnlock(Sport _sport) {
    // One that is still waiting to open, or open, answers a second asking instead of a copy over it.
    if (Ptr<MentorUnlockPopup> shown = m_mentorUnlock.Lock()) return shown;
    Ptr<MentorUnlockPopup> popup = New<MentorUnlockPopup>(_sport);
    // The weak reference alone would not do: while someone still holds the closed popup, `Lock`
    // would go on returning it, and no new one could open. Clearing it on close ends that.
    popup->OnClose.Add(this, [this] { m_mentorUnlock = {}; });
    // Remembered before it is queued, so a request that comes while it still waits to enter finds
    // it.
    m_mentorUnlock = popup;
    return Open(std::move(popup));
}

Ptr<RankProgressionPopup> PopupManager::OpenRankProgression() {
    return Open<RankProgressionPopup>();
}

Ptr<LeagueProgressionPopup> PopupManager::OpenLeagueProgression() {
    return Open<LeagueProgressionPopup>();
}

Ptr<ShopPopup> PopupManager::OpenShop() {
    return Open<ShopPopup>();
}

Ptr<OutOfResourcesPopup> PopupManager::OpenOutOfResources(const std::string& _location) {
    return Open(New<OutOfResourcesPopup>(_location));
}

void PopupManager::OpenMainMenuOffer(const std::string& _location) {
    ShopManager& shop = Game::Shop();
    for (const PlacementResponseData* placement : shop.GetPlacementsByLocation(_location)) {
        // Takes the first match in the order the shop gives. If the first placement is null, the
        // second holds only things the player owns and the third has something new, the third
        // opens and later ones are not looked at.
        if (placement && !shop.CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*placement)) {
            Open(New<MainMenuOfferPopup>(*placement));
            return;
        }
    }
    // Reached both when the location has no placements and when each of them was passed over.
    Log::Error("no suitable placement for main menu offer");
}

}  // namespace Scrimlands
