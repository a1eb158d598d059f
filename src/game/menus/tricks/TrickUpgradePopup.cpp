/*
 * Shows one trick on a card and raises its level for skill points and cards. OnEnter builds the
 * card and the texts that do not change; updateUI fills in whatever depends on level, cards and
 * skill points, and is run on each focus and after each upgrade. A press leads either to the shop
 * or through the tutorial's FTUE::Press to startUpgrade, whose request ends in upgradeComplete.
 * The counter behind NewTrackOverviewUI::UpgradeAmount is shared beyond this popup and decides
 * whether the back button or the tutorial finger is forced to skip.
 */
#include "game/menus/tricks/TrickUpgradePopup.h"

#include "framework/app/Log.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/tricks/TrickUpgradeContents.h"
#include "game/layouts/tricks/ZVContainerTrickUpgradeUIA.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStyleConfig.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr float CARD_TEXT_SIZE = 22;
constexpr float HEADER_UNDERLAY_WEIGHT = 0.7f;
const Color READY_COLOR = "#FFC732";
const Color GREY = "#888888";
const Color CARDS_READY_COLOR = "#FFCC00";

}  // namespace

// One reading of the player's data, taken afresh by Compute for each refresh, so that all parts of
// the card agree with each other.
struct TrickUpgradePopup::Values {
    TrickUpgradeRequirement requirement;
    int skillPoints = 0;
    int cards = 0;
    int level = 0;
    bool atMax = false;
    // Covers level and cards only, not skill points. With 5 cards of 4 needed and no skill points
    // it is true: the button stays pressable and leads to the shop.
    bool canUpgrade = false;
};

TrickUpgradePopup::TrickUpgradePopup(Ptr<Trick> _trick, Action _upgradeCallback)
    : ZvPopupState("TrickUpgradePopup." + engine::EnumName(Game::SelectedSport())),
      m_trick(std::move(_trick)),
      m_upgradeCallback(std::move(_upgradeCallback)) {}

TrickUpgradePopup::Values TrickUpgradePopup::Compute() const {
    Values values;
    values.requirement = Game::TrickManager().GetUpgradeRequirement(*m_trick);
    values.skillPoints = Game::PlayerData().SkillPoints();
    values.cards = Game::PlayerData().GetTrickCardCount(m_trick->id);
    values.level = m_trick->GetLevel();
    values.atMax = TrickManager::IsMaxLevel(*m_trick);
    values.canUpgrade = !values.atMax && values.cards >= values.requirement.cards;
    return values;
}

// Sets only what stays the same while the popup is open. Points, cards, level, price and the
// button's handler are left to updateUI, which OnFocus calls.
void TrickUpgradePopup::OnEnter() {
    ZvPopupState::OnEnter();
    const Trick& trick = *m_trick;
    const TrickStyleConfig& style = TrickManager::GetStyleConfig(trick.style);

    m_container = New<ZVContainerTrickUpgradeUIA>(UIA()->StaticContentContainer());
    auto frame = New<ZVButtonBaseUIA>(m_container->BaseElement());
    // This outer button serves only as a frame for the card. It is disabled so that only the
    // upgrade button within answers taps.
    frame->SetParameterButtonControllerEnabled(false);
    frame->SetParameterOuterOutlineVisible(false);
    auto upgrade = New<ZVContentTrickUpgradeUIA>(frame->ContentContainer());
    m_trickContent = New<ZVContentTrickInfoUIA>(upgrade->ContentContainer());

    ZVContentTrickInfoUIA& card = *m_trickContent;
    card.SetParameterTrickIcon(trick.GetIcon());
    card.SetParameterStyleIcon(style.icon);
    card.SetParameterTrickName(trick.GetName());
    card.SetParameterStyleCardBackground(style.cardBackground);
    card.SetParameterStyleColor(style.color);
    card.SetParameterTrickType(engine::EnumName(trick.type));
    card.SetParameterStyleCard(style.icon);
    card.SetParameterStyle(engine::EnumName(trick.style));
    card.SetParameterCurrentPointsSubtitle(Localized("current_points"));
    card.SetParameterUpgradedPointsSubtitle(Localized("upgrade"));

    const std::string sport = engine::EnumName(trick.sport);
    ZVTextFloatingStyleUIA& styleText = card.ZVTextFloatingStyle();
    // The text id joins style and sport with an underscore, so each style needs a text for every
    // sport.
    styleText.SetParameterTextLocaId(Localized(engine::EnumName(trick.style) + "_" + sport));
    styleText.SetParameterTextFontSize(CARD_TEXT_SIZE);
    styleText.SetParameterTextFontColor(style.color);

    ZVTextFloatingHeaderUIA& header = card.ZVTextFloatingHeader();
    header.SetParameterTextLocaId(fmt::format("{} {} {} {}", Localized(trick.GetRarityName()), Localized(sport),
                                              Localized(engine::EnumName(trick.type)), Localized("trick")));
    header.SetParameterTextFontSize(CARD_TEXT_SIZE);
    header.SetParameterUnderlayWeight(HEADER_UNDERLAY_WEIGHT);

    m_upgradeButton = New<ZVButtonBaseUIA>(card.UpgradeButtonContainer());
    // updateUI attaches its handlers under this same name; changing one without the other leaves
    // the button dead.
    m_upgradeButton->SetParameterButtonAction("button_action");
    m_upgradeButtonContent = New<ZVButtonContentUpgradeUIA>(m_upgradeButton->ContentContainer());
}

void TrickUpgradePopup::OnFocus() {
    ZvPopupState::OnFocus();
    const Values values = Compute();
    // The same condition that updateUI works out through canUpgrade; both places have to change
    // together.
    ShowBackButton(values.skillPoints >= values.requirement.skillPoints && values.cards >= values.requirement.cards &&
                   !values.atMax && NewTrackOverviewUI::UpgradeAmount() == 0);
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowSeasonProgression();
        overlay->ShowBaseResourcesOnly();
    }
    // Runs on every focus, so skill points bought in the shop show as soon as the player comes
    // back to this popup.
    updateUI();
}

void TrickUpgradePopup::ShowBackButton(bool forceSkip) {
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
        overlay->ShowBackButton(Bind(this, &TrickUpgradePopup::Exit), BackButtonText::BACK, forceSkip);
}

void TrickUpgradePopup::updateUI() {
    // Does nothing until OnEnter has built the card. The button's content needs no test of its
    // own, as it is made right after the button.
    if (!m_trickContent || !m_upgradeButton) return;
    const Values values = Compute();
    ZVContentTrickInfoUIA& card = *m_trickContent;
    // The fraction is dropped here and from the next level's score before the two are subtracted,
    // so the gain fits the points on show: 100.7 and 120.2 would give 120 - 100 = 20.
    const int points = static_cast<int>(m_trick->GetScore().score);

    int gain = 0;
    std::string levelText;
    // Asks whether a next level exists. With a maximum of 10, level 9 gives 10 > 10, which is
    // false, and level 10 gives 11 > 10, which is true. Only the other branch may ask for the
    // score of level + 1.
    if (values.level + 1 > TrickManager::GetMaxTrickLevel()) {
        card.UpgradedPoints().SetActivity(false);
        card.ProgressBarFlash().BaseElement().SetActivity(false);
        card.SetParameterCardProgressColor(GREY);
        levelText = "MAX";
    } else {
        // A trick priced by its sport's statistic is worth the same at every level: its upgrade adds nothing.
        if (!m_trick->GetStatistic()) gain = static_cast<int>(m_trick->GetScore(values.level + 1).score) - points;
        levelText = std::to_string(values.level);
        // The full bar is lit only when the cards suffice; lit at "0/4", it hid why the button is grey.
        card.SetParameterCardProgressColor(values.canUpgrade ? CARDS_READY_COLOR : GREY);
        card.ProgressBarFlash().BaseElement().SetActivity(values.canUpgrade);
    }
    card.SetParameterTrickPoints(static_cast<float>(points));
    // The count is not capped at the requirement: 6 cards of 4 needed read "6/4".
    card.SetParameterTrickCards(fmt::format("{}/{}", values.cards, values.requirement.cards));
    card.SetParameterLevel(levelText);
    card.SetParameterUpgradedPoints(static_cast<float>(gain));

    // Follows the cards and the level alone. Taking skill points into account here would close the
    // way to the shop.
    m_upgradeButton->SetParameterButtonControllerEnabled(values.canUpgrade);
    m_upgradeButton->SetParameterOuterOutlineVisible(values.canUpgrade);

    const bool enoughSkill = values.skillPoints >= values.requirement.skillPoints;
    // Mirrors the finger's flag below. With enough of everything and no upgrade made yet, the back
    // button gets true and the finger false; after one upgrade the back button gets false and the
    // finger true.
    ShowBackButton(enoughSkill && values.canUpgrade && NewTrackOverviewUI::UpgradeAmount() == 0);

    if (!enoughSkill) {
        // The button now opens the shop, so a finger left from an earlier refresh would point at
        // the wrong thing.
        m_upgradeTutorialFinger.Remove();
        m_upgradeButton->SetAction("button_action", Bind(this, &TrickUpgradePopup::popupShop));
    } else {
        // The press goes by way of the tutorial, which is handed startUpgrade as the action to
        // run.
        m_upgradeButton->SetAction("button_action", Bind(this, [this] {
                                       FTUE::Press(FTUE::UPGRADE_TRICK_BUTTON,
                                                   Bind(this, &TrickUpgradePopup::startUpgrade));
                                   }));
        const bool forceSkip = !values.canUpgrade || NewTrackOverviewUI::UpgradeAmount() > 0;
        // Beside the caption and from below, not in the button's middle from the upper right, where it hid the price.
        const UIElement caption = m_upgradeButtonContent->ZVTextHeaderAutosize().BaseElement().Parent();
        m_upgradeTutorialFinger.Offer(FTUE::UPGRADE_TRICK_BUTTON, forceSkip, caption,
                                      ZVTutorialFingerParams{}.m_animationTopLeft);
    }

    ZVButtonContentUpgradeUIA& content = *m_upgradeButtonContent;
    content.SetParameterCostVisible(true);
    // The price shown is skill points only; the cards needed appear in the count on the card.
    content.ZVTokenCost().ZVTextCost().SetParameterTextString(std::to_string(values.requirement.skillPoints));
    content.SetParameterBackgroundColor(values.canUpgrade ? READY_COLOR : GREY);
    content.SetParameterFlashVisible(values.canUpgrade);
}

// Greys the button before sending the request, so that a second tap cannot start another upgrade
// while the first is under way. updateUI sets all four properties again from fresh values.
void TrickUpgradePopup::startUpgrade() {
    Game::PlaySound("/UI/os-button-pos");
    m_upgradeButton->SetParameterButtonControllerEnabled(false);
    m_upgradeButton->SetParameterOuterOutlineVisible(false);
    m_upgradeButtonContent->SetParameterBackgroundColor(GREY);
    m_upgradeButtonContent->SetParameterFlashVisible(false);
    Game::PlayerData().UpgradeTrick(m_trick, Bind(this, &TrickUpgradePopup::upgradeComplete));
}

void TrickUpgradePopup::upgradeComplete() {
    Log::Info("upgrade compelete");
    // Raised before updateUI, which reads it for both skip flags; afterwards the finger would be
    // offered once more.
    ++NewTrackOverviewUI::UpgradeAmount();
    updateUI();
    // The opener hears of the upgrade after this card has been refreshed; the callback may be
    // empty.
    if (m_upgradeCallback) m_upgradeCallback();
    Game::PlaySound("/UI/os-upgrade");
}

// Reached with enough cards but too few skill points, since a lack of cards disables the button.
void TrickUpgradePopup::popupShop() {
    Log::Info("NOT ENOUGH SKILL POINTS");
    Game::Popups().OpenOutOfResources(SHOP_LOCATION);
}

}  // namespace Scrimlands
