/*
 * Lets the player wait out a rank trial's cooldown on two cards, one that sells a skip for gems
 * and one that starts a ride on the own home track. OnEnter builds both cards and subscribes to
 * the SportManager's countdown, and from then on onTimerChange either refreshes the skip card or
 * closes the popup. A paid skip runs from onClickSkip through the confirmation to skip(), which
 * checks the price and the gems again before it sends the request. The sport is read once on
 * entry, and the later steps use that stored value.
 */
#include "game/menus/ranks/RankTrialCooldownPopup.h"

#include "framework/app/localization/LocalizationManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/jams/LevelCard.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"
#include "game/layouts/ranks/PlayCards.h"
#include "game/layouts/ranks/RankScreens.h"
#include "game/layouts/ranks/TrialCooldownCards.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/ranks/RewardLooks.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/offers/PurchaseConfirmationPopup.h"
#include "game/meta/offers/PurchaseSuccessPopup.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

const Color COOLDOWN_TEXT_COLOR = "FE2C2A";
const Color SKIP_BACKGROUND = "08368C";
const Color SKIP_TEXT_COLOR = "FFFFFF";
constexpr char GEM_TOKEN[] = "images/tokens/token_gem";

}  // namespace

// The default case yields an empty string, which onClickSkip takes to mean that there is no shop
// page to open.
std::string RankTrialCooldownPopup::ShopLocation(Sport _sport) {
    switch (_sport) {
        case Sport::BMX: return "refreshChallengesBmx";
        case Sport::SKATE: return "refreshChallengesSkate";
        case Sport::FREERUN: return "refreshChallengesFreerun";
        default: return {};
    }
}

// The selected sport is stored in m_sport here, so a later change of the selection does not alter
// which countdown, price or shop page the popup deals with. The base call comes first, before
// UIA() is used to hold the layout.
void RankTrialCooldownPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_sport = Game::SelectedSport();
    SportManager& sports = Game::SportManager();
    const int rank = sports.GetRank(m_sport);
    // The step counts from zero while the texts count from one, hence the step + 1 below: rank 2
    // with step 0 reads "RANK 2-1 TRIAL ON COOLDOWN".
    const int step = sports.GetCurrentChallengeIndex(m_sport);

    m_container = New<ZVContainerRankPlayPopupUIA>(UIA()->BaseElement());
    ZVContainerRankHeaderUIA& header = m_container->ZVContainerRankHeader();
    header.ZVContentRank().ZVTextHeader().SetParameterTextString(std::to_string(rank));
    header.ZVContentRank().SetParameterRankImage(Game::Graphics().GetRankRibbonImage(rank));
    header.ZVElementSportHeader().SetParameterSportNameImage(Game::Graphics().GetSportNameImage(m_sport));
    header.ZVElementSportHeader().SetParameterTextVisible(false);

    // May be null when the rank table has no such step. Only the reward preview depends on it, so
    // the rest of the popup is built either way.
    const ChallengeResponseData* data = FindChallengeData(m_sport, rank, step);
    std::optional<std::string> cooldown =
        App::LocalizationManager().GetFormattedString("trial_on_cooldown", rank, step + 1);
    // An empty translation counts as a missing one, so the card does not end up with a blank line.
    if (!cooldown || cooldown->empty()) cooldown = fmt::format("RANK {0}-{1} TRIAL ON COOLDOWN", rank, step + 1);

    // The skip card
    m_skipCardContainer = New<ZVContainerPlayCardUIA>(m_container->ZVButtonBase().ContentContainer());
    ZVContainerPlayCardUIA& skip = *m_skipCardContainer;
    // Both cards use the same layout, which carries a rectangular and a round button. The skip
    // card shows the rectangular one and the play card the round one, so the click action must go
    // to the button that is visible on that card.
    skip.SetParameterOwnLevel(false);
    skip.SetParameterRectButtonVisible(true);
    skip.SetParameterRoundButtonVisible(false);
    skip.ZVButtonBase().SetParameterButtonControllerEnabled(true);
    skip.ZVButtonBase().BaseElementController().SetClickAction(Bind(this, &RankTrialCooldownPopup::onClickSkip));
    ZVContentProgressionSelectionUIA& skipSelection = skip.VZContentProgressionSelection();
    skipSelection.SetParameterBackgroundColor(skipSelection.Parameters().m_backgroundColorActive);
    skipSelection.SetParameterTimerActive(true);
    skipSelection.ZVTextFloatingReward().SetParameterTextLocaId(*cooldown);
    skipSelection.ZVTextFloatingReward().SetParameterTextFontColor(COOLDOWN_TEXT_COLOR);
    // Lifted by the card's frame, as the trial's label on the trials page, the line stands over the card where its
    // foot lay on the black frame.
    const float frame = m_container->ZVButtonBase().Parameters().m_contentMargin.top;
    skipSelection.ZVTextFloatingReward().BaseElement().SetOffset(0, frame);

    // Subscribes to the manager and not to the challenge, because the challenges are made anew
    // when a sport's wait ends. OnExit removes this subscription.
    sports.OnChallengeTimerChange.Add(this, &RankTrialCooldownPopup::onTimerChange);
    const Challenge* challenge = sports.GetCurrentChallenge(m_sport);
    // The countdown event comes later, so the text is filled once by hand. Without a current
    // challenge the time is empty until the first event for this sport.
    updateTimer(challenge ? challenge->GetTimerString() : std::string());

    auto skipTimer = New<ZVContentPlayCardSkipTimerUIA>(skip.ContentContainer());
    m_skipButtonContent = New<ZVButtonContentUpgradeUIA>(skip.ZVButtonBase().ContentContainer());
    ZVButtonContentUpgradeUIA& button = *m_skipButtonContent;
    button.SetParameterFlashVisible(false);
    button.SetParameterBackgroundColor(SKIP_BACKGROUND);
    button.ZVTextHeaderAutosize().SetParameterTextFontColor(SKIP_TEXT_COLOR);
    button.ZVTextHeaderAutosize().SetParameterTextLocaId("trial_skip_cooldown");
    button.ZVTokenCost().SetParameterTokenImage(GEM_TOKEN);
    // Must follow the creation of m_skipButtonContent, since SetSkipPrice does nothing while that
    // is null.
    SetSkipPrice(sports.GetChallengeRegenGemPrice(m_sport));

    // Built as not claimed but locked, so the trial's reward shows in grey: it can be seen but not
    // had during the wait.
    const Ptr<ZVButtonRewardContentUIA> preview =
        RewardLooks::Build(skipTimer->ZVButtonReward().ZVButtonBase().ContentContainer(), false, true);
    // Without step data the preview keeps the placeholder name that Build gave it.
    if (data) RewardLooks::ShowGacha(*preview, data->rewardGacha);

    // The play card
    auto play = New<ZVContainerPlayCardUIA>(m_container->ZVButtonBase1().ContentContainer());
    play->SetParameterOwnLevel(false);
    play->SetParameterRectButtonVisible(false);
    play->SetParameterRoundButtonVisible(true);
    play->ZVButtonBaseCircle().BaseElementController().SetClickAction(Bind(this, &RankTrialCooldownPopup::onClickPlay));
    ZVContentProgressionSelectionUIA& playSelection = play->VZContentProgressionSelection();
    playSelection.SetParameterBackgroundColor(playSelection.Parameters().m_backgroundColorActive);
    playSelection.SetParameterTimerActive(false);
    playSelection.SetParameterStepTextVisible(false);
    // The label above the card carries the cooldown line on the skip card. The play card has no
    // such line, so its label, timer and step text are all switched off.
    playSelection.ZVTextFloatingReward().BaseElement().SetActivity(false);

    auto ownLevel = New<ZVContentPlayEditLevelUIA>(play->ContentContainer());
    ZVContentLevelCardUIA& card = ownLevel->ZVContentLevelCard();
    card.SetParameterOwnLevel(true);
    card.SetParameterLeagueBadgeVisible(false);
    card.SetParameterLevelNameVisible(true);
    const std::string& name = Game::PlayerData().Name();
    // The last argument is the fallback text: a player named Ann gets "Ann's Scrimland".
    card.ZVTextFloatingReward().SetParameterTextLocaId(LocalizedFormat("level_name", name, name + "'s Scrimland"));
    New<ZVButtonContentPlayCircleUIA>(play->ZVButtonBaseCircle().ContentContainer());
}

void RankTrialCooldownPopup::SetSkipPrice(int _price) {
    if (m_skipButtonContent)
        m_skipButtonContent->ZVTokenCost().ZVTextCost().SetParameterTextString(std::to_string(_price));
}

void RankTrialCooldownPopup::updateTimer(const std::string& _time) {
    if (!m_skipCardContainer) return;
    m_skipCardContainer->VZContentProgressionSelection().ZVTextTimer().SetParameterText(
        LocalizedFormat("trial_available_in", _time, "Trial Available In: " + _time));
}

// The event covers all sports, so those of other sports are dropped first. A price below 1 is the
// sign that the wait is over: prices of 3, 2 and 1 refresh the card, and 0 closes the popup
// without touching its texts.
void RankTrialCooldownPopup::onTimerChange(Sport _sport, const std::string& _time, int _price) {
    if (_sport != m_sport) return;
    if (_price < 1) {
        Exit();
        return;
    }
    SetSkipPrice(_price);
    updateTimer(_time);
}

void RankTrialCooldownPopup::onClickSkip() {
    // One paid skip at a time.
    if (m_skipping) return;
    // Read anew at each tap, because the price changes while the popup is open. The value shown to
    // the player in the question is the one handed on to skip() as agreed.
    const int price = Game::SportManager().GetChallengeRegenGemPrice(m_sport);
    // Having exactly the price is enough: 10 gems pay for a skip of 10, while 9 lead to the shop
    // page.
    if (Game::PlayerData().Gems() < price) {
        const std::string location = ShopLocation(m_sport);
        if (!location.empty()) Game::Popups().OpenOutOfResources(location);
        return;
    }
    // The gems go only once the player has said yes to the price.
    PurchaseConfirmationPopup::Ask(PurchaseConfirmationPopup::SkipQuestion(price),
                                   Bind(this, [this, price] { skip(price); }));
}

// Runs on the player's yes, which may come some time after the question was put. If 20 gems were
// agreed and the price is now 18, the skip goes ahead. If it has become 22, onClickSkip starts
// over with the new price or, when the gems fall short, with the shop page.
void RankTrialCooldownPopup::skip(int _agreed) {
    if (m_skipping) return;
    // A price above the one agreed to, or gems gone meanwhile, is asked about again.
    const int price = Game::SportManager().GetChallengeRegenGemPrice(m_sport);
    if (price > _agreed || Game::PlayerData().Gems() < price) {
        onClickSkip();
        return;
    }
    // Set before the request goes out, so that a further tap or a second yes cannot send another
    // paid skip while this one is under way.
    m_skipping = true;
    if (m_skipCardContainer) m_skipCardContainer->ZVButtonBase().SetParameterButtonControllerEnabled(false);
    // Not bound to the popup: the wait ends with the answer, which closes the popup before it calls back. The gems go
    // with a receipt, and the trial's lobby comes once it has been read.
    Game::SportManager().SkipChallengeTimer(m_sport, [gemsBefore = Game::PlayerData().Gems()] {
        // The gem count is captured when the callback is made, before the request is sent, so the
        // receipt gets the balance from before the payment.
        const Ptr<PurchaseSuccessPopup> receipt =
            PurchaseSuccessPopup::OpenPaid(std::string(RECEIPT_TITLE), gemsBefore);
        // The receipt itself is the subscriber, as this popup has already closed by then and
        // cannot hold the subscription.
        receipt->OnClose.Add(receipt, [] { Game::HomeTrackManager().EnterHomeTrack(true); });
    });
}

// Neither spends gems nor touches the countdown. It takes the same way into the home track as the
// closing of a skip's receipt.
void RankTrialCooldownPopup::onClickPlay() {
    Game::HomeTrackManager().EnterHomeTrack(true);
}

void RankTrialCooldownPopup::OnFocus() {
    ZvPopupState::OnFocus();
    // Set on focus rather than on entry, so the back button leads to this popup's Exit again after
    // another popup, such as the gem question, has been on top.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBackButton(Bind(this, &RankTrialCooldownPopup::Exit));
        overlay->ShowBaseAndTicketResources();
    }
}

void RankTrialCooldownPopup::OnExit() {
    // Undoes the subscription made in OnEnter. Left in place, the next countdown event would still
    // reach a popup that has exited.
    Game::SportManager().OnChallengeTimerChange.Remove(this);
    ZvPopupState::OnExit();
}

}  // namespace Scrimlands
