/*
 * Draws one trick card and works out its upgrade mark, its badge and its tutorial fingers. The
 * constructor refreshes the card once through UpdateTrickUI; a card on a spot is later refreshed
 * through UpdateState, which redraws it from the spot, sets press, height and hover for the
 * screen's state, and hands the results to HandleFTUEFinger. The finger count travels by reference
 * through these calls: a card that puts up a finger raises it, and cards refreshed later with the
 * same count ask to be skipped. Presses on the card and on its upgrade button run through
 * FTUE::Press under an anchor.
 */
#include "game/hometrack/overview/TrackOverviewTrickUI.h"

#include "engine/log/Log.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/base/MenuBaseState.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/Ease.h"

namespace Scrimlands {

namespace {

/// The hover of a card that can be pressed: up and down by this much.
constexpr float HOVER_OFFSET = 10;
// The length of each of the two hover tweens, one for each direction.
constexpr float HOVER_SECONDS = 1.5f;
/// How high a card is raised in the lobby, and over a spot that the selected spot's trick could move to.
constexpr float LOBBY_ELEVATION = 0.75f;
constexpr float CANDIDATE_ELEVATION = 1.0f;
/// Where the fingers stand off the middle of what they tap, for their bottom-left tap with the hand above and right of
/// the tip. A catalog card's finger taps the left of its picture, so that the hand lies on its own card, below the name
/// and the "Upgrade" over the card and above the score in its corner: tapping the right of the picture, the hand lay
/// over the next card of the row, often a locked one. The upgrade button's taps its right end, in its lower half: at
/// the middle the tip stood above the button, on the trick's name, with the hand over "Upgrade".
constexpr Float2 CATALOG_CARD_FINGER_OFFSET{-110, -58};
constexpr Float2 UPGRADE_FINGER_OFFSET{32, -74};

// ANY has no look of its own here: it borrows the config of NONE.
const TrickStyleConfig& StyleConfig(TrickStyle style) {
    return TrickManager::GetStyleConfig(style == TrickStyle::ANY ? TrickStyle::NONE : style);
}

// An id without a text is shown as the id itself, so the label is not left blank.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

// False while there is no root state. The cast also accepts states derived from MenuBaseState.
bool ActiveStateIsMenu() {
    Scrimlands::RootState* root = Game::RootState();
    return root && dynamic_cast<MenuBaseState*>(&root->ActiveState());
}

}  // namespace

int& TrackOverviewTrickUI::CatalogTutorialFingerCount() {
    static int count = 0;
    return count;
}

TrackOverviewTrickUI::TrackOverviewTrickUI(UIElement parent, TrackOverviewSpotUI* spotUI, Ptr<Trick> trick,
                                           TrackOverviewTrackPieceUI::TrickClicked trickClicked)
    : BaseUI(parent), m_trick(std::move(trick)), m_spotUI(spotUI), m_trickClicked(std::move(trickClicked)) {
    // Needs m_trick and m_spotUI, which the initialiser list has set by now. A card on a spot
    // passes the shared catalog count here too, so a finger put up during construction raises that
    // count.
    UpdateTrickUI(CatalogTutorialFingerCount());
    UIA()->SetAction("action_upgrade", Bind(this, [this] {
                         FTUE::Press(FTUE::LOBBY_TRICK_UPGRADE_BUTTON, Bind(this, &TrackOverviewTrickUI::UpgradeTrick));
                     }));
}

TrickStyle TrackOverviewTrickUI::SpotStyle() const {
    TrackOverviewSpotUI* spotUI = m_spotUI.Get();
    return spotUI ? spotUI->Style() : TrickStyle::NONE;
}

// Reads the first slot of the spot at the moment of the call, whereas m_trick is what the
// constructor or SetTrick stored, so the two can differ after a change on the spot. Null for a
// catalog card, for a spot without slots and for an empty slot.
Trick* TrackOverviewTrickUI::SpotTrick() const {
    TrackOverviewSpotUI* spotUI = m_spotUI.Get();
    Spot* spot = spotUI ? spotUI->GetSpot() : nullptr;
    return spot && spot->SlotCount() > 0 ? spot->Tricks()[0].Get() : nullptr;
}

void TrackOverviewTrickUI::UpdateTrickUI(int& tutorialFingerCount) {
    ZVContainerTrickUIA& uia = *UIA();
    if (m_trick) {
        uia.SetParameterBackgroundColor(StyleConfig(m_trick->style).color);
        uia.SetParameterTrickImage(m_trick->GetIcon() + "_small");
        uia.SetParameterTrickImageVisible(true);
        uia.SetParameterTrickScore(m_trick->GetScore().score);
        uia.SetParameterTrickScoreVisible(true);
        uia.SetParameterTrickName(m_trick->GetName());
        uia.SetParameterNotificationVisible(false);
        // Below level 1 the card is drawn with its picture and score, but gets no click action and
        // no finger here.
        if (m_trick->GetLevel() >= 1) {
            if (m_trickClicked) SetClickAction(FTUE::LOBBY_CATALOG_TRICK_BUTTON);
            TrackOverviewSpotUI* selected = NewTrackOverviewUI::SelectedSpotUI();
            const bool selectedFilled = selected && selected->GetSpot() && selected->GetSpot()->SlotCount() > 0 &&
                                        selected->GetSpot()->Tricks()[0];
            // In a menu state the finger makes sense only while an empty spot is chosen: with no
            // spot chosen, or one whose first slot holds a trick, the card is skipped. Outside a
            // menu only the count matters.
            const bool skip = tutorialFingerCount > 0 || (ActiveStateIsMenu() && (!selected || selectedFilled));
            // Offer is called even when skip is set, because a refused offer is also what takes
            // away a finger left from an earlier refresh.
            if (m_tutorialFinger.Offer(FTUE::LOBBY_CATALOG_TRICK_BUTTON, skip, uia.BaseElement(),
                                       ZVTutorialFingerParams{}.m_animationBottomLeft, CATALOG_CARD_FINGER_OFFSET)) {
                ++tutorialFingerCount;
            }
        }
    } else {
        uia.SetParameterBackgroundColor(StyleConfig(SpotStyle()).color);
        uia.SetParameterTrickImageVisible(false);
        uia.SetParameterEmptyVisible(true);
        uia.SetParameterTrickScoreVisible(false);
        uia.SetParameterLockedVisible(false);
        uia.SetParameterNameVisible(false);
    }
    // Runs after the card's own finger was offered, so if that one was shown the count is already
    // above 0 and the upgrade button's finger is skipped.
    SetUpgrade(tutorialFingerCount, true);
}

bool TrackOverviewTrickUI::SetUpgrade(int& tutorialFingerCount, bool showButton) {
    ZVContainerTrickUIA& uia = *UIA();
    auto hideBoth = [&] {
        uia.SetParameterUpgradeArrowVisible(false);
        uia.SetParameterUpgradeVisible(false);
        return false;
    };
    // A card on a spot that has since been emptied may still hold its old m_trick; asking the spot
    // keeps it from offering an upgrade for that trick. A catalog card has no spot, so m_trick
    // alone decides.
    if (!m_trick || (m_spotUI && !SpotTrick())) return hideBoth();
    const TrickUpgradeRequirement requirement = Game::TrickManager().GetUpgradeRequirement(*m_trick);
    const int cards = Game::PlayerData().GetTrickCardCount(m_trick->id);
    // Exactly the required number of cards is enough: with 5 required, 4 hide the upgrade and 5
    // let it through. Level 0 and the maximum level hide it whatever the number of cards.
    if (m_trick->GetLevel() < 1 || cards < requirement.cards || TrickManager::IsMaxLevel(*m_trick)) return hideBoth();

    // Too few skill points do not hide the button or the arrow; they only turn the result to false
    // and hold back the finger. With 200 required, 200 will do and 199 will not.
    const bool cannotAfford = Game::PlayerData().SkillPoints() < requirement.skillPoints;
    // The arrow only hints at an upgrade, so this path returns before any finger is offered and
    // leaves the count as it was.
    if (!showButton) {
        uia.SetParameterUpgradeVisible(false);
        uia.SetParameterUpgradeArrowVisible(true);
        return !cannotAfford;
    }
    uia.SetParameterUpgradeVisible(true);
    uia.SetParameterUpgradeArrowVisible(false);
    // Taken away before the new offer, so a finger that still belongs here is built afresh and not
    // reused.
    m_upgradeTutorialFinger.Remove();
    // The lesson leads from a trick on the track to its own spot's card: only that card's button gets the finger. The
    // catalog counts its fingers apart from the track's, and the other spots' buttons are shown while a spot is chosen,
    // so a finger on each put a second one beside the catalog's, or beside the chosen spot's own.
    const bool chosenSpot = m_spotUI && m_spotUI.Get() == NewTrackOverviewUI::SelectedSpotUI();
    const bool forceSkip =
        !chosenSpot || cannotAfford || tutorialFingerCount > 0 || NewTrackOverviewUI::UpgradeAmount() > 0;
    if (m_upgradeTutorialFinger.Offer(FTUE::LOBBY_TRICK_UPGRADE_BUTTON, forceSkip, uia.UpdateButton(),
                                      ZVTutorialFingerParams{}.m_animationBottomLeft, UPGRADE_FINGER_OFFSET)) {
        ++tutorialFingerCount;
    }
    return !cannotAfford;
}

int TrackOverviewTrickUI::SetBetterTricksNotication() {
    TrackOverviewSpotUI* spotUI = m_spotUI.Get();
    Spot* spot = spotUI ? spotUI->GetSpot() : nullptr;
    TrackOverviewTrackPieceUI* pieceUI = spotUI ? spotUI->TrackPieceUI() : nullptr;
    if (!spot || !pieceUI) {
        UIA()->SetParameterNotificationVisible(false);
        return 0;
    }
    const Trick* current = SpotTrick();
    // One above the current score, so that a trick of equal score does not count as better: a spot
    // holding a 40 passes 41 as the minimum. An empty spot passes 1.
    const float minScore = current ? current->GetScore().score + 1 : 1;
    const int better = int(pieceUI->Overview().GetCatalogTricks(spot->Type(), spot->Style(), minScore, 1, true).size());
    UIA()->SetParameterNotificationVisible(better > 0);
    if (better > 0) UIA()->SetParameterNotificationAmount(std::to_string(better));
    return better;
}

void TrackOverviewTrickUI::ShowSlotContent() {
    ZVContainerTrickUIA& uia = *UIA();
    // Draws from the spot and not from m_trick, so a card whose spot received another trick shows
    // the new one without being rebuilt.
    if (const Trick* trick = SpotTrick()) {
        uia.SetParameterTrickImage(trick->GetIcon() + "_small");
        uia.SetParameterTrickImageVisible(true);
        uia.SetParameterTrickScore(trick->GetScore().score);
        uia.SetParameterTrickScoreVisible(true);
        uia.SetParameterTrickName(trick->GetName());
    } else {
        uia.SetParameterBackgroundColor(StyleConfig(SpotStyle()).color);
        uia.SetParameterTrickImageVisible(false);
        uia.SetParameterEmptyVisible(true);
        uia.SetParameterTrickScoreVisible(false);
        uia.SetParameterLockedVisible(false);
        // The name line serves as the prompt on an empty spot, unlike UpdateTrickUI, which hides
        // it.
        uia.SetParameterTrickName(Localized("add_trick"));
    }
}

void TrackOverviewTrickUI::UpdateState(TrackOverviewState state, int& tutorialFingerCount, int& betterTricks,
                                       int& upgradeableTricks, bool isSelectedSpot) {
    ZVContainerTrickUIA& uia = *UIA();
    // The content comes first because the states below set the name, colour and upgrade marks on
    // top of it.
    ShowSlotContent();
    int better = 0;
    bool upgradeable = false;
    switch (state) {
        case TrackOverviewState::Lobby:
            uia.SetParameterBackgroundColor(StyleConfig(SpotStyle()).color);
            uia.SetParameterTrickCardActive(true);
            uia.SetParameterButtonControllerEnabled(true);
            uia.SetParameterNameVisible(true);
            SetTrickElevated(true, LOBBY_ELEVATION);
            SetHover(false);
            upgradeable = SetUpgrade(tutorialFingerCount, false);
            better = SetBetterTricksNotication();
            break;
        // Better and upgradeable keep their zero values, so a card switched off in this state adds
        // nothing to the caller's totals.
        case TrackOverviewState::TrackPieceSelected: uia.SetParameterTrickCardActive(false); break;
        case TrackOverviewState::SpotSelected: {
            uia.SetParameterTrickCardActive(true);
            TrackOverviewSpotUI* selected = NewTrackOverviewUI::SelectedSpotUI();
            const TrickStyle selectedStyle = selected ? selected->Style() : TrickStyle::NONE;
            // The chosen spot's own card lies flat and cannot be pressed, but it shows the upgrade
            // button, and it is the one card on the track whose button may get the finger.
            if (selected == m_spotUI.Get()) {
                uia.SetParameterButtonControllerEnabled(false);
                SetTrickElevated(false, 0);
                SetHover(false);
                upgradeable = SetUpgrade(tutorialFingerCount, true);
            } else if (!m_spotUI || !m_spotUI->IsExchangeableWith(selected)) {
                // A spot of another kind: its trick would not fit the selected spot, nor the selected spot's its own.
                uia.SetParameterButtonControllerEnabled(false);
                SetTrickElevated(false, 0);
                SetHover(false);
                upgradeable = SetUpgrade(tutorialFingerCount, false);
            } else if (SpotStyle() == selectedStyle) {
                uia.SetParameterButtonControllerEnabled(true);
                SetTrickElevated(true, CANDIDATE_ELEVATION);
                SetHover(true);
                upgradeable = SetUpgrade(tutorialFingerCount, true);
            } else {
                const Trick* own = SpotTrick();
                // With different styles, what counts is the trick lying here: it must have the
                // chosen spot's style to move there. An empty spot has nothing to give, so its
                // card stays still and cannot be pressed.
                const bool fits = own && own->style == selectedStyle;
                uia.SetParameterButtonControllerEnabled(fits);
                SetTrickElevated(false, 0);
                SetHover(fits);
                upgradeable = SetUpgrade(tutorialFingerCount, false);
            }
            better = SetBetterTricksNotication();
            break;
        }
    }
    // Both results are overwritten, not added to. A card that is not the selected spot's may show
    // a badge of 3 and still report 0, while the finger step below receives the 3.
    betterTricks = isSelectedSpot ? better : 0;
    upgradeableTricks = upgradeable ? 1 : 0;
    TrackOverviewSpotUI* spotUI = m_spotUI.Get();
    const int betterBlocks =
        spotUI && spotUI->TrackPieceUI() ? spotUI->TrackPieceUI()->Overview().GetBetterBlocksCount() : 0;
    HandleFTUEFinger(state, tutorialFingerCount, better, betterBlocks, upgradeable);
}

void TrackOverviewTrickUI::HandleFTUEFinger(TrackOverviewState state, int& tutorialFingerCount, int betterTricks,
                                            int betterBlocksCount, bool hasUpgrade) {
    // Fingers on the card itself belong to the lobby. In the other states the click action goes
    // back to the plain anchor, so that a press is not reported under a lobby lesson's anchor.
    if (state != TrackOverviewState::Lobby) {
        if (m_trickClicked) SetClickAction(FTUE::LOBBY_TRICK_BUTTON);
        m_tutorialFinger.Remove();
        return;
    }
    const bool filled = SpotTrick() != nullptr;
    std::string anchor = FTUE::LOBBY_TRICK_BUTTON;
    bool skip = false;
    // The order sets the priority: filling an empty spot, then an affordable upgrade, then
    // swapping for a better trick. An empty spot with 2 better tricks takes the add anchor, and is
    // skipped only if better pieces are waiting or a finger is already up.
    if (!filled && betterTricks >= 1) {
        anchor = FTUE::LOBBY_ADD_TRICK_BUTTON;
        skip = betterBlocksCount > 0;
    } else if (hasUpgrade) {
        anchor = FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON;
        // A spot to fill comes first wherever it lies on the lane: the upgrade waits until the new trick is placed.
        TrackOverviewSpotUI* spotUI = m_spotUI.Get();
        const bool spotToFill = spotUI && spotUI->TrackPieceUI() && spotUI->TrackPieceUI()->Overview().HasSpotToFill();
        skip = betterBlocksCount > 0 || NewTrackOverviewUI::UpgradeAmount() > 0 || spotToFill;
    } else if (filled) {
        // A filled spot has nothing to teach without a better trick, and better pieces go first.
        skip = betterTricks == 0 || betterBlocksCount > 0;
    }
    const bool forceSkip = tutorialFingerCount > 0 || skip;
    // The press must carry the same anchor as the finger offered below, so that the tutorial can
    // match the two.
    if (m_trickClicked) SetClickAction(anchor);
    if (m_tutorialFinger.Offer(anchor, forceSkip, UIA()->BaseElement(), ZVTutorialFingerParams{}.m_animationBottomLeft))
        ++tutorialFingerCount;
}

void TrackOverviewTrickUI::OnDestroy() {
    // Remove also withdraws the fingers from the tutorial's count; TutorialFinger has no
    // destructor that would do it.
    m_tutorialFinger.Remove();
    m_upgradeTutorialFinger.Remove();
}

void TrackOverviewTrickUI::SetTrickElevated(bool value, float align) {
    UIA()->SetParameterVerticalAlign(value ? align : 0);
}

void TrackOverviewTrickUI::SetHover(bool value) {
    // The old loop is stopped first, or two animations would move the same card. Turning the hover
    // on again therefore restarts it.
    if (m_hoverAnimation) m_hoverAnimation->Destroy();
    m_hoverAnimation = nullptr;
    if (!value) {
        m_hoverDriver = nullptr;
        // Stopping leaves the card wherever the loop had moved it, up to 10 off, so the offset is
        // set back.
        UIA()->BaseElementModifier().SetOffset(Float2(0, 0));
        return;
    }
    m_hoverDriver = Pravix::CreateOffsetDriver(UIA()->BaseElementModifier());
    m_hoverAnimation = New<Pravix::Animation>();
    m_hoverAnimation->AddTween<Float2>(0, HOVER_SECONDS, m_hoverDriver, Float2(0, -HOVER_OFFSET),
                                       Float2(0, HOVER_OFFSET), Pravix::Ease::IN_OUT_QUAD);
    // Ends at -10, the value the first tween starts from, so the loop closes without a jump.
    m_hoverAnimation->AddTween<Float2>(0, HOVER_SECONDS, m_hoverDriver, Float2(0, HOVER_OFFSET),
                                       Float2(0, -HOVER_OFFSET), Pravix::Ease::IN_OUT_QUAD);
    m_hoverAnimation->PlayLoop();
}

void TrackOverviewTrickUI::UpgradeTrick() {
    engine::LogInfo("upgrade clicked");
    // The popup gets a callback that redraws this card. Without a trick a press is only logged.
    if (m_trick) Game::Popups().OpenTrickUpgrade(m_trick, Bind(this, &TrackOverviewTrickUI::UpdateAfterUpgrade));
}

void TrackOverviewTrickUI::UpdateAfterUpgrade() {
    // A count of its own, starting at 0: fingers on other cards do not hold this one back, and the
    // shared count stays untouched.
    int fingers = 0;
    UpdateTrickUI(fingers);
}

void TrackOverviewTrickUI::SetClickAction(const std::string& anchor) {
    // The anchor is captured by value because the action outlives this call. FTUE::Press receives
    // the real click as a callback, and m_trickClicked is looked up only when that runs.
    UIA()->BaseElementController().SetClickAction(Bind(this, [this, anchor] {
        FTUE::Press(anchor, Bind(this, [this] {
                        if (m_trickClicked) m_trickClicked(*this);
                    }));
    }));
}

}  // namespace Scrimlands
