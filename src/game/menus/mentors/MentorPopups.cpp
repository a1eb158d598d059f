/*
 * Runs the two mentor screens: MentorsPopup, the page of one mentor with the path of rewards, and
 * MentorUnlockPopup, where a card is picked to unlock a mentor. On the page, a press on the active
 * reward asks MentorsManager for the upgrade, and its callback rebuilds the path from the mentor's
 * new level. In the unlock popup the cards report to the popup, which keeps the single selection,
 * sends one unlock request and then replaces itself with the mentor's page. Both screens also
 * steer the shared resource and mentor overlays, which may be absent and are checked at each use.
 */
#include "game/menus/mentors/MentorPopups.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "engine/web/Url.h"
#include "framework/app/Log.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/IconButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/mentors/MentorContainers.h"
#include "game/layouts/mentors/MentorPage.h"
#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"
#include "game/layouts/mentors/ZVContainerMentorTipsUIA.h"
#include "game/layouts/menu/ZVTextMentorUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RewardLooks.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStyleConfig.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/TXAnalyticsManager.h"

namespace Scrimlands {

namespace {

// An available card is taller because it also carries the info text and the choose button, which
// the other cards don't get.
constexpr float AVAILABLE_CARD_HEIGHT = 0.57f;
constexpr float LOCKED_CARD_HEIGHT = 0.44f;
constexpr int LEVELS_PER_RANK = SportManager::RANK_CHALLENGE_COUNT;
constexpr char MENTOR_TOKEN[] = "images/tokens/token_mentor_points";
constexpr char INFO_FONT[] = "fonts/futuracom/latin-medium";
constexpr float INFO_FONT_SIZE = 32;
/// Where the finger on the first reward stands off the card's middle: its bottom-left tap lands on the left of the
/// reward's picture, the hand over the picture, below the sport and style at the card's top right.
constexpr Float2 REWARD_FINGER_OFFSET{-105, -85};
const Color WHITE = "#FFFFFF";
const Color LOCKED_CARD_TINT = "#888888";

// These names go into the link analytics event. The return after the switch serves None and any
// value outside the enum.
std::string MediaTypeName(MediaType type) {
    switch (type) {
        case MediaType::Instagram: return "Instagram";
        case MediaType::Tiktok: return "Tiktok";
        case MediaType::ZelvaneWebsite: return "ZelvaneWebsite";
        case MediaType::ZelvaneTV: return "ZelvaneTV";
        case MediaType::None: break;
    }
    return "None";
}

// Keeps both overlays on the same mentor; null clears them. Either overlay may be missing without
// affecting the other.
void ShowOverlayMentor(Mentor* mentor) {
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) {
        mentor ? mentors->SetActiveMentor(mentor) : mentors->ClearActiveMentor();
    }
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        mentor ? overlay->SetActiveMentor(*mentor) : overlay->ClearActiveMentor();
    }
}

}  // namespace

// Style first, then sport, joined by an underscore. The result is used as a text id, so the order
// has to match the localisation keys.
std::string StyleSportId(TrickStyle _style, Sport _sport) {
    return engine::EnumName(_style) + "_" + engine::EnumName(_sport);
}

// Returns false, after logging, when the text doesn't parse or isn't a web address. The parsed
// form serves the check alone; the browser gets the link as it was written.
bool OpenMentorLink(const std::string& _link) {
    // Links come from the server: only web addresses are handed to the browser.
    const std::optional<engine::Url> url = engine::Url::Parse(_link);
    if (!url || !url->IsWeb()) {
        Log::Error("Mentor link is not a web address: " + _link);
        return false;
    }
    engine::Engine::Current().Outside().Links().OpenUrl(_link);
    return true;
}

// One reward level

MentorProgressionRewardUI::MentorProgressionRewardUI(UIElement _parent, const Mentor& _mentor, int _index,
                                                     Action _upgradeCallback)
    : BaseUI(_parent), m_mentor(const_cast<Mentor*>(&_mentor)), m_upgradeCallback(std::move(_upgradeCallback)) {
    ZVProgressionRewardVerticalUIA& step = *UIA();
    // The level is the index of the next reward to claim: lower steps are claimed, the equal one
    // is active, higher ones are locked. At level 2 of 5 rewards, steps 0 and 1 are claimed, 2 is
    // active, 3 and 4 are locked. Once the level reaches the count, no step is active.
    const int level = _mentor.m_level;
    const int i = _index;
    const int count = static_cast<int>(_mentor.m_rewardsPerLevel.size());
    // Default parameters supply the two bar colours, because both halves of the bar pick from the
    // same pair.
    const ZVProgressionRewardVerticalParams defaults;
    m_active = i == level;

    step.SetParameterStepTextString(std::to_string(i + 1));
    // The bar is cut at both ends of the path: the first step has no past half and the last no
    // future half.
    step.SetParameterBarPastVisible(i != 0);
    // The past half counts as reached from level i, the future half only from i + 1, so the
    // coloured line ends at the active step. At level 2, step 1 is coloured on both halves, step 2
    // on its past half, step 3 on neither.
    step.SetParameterBarPastColor(level >= i ? defaults.m_barPastColor : defaults.m_barFutureColor);
    step.SetParameterBarFutureVisible(i != count - 1);
    step.SetParameterBarFutureColor(level > i ? defaults.m_barPastColor : defaults.m_barFutureColor);

    ZVButtonBaseUIA& button = step.ZVButtonReward().ZVButtonBase();
    button.SetParameterShearEnabled(true);
    button.SetParameterOuterOutlineVisible(m_active);
    button.SetParameterButtonControllerEnabled(m_active);

    const bool locked = level < i;
    const Ptr<ZVButtonRewardContentUIA> reward = RewardLooks::Build(button.ContentContainer(), i < level, locked);
    // The index must lie within the mentor's rewards, since at() throws otherwise; BuildPath keeps
    // to that range.
    RewardLooks::ShowGacha(*reward, _mentor.m_rewardsPerLevel.at(size_t(i)));
    const TrickStyleConfig& style = TrickManager::GetStyleConfig(_mentor.m_style);
    ZVTextStyleUIA& styleText = reward->ZVTextStyle();
    styleText.BaseElement().SetActivity(true);
    styleText.SetParameterStyleImage(style.icon);
    styleText.SetParameterStyleTextString(Localized(StyleSportId(_mentor.m_style, _mentor.m_sport)));
    styleText.SetParameterStyleTextColor(style.color);
    ZVTokenCostUIA& cost = reward->ZVTokenCost();
    cost.BaseElement().SetActivity(m_active);
    // Price, click action and highlight belong to the active step alone, so claimed and locked
    // steps have nothing to press.
    if (m_active) {
        cost.SetParameterTokenImage(MENTOR_TOKEN);
        cost.ZVTextCost().SetParameterTextString(std::to_string(Game::MentorsManager().GetRequiredStreetCred(i)));
        button.BaseElementController().SetClickAction(Bind(this, &MentorProgressionRewardUI::upgrade));
        button.SetParameterOutlineOuterColor(RewardLooks::ACTIONABLE_COLOR);
        reward->ZVContentReward().SetParameterBackgroundImageColor(RewardLooks::ACTIONABLE_COLOR);
        m_tutorialFinger.Offer(FTUE::MENTOR_CLAIM_FIRST_REWARD_BUTTON, i > 0, button.ContentContainer(),
                               ZVTutorialFingerParams{}.m_animationBottomLeft, REWARD_FINGER_OFFSET);
    }
}

// The callback leads to MentorsPopup::BuildPath, which destroys this step. Code added after the
// upgrade call must not count on the step still being there.
void MentorProgressionRewardUI::upgrade() {
    const Mentor* mentor = m_mentor.Get();
    if (!mentor) return;
    Game::PlaySound("/UI/os-claim");
    Game::MentorsManager().UpgradeMentor(*mentor, m_upgradeCallback);
}

// The mentor page

MentorsPopup::MentorsPopup(Mentor& _mentor)
    : ZvPopupState(fmt::format("MentorsPopup.{0}", engine::EnumName(Game::SelectedSport()))), m_mentor(&_mentor) {
    // The overlays show the mentor as soon as the popup is constructed, before it is entered;
    // OnExit clears them again.
    ShowOverlayMentor(&_mentor);
}

// The order matters: the content lives inside the container, and updateContent does nothing until
// both exist.
void MentorsPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_container = New<ZVContainerMentorProgressionUIA>(UIA()->BaseElement());
    m_mentorContent =
        New<ZVPopupMentorContentUIA>(m_container->ZVPopupContentMentor().ZVButtonBase().ContentContainer());
    updateContent();
}

// Swaps the mentor within the open page instead of opening another popup, so updateContent must
// overwrite or clear everything the previous mentor left.
void MentorsPopup::SelectMentor(Mentor& _mentor) {
    m_mentor = &_mentor;
    ShowOverlayMentor(&_mentor);
    updateContent();
}

// Each call reports a mentor-open event. That is why an upgrade goes to BuildPath alone:
// refreshing the whole page would count as another opening.
void MentorsPopup::updateContent() {
    Mentor* mentor = m_mentor.Get();
    if (!mentor || !m_mentorContent) return;
    Game::TXAnalyticsManager().CreateMentorOpenEvent(mentor->m_mentorId);
    const TrickStyle styleId = mentor->m_style;
    const Sport sport = mentor->m_sport;
    const TrickStyleConfig& style = TrickManager::GetStyleConfig(styleId);
    const Color color = MentorsManager::GetBackgroundColor(styleId);

    ZVPopupMentorContentUIA& page = *m_mentorContent;
    page.SetParameterStyleImage(style.icon);
    page.SetParameterBackgroundColor(color);
    page.SetParameterQuoteTextLocaId(mentor->m_quote);
    page.ZVTextMentor().SetParameterTextMentor(mentor->m_name);
    ZVContentMentorUIA& picture = page.ZVContentMentor();
    picture.SetParameterBackgroundColor(color);
    picture.SetParameterMentorImage("images/mentors/" + mentor->m_image + "_action");
    picture.SetParameterMentorActionImage(true);
    picture.SetParameterMentorPortraitImage(false);
    page.ZVTextFloatingStyle().SetParameterTextLocaId(StyleSportId(styleId, sport));
    page.ZVTextFloatingStyle().SetParameterTextFontColor(color);

    ZVContainerMentorTipsUIA& tips = page.ZVContainerMentorTips();
    // One tip comes from the style and one from the sport, and freerun shows none of them. A BMX
    // mentor with the WILD style shows the vert and bmx tips. Any sport other than freerun and BMX
    // gets the skate tip.
    const bool freerun = sport == Sport::FREERUN;
    tips.SetParameterDash(!freerun && styleId == TrickStyle::FRESH);
    tips.SetParameterVert(!freerun && styleId == TrickStyle::WILD);
    tips.SetParameterGrind(!freerun && styleId == TrickStyle::DARK);
    tips.SetParameterBmx(!freerun && sport == Sport::BMX);
    tips.SetParameterSkate(!freerun && sport != Sport::BMX);

    const UIElement links = page.SocialMediaContainer();
    // The page is reused between mentors, so the previous mentor's links have to go first.
    links.DestroyChildren();
    const std::string mentorId = mentor->m_mentorId;
    for (const std::string& link : mentor->m_socialMediaLinks) {
        const std::string icon = MentorsManager::GetLinkIcon(link);
        // A link for which no icon is known gets no button.
        if (icon.empty()) continue;
        const MediaType type = MentorsManager::GetMediaType(link);
        auto button = New<ZVButtonBaseCircleUIA>(links);
        auto content = New<ZVButtonContentSocialMediaUIA>(button->ContentContainer());
        content->SetParameterSocialMediaImage(icon);
        // The handler holds its own copies of the id and link, so it doesn't depend on the mentor.
        // The event is sent before the link is checked, so refused links are counted too.
        button->BaseElementController().SetClickAction([mentorId, type, link] {
            Game::PlaySound("/UI/os-button-pos");
            Game::TXAnalyticsManager().CreateMentorLinkOpenEvent(mentorId, MediaTypeName(type));
            OpenMentorLink(link);
        });
    }
    BuildPath(true);
}

// Rebuilds every step, because one new level changes the bar colours, the locks and the active
// step together. The old steps are destroyed before their container is emptied and refilled.
void MentorsPopup::BuildPath(bool throughTutorial) {
    Mentor* mentor = m_mentor.Get();
    if (!m_container || !mentor) return;
    for (const Ptr<MentorProgressionRewardUI>& step : m_steps) step->Destroy();
    m_steps.clear();
    const UIElement path = m_container->ContentContainer();
    path.DestroyChildren();
    const int count = static_cast<int>(mentor->m_rewardsPerLevel.size());
    for (int i = 0; i < count; ++i) {
        Action callback = Bind(this, &MentorsPopup::onUpgrade);
        // The tutorial press wraps the callback of the upgrade, not the tap itself. As only the
        // active step can be pressed, a mentor at level 0 reports the first-reward id and one at
        // level 3 the other id.
        if (throughTutorial) {
            const std::string pressId =
                i == 0 ? FTUE::MENTOR_CLAIM_FIRST_REWARD_BUTTON : FTUE::MENTOR_LOCKED_REWARD_BUTTON;
            callback = Bind(this, [this, pressId] { FTUE::Press(pressId, Bind(this, &MentorsPopup::onUpgrade)); });
        }
        m_steps.push_back(New<MentorProgressionRewardUI>(path, *mentor, i, std::move(callback)));
    }
}

// Rebuilds without the tutorial wrapping, so further upgrades call this method directly until
// updateContent runs again.
void MentorsPopup::onUpgrade() {
    BuildPath(false);
}

// Runs whenever the popup gains focus, so the overlays are set up again after another screen has
// changed them. The upgrade check is made here too and is not repeated after an upgrade.
void MentorsPopup::OnFocus() {
    ZvPopupState::OnFocus();
    const Mentor* mentor = m_mentor.Get();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBackButton(Bind(this, &MentorsPopup::Exit), BackButtonText::BACK,
                                mentor && Game::MentorsManager().CanUpgradeMentor(*mentor));
        overlay->ShowSeasonProgression();
        overlay->ShowBaseResourcesOnly();
    }
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->ShowMentors();
}

// Undoes what the constructor and OnFocus did to the overlays, so the next screen doesn't inherit
// this mentor.
void MentorsPopup::OnExit() {
    ZvPopupState::OnExit();
    ShowOverlayMentor(nullptr);
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
}

// A card to unlock

MentorUnlockButtonUI::MentorUnlockButtonUI(UIElement _parent, Mentor& _mentor, MentorUnlockPopup& _popup)
    : BaseUI(_parent), m_mentor(&_mentor), m_popup(&_popup) {
    ZVContainerMentorCardUIA& card = *UIA();
    // Two flags give the card its three looks: available, with the full controls; already
    // unlocked, shown as claimed; and locked, greyed with the rank it needs.
    const bool unlocked = _mentor.IsUnlocked();
    const bool available = _mentor.IsUnlockAvailable();
    const Color color = MentorsManager::GetBackgroundColor(_mentor.m_style);
    const TrickStyleConfig& style = TrickManager::GetStyleConfig(_mentor.m_style);

    card.SetParameterMentorCardHeight(available ? AVAILABLE_CARD_HEIGHT : LOCKED_CARD_HEIGHT);
    card.SetParameterSelected(false);
    card.SetParameterUnlocked(unlocked);
    card.SetParameterStatusTextVisible(!available);
    if (unlocked) {
        card.SetParameterStatusTextLocaId("already_unlocked");
    } else if (!available) {
        // Integer division turns the required sport level into a rank, dropping the remainder: if
        // a rank had 5 levels, levels 10 and 12 would both show 2. A mentor without a required
        // level gets an empty rank.
        const std::string rank =
            _mentor.m_requiredSportLevel ? std::to_string(*_mentor.m_requiredSportLevel / LEVELS_PER_RANK) : "";
        card.SetParameterStatusTextLocaId(LocalizedFormat("unlocks_at", rank, "unlocks_at"));
    }

    ZVButtonBaseUIA& main = card.ZVButtonBase();
    main.SetParameterOuterOutlineVisible(available);
    main.SetParameterButtonControllerEnabled(available);
    // The action is bound on each card, but the controller enabled above decides whether it can be
    // pressed, so just available cards can be selected.
    main.BaseElementController().SetClickAction(Bind(this, &MentorUnlockButtonUI::onSelect));

    auto content = New<ZVButtonMentorContentUIA>(main.ContentContainer());
    content->ZVTextMentor().SetParameterTextMentor(_mentor.m_name);
    content->ZVTextMentor().SetParameterStyleImageVisible(false);
    content->ZVContainerNotification().BaseElement().SetActivity(false);
    content->SetParameterTitleVisible(true);
    content->ZVTextFloatingStyle().SetParameterTextLocaId(Localized(StyleSportId(_mentor.m_style, _mentor.m_sport)));
    content->ZVTextFloatingStyle().SetParameterTextFontColor(color);
    content->ZVTextFloatingStyle1().SetParameterTextLocaId("mentor");
    content->SetParameterStyleIcon(style.icon + "_small");
    content->ZVContentMentor().SetParameterMentorImage(_mentor.ImageSlanted());
    content->ZVContentMentor().SetParameterBackgroundColor(color);

    // The tint and the grey material apply to locked cards; an already unlocked one keeps its
    // colours.
    if (!unlocked && !available) content->ZVContentMentor().SetParameterColorTint(LOCKED_CARD_TINT);
    content->SetParameterLocked(!(unlocked || available));
    content->SetParameterClaimed(unlocked);
    if (!available && !unlocked) App::UI().SetGrayscaleMaterialToElement(content->ZVContentMentor().BaseElement());

    // The rest builds the info panel and the choose button, which exist for available cards only.
    if (!available) return;
    ZVButtonBaseUIA& info = card.ZVButtonBase1();
    info.SetParameterOuterOutlineVisible(false);
    // The info panel borrows a button frame for its looks and must not react to presses.
    info.SetParameterButtonControllerEnabled(false);
    auto infoText = New<ZVButtonContentInfoUIA>(info.ContentContainer());
    ZVTextHeaderUIA& text = infoText->ZVTextHeader();
    text.SetParameterTextFontColor(WHITE);
    text.SetParameterTextLocaId(_mentor.UnlockInfoTextId());
    text.SetParameterTextFont(INFO_FONT);
    text.SetParameterTextFontSize(INFO_FONT_SIZE);
    text.SetParameterTextAlignH(Pravix::Text::HorizontalAlignment::LEFT);
    text.SetParameterLineSpacing(0);

    ZVButtonBaseUIA& choose = card.ZVButtonBase2();
    choose.BaseElementController().SetClickAction(Bind(this, &MentorUnlockButtonUI::onChoose));
    choose.SetParameterButtonControllerEnabled(true);
    choose.SetParameterOuterOutlineVisible(true);
    choose.SetParameterShearEnabled(true);
    // Flips the horizontal slant so the button leans the other way: a shear of (0.1, 0) becomes
    // (-0.1, 0).
    const Float2 shear = choose.Parameters().m_shearAmount;
    choose.SetParameterShearAmount(Float2(-shear.x, shear.y));
    auto chooseText = New<ZVButtonContentTextUIA>(choose.ContentContainer());
    chooseText->SetParameterFlashVisible(true);
    chooseText->ZVTextHeader().SetParameterTextLocaId("choose");
    chooseText->ZVTextHeader().SetParameterTextAlignH(Pravix::Text::HorizontalAlignment::CENTER);
}

// Turns off the card's main button while it is selected, so the same card can't be selected twice
// in a row.
void MentorUnlockButtonUI::Select() {
    if (!UIA()) return;
    UIA()->SetParameterSelected(true);
    UIA()->ZVButtonBase().SetParameterOuterOutlineVisible(false);
    UIA()->ZVButtonBase().SetParameterButtonControllerEnabled(false);
}

// Enables the main button without checking availability. That holds because only a card selected
// earlier, and so an available one, gets here.
void MentorUnlockButtonUI::Deselect() {
    if (!UIA()) return;
    UIA()->SetParameterSelected(false);
    UIA()->ZVButtonBase().SetParameterOuterOutlineVisible(true);
    UIA()->ZVButtonBase().SetParameterButtonControllerEnabled(true);
}

// The card doesn't mark itself; the popup does, so that it can deselect the previous card first.
void MentorUnlockButtonUI::onSelect() {
    Game::PlaySound("/UI/os-toggle");
    if (MentorUnlockPopup* popup = m_popup.Get()) popup->OnSelectMentor(*this);
}

// The popup or the mentor may be gone by the time of the press; then the sound is all that
// happens.
void MentorUnlockButtonUI::onChoose() {
    Game::PlaySound("/UI/os-claim");
    MentorUnlockPopup* popup = m_popup.Get();
    Mentor* mentor = m_mentor.Get();
    if (popup && mentor) popup->StartUnlock(*mentor);
}

// The unlock popup

MentorUnlockPopup::MentorUnlockPopup(Sport _sport)
    : ZvPopupState(fmt::format("MentorUnlockPopup.{0}", engine::EnumName(_sport))), m_sport(_sport) {}

void MentorUnlockPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_mentorUnlockContainer = New<ZVContainerMentorUnlockUIA>(UIA()->BaseElement());
    ZVContainerMentorUnlockUIA& body = *m_mentorUnlockContainer;
    body.ZVElementSportHeader().SetParameterSportNameImage(Game::Graphics().GetSportNameImage(m_sport));
    body.ZVElementSportHeader().SetParameterTextVisible(false);
    const int rank = Game::SportManager().GetRank(m_sport);
    body.ZVContentRank().SetParameterRankImage(Game::Graphics().GetRankRibbonImage(rank));
    body.ZVContentRank().ZVTextHeader().SetParameterTextString(std::to_string(rank));
    auto info = New<ZVButtonContentInfoUIA>(body.ZVButtonBase().ContentContainer());
    info->ZVTextHeader().SetParameterTextFontColor(WHITE);
    info->ZVTextHeader().SetParameterTextLocaId("mentor_unlock_info");
    // Adds one card for each mentor of the sport. m_cards holds on to them, while each card refers
    // back to this popup.
    for (const auto& [style, mentor] : Game::MentorsManager().GetMentors(m_sport))
        m_cards.push_back(New<MentorUnlockButtonUI>(body.CardContainer(), *mentor, *this));
    // It comes by itself, over the menu or at the end of a reward: a tap as it comes was aimed at the screen under it.
    m_tapGuard.Cover(*this, TapGuard::ARRIVING_SECONDS);
}

// The popup takes the whole screen for the choice, so the overlays are hidden each time it gains
// focus, including after something above it closes.
void MentorUnlockPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
}

void MentorUnlockPopup::OnSelectMentor(MentorUnlockButtonUI& _card) {
    if (MentorUnlockButtonUI* previous = m_selectedButton.Get()) previous->Deselect();
    m_selectedButton = &_card;
    _card.Select();
}

void MentorUnlockPopup::StartUnlock(Mentor& _mentor) {
    // Lets a single request through: further presses while the unlock is under way are ignored.
    // The hidden body below also takes the cards out of reach.
    if (m_unlocking) return;
    m_unlocking = true;
    if (m_mentorUnlockContainer) m_mentorUnlockContainer->BaseElement().SetActivity(false);
    Game::MentorsManager().UnlockMentor(_mentor.m_mentorId, Bind(this, [this] {
                                            MentorUnlockButtonUI* selected = m_selectedButton.Get();
                                            // The mentor is taken and held before Exit, because
                                            // the card it comes from belongs to the popup being
                                            // closed. The mentor page opens after that, so it
                                            // doesn't stack on top of this popup.
                                            Ptr<Mentor> mentor(selected ? selected->GetMentor() : nullptr);
                                            Exit();
                                            if (mentor) Game::Popups().OpenMentors(*mentor);
                                        }));
}

}  // namespace Scrimlands
