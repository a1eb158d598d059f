/*
 * Shows the mentors of the selected sport as a grid of cards, and one mentor's full page as a
 * sub-state of that grid. Both read from a MentorScreenData, which holds the manager and a
 * function for the street cred, so amounts are read afresh on each redraw. Redrawing destroys the
 * old cards, social buttons and path items and builds new ones. Claiming a step on the page goes
 * to the manager's UpgradeMentor, whose callback redraws the page and then the grid. The two
 * screens share the overlay's back button, so each sets its own action when it comes to the front.
 */
#include "game/menus/unused/MentorStates.h"

#include "framework/app/App.h"
#include "framework/app/states/StateManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/settings/AccountButtons.h"
#include "game/layouts/tokens/ResourceWidgets.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr Color LOCKED_CARD = "676767";
constexpr Color LOCKED_DARKENING = "828282";
constexpr Color OPEN_DARKENING = "FFFFFF";

Sport SelectedSport() {
    return Game::TryInstance() ? Game::SelectedSport() : Sport::NONE;
}

// Reports whichever state the manager holds as active at the time of the call, not necessarily the
// one that is exiting. Nothing is sent without analytics, an active state or an id for it.
void SendActiveStateChange() {
    AnalyticsManager* analytics = App::TryAnalyticsManager();
    StateManager* states = App::TryStateManager();
    const State* active = states ? states->ActiveState() : nullptr;
    if (!analytics || !active) return;
    if (const auto id = active->GetStateIDForAnalytics()) analytics->CreateStateChangeEvent(*id);
}

void ShowBackButton(Action action) {
    if (!Game::TryInstance()) return;
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
        overlay->ShowBackButton(std::move(action), BackButtonText::BACK, false);
}

// A level of -1 means not recruited. Level 0 already counts as recruited, with the rewards of
// level 1 still to be claimed. A mentor without a style never counts.
bool IsRecruited(const Mentor& mentor) {
    return mentor.m_level != -1 && mentor.m_style != TrickStyle::NONE;
}

// Builds the image name from the enumerator's name in lower case: a style named WILD would give
// "reward_trick_card_wild". Renaming an enumerator therefore changes which image is looked up.
std::string StyleIcon(TrickStyle style) {
    return "reward_trick_card_" + ToLower(engine::EnumName(style));
}

// Turns the manager's out_of_range exception into null, so that callers can skip a missing mentor.
// The pointer refers to the manager's own object and owns nothing.
Mentor* FindMentor(const MentorsManager& mentors, Sport sport, TrickStyle style) {
    try {
        return &mentors.GetMentorData(sport, style);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

// The street cred is stored as a function rather than a number, so a screen that stays open sees
// later changes. This reaches into Game without testing for an instance, so one must exist.
MentorScreenData MentorScreenData::Current() {
    return {&Game::MentorsManager(), [] { return Game::PlayerData().StreetCred(); }};
}

// The grid.

MentorState::MentorState(Action _exitCallback) : m_exitCallback(std::move(_exitCallback)) {}

MentorState::MentorState(Action _exitCallback, MentorScreenData _data)
    : m_exitCallback(std::move(_exitCallback)), m_data(std::move(_data)) {}

// Fetches the game's data on first use and keeps it; data given to the constructor is used
// instead. The returned reference points into the member, so it is valid only as long as this
// state.
const MentorScreenData& MentorState::Data() {
    if (!m_data) m_data = MentorScreenData::Current();
    return *m_data;
}

std::optional<std::string> MentorState::GetStateIDForAnalytics() const {
    return fmt::format("MentorState.{0}", engine::EnumName(SelectedSport()));
}

void MentorState::OnEnter() {
    VisualState::OnEnter();
    // There are two ways back. This layout action asks the parent to drop its sub-state and does
    // not call the exit callback itself, while the overlay's button below goes through
    // ExitMentorsState, which does.
    RegisterAction("back", Bind(this, [this] {
                       if (State* parent = ParentState()) parent->ExitSubState();
                   }));
    const std::string sport = engine::EnumName(SelectedSport());
    UIA().SetParameterMentorsHeaderText(sport + " Mentors");
    UIA().SetParameterStatsHeaderText(sport + " Stats");
    if (Game::TryInstance()) {
        ShowBackButton(Bind(this, &MentorState::ExitMentorsState));
        if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideMessagingButton();
    }
    UpdateUI();
}

void MentorState::OnExit() {
    SendActiveStateChange();
    VisualState::OnExit();
}

void MentorState::UpdateUI() {
    UpdateUI(SelectedSport());
}

// Rebuilds the whole grid, so it can be called again after an upgrade without leaving doubled
// cards.
void MentorState::UpdateUI(Sport _sport) {
    const MentorScreenData& _data = Data();
    for (const Ptr<MentorCardUIA>& card : m_cards) {
        // A card may already have been destroyed elsewhere while its pointer is still in the list.
        if (card && !card->IsDestroyed()) card->Destroy();
    }
    m_cards.clear();
    for (const TrickStyle style : GRID_STYLES) {
        Mentor* mentor = FindMentor(*_data.mentors, _sport, style);
        // A style without a mentor in this sport gets no card, so the grid can hold fewer cards
        // than GRID_STYLES has entries.
        if (!mentor) continue;
        auto card = New<MentorCardUIA>(UIA().Grid());
        // The card holds the mentor weakly: if the mentor is gone when the card is tapped, the tap
        // does nothing.
        card->SetAction("button_action", Bind(this, [this, weak = Weak<Mentor>(mentor)] {
                            if (weak) openSingleMentorState(*weak);
                        }));
        FillCard(*card, *mentor, _data);
        m_cards.push_back(card);
    }
    UIA().MentorStatsWindow().StatList().DestroyChildren();
}

// Tells apart three cases: recruited with a next level to buy, recruited at the top level, and
// locked. The price is shown first for a recruited mentor and hidden again at the top.
void MentorState::FillCard(MentorCardUIA& _card, const Mentor& _mentor, const MentorScreenData& _data) {
    _card.SetParameterMentorImage(_mentor.m_image);
    _card.SetParameterMentorName(_mentor.m_name);
    _card.SetParameterStyleIcon(StyleIcon(_mentor.m_style));
    _card.SetParameterStyleIconVisible(true);
    _card.SetParameterSubtitleText(Localized(engine::EnumName(_mentor.m_style) + "_style") + " Mentor");
    const MentorsManager& mentors = *_data.mentors;
    const int streetCred = _data.streetCred();
    if (IsRecruited(_mentor)) {
        const int level = _mentor.m_level;
        _card.SetParameterLevelVisible(level > 0);
        _card.SetParameterPriceVisible(true);
        // Level 0 reads "RECRUIT MENTOR", and level 2 reads "Upgrade to level 3".
        _card.SetParameterInfoText(level > 0 ? "Upgrade to level " + std::to_string(level + 1) : "RECRUIT MENTOR");
        // The cost is looked up by the current level, and the last level has no next step. With a
        // count of 10, levels 0 to 8 show a cost and level 9 hides the price.
        if (level < mentors.StreetCredLevelCount() - 1) {
            const int cost = mentors.GetRequiredStreetCred(level);
            _card.ResourceCost().SetParameterResourceAmount(std::to_string(streetCred) + " / " + std::to_string(cost));
            // Having exactly the cost is enough: 100 of 100 can upgrade, 99 of 100 cannot.
            _card.SetParameterUpgradeAvailable(streetCred >= cost);
        } else {
            _card.Info().SetActivity(false);
            _card.SetParameterPriceVisible(false);
        }
        _card.SetParameterMentorLevel(std::to_string(level));
        _card.SetParameterLockVisible(false);
        _card.SetParameterCardColor(Color(_mentor.m_color));
        _card.SetParameterMentorImageDarkening(OPEN_DARKENING);
    } else {
        _card.SetParameterLevelVisible(false);
        _card.SetParameterLockVisible(true);
        _card.SetParameterInfoText("UNLOCKS AT " + engine::EnumName(_mentor.m_sport) + " RANK " +
                                   std::to_string(mentors.LastMentorSportLevel()));
        _card.SetParameterCardColor(LOCKED_CARD);
        _card.SetParameterMentorImageDarkening(LOCKED_DARKENING);
        _card.SetParameterPriceVisible(false);
    }
}

void MentorState::ExitMentorsState() {
    // The callback is copied first, so that calling it after Exit touches no member of a state
    // that may have been released by then.
    const Action callback = m_exitCallback;
    Exit();
    if (callback) callback();
}

void MentorState::openSingleMentorState(Mentor& _mentor) {
    // Hands over this grid's own data, so the page reads the same manager and street cred source
    // as the cards.
    ChangeSubState(New<SingleMentorState>(_mentor, Data()));
}

// The page had put its own action on the back button, so after leaving the page the button must be
// pointed at leaving the grid again.
void MentorState::ExitSingleMentorState() {
    ExitSubState();
    ShowBackButton(Bind(this, &MentorState::ExitMentorsState));
}

// The full page.

SingleMentorState::SingleMentorState(Mentor& _mentor) : SingleMentorState(_mentor, MentorScreenData::Current()) {}

SingleMentorState::SingleMentorState(Mentor& _mentor, MentorScreenData _data)
    : m_mentor(&_mentor), m_data(std::move(_data)) {
    // Fills the page during construction, so the mentor and the data have to be set by the
    // initializers before this call.
    updateUI();
}

std::optional<std::string> SingleMentorState::GetStateIDForAnalytics() const {
    return fmt::format("SingleMentorState.{0}.{1}", engine::EnumName(SelectedSport()),
                       m_mentor ? m_mentor->m_name : std::string());
}

// Null when the page was opened by some other state, so callers must test it before they use the
// grid.
MentorState* SingleMentorState::ParentMentorState() const {
    return dynamic_cast<MentorState*>(ParentState());
}

void SingleMentorState::OnEnter() {
    VisualState::OnEnter();
    ShowPageBackButton();
}

// The download of unlocked track pieces is started before the page is left. Without a grid as
// parent, the button starts the download and does not leave the page.
void SingleMentorState::ShowPageBackButton() {
    ShowBackButton(Bind(this, [this] {
        Game::HomeTrackManager().DownloadUnlockedTrackPieces();
        if (MentorState* parent = ParentMentorState()) parent->ExitSingleMentorState();
    }));
}

void SingleMentorState::OnExit() {
    SendActiveStateChange();
    VisualState::OnExit();
}

// Picks the icon by a case-sensitive search in the link, with Instagram tested first. A link that
// names neither service gets the general icon.
std::string SingleMentorState::SocialIcon(const std::string& _link) {
    if (_link.find("instagram") != std::string::npos) return "social_icon_instagram";
    if (_link.find("tiktok") != std::string::npos) return "social_icon_tiktok";
    return "social_icon_zelvane";
}

void SingleMentorState::updateUI() {
    if (!m_mentor) return;
    // Looks the mentor up again by sport and style, so that a level changed in the manager is
    // shown. If the lookup fails, the mentor already held stays. The reference below must be bound
    // after this, or it could refer to the old object.
    if (Mentor* fresh = FindMentor(*m_data.mentors, m_mentor->m_sport, m_mentor->m_style)) m_mentor = fresh;
    const Mentor& mentor = *m_mentor;
    const int streetCred = m_data.streetCred();
    MentorFullscreenUIA& ui = UIA();
    ShowMentor(ui, mentor);
    ShowLevel(ui, mentor, streetCred);
    ShowRewardPath(ui, mentor, streetCred);
}

void SingleMentorState::ShowMentor(MentorFullscreenUIA& _ui, const Mentor& _mentor) {
    _ui.SetParameterMentorImage(_mentor.m_image);
    _ui.SetParameterMentorName(_mentor.m_name);
    _ui.SetParameterCountry(Localized(_mentor.m_country));
    // This passes a text id made from the mentor's id, not the quote itself: an id "m7" gives
    // "m7_quote". The country, by contrast, is localized for its label but used raw for the flag.
    _ui.SetParameterQuote(_mentor.m_mentorId + "_quote");
    _ui.SetParameterFlag(_mentor.m_country);

    for (const Ptr<SocialButtonUIA>& button : m_socialButtons) {
        if (button && !button->IsDestroyed()) button->Destroy();
    }
    m_socialButtons.clear();
    for (const std::string& link : _mentor.m_socialMediaLinks) {
        // Empty entries in the link list get no button.
        if (link.empty()) continue;
        auto button = New<SocialButtonUIA>(_ui.Socials());
        button->SetAction("button_action", Bind(this, &SingleMentorState::openSocialMedia, link));
        button->SetParameterSocialIcon(SocialIcon(link));
        m_socialButtons.push_back(button);
    }

    const TrickStyle style = _mentor.m_style;
    if (style != TrickStyle::NONE) {
        _ui.SetParameterStyleIcon(StyleIcon(style));
        _ui.SetParameterStyleIconVisible(true);
        _ui.SetParameterSubtitleText(Localized(engine::EnumName(style) + "_style") + " " + Localized("mentor"));
    } else {
        _ui.SetParameterStyleIconVisible(false);
        _ui.SetParameterSubtitleText(Localized("core_mentor"));
    }
}

// Follows the same cases as FillCard on the grid, including the same level bound, so a change to
// the rules for price or lock belongs in both.
void SingleMentorState::ShowLevel(MentorFullscreenUIA& _ui, const Mentor& _mentor, int _streetCred) const {
    const MentorsManager& mentors = *m_data.mentors;
    const int level = _mentor.m_level;
    if (!IsRecruited(_mentor)) {
        _ui.SetParameterLevelVisible(false);
        _ui.SetParameterLockVisible(true);
        _ui.SetParameterInfoText("UNLOCKS AT " + engine::EnumName(_mentor.m_sport) + " LEVEL " +
                                 std::to_string(mentors.LastMentorSportLevel()));
        _ui.SetParameterCardColor(LOCKED_CARD);
        _ui.SetParameterMentorImageDarkening(LOCKED_DARKENING);
        _ui.SetParameterPriceVisible(false);
        return;
    }
    _ui.SetParameterLevelVisible(level > 0);
    if (level > 0) {
        _ui.SetParameterInfoText(Localized("upgrade_to_level") + "  " + std::to_string(level + 1));
        _ui.SetParameterPriceVisible(true);
    } else {
        // At level 0 there is no upgrade price to show, because the first rewards are still
        // waiting to be claimed on the path.
        _ui.SetParameterPriceVisible(false);
        _ui.SetParameterInfoText("Claim level 1 rewards!");
    }
    if (level < mentors.StreetCredLevelCount() - 1) {
        _ui.SetParameterUpgradeAvailable(_streetCred >= mentors.GetRequiredStreetCred(level));
    } else {
        _ui.SetParameterPriceVisible(false);
    }
    _ui.SetParameterMentorLevel(std::to_string(level));
    _ui.SetParameterLockVisible(false);
    _ui.SetParameterCardColor(Color(_mentor.m_color));
    _ui.SetParameterMentorImageDarkening(OPEN_DARKENING);
}

// Rebuilds the reward path with one item per entry in the mentor's rewards. At level 2 with five
// rewards, items 0 and 1 are claimed, item 2 is the next step, and items 3 and 4 are locked. At
// level -1 no index matches the level, so a mentor with a style shows every item locked.
void SingleMentorState::ShowRewardPath(MentorFullscreenUIA& _ui, const Mentor& _mentor, int _streetCred) {
    const MentorsManager& mentors = *m_data.mentors;
    const int level = _mentor.m_level;
    // The path content keeps its first child, the line.
    std::vector<UIElement> children;
    // The children are gathered before any is destroyed, so the walk does not run over a list that
    // is changing.
    for (UIElement child : _ui.Content().Children()) children.push_back(child);
    for (size_t i = 1; i < children.size(); ++i) children[i].Destroy();
    m_pathItems.clear();
    const int count = int(_mentor.m_rewardsPerLevel.size());
    for (int i = 0; i < count; ++i) {
        auto item = New<MentorPathItemUIA>(_ui.Content());
        // A mentor without a style has no steps to claim, so the whole path is shown as claimed
        // and cannot be tapped.
        if (i < level || _mentor.m_style == TrickStyle::NONE) {
            item->SetParameterClaimed(true);
            item->SetParameterClaim(false);
            item->BaseElement().SetInteractability(false);
        } else if (i == level) {
            const int cost = mentors.GetRequiredStreetCred(level);
            item->ResourceCost().SetParameterResourceAmount(std::to_string(_streetCred) + " / " + std::to_string(cost));
            // With 80 of 100 the step is greyed and gets no claim action; from 100 on it can be
            // claimed.
            if (_streetCred < cost) {
                item->SetParameterClaim(false);
                item->SetParameterSubtitleVisible(true);
                item->SetParameterLocked(false);
                item->SetParameterStepColor("9A9A9A");
            } else {
                item->SetParameterClaim(true);
                // The mentor is read when the button is tapped, not when the item is built, so the
                // claim applies to the object the page holds at that moment.
                item->SetAction("claim", Bind(this, [this] {
                                    if (m_mentor) upgradeMentor(*m_mentor);
                                }));
                item->SetParameterStepColor("FFFFFF");
                item->SetParameterButtonColor("FFCC00");
            }
            item->SetParameterNextStep(true);
            item->SetParameterClaimed(false);
        } else {
            item->SetParameterClaim(false);
            item->SetParameterClaimed(false);
            item->SetParameterLocked(true);
            item->SetParameterStepColor("FFFFFF");
            item->BaseElement().SetInteractability(false);
        }
        item->SetParameterRewardImage("reward_gacha_1");
        item->SetParameterRewardSubtitle("subtitle");
        item->SetParameterRewardText("reward text");
        // The index counts from 0 and the label from 1, so the item at the current level is
        // labelled with the level it leads to.
        item->SetParameterStepNumber(std::to_string(i + 1));
        item->SetParameterSubtitleVisible(true);
        item->SetParameterTrickCard(false);
        m_pathItems.push_back(item);
    }
    // The line is filled by the share of claimed steps: level 2 of 5 gives 0.4. An empty path
    // gives 0 and avoids dividing by zero.
    _ui.SetParameterPathLineFill(count > 0 ? float(level) / float(count) : 0.0f);
}

void SingleMentorState::upgradeMentor(Mentor& _mentor) {
    // The upgrade goes to the running game's manager, not to the one in m_data. Nothing is redrawn
    // here, since that waits for the callback.
    Game::MentorsManager().UpgradeMentor(_mentor, Bind(this, &SingleMentorState::exitRewardClaimPopupCallback));
}

void SingleMentorState::exitRewardClaimPopupCallback() {
    // The page is redrawn first and picks up the upgraded mentor, then the grid beneath it, so
    // that the card shows the new level when the player goes back.
    updateUI();
    if (MentorState* parent = ParentMentorState()) parent->UpdateUI();
    // The rewards took the top bar over; without its back button the page could not be left.
    if (IsEntered()) ShowPageBackButton();
}

void SingleMentorState::openSocialMedia(const std::string& _link) {
    OpenMentorLink(_link);
}

}  // namespace Scrimlands
