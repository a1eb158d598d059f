/*
 * Lets the player choose a first sport from three cards, and shows a notice that leads to Discord.
 * For the choice, OnEnter builds the cards, a tap runs selectSport, which only moves the highlight
 * and remembers the sport, and the choose button calls Exit. The choice takes effect in OnExit
 * alone, where the game's sport is changed, the player's data is marked, and the listener and
 * analytics are told. The notice keeps no state beyond its container and is left with the back
 * button.
 */
#include "game/menus/sports/SportSelectionPopups.h"

#include "framework/app/App.h"
#include "game/layouts/buttons/SettingsButtonContents.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/modes/ZVContainerGameModesFreerunPopupUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/sports/SportSelection.h"
#include "game/layouts/sports/ZVContentSportCardUIA.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/TXAnalyticsManager.h"

namespace Scrimlands {

namespace {

// Each name is used twice on a button, as its action parameter and as the key of its handler; the
// two must be equal for a tap to find the handler.
constexpr char CARD_CLICK[] = "sport_card_click";
constexpr char CHOOSE_CLICK[] = "sport_choose_click";
constexpr char DISCORD_CLICK[] = "discord_click";

}  // namespace

SportSelectionPopup::SportSelectionPopup() : ZvPopupState(std::string(ANALYTICS_ID)) {}

// The container comes first, since buildCard puts every card inside it. All cards start unselected
// with their choose buttons hidden.
void SportSelectionPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_container = New<ZVContainerStarterSportSelectionUIA>(UIA()->BaseElement());
    auto info = New<ZVButtonContentInfoUIA>(m_container->ZVButtonBase().ContentContainer());
    info->ZVTextHeader().SetParameterTextLocaId("sport_selector_info");
    m_container->ZVTextHeader().SetParameterTextLocaId("starter_sport");

    m_freerunCard = buildCard(Sport::FREERUN, "images/trick_images/freerun/trick_DashVault",
                              "images/sportselection/sport_freerun_small", "FF4FFD");
    m_skateCard = buildCard(Sport::SKATE, "images/trick_images/skate/trick_HeelFlip",
                            "images/sportselection/sport_skate_small", "07D4FF");
    m_bmxCard = buildCard(Sport::BMX, "images/trick_images/bmx/trick_TripleBarSpin",
                          "images/sportselection/sport_bmx_small", "9A7FFF");
}

// Builds one card with two buttons: the card itself, which selects, and the choose button inside
// it, which leaves. The content is kept in the member of its sport, and any sport other than
// freerun or skate lands in the BMX one, so a fourth sport needs a branch of its own.
Ptr<ZVContainerSportCardUIA> SportSelectionPopup::buildCard(Sport _sport, const char* image, const char* name,
                                                            const char* color) {
    auto card = New<ZVContainerSportCardUIA>(m_container->CardContainer());
    ZVButtonBaseUIA& cardButton = card->ZVButtonBase();
    cardButton.SetParameterButtonControllerEnabled(true);
    cardButton.SetParameterOuterOutlineVisible(true);
    cardButton.SetParameterButtonAction(CARD_CLICK);
    // The sport is captured by value, because the handler runs long after buildCard has returned.
    cardButton.SetAction(CARD_CLICK, Bind(this, [this, _sport] { selectSport(_sport); }));

    auto content = New<ZVContentSportCardUIA>(cardButton.ContentContainer());
    content->SetParameterSportImage(image);
    content->SetParameterSportName(name);
    content->SetParameterBgColor(Color(color));
    (_sport == Sport::FREERUN ? m_freerunContent : _sport == Sport::SKATE ? m_skateContent : m_bmxContent) = content;

    ZVButtonBaseUIA& choose = card->ZVButtonBase1();
    // Hidden until selectSport picks this card. Shown earlier, it would let the player leave with
    // the sport still NONE.
    choose.BaseElement().SetActivity(false);
    choose.SetParameterButtonAction(CHOOSE_CLICK);
    choose.SetAction(CHOOSE_CLICK, Bind(this, &SportSelectionPopup::Exit));
    auto text = New<ZVButtonContentTextUIA>(choose.ContentContainer());
    text->SetParameterFlashVisible(true);
    text->ZVTextHeader().SetParameterTextAlignH(Text::HorizontalAlignment::CENTER);
    text->ZVTextHeader().SetParameterTextLocaId("choose");
    return card;
}

ZVContainerSportCardUIA* SportSelectionPopup::Card(Sport _sport) const {
    switch (_sport) {
        case Sport::FREERUN: return m_freerunCard.Get();
        case Sport::SKATE: return m_skateCard.Get();
        case Sport::BMX: return m_bmxCard.Get();
        // Covers NONE and any sport without a card, so callers have to test for null.
        default: return nullptr;
    }
}

void SportSelectionPopup::selectSport(Sport _sport) {
    // Without this test a repeated call would set all three cards again for no change.
    if (_sport == m_selectedSport) return;
    m_selectedSport = _sport;
    // Goes over all three cards, not just the old and the new one, so exactly one ends up selected
    // whatever was selected before. After a tap on SKATE, freerun and BMX get false and skate gets
    // true.
    for (const Sport sport : {Sport::FREERUN, Sport::SKATE, Sport::BMX}) {
        ZVContainerSportCardUIA* card = Card(sport);
        if (!card) continue;
        const bool selected = sport == _sport;
        card->SetParameterSelected(selected);
        // The two buttons of a card take turns: the selected card stops answering taps while its
        // choose button starts, and the other cards work the other way round.
        card->ZVButtonBase().SetParameterButtonControllerEnabled(!selected);
        card->ZVButtonBase().SetParameterOuterOutlineVisible(!selected);
        ZVButtonBaseUIA& choose = card->ZVButtonBase1();
        choose.BaseElement().SetActivity(selected);
        choose.SetParameterButtonControllerEnabled(selected);
        choose.SetParameterOuterOutlineVisible(selected);
    }
}

void SportSelectionPopup::OnFocus() {
    ZvPopupState::OnFocus();
    // Binds no back button, unlike the freerun notice, since leaving this way would skip the
    // choice.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
}

void SportSelectionPopup::OnExit() {
    ZvPopupState::OnExit();
    // Only the choose button leaves with a sport; a restart that tears the popup down has none to report.
    if (m_selectedSport == Sport::NONE) return;
    // The order matters to the listener below: when it runs, the game is already on the new sport
    // and the choice is recorded.
    Game::Instance().ChangeSport(m_selectedSport);
    // Kept with the player's own data, so that a new start of the game does not ask again.
    Game::PlayerData().ChooseStarterSport();
    if (StarterSportSelected) StarterSportSelected(m_selectedSport);
    Game::TXAnalyticsManager().CreateInitialSportSelectedEvent(m_selectedSport);
}

// The freerun notice

void FreerunDiscordPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_container = New<ZVContainerGameModesFreerunPopupUIA>(UIA()->BaseElement());
    New<ZVButtonContentDiscordLoginUIA>(m_container->Button());
    // Bound to the container's own button controller, not by an action name as on the sport cards.
    m_container->ButtonController().SetClickAction(Bind(this, &FreerunDiscordPopup::onDiscord));
}

void FreerunDiscordPopup::onDiscord() {
    App::Instance().OpenDiscord();
}

void FreerunDiscordPopup::OnFocus() {
    ZvPopupState::OnFocus();
    // Bound on every focus, since the top bar is shared and another popup may have set its own
    // action.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
        overlay->ShowBackButton(Bind(this, &FreerunDiscordPopup::Exit));
}

void FreerunDiscordPopup::OnExit() {
    ZvPopupState::OnExit();
}

}  // namespace Scrimlands
