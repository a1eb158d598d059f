#include "game/menus/popups/PopupManager.h"

#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/StateTree.h"
#include "game/menus/popups/OverlayPopups.h"

namespace Scrimlands {

namespace {

/// An opening of a popup whose screen is not part of this build: it is named in the log and nothing opens.
template <class T>
Ptr<T> Unavailable(std::string_view popup) {
    Log::Error(fmt::format("{} is not part of this build; nothing opens", popup));
    return {};
}

}  // namespace

PopupManager::PopupManager() = default;

// The generic core

void PopupManager::OpenState(Ptr<State> state, Action afterEnter) {
    Queue(Bind(this, [this, opening = Opening{std::move(state), std::move(afterEnter)}] { Enter(opening); }));
}

void PopupManager::Queue(Action opening) {
    ActionDispatcher& dispatcher = App::ActionDispatcher();
    if (!dispatcher.IsDispatching()) {
        dispatcher.AddAction(std::move(opening));
        return;
    }
    // The dispatcher takes nothing while it runs: hand the opening to it from the next update instead.
    m_deferred.push_back(std::move(opening));
    if (!m_deferTask || m_deferTask->IsDestroyed())
        m_deferTask = New<Task>(0.0f, Bind(this, &PopupManager::FlushDeferred));
}

void PopupManager::FlushDeferred() {
    m_deferTask = nullptr;
    for (Action& opening : std::exchange(m_deferred, {})) Queue(std::move(opening));
}

void PopupManager::Enter(const Opening& opening) {
    App::RootState().ActiveState().ChangeSubState(opening.state);
    if (opening.afterEnter && opening.state->IsEntered()) opening.afterEnter();
}

// The session's starter sport

bool PopupManager::StarterSportChosen() const {
    return m_starterSportChosen;
}

void PopupManager::SetStarterSportChosen(bool _chosen) {
    m_starterSportChosen = _chosen;
}

// The notices

void PopupManager::OpenOutOfResources() {
    Log::Error("TODO: Not enough resources popup");
    New<GenericPopup>("Not enough resources", "You don't have enough resources!", "Ok");
}

void PopupManager::OpenOutOfStreetCred() {
    LocalizationManager& texts = App::LocalizationManager();
    New<GenericPopup>(texts.GetString("out_of_street_cred").value_or("out_of_street_cred"),
                      texts.GetString("out_of_street_cred_content").value_or("out_of_street_cred_content"),
                      texts.GetString("got_it").value_or("got_it"));
    Log::Error("TODO: Not enough resources popup");
}

Ptr<GenericErrorPopup> PopupManager::OpenGenericError(const std::string& _title, const std::string& _content) {
    return Open(New<GenericErrorPopup>(_title, _content, "Ok"));
}

// The popups of the other screens

Ptr<NameInputPopup> PopupManager::OpenNameInput(Then<ZvPopupState>) {
    return Unavailable<NameInputPopup>("NameInputPopup");
}

Ptr<SportSelectionPopup> PopupManager::OpenSportSelection(std::function<void(Sport)>) {
    return Unavailable<SportSelectionPopup>("SportSelectionPopup");
}

Ptr<RewardClaimPopup> PopupManager::OpenRewardClaim(Then<RewardClaimPopup>) {
    return Unavailable<RewardClaimPopup>("RewardClaimPopup");
}

Ptr<OldSeasonProgressionPopup> PopupManager::OpenSeasonProgression() {
    return Unavailable<OldSeasonProgressionPopup>("OldSeasonProgressionPopup");
}

void PopupManager::OpenPurchaseSuperPass(PurchaseSuccess _onPurchaseSuccess, PurchaseFailure _onPurchaseFailure) {
    OpenPremiumPassOffer("seasonPath_purchase", std::move(_onPurchaseSuccess), std::move(_onPurchaseFailure));
}

void PopupManager::OpenPremiumPassOffer(const std::string&, PurchaseSuccess, PurchaseFailure) {
    Unavailable<PremiumPassOfferPopup>("PremiumPassOfferPopup");
}

Ptr<MailInboxPopup> PopupManager::OpenMailInbox() {
    return Unavailable<MailInboxPopup>("MailInboxPopup");
}

void PopupManager::ShowMail(const MailResponseData&) {
    Unavailable<MailPopup>("MailPopup");
}

Ptr<SettingsPopup> PopupManager::OpenSettings() {
    return Unavailable<SettingsPopup>("SettingsPopup");
}

Ptr<FreerunDiscordPopup> PopupManager::OpenFreerunDiscordPopup() {
    return Unavailable<FreerunDiscordPopup>("FreerunDiscordPopup");
}

Ptr<RatingPopup> PopupManager::OpenRatingPopup() {
    return Unavailable<RatingPopup>("RatingPopup");
}

void PopupManager::OpenMentors() {
    Unavailable<MentorsPopup>("MentorsPopup");
}

void PopupManager::OpenMentors(const Mentor&) {
    Unavailable<MentorsPopup>("MentorsPopup");
}

void PopupManager::OpenTrickUpgrade(const Ptr<Trick>&, Action) {
    Unavailable<TrickUpgradePopup>("TrickUpgradePopup");
}

Ptr<MentorUnlockPopup> PopupManager::OpenMentorUnlock(Sport) {
    return Unavailable<MentorUnlockPopup>("MentorUnlockPopup");
}

Ptr<RankProgressionPopup> PopupManager::OpenRankProgression() {
    return Unavailable<RankProgressionPopup>("RankProgressionPopup");
}

Ptr<LeagueProgressionPopup> PopupManager::OpenLeagueProgression() {
    return Unavailable<LeagueProgressionPopup>("LeagueProgressionPopup");
}

Ptr<ShopPopup> PopupManager::OpenShop() {
    return Unavailable<ShopPopup>("ShopPopup");
}

Ptr<OutOfResourcesPopup> PopupManager::OpenOutOfResources(const std::string&) {
    return Unavailable<OutOfResourcesPopup>("OutOfResourcesPopup");
}

void PopupManager::OpenMainMenuOffer(const std::string&) {
    Unavailable<MainMenuOfferPopup>("MainMenuOfferPopup");
}

}  // namespace Scrimlands
