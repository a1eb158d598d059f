/*
 * Builds the menu bar once and then lets screens switch its parts on and off, hand it button
 * actions and ask for flying resources. The counters hold no amounts of their own: UpdateResources
 * reads them afresh from PlayerDataManager, which calls it after an inventory has been applied.
 * The jam-ticket countdown runs in a loop: its end grants tickets through PlayerDataManager, which
 * moves the regeneration time on, and the countdown is then set from that time. Granted resources
 * wait in the action dispatcher, fly to their counter or season bar, and carry the callback that
 * refreshes that target.
 */
#include "game/meta/overlay/ResourceOverlayUI.h"

#include "framework/app/ActionDispatcher.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/FlyingResources.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/IconButtonContents.h"
#include "game/layouts/buttons/MenuButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/menu/ZVMenuTopBarUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/mainmenu/SeasonButtonUI.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/data/GameDataManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/Rewards.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "ui/core/runtime/IDestroyable.h"

namespace Scrimlands {

namespace {

// Goes into the ResourceInfo of each icon that FlyResources sends off.
constexpr float FLY_SIZE = 60;
/// The back button's caption: the content's own header size is too small to read on a screen of 720 rows.
constexpr float BACK_CAPTION_SIZE = 38;
/// The counter of the mails, which the mail manager keeps, and the height of its badge on the envelope.
constexpr std::string_view MAIL_BADGE_CONTEXT = "mail";
constexpr float MAIL_BADGE_HEIGHT = 60;
/// Above the envelope's plate, which is drawn two layers over its button.
constexpr int MAIL_BADGE_LAYER = 3;

// An empty element is passed over, so callers need not test whether a part exists before they
// switch it.
void SetShown(UIElement element, bool shown) {
    if (element) element.SetActivity(shown);
}

void ShowToken(ZVTokenUIA& token, bool shown) {
    SetShown(token.BaseElement(), shown);
}

Ptr<ZVTokenUIA> MakeToken(UIElement row, std::string_view image) {
    Ptr<ZVTokenUIA> token = New<ZVTokenUIA>(row);
    token->SetParameterTokenImage(std::string(image));
    return token;
}

// The amount goes in as a literal string, not as a localisation id, so no text lookup takes part.
void SetCount(ZVTokenUIA& token, int count) {
    token.ZVTextCost().SetParameterTextString(std::to_string(count));
}

// The address of a reference, so the result is not null; the test in ShowBackButton is merely
// cautious.
Tolvex::State* ActiveState() {
    return &App::RootState().ActiveState();
}

std::string ActiveStateId() {
    return FTUE::ActiveStateId();
}

// The caller has to keep the returned finger in a member, since DestroyBackFinger and
// DestroyCustomizeFinger can remove just what those members hold. The finger uses its top-left
// animation, chosen before playing is switched on.
Ptr<ZVTutorialFingerUIA> MakeFinger(UIElement parent) {
    Ptr<ZVTutorialFingerUIA> finger = New<ZVTutorialFingerUIA>(parent);
    finger->SetParameterCurrentAnimation(finger->Parameters().m_animationTopLeft);
    finger->SetParameterPlayAnimation(true);
    return finger;
}

}  // namespace

// Build has to come first: UpdateResources dereferences the five token pointers, which are null
// until Build has made them. PlayerDataManager must already be reachable through Game, because the
// counters are filled from it here.
ResourceOverlayUI::ResourceOverlayUI()
    : m_backButtonTexts{
          {BackButtonText::BACK, "back"}, {BackButtonText::MAIN_MENU, "main_menu"}, {BackButtonText::EDIT, "edit"}} {
    Build();
    UpdateResources();
}

// The header forward-declares the types behind its Ptr members, so the destructor stands here,
// after the includes.
ResourceOverlayUI::~ResourceOverlayUI() = default;

// Repeats the ids of m_backButtonTexts for callers without an overlay at hand. A new
// BackButtonText needs an entry in both places: here it would fall to "back" silently, while
// ShowBackButton would fall back to "back" and log an error.
std::string_view ResourceOverlayUI::BackButtonTextId(BackButtonText text) {
    switch (text) {
        case BackButtonText::MAIN_MENU: return "main_menu";
        case BackButtonText::EDIT: return "edit";
        default: return "back";
    }
}

// Makes the parts under one base element on the overlay layer: buttons and mentors in the top
// bar's left container, counters in its right one. The back button gets no action here;
// ShowBackButton or ShowSettingsButton supplies it. The mail button does the same thing on every
// screen, so its action is set once, at this point.
void ResourceOverlayUI::Build() {
    m_baseElement = UIElement::Create(App::UI().OverlayElement(), ContainerSize(), ContainerSize());
    m_baseElement.SetName("ResourceOverlay");
    m_topBar = New<ZVMenuTopBarUIA>(m_baseElement);
    const UIElement left = m_topBar->LeftContainer();

    m_backButton = New<ZVButtonBackUIA>(left);
    ZVButtonBaseUIA& backBase = m_backButton->ZVButtonBase();
    backBase.SetParameterOuterOutlineVisible(true);
    backBase.SetParameterButtonControllerEnabled(true);
    backBase.SetParameterButtonAction("back");
    // Kept in a member because the caption changes with each screen, unlike the envelope's picture
    // below, which is set once.
    m_backButtonContent = New<ZVButtonBackContentUIA>(backBase.ContentContainer());
    m_backButtonContent->ZVTextHeader().SetParameterTextFontSize(BACK_CAPTION_SIZE);

    m_seasonButton = New<SeasonButtonUI>(left);

    m_messagingButton = New<ZVButtonMessagingUIA>(left);
    ZVButtonBaseUIA& mailBase = m_messagingButton->ZVButtonBase();
    mailBase.SetParameterOuterOutlineVisible(true);
    mailBase.SetParameterButtonControllerEnabled(true);
    mailBase.SetParameterButtonAction("messaging");
    New<ZVButtonContentImageUIA>(mailBase.ContentContainer())->SetParameterImage("images/messaging/letter");
    // The envelope counts the mails that still want the player: unread, or with a gift not yet claimed. A gift whose
    // mail was shown once, and closed with the game, waits there.
    const UIElement mailCorner =
        UIElement::Create(m_messagingButton->BaseElement(), ContentSize().Alignment(1).IgnoreLayout(),
                          ContainerSize().MaxSize(MAIL_BADGE_HEIGHT).PivotAndAlignment(1).IgnoreLayout());
    // The corner element is raised rather than the badge itself, so that the badge made inside it
    // stands above the plate.
    mailCorner.SetLayerOffset(MAIL_BADGE_LAYER);
    m_mailBadge = New<NotificationElementUIA>(mailCorner);
    m_mailBadge->Init(MAIL_BADGE_CONTEXT);
    m_messagingButton->SetAction("messaging", Bind(this, [] {
                                     Game::PlaySound("/UI/os-button-pos");
                                     // Opening the inbox is passed to FTUE::Press as a callback
                                     // instead of being called directly, so the tutorial code gets
                                     // to handle the press.
                                     FTUE::Press(FTUE::MESSAGING_BUTTON, [] { Game::Popups().OpenMailInbox(); });
                                 }));

    m_mentors = New<MentorsTopBar>(left);

    // This button belongs to the top bar, which already contains it, so it is fetched by reference
    // rather than created like the others.
    m_customizeButton = &m_topBar->ZVButtonCustomizeCharacter();
    m_customizeButton->SetParameterButtonAction("customize");

    auto tokens = New<ZVContainerTokensUIA>(m_topBar->RightContainer());
    m_streetCred = MakeToken(tokens->TopContainer(), "images/tokens/token_mentor_points");
    m_skillPoints = MakeToken(tokens->TopContainer(), "images/tokens/token_skill_points");
    m_gems = MakeToken(tokens->TopContainer(), "images/tokens/token_gem");
    m_jamPremiumTickets = MakeToken(tokens->BottomContainer(), "images/tokens/token_jam_premium_ticket");
    m_jamTickets = MakeToken(tokens->BottomContainer(), "images/tokens/token_jam_ticket");
}

// Writes all five counts whichever one changed, which makes it fit to be the arrival callback of
// any flying token. The call for the timer can itself grant overdue tickets; OnJamTicketTimerEnd
// then rewrites the ticket counter, so the number set here does not stay out of date.
void ResourceOverlayUI::UpdateResources() {
    const PlayerDataManager& player = Game::PlayerData();
    SetCount(*m_streetCred, player.StreetCred());
    SetCount(*m_skillPoints, player.SkillPoints());
    SetCount(*m_gems, player.Gems());
    SetCount(*m_jamTickets, player.Tickets());
    SetCount(*m_jamPremiumTickets, player.PremiumTickets());
    UpdateJamTicketTimer();
    Log::Info("resources updated");
}

void ResourceOverlayUI::UpdateJamTicketTimer() {
    const PlayerDataManager& player = Game::PlayerData();
    // At or above the cap nothing regenerates, so there is nothing to count down to. The
    // comparison is not for equality because rewards may lift the count past the cap: 7 tickets
    // with a cap of 5 also end here.
    if (player.Tickets() >= player.MaxTickets()) {
        m_jamTickets->SetParameterTimerVisible(false);
        if (m_jamTicketTimer) m_jamTicketTimer->Dispose();
        return;
    }
    m_jamTickets->SetParameterTimerVisible(true);
    const EnergyConfigResponseData& energy = Game::GameData().DO_NOT_USE_THIS.configs.energyConfig;
    // The next tickets fall due one interval after the last regeneration: with a regeneration at
    // 12:00 and an interval of 30 minutes, the end is 12:30.
    const engine::DateTime end = player.TicketRegenTime() + std::chrono::minutes(energy.regenIntervalMinutes);
    // The test for a positive interval keeps this from recursing without end. OnJamTicketTimerEnd
    // sets the regeneration time to now and calls back here; with 30 minutes the new end lies
    // ahead and the second pass goes on to the timer, but with 0 it would be due again on each
    // pass.
    if (end <= App::ServerTimeNow() && energy.regenIntervalMinutes > 0 && energy.regenAmount > 0) {
        // Overdue: the tickets of that interval are due now, and the countdown starts again from them.
        OnJamTicketTimerEnd();
        return;
    }
    // An existing timer is given the new end instead of being replaced, so its two handlers are
    // not added again on every refresh. A second OnEnded handler would grant the tickets twice for
    // one interval.
    if (m_jamTicketTimer) {
        m_jamTicketTimer->Reset(end);
    } else {
        m_jamTicketTimer = New<TimerUI>(end, 0);
        m_jamTicketTimer->OnChange.Add(this, &ResourceOverlayUI::OnJamTicketTimerChange);
        m_jamTicketTimer->OnEnded.Add(this, &ResourceOverlayUI::OnJamTicketTimerEnd);
    }
    // Fills the label straight away, without waiting for the timer's first OnChange.
    SetJamTicketTimerText(m_jamTicketTimer->GetTimerString());
}

void ResourceOverlayUI::OnJamTicketTimerChange(const std::string& text) {
    SetJamTicketTimerText(text);
}

// Both a missing "next_in" text and an empty one lead to the English pattern, so the countdown
// does not stand without its words.
void ResourceOverlayUI::SetJamTicketTimerText(const std::string& countdown) {
    const std::string pattern = App::LocalizationManager().GetString("next_in").value_or("");
    m_jamTickets->ZVTextTimer().SetParameterText(WithCountdown(pattern.empty() ? "NEXT IN: " : pattern, countdown));
}

// Reached in two ways: from the timer's OnEnded, and from UpdateJamTicketTimer when the end had
// already passed. GainJamTickets must run before the countdown is set again, because it moves the
// regeneration time from which the next end is worked out.
void ResourceOverlayUI::OnJamTicketTimerEnd() {
    PlayerDataManager& player = Game::PlayerData();
    player.GainJamTickets(Game::GameData().DO_NOT_USE_THIS.configs.energyConfig.regenAmount);
    SetCount(*m_jamTickets, player.Tickets());
    // Counts down to the next ticket at once, rather than waiting for the backend's next inventory.
    UpdateJamTicketTimer();
}

// Sets both ticket counters to hidden explicitly, since the screen before may have left them
// showing.
void ResourceOverlayUI::ShowBaseResourcesOnly() {
    ShowToken(*m_gems, true);
    ShowToken(*m_streetCred, true);
    ShowToken(*m_skillPoints, true);
    ShowToken(*m_jamTickets, false);
    ShowToken(*m_jamPremiumTickets, false);
}

void ResourceOverlayUI::ShowBaseAndTicketResources() {
    for (ZVTokenUIA* token :
         {m_gems.Get(), m_streetCred.Get(), m_skillPoints.Get(), m_jamTickets.Get(), m_jamPremiumTickets.Get()}) {
        ShowToken(*token, true);
    }
}

// Shows the same three counters as ShowBaseResourcesOnly and likewise hides both kinds of ticket.
void ResourceOverlayUI::ShowBaseAndBuildResources() {
    ShowBaseResourcesOnly();
}

// Affects visibility alone: the actions last given to the buttons stay in place, as do the counts.
// A screen calls the Show methods afterwards for the parts that it wants.
void ResourceOverlayUI::HideAll() {
    SetSeasonProgressionVisible(false);
    SetBackButtonVisible(false);
    SetMessagingVisible(false);
    for (ZVTokenUIA* token :
         {m_gems.Get(), m_streetCred.Get(), m_skillPoints.Get(), m_jamTickets.Get(), m_jamPremiumTickets.Get()}) {
        ShowToken(*token, false);
    }
    HideCustomizeButton();
    ShowMentors(false);
}

void ResourceOverlayUI::ShowBackButton(Action action) {
    Tolvex::State* active = ActiveState();
    // The parent may be null, as dynamic_cast turns a null pointer into null; such a state gets
    // the plain "back" text.
    const bool underMainMenu = active && dynamic_cast<NewMainMenuState*>(active->ParentState());
    ShowBackButton(std::move(action), underMainMenu ? BackButtonText::MAIN_MENU : BackButtonText::BACK, false);
}

// The whole set-up for one screen: caption, action and tutorial finger are replaced together, so
// nothing of the previous screen's use of the shared button remains. With forceSkipFTUE the
// request to skip is handed on to FTUE::ShowFinger, which decides about the finger.
void ResourceOverlayUI::ShowBackButton(Action action, BackButtonText text, bool forceSkipFTUE) {
    std::string textId = "back";
    if (const auto found = m_backButtonTexts.find(text); found != m_backButtonTexts.end()) {
        textId = found->second;
    } else {
        Log::Error(fmt::format("Failed to get localization id: {0}", static_cast<int>(text)));
    }
    SetBackButtonVisible(true);
    m_backButtonContent->ZVTextHeader().SetParameterTextLocaId(textId);
    // The text is captured with the action because OnBackClicked picks the sound and the tutorial
    // handling by it.
    SetBackAction(Bind(this, [this, action, text] { OnBackClicked(action, text); }));

    const char* fingerId = text == BackButtonText::MAIN_MENU ? FTUE::BACK_TO_MAIN_MENU_BUTTON : FTUE::BACK_BUTTON;
    // Removed before the question is asked, so a finger from an earlier screen goes even when this
    // one needs none, and two do not stand on the button together.
    DestroyBackFinger();
    if (FTUE::ShowFinger(fingerId, ActiveStateId(), forceSkipFTUE)) {
        m_backButtonFinger = MakeFinger(m_backButton->ZVButtonBase().ContentContainer());
    }
}

// MAIN_MENU runs the action directly, and an empty action is allowed there. The other texts hand
// it to FTUE::Press under the BACK_BUTTON id. EDIT leads onward rather than back, so it has the
// positive sound.
void ResourceOverlayUI::OnBackClicked(Action action, BackButtonText text) {
    if (text == BackButtonText::MAIN_MENU) {
        Game::PlaySound("/UI/os-button-neg");
        if (action) action();
        return;
    }
    Game::PlaySound(text == BackButtonText::EDIT ? "/UI/os-button-pos" : "/UI/os-button-neg");
    FTUE::Press(FTUE::BACK_BUTTON, action);
}

// Cancel comes before the new action is set; in the reverse order the new action would already be
// in place while the old press was still alive.
void ResourceOverlayUI::SetBackAction(Action action) {
    // One button serves each screen in turn, in one place: a press begun on it for a screen that has left since
    // would click for the next one, such as the main menu's settings in place of the shop's way back.
    m_backButton->ZVButtonBase().BaseElementController().Cancel();
    m_backButton->SetAction("back", std::move(action));
}

void ResourceOverlayUI::SetBackButtonVisible(bool visible) {
    SetShown(m_backButton->BaseElement(), visible);
}

// Uses the same button as ShowBackButton, so the two undo each other: whichever was called last
// owns the caption and the action. The finger is removed because it pointed to a way back that
// this button no longer offers.
void ResourceOverlayUI::ShowSettingsButton() {
    SetBackButtonVisible(true);
    SetBackAction(Bind(this, [] {
        Game::PlaySound("/UI/os-button-pos");
        Game::Popups().OpenSettings();
    }));
    m_backButtonContent->ZVTextHeader().SetParameterTextLocaId("settings_and_profile");
    DestroyBackFinger();
}

void ResourceOverlayUI::DestroyBackFinger() {
    // The member is emptied before the finger is destroyed, so BackButtonFinger() gives null from
    // then on and a repeated call finds nothing to destroy.
    TryToDestroy(std::exchange(m_backButtonFinger, nullptr));
}

void ResourceOverlayUI::DestroyCustomizeFinger() {
    TryToDestroy(std::exchange(m_customizeTutorialFinger, nullptr));
}

void ResourceOverlayUI::ShowMessagingButton() {
    SetMessagingVisible(true);
}

void ResourceOverlayUI::HideMessagingButton() {
    SetMessagingVisible(false);
}

void ResourceOverlayUI::SetMessagingVisible(bool visible) {
    SetShown(m_messagingButton->BaseElement(), visible);
}

void ResourceOverlayUI::ShowSeasonProgression() {
    SetSeasonProgressionVisible(true);
}

// The season button can exist without its UIA, so both are tested; without a UIA the request is
// dropped and not remembered for later.
void ResourceOverlayUI::SetSeasonProgressionVisible(bool visible) {
    if (m_seasonButton && m_seasonButton->UIA()) m_seasonButton->SetVisible(visible);
}

void ResourceOverlayUI::UpdateSeasonButton() {
    if (m_seasonButton && m_seasonButton->UIA()) m_seasonButton->UpdateContent();
}

// Switches on the container as well as the button, since a button in a hidden container would not
// be seen. HideCustomizeButton hides the button alone, which is enough.
void ResourceOverlayUI::ShowCustomizeButton(Action action) {
    SetShown(m_topBar->CustomizeContainer(), true);
    SetShown(m_customizeButton->BaseElement(), true);
    m_topBar->SetAction("customize", Bind(this, [action] {
                            Game::PlaySound("/UI/os-button-pos");
                            FTUE::Press(FTUE::CUSTOMIZE_BUTTON, action);
                        }));
    DestroyCustomizeFinger();
    // The last argument is the one that ShowBackButton fills with forceSkipFTUE. It is true here
    // once the player may no longer change their name, so the hint is tied to a name change that
    // is still open.
    if (FTUE::ShowFinger(FTUE::CUSTOMIZE_BUTTON, ActiveStateId(), !Game::PlayerData().CanChangeName())) {
        m_customizeTutorialFinger = MakeFinger(m_customizeButton->BaseElement());
    }
}

void ResourceOverlayUI::HideCustomizeButton() {
    SetShown(m_customizeButton->BaseElement(), false);
}

void ResourceOverlayUI::ShowMentors(bool show) {
    if (!m_mentors) return;
    if (show) {
        m_mentors->ShowMentors();
    } else {
        m_mentors->HideMentors();
    }
}

void ResourceOverlayUI::SetActiveMentor(Mentor& mentor) {
    if (m_mentors) m_mentors->SetActiveMentor(&mentor);
}

void ResourceOverlayUI::ClearActiveMentor() {
    if (m_mentors) m_mentors->ClearActiveMentor();
}

// The groups are captured by value, since the caller's vector may be gone by the time the
// dispatcher runs the action. An empty list returns early and so causes neither a sound nor a
// timer update.
void ResourceOverlayUI::GiveResources(const std::vector<AddedResourceGroupResponseData>& groups) {
    if (groups.empty()) return;
    App::ActionDispatcher().AddAction(Bind(this, [this, groups] { FlyResources(groups); }));
}

// For each resource it finds a target element and an arrival callback, then launches one flying
// item with the amount. A resource that cannot be placed is skipped by itself, and the rest of its
// group still flies. The player's data is not changed here; it has to be updated by the inventory
// that comes with the claim.
void ResourceOverlayUI::FlyResources(std::vector<AddedResourceGroupResponseData> groups) {
    const UIElement start = App::UI().OverlayElement();
    for (const AddedResourceGroupResponseData& group : groups) {
        for (const AddedResourceResponseData& added : group.resources) {
            if (!added.resource) continue;
            const ResourceResponseData& resource = *added.resource;
            UIElement target;
            Action arrived;
            if (resource.category == Rewards::CATEGORY_RESOURCES) {
                ZVTokenUIA* token = resource.name == Rewards::GEMS                  ? m_gems.Get()
                                    : resource.name == Rewards::SKILL_POINTS        ? m_skillPoints.Get()
                                    : resource.name == Rewards::STREETCRED          ? m_streetCred.Get()
                                    : resource.name == Rewards::JAM_PREMIUM_TICKETS ? m_jamPremiumTickets.Get()
                                                                                    : nullptr;
                if (!token) {
                    Log::Error("Not implemented: " + resource.name);
                    continue;
                }
                target = token->BaseElement();
                // Arrival reads the totals again instead of adding the amount that flew. Several
                // items landing on one counter therefore cannot count anything twice: if the
                // player holds 120 gems after a gain of 20, each arrival writes 120.
                arrived = Bind(this, &ResourceOverlayUI::UpdateResources);
            } else if (resource.category == Rewards::CATEGORY_PROGRESSION) {
                // Without a UIA the season button has no bars to fly to; a null here sends both XP
                // kinds to the error branch instead of asking for their elements.
                SeasonButtonUI* season = m_seasonButton && m_seasonButton->UIA() ? m_seasonButton.Get() : nullptr;
                if (resource.name == Rewards::BONUS_XP && season) {
                    target = season->BonusProgressBarElement();
                    // Bound to the season button, not to this overlay, because the bar's animation
                    // is its own work.
                    arrived = Bind(m_seasonButton, &SeasonButtonUI::TweenBonusXp);
                } else if (resource.name == Rewards::SEASON_XP && season) {
                    target = season->SeasonProgressBarElement();
                    arrived = Bind(m_seasonButton, &SeasonButtonUI::TweenSeasonXp);
                } else {
                    Log::Error("Not implemented: " + resource.name);
                    continue;
                }
            } else {
                // Other categories have no place on this bar, so they are passed over without a
                // log entry.
                continue;
            }
            if (!target) continue;
            const ResourceInfo info{"-", Rewards::GetIcon(resource.category, resource.name), FLY_SIZE, "", ""};
            New<FlyingResources>(start, target, info, resource.amount, arrived);
        }
    }
    // Stands after the loops so that one call makes one sound, however many items fly.
    Game::PlaySound("/UI/os-gain-resources");
    UpdateJamTicketTimer();
}

}  // namespace Scrimlands
