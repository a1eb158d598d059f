/*
 * Shows two jam slots for the selected sport, one that hosts and one that joins. Each card looks
 * up its jam once when it is built, then redraws itself from that jam's phase: running, ended and
 * waiting, or claimable, or as an offer when the slot is empty. Countdown ends and claims lead
 * back to the popup, which redraws both cards, because an unclaimed jam in one slot blocks the
 * offer in the other. Presses on the play disc end in a black-screen fade whose callback hands
 * over to the jam manager.
 */
#include "game/menus/jams/JamListPopup.h"

#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/jams/JamPlayCards.h"
#include "game/layouts/jams/LevelCard.h"
#include "game/layouts/jams/ZVContainerJamsPlayPopupUIA.h"
#include "game/layouts/leagues/LeagueBar.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"
#include "game/layouts/ranks/PlayCards.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RewardLooks.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/ZVLeaderboardEntryUI.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

namespace {

// White and grey also tint the play disc: white while it can be pressed, grey while a claim has to
// come first.
const Color WHITE = "FFFFFF";
const Color BLACK = "000000";
const Color GREY = "888888";
// Hosting is paid in premium tickets and joining in plain ones, so the image must follow the
// balance that hostJam and joinJam check.
constexpr char PREMIUM_TICKET_TOKEN[] = "images/tokens/token_jam_premium_ticket";
constexpr char TICKET_TOKEN[] = "images/tokens/token_jam_ticket";
/// Where the play disc's finger stands off the disc's middle: the bottom-right tap lands left of the disc, on the card
/// beside it; moved right and up it taps the disc's rim above and left of its word, the hand outside the disc.
constexpr Float2 DISC_FINGER_OFFSET{54, 23};

}  // namespace

// Forwards to JamManager so that the price rule stays in one place. JamPopup calls it for both
// kinds of ticket, passing the gem cost of the kind that is short.
int TicketShortfallGems(int _price, int _tickets, int _gemsPerTicket) {
    return JamManager::ShortfallGemCost(_price, _tickets, _gemsPerTicket);
}

// A card

JamPlayCardUI::JamPlayCardUI(UIElement _parent, int _placement, JamListPopup& _popup)
    : BaseUI(_parent), m_popup(&_popup), m_placement(_placement), m_host(_placement == HOST_PLACEMENT) {
    // The first jam with this placement wins and null entries are skipped. Without a match m_jam
    // stays null, which the rest of the class reads as an open slot. No later step looks up a jam
    // again: m_jam only changes once more, to null after a claim, so a card can go from a jam to
    // the offer but not back.
    for (const Ptr<Jam>& jam : Game::JamManager().GetOngoingJams(Game::SelectedSport())) {
        if (jam && jam->DisplayPlacement() == m_placement) {
            m_jam = jam;
            break;
        }
    }
    ZVContainerPlayCardUIA& card = *UIA();
    card.SetParameterOwnLevel(m_host);
    card.ZVButtonBase().BaseElementController().SetClickAction(Bind(this, &JamPlayCardUI::claimJam));
    card.ZVButtonBaseCircle().BaseElementController().SetClickAction(Bind(this, &JamPlayCardUI::onClickPlay));

    m_content = New<ZVContentPlayCardJamUIA>(card.ContentContainer());
    m_content->ZVContentLevelCard().SetParameterOwnLevel(m_host);
    m_playButtonContent = New<ZVButtonContentPlayCircleUIA>(card.ZVButtonBaseCircle().ContentContainer());
    auto claim = New<ZVButtonContentTextUIA>(card.ZVButtonBase().ContentContainer());
    claim->ZVTextHeader().SetParameterTextLocaId("claim");
    claim->SetParameterFlashVisible(true);
    // Has to come last: the redraw writes to the play button's content without checking it, so
    // that content must exist by now.
    UpdateContent();
}

// Safe to repeat, since timers, claims and the popup all call it. It first resets what an earlier
// pass may have left behind, then lets one branch, jam or offer, switch on the parts it needs.
void JamPlayCardUI::UpdateContent() {
    if (!UIA() || !m_content) return;
    ZVContainerPlayCardUIA& card = *UIA();
    const bool claimable = m_jam && m_jam->IsClaimable();

    // The two buttons follow separate tests. A running jam or an open slot shows the round play
    // button and a claimable jam the rectangular claim button; a jam that has ended but cannot be
    // claimed yet shows no round button and no claim button.
    card.SetParameterRectButtonVisible(claimable);
    card.SetParameterRoundButtonVisible(!m_jam || !m_jam->HasEnded());
    ZVContentProgressionSelectionUIA& selection = card.VZContentProgressionSelection();
    const ZVContentProgressionSelectionParams& looks = selection.Parameters();
    // Claimable is tested first, so a hosted jam that is ready to claim takes the claim colour
    // instead of the host's own.
    selection.SetParameterBackgroundColor(claimable ? looks.m_backgroundColorClaim
                                          : m_host  ? looks.m_backgroundOwnLevel
                                                    : looks.m_backgroundColorActive);
    ZVButtonBaseCircleUIA& circle = card.ZVButtonBaseCircle();
    // Undoes the grey, disabled disc that ShowUnclaimedRewards may have left on an earlier pass;
    // without this the slot would stay blocked after the claim.
    circle.BaseElement().SetColor(WHITE);
    circle.BaseElementController().SetEnabled(true);

    // Every optional section goes off here, and the branches below turn on their own: the
    // leaderboard for a jam, the texts for an offer, the note for an outstanding claim.
    m_content->SetParameterInfoVisible(false);
    m_content->SetParameterTextsVisible(false);
    m_content->SetParameterLeaderboardVisible(false);
    m_content->SetParameterRewardsVisible(false);
    ShowLeague();

    if (m_jam) {
        ShowJam(claimable);
        m_tutorialFinger.Remove();
        return;
    }
    // Asks about the whole sport, not this slot, so an open host slot is also held back by a claim
    // waiting in the join slot.
    const bool hasUnclaimed = Game::JamManager().HasUnclaimedJam(Game::SelectedSport());
    ShowOpenPlace();
    ShowUnclaimedRewards(hasUnclaimed);
    m_tutorialFinger.Remove();
    // Taken down and offered anew on each pass, so a redraw does not leave an older finger behind.
    m_tutorialFinger.Offer(m_host ? FTUE::LEAGUE_HOST_BUTTON : FTUE::LEAGUE_JOIN_BUTTON, hasUnclaimed || m_host,
                           circle.ContentContainer(), ZVTutorialFingerParams{}.m_animationBottomRight,
                           DISC_FINGER_OFFSET);
}

void JamPlayCardUI::ShowLeague() {
    const Sport sport = Game::SelectedSport();
    const League league = Game::LeagueManager().GetLeague(sport);
    ZVContentLeagueBadgeUIA& badge = m_content->ZVContentLevelCard().ZVContentLeagueBadge();
    badge.SetParameterLeagueLocked(false);
    badge.SetParameterLeagueNameVisible(true);
    badge.SetParameterLeagueIcon(LeagueManager::GetIcon(sport, league));
    badge.SetParameterZelvaneLogoVisible(false);
    badge.ZVTextHeaderAutosize().SetParameterTextLocaId(LeagueManager::GetName(league));
}

// Needs m_jam to be set. The countdown is rebuilt on every call, while the leaderboard is built
// once and then only refreshed, which works because the card's jam is never swapped for another.
void JamPlayCardUI::ShowJam(bool _claimable) {
    ZVContentProgressionSelectionUIA& selection = UIA()->VZContentProgressionSelection();
    selection.ZVTextFloatingReward().SetParameterTextLocaId(m_jam->Name());
    selection.SetParameterTimerActive(!_claimable);
    selection.SetParameterTimerBackgroundColor(WHITE);
    selection.ZVTextTimer().SetParameterTextFontColor(BLACK);
    // The previous timer must go first, or its handlers would keep redrawing this card alongside
    // the new one's.
    DisposeTimer();
    m_jamTimer = New<TimerUI>(m_jam->EndsAt());
    m_jamTimer->OnChange.Add(this, &JamPlayCardUI::updateTimer);
    m_jamTimer->OnEnded.Add(this, &JamPlayCardUI::timerEnded);
    // Writes the first text by hand, so the label is right before the timer reports its first
    // change.
    updateTimer(m_jamTimer->GetTimerString());
    // A jam past its end that waits for its results has no time left to count: its timer never runs, and its text
    // would read below zero until the claim comes.
    if (m_jam->HasEnded()) timerEnded();
    // The list may stay open through the jam's end and the opening of its claim: without a new look at each, the card
    // kept a play button that does nothing and never offered the claim.
    m_jamTimer->OnEnded.Add(this, &JamPlayCardUI::followJam);
    // While results are pending, a second timer that runs to the opening of the claim takes the
    // place of the first. It gets no change handler, so it writes no text and only triggers the
    // redraw that brings up the claim button.
    if (m_jam->WaitingResults()) {
        DisposeTimer();
        m_jamTimer = New<TimerUI>(m_jam->ClaimableAt());
        m_jamTimer->OnEnded.Add(this, &JamPlayCardUI::followJam);
    }
    m_playButtonContent->ZVTextHeaderAutosize().SetParameterTextLocaId("play_jam");
    m_playButtonContent->SetParameterCostVisible(false);
    m_content->SetParameterLeaderboardVisible(true);
    if (!m_leaderboard) {
        m_leaderboard = New<ZVLeaderboardEntriesUI>(m_content->LeaderboardContainer(), m_jam->LeaderboardPtr(),
                                                    ZVLeaderboardEntryUI::ClickAction());
    } else {
        m_leaderboard->UpdateContent();
    }
}

void JamPlayCardUI::ShowOpenPlace() {
    DisposeTimer();
    // The entries are cleared before the list is let go, because the container they were put in
    // stays with the card. Dropping the pointer also makes ShowJam build a new list should it run
    // again.
    if (m_leaderboard) m_leaderboard->Clear();
    m_leaderboard = nullptr;
    ZVContentLevelCardUIA& level = m_content->ZVContentLevelCard();
    // Greys the level image of the join offer and covers it with question marks; the host's offer
    // keeps its image as it is.
    if (!m_host) {
        level.LevelImage().SetColor(GREY);
        App::UI().SetGrayscaleMaterialToElement(level.LevelImage());
    }
    level.SetParameterQuestionMarksVisible(!m_host);
    m_content->SetParameterTextsVisible(true);
    m_content->ZVTextDescription().SetParameterTextLocaId(m_host ? "host_jam_info_title" : "join_jam_info_title");
    m_content->ZVTextDescription1().SetParameterTextLocaId(m_host ? "host_jam_info_description"
                                                                  : "join_jam_info_description");
    ZVContentProgressionSelectionUIA& selection = UIA()->VZContentProgressionSelection();
    selection.SetParameterTimerActive(false);
    // No jam has a name to show yet: the heading is left empty rather than at its sample text.
    selection.ZVTextFloatingReward().SetParameterTextLocaId("");
    selection.ZVTextFloatingReward().SetParameterTextString("");
    m_playButtonContent->ZVTextHeaderAutosize().SetParameterTextLocaId(m_host ? "host_jam" : "join_jam");
    m_playButtonContent->SetParameterCostVisible(true);
    ZVTokenCostUIA& cost = m_playButtonContent->ZVTokenCost();
    cost.SetParameterTokenImage(m_host ? PREMIUM_TICKET_TOKEN : TICKET_TOKEN);
    cost.SetParameterTokenVisible(true);
    JamManager& jams = Game::JamManager();
    // The host price is the same call for any sport, while the join price depends on the selected
    // one.
    cost.ZVTextCost().SetParameterTextString(
        std::to_string(m_host ? jams.GetJamHostPrice() : jams.GetJamJoinPrice(Game::SelectedSport())));
}

void JamPlayCardUI::ShowUnclaimedRewards(bool _hasUnclaimed) {
    // Removes the note of the previous pass before anything else, so repeated redraws never stack
    // notes, and a call with false serves purely as cleanup.
    if (m_info && !m_info->IsDestroyed()) m_info->Destroy();
    m_info = nullptr;
    if (!_hasUnclaimed) return;
    m_content->SetParameterInfoVisible(true);
    ZVButtonBaseUIA& infoButton = m_content->ZVButtonBase();
    infoButton.SetParameterShearEnabled(false);
    auto info = New<ZVButtonContentInfoUIA>(infoButton.ContentContainer());
    info->ZVTextHeader().SetParameterTextLocaId("jam_claim_rewards_info");
    info->SetParameterBackgroundColor(WHITE);
    info->ZVTextHeader().SetParameterTextFontColor(BLACK);
    m_info = info;
    ZVButtonBaseCircleUIA& circle = UIA()->ZVButtonBaseCircle();
    // onClickPlay does not ask about unclaimed jams itself; it relies on the disc being disabled
    // here.
    circle.BaseElementController().SetEnabled(false);
    circle.BaseElement().SetColor(GREY);
}

// A tick that arrives when the layout is already gone is dropped.
void JamPlayCardUI::updateTimer(const std::string& _timeString) {
    if (!UIA()) return;
    UIA()->VZContentProgressionSelection().ZVTextTimer().SetParameterText(
        LocalizedCountdown("jam_ends_in", _timeString));
}

void JamPlayCardUI::timerEnded() {
    if (UIA()) UIA()->VZContentProgressionSelection().ZVTextTimer().BaseElement().SetActivity(false);
}

// The popup is held weakly. If it is gone, the card still redraws itself.
void JamPlayCardUI::followJam() {
    // The other slot may now have to send the player to this claim first.
    if (JamListPopup* popup = m_popup.Get()) {
        popup->UpdateContent();
    } else {
        UpdateContent();
    }
}

// A slot with a jam never falls through to hosting or joining: once that jam has ended, the press
// does nothing.
void JamPlayCardUI::onClickPlay() {
    if (m_jam) {
        if (!m_jam->HasEnded()) enterJam();
        return;
    }
    if (m_host) {
        FTUE::Press(FTUE::LEAGUE_HOST_BUTTON, Bind(this, &JamPlayCardUI::hostJam));
    } else {
        FTUE::Press(FTUE::LEAGUE_JOIN_BUTTON, Bind(this, &JamPlayCardUI::joinJam));
    }
}

void JamPlayCardUI::enterJam() {
    Game::PlaySound("/UI/os-button-pos");
    // The fade's callback holds the jam itself and not the card, so entering does not depend on
    // the card outliving the fade.
    App::UI().BlackScreenTweenIn([jam = m_jam] { Game::JamManager().EnterJamTrack(jam); });
}

void JamPlayCardUI::joinJam() {
    const Sport sport = Game::SelectedSport();
    // Only compares the balance; no tickets are taken here. With a price of 2, a player holding 2
    // goes on and one holding 1 gets the out-of-resources popup.
    if (Game::PlayerData().Tickets() < Game::JamManager().GetJamJoinPrice(sport)) {
        Game::Popups().OpenOutOfResources("joinJam");
        return;
    }
    Game::PlaySound("/UI/os-button-pos");
    // The sport is read once above and carried along, so the jam joined is in the sport whose
    // price was checked.
    App::UI().BlackScreenTweenIn([sport] { Game::JamManager().JoinNew(sport, JOIN_PLACEMENT, false); });
}

void JamPlayCardUI::hostJam() {
    const Sport sport = Game::SelectedSport();
    // Same course as joinJam, but against the premium balance and with the host slot's placement.
    if (Game::PlayerData().PremiumTickets() < Game::JamManager().GetJamHostPrice()) {
        Game::Popups().OpenOutOfResources("hostJam");
        return;
    }
    Game::PlaySound("/UI/os-button-pos");
    App::UI().BlackScreenTweenIn([sport] { Game::JamManager().HostNew(sport, HOST_PLACEMENT, false); });
}

void JamPlayCardUI::claimJam() {
    if (!m_jam) return;
    Game::PlaySound("/UI/os-button-pos");
    Game::JamManager().ClaimJam(m_jam, Bind(this, [this](bool leagueChanged) {
                                    // Cleared before the redraw, so that the card comes back as an
                                    // open slot. If the claim changed the player's league, the
                                    // popup closes instead of redrawing; if the popup is already
                                    // gone, nothing more happens.
                                    m_jam = nullptr;
                                    JamListPopup* popup = m_popup.Get();
                                    if (!popup) return;
                                    if (leagueChanged) {
                                        popup->Exit();
                                    } else {
                                        popup->UpdateContent();
                                    }
                                }));
}

// Handlers come off before the timer is disposed, so none can reach the card through it
// afterwards. They are removed by owner, which suits both timers, with or without a change
// handler. Without a timer the call does nothing.
void JamPlayCardUI::DisposeTimer() {
    if (!m_jamTimer) return;
    m_jamTimer->OnChange.Remove(this);
    m_jamTimer->OnEnded.Remove(this);
    m_jamTimer->Dispose();
    m_jamTimer = nullptr;
}

void JamPlayCardUI::OnDestroy() {
    // The timer's handlers point at this card, so they must be gone before the card is.
    DisposeTimer();
    m_tutorialFinger.Remove();
    m_leaderboard = nullptr;
}

// The popup

JamListPopup::JamListPopup() : ZvPopupState("JamListPopup." + engine::EnumName(Game::SelectedSport())) {}

void JamListPopup::OnEnter() {
    // The base state comes first, because the container below is placed inside its UIA.
    ZvPopupState::OnEnter();
    m_container = New<ZVContainerJamsPlayPopupUIA>(UIA()->BaseElement());
    ZVContainerLeaguesHeaderUIA& header = m_container->ZVContainerLeaguesHeader();
    header.ZVElementSportHeader().SetParameterSportNameImage(Game::Graphics().GetSportNameImage(Game::SelectedSport()));
    header.SetParameterLeaguesVisible(false);
    m_hostJamCard =
        New<JamPlayCardUI>(m_container->ZVButtonBase().ContentContainer(), JamPlayCardUI::HOST_PLACEMENT, *this);
    m_joinJamCard =
        New<JamPlayCardUI>(m_container->ZVButtonBase1().ContentContainer(), JamPlayCardUI::JOIN_PLACEMENT, *this);
}

void JamListPopup::UpdateContent() {
    // Either card may still be missing if the popup has not been entered yet.
    if (m_hostJamCard) m_hostJamCard->UpdateContent();
    if (m_joinJamCard) m_joinJamCard->UpdateContent();
}

void JamListPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        // Done on focus and not on entering, so the back button is bound to this popup's Exit each
        // time focus arrives.
        overlay->ShowBackButton(Bind(this, &JamListPopup::Exit));
        overlay->ShowBaseAndTicketResources();
    }
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
}

}  // namespace Scrimlands
