/*
 * Builds two season screens from the season manager's state: for each milestone a step, plus a
 * free and a paid reward entry or an empty slot. The first screen also runs a countdown, places
 * the progress bar and picks the opening scroll; its bar is measured from the steps on the row, so
 * the steps must be built first. Painting the paid path walks the reward entries, so it too comes
 * after the build. Both screens keep their layout in m_uia and let go of it, with the steps and
 * entries, on exit.
 */
#include "game/meta/seasons/SeasonProgressionPopups.h"

#include <algorithm>
#include <optional>

#include "framework/app/localization/LocalizationManager.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/seasons/SeasonContainers.h"
#include "game/layouts/seasons/path/SeasonPathParts.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/meta/seasons/SeasonRewardEntryUI.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/Scroller.h"

namespace Scrimlands {

namespace {

/// Half the gap between two rewards of a path: what a reward brought in whole at the view's left keeps beside it.
constexpr float REWARD_MARGIN = 60;

// A key without a translation is shown as the key itself, so a missing "get_pass" reads "get_pass"
// on the button rather than leaving it blank.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

/// Puts the milestone's reward of one branch on a path: an entry, or an empty slot where the branch has none.
Ptr<SeasonRewardEntryUI> AddReward(UIElement path, std::string_view branch, int milestone) {
    // A milestone may lack a reward on one branch in two ways: no record at all, or a record with
    // an empty id. Both are treated alike.
    const ProgressionReward* reward = Game::SeasonManager().GetReward(branch, milestone);
    if (!reward || reward->id.empty()) {
        // The slot is added to the path even without a reward, so each milestone puts one element
        // on both paths. WholeAtTheLeft walks the free path's children and so meets these slots
        // too.
        New<SeasonEntryEmptyUIA>(path);
        return nullptr;
    }
    // The entry's constructor throws for a reward type it does not support, and nothing here
    // catches that: the exception leaves OnEnter.
    return New<SeasonRewardEntryUI>(path, std::string(branch), milestone, *reward);
}

// Appends free before paid for each milestone, so two full milestones give free 0, paid 0, free 1,
// paid 1. Empty slots return null and are left out, which means an index into the list is not a
// milestone number; ask the entry for its Branch() and Milestone().
void AddRewards(UIElement freePath, UIElement paidPath, int milestone, std::vector<Ptr<SeasonRewardEntryUI>>& into) {
    for (auto [path, branch] :
         {std::pair(freePath, SeasonManager::BRANCH_FREE), std::pair(paidPath, SeasonManager::BRANCH_PAID)}) {
        if (Ptr<SeasonRewardEntryUI> entry = AddReward(path, branch, milestone)) into.push_back(std::move(entry));
    }
}

}  // namespace

OldSeasonProgressionPopup::OldSeasonProgressionPopup() : ZvPopupState("OldSeasonProgressionPopup") {}

// Defined here, where the headers of the layouts, entries and timer are included; the class header
// only forward-declares the types its Ptr members point to.
OldSeasonProgressionPopup::~OldSeasonProgressionPopup() = default;

void OldSeasonProgressionPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_uia = New<SeasonProgressionUIA>(UIA()->BaseElement());
    m_timer = New<TimerUI>(Game::SeasonManager().EndsAt(), 0);
    m_timer->OnChange.Add(this, &OldSeasonProgressionPopup::OnTimerChange);
    // Called once by hand so that the time left is on screen without waiting for the timer's first
    // change.
    OnTimerChange(m_timer->GetTimerString());
    // The order matters: PlaceBar reads the positions of the steps and the states of the entries
    // that BuildSteps makes.
    BuildSteps();
    PlaceBar();
    UpdateSuperPath();
}

void OldSeasonProgressionPopup::OnTimerChange(const std::string& text) {
    if (m_uia) m_uia->Timer().SetParameterText(text);
}

void OldSeasonProgressionPopup::BuildSteps() {
    const SeasonManager& season = Game::SeasonManager();
    const int count = season.MilestoneCount();
    const int reached = season.ReachedMilestone();
    for (int m = 0; m < count; ++m) {
        Ptr<SeasonProgressionStepUIA> step = New<SeasonProgressionStepUIA>(m_uia->SeasonProgress());
        // Milestones count from 0 and the number on show from 1. The score text is set on each
        // step, for example "120/300" for 120 XP and a milestone ending at 300, but is visible
        // just on the next milestone.
        step->SetParameterScoreVisible(season.IsNextMilestone(m));
        step->SetParameterStepNumber(static_cast<float>(m + 1));
        step->SetParameterSeasonScore(fmt::format("{}/{}", season.SeasonXp(), season.GetMilestone(m).end));
        // ReachedMilestone() is an index, not a count: with 2 returned, milestones 0, 1 and 2 turn
        // white. A negative value leaves every step in its default colour.
        if (m <= reached) step->SetParameterStepColor("FFFFFF");
        m_steps.push_back(std::move(step));
        AddRewards(m_uia->PathFree().Container(), m_uia->PathSuper().Container(), m, m_rewardEntries);
    }
}

// Turns the season's progress into a fraction of the row's width, then scrolls so that this point
// stands mid-view where possible. Needs m_uia and the steps.
void OldSeasonProgressionPopup::PlaceBar() {
    const UIElement row = m_uia->SeasonProgress();
    const float width = row.Width();
    const int reached = Game::SeasonManager().ReachedMilestone();
    const float progress = Game::SeasonManager().MilestoneProgress();
    const float x0 = row.Rect().x;
    const auto centre = [&](int step) { return m_steps.at(step)->BaseElement().Rect().Center().x - x0; };
    float position = 0;
    // Guards the divisions by width below, and centre(), whose at() would throw without steps.
    if (width <= 0 || m_steps.empty()) {
        position = 0;
    } else if (reached >= static_cast<int>(m_steps.size()) - 1) {
        // Every milestone is reached: the bar runs to the end of the row.
        position = 1;
    } else if (reached >= 0) {
        // Runs from the centre of the reached step towards the next one. With centres at 300 and
        // 500, a width of 1000 and progress 0.25, the bar ends at 0.3 + 0.25 * 0.2 = 0.35. The
        // branch above has taken the last step, so reached + 1 is a valid index.
        position = centre(reached) / width + progress * (centre(reached + 1) - centre(reached)) / width;
    } else {
        // Before the first milestone the bar grows from the row's start to the first centre:
        // progress 0.5 and a centre at 100 of 1000 give 0.05.
        position = progress * centre(0) / width;
    }
    m_barPosition = position;
    m_uia->SetParameterSeasonProgression(position);
    m_uia->PathFree().SetParameterSeasonProgression(position);
    m_uia->PathSuper().SetParameterSeasonProgression(position);
    if (width > 0) {
        const float view = m_uia->Scroller().Width();
        // Near either end the bar's end cannot stand mid-view: the path stops at its ends, not past them.
        Scroller& scroller = m_uia->ScrollerController();
        const float last = scroller.Movement().x;
        // For a row of 2000, a view of 800 and a position of 0.5 the scroll is 1000 - 400 = 600.
        // At 0.1 it would be -200 and is held at 0.
        const float middle = std::clamp(position * width - 0.5f * view, 0.0f, last);
        const float whole = std::clamp(WholeAtTheLeft(middle, position * width), 0.0f, last);
        // The claimable reward is looked for last, so it takes precedence: the view may move left
        // even if the bar's end then drops out of sight. The result is never beyond `whole`, so it
        // needs no further clamp.
        scroller.SetPosition(FirstToClaimInView(whole), Axle::HORIZONTAL);
    }
}

// The view's left edge lies under the XP badge, which reaches into it. A reward cut there, its CLAIM half hidden,
// is brought in whole: the view starts a little before it, as long as the bar's end stays in sight; else it starts
// past it.
float OldSeasonProgressionPopup::WholeAtTheLeft(float scroll, float barEnd) const {
    const UIElement row = m_uia->SeasonProgress();
    const UIElement view = m_uia->Scroller();
    // Screen units per row unit. Screen positions are divided by it below so that they compare
    // with `scroll`; without a positive scale the scroll is returned unchanged.
    const float scale = row.Width() > 0 ? row.ScreenSize().x / row.Width() : 0;
    if (!(scale > 0)) return scroll;
    const float hidden = UnderTheBadge();
    // The row starts the scrolled content: the view's left edge lies `scroll` along it, and the badge's edge `seen`.
    const float seen = scroll + hidden;
    float before = 0;
    for (const UIElement reward : m_uia->PathFree().Container().Children()) {
        const float left = (reward.ScreenPosition().x - row.ScreenPosition().x) / scale;
        const float right = left + reward.ScreenSize().x / scale;
        // Already scrolled out completely. Its right edge is remembered, so that moving back never
        // uncovers a part of it.
        if (right <= scroll) {
            before = right;
            continue;
        }
        if (left >= seen) return scroll;
        // With scroll 620, hidden 50, a reward from 650 to 850 and the previous one ending at 530,
        // back is max(530, 650 - 50 - 60) = 540. A view of 800 then reaches 1340, so a bar end at
        // 1020 stays in sight and 540 is returned. A view of 400, centred by a scroll of 820,
        // would reach only 940 from there, so the result is 850, past the reward.
        const float back = std::max(before, left - hidden - REWARD_MARGIN);
        return barEnd <= back + view.Width() ? back : right;
    }
    return scroll;
}

// Opened at the bar's end, the path may leave a reward that waits to be claimed out of sight at its left, and the
// player would not know it is there. The view then starts just before the first such reward, whole beside the badge.
float OldSeasonProgressionPopup::FirstToClaimInView(float scroll) const {
    const UIElement row = m_uia->SeasonProgress();
    const float scale = row.Width() > 0 ? row.ScreenSize().x / row.Width() : 0;
    if (!(scale > 0)) return scroll;
    const SeasonManager& season = Game::SeasonManager();
    std::optional<float> first;
    for (const Ptr<SeasonRewardEntryUI>& entry : m_rewardEntries) {
        // Without the pass a paid reward cannot be claimed yet, whatever its state says, so it
        // must not pull the view back.
        if (entry->Branch() == SeasonManager::BRANCH_PAID && !season.HasPremium()) continue;
        const ProgressionReward* reward = season.GetReward(entry->Branch(), entry->Milestone());
        if (!reward || reward->state != ProgressionReward::ClaimState::CLAIMABLE) continue;
        const float left = (entry->UIA()->BaseElement().ScreenPosition().x - row.ScreenPosition().x) / scale;
        // Keeps the leftmost position found; value_or makes the first match its own minimum.
        first = std::min(first.value_or(left), left);
    }
    const float hidden = UnderTheBadge();
    // A reward hidden by the badge counts as out of sight. With scroll 900, hidden 80 and a reward
    // at 700, the view moves to 700 - 80 - 60 = 560.
    if (!first || *first >= scroll + hidden) return scroll;
    return std::max(0.0f, *first - hidden - REWARD_MARGIN);
}

// Measures from the view's left edge to the badge's right edge. A badge ending at 230 on screen, a
// view starting at 80 and a scale of 1.5 give 100. The result is 0 when the badge is not found or
// ends left of the view.
float OldSeasonProgressionPopup::UnderTheBadge() const {
    const UIElement row = m_uia->SeasonProgress();
    const UIElement view = m_uia->Scroller();
    const UIElement badge = m_uia->FindElement("XP Logo");
    const float scale = row.Width() > 0 ? row.ScreenSize().x / row.Width() : 0;
    if (!(scale > 0) || !badge) return 0;
    const float badgeRight = badge.ScreenPosition().x + badge.ScreenSize().x;
    return std::max(0.0f, (badgeRight - view.ScreenPosition().x) / scale);
}

void OldSeasonProgressionPopup::UpdateSuperPath() {
    // A purchase callback that arrives after OnExit finds no layout and leaves here.
    if (!m_uia) return;
    SeasonPathPurchaseButtonUIA& button = m_uia->SuperPassPurchaseButton();
    if (Game::SeasonManager().HasPremium()) {
        m_uia->PathSuper().Fill().SetColor("FFFFFF");
        // Active stands for a pass already owned, not for a button that can be pressed: the
        // controller is disabled a few lines down, so the pass cannot be bought twice here.
        button.SetParameterActive(true);
        button.SetParameterFlash(false);
        button.SetParameterActiveText(Localized("pass_active"));
        button.SetParameterStateBannerColor("FFFFFF");
        button.BaseElementController().SetEnabled(false);
        for (const Ptr<SeasonRewardEntryUI>& entry : m_rewardEntries) {
            if (entry->Branch() != SeasonManager::BRANCH_PAID) continue;
            const ProgressionReward* reward = Game::SeasonManager().GetReward(entry->Branch(), entry->Milestone());
            // An entry paints its lock from the reward's unlocked flag, so a claimable one can
            // still look locked at this point. Entries in other states keep their look.
            if (reward && reward->state == ProgressionReward::ClaimState::CLAIMABLE) entry->SetLocked(false);
        }
        return;
    }
    m_uia->PathSuper().Fill().SetColor("#4D4D4D");
    button.SetParameterActive(false);
    button.SetParameterFlash(true);
    button.SetParameterActiveText(Localized("get_pass"));
    button.SetParameterStateBannerColor("1E140E");
    m_uia->SetAction("purchase_super", Bind(this, &OldSeasonProgressionPopup::OnPurchaseSuper));
    button.BaseElementController().SetEnabled(true);
}

void OldSeasonProgressionPopup::OnPurchaseSuper() {
    Game::PlaySound("/UI/os-button-pos");
    // Success must set the premium flag before repainting, because UpdateSuperPath reads it back
    // from the season manager. Failure repaints too, from whatever the manager holds.
    Game::Popups().OpenPurchaseSuperPass(Bind(this,
                                              [this](const AddResourceResponseData&) {
                                                  Game::SeasonManager().SetHasPremium(true);
                                                  UpdateSuperPath();
                                              }),
                                         Bind(this, [this](PurchaseFailType) { UpdateSuperPath(); }));
}

void OldSeasonProgressionPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        // Comes before the Show calls, which then put back just the parts this screen wants.
        overlay->HideAll();
        overlay->MoveFront();
        overlay->ShowBackButton(Bind(this, &OldSeasonProgressionPopup::Exit));
        overlay->ShowBaseAndTicketResources();
    }
}

void OldSeasonProgressionPopup::OnExit() {
    ZvPopupState::OnExit();
    // The timer goes before the layout its callback writes to.
    if (m_timer) m_timer->Dispose();
    m_timer = nullptr;
    m_steps.clear();
    m_rewardEntries.clear();
    m_uia = nullptr;
}

SeasonProgressionPopup::SeasonProgressionPopup() : ZvPopupState("SeasonProgressionPopup") {}

SeasonProgressionPopup::~SeasonProgressionPopup() = default;

void SeasonProgressionPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_uia = New<ZVContainerSeasonProgressionUIA>(UIA()->BaseElement());
    // Paired with the Remove in OnExit; the subscription must not outlast the entries its handler
    // walks.
    Game::SeasonManager().OnSeasonPassPurchased.Add(this, &SeasonProgressionPopup::OnSeasonPassPurchased);
    const SeasonManager& season = Game::SeasonManager();
    for (int m = 0; m < season.MilestoneCount(); ++m) {
        Ptr<SeasonProgressionStepUIA> step = New<SeasonProgressionStepUIA>(m_uia->XPContainer());
        step->SetParameterStepNumber(static_cast<float>(m + 1));
        step->SetParameterScoreVisible(season.IsNextMilestone(m));
        step->SetParameterSeasonScore(fmt::format("{}/{}", season.SeasonXp(), season.GetMilestone(m).end));
        if (m <= season.ReachedMilestone()) step->SetParameterStepColor("FFFFFF");
        m_steps.push_back(std::move(step));
        AddRewards(m_uia->FreePass(), m_uia->PremiumPass(), m, m_rewardEntries);
    }
    UpdateSuperPath();
}

void SeasonProgressionPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->MoveFront();
        overlay->ShowBackButton(Bind(this, &SeasonProgressionPopup::Exit));
        overlay->ShowBaseAndTicketResources();
        overlay->ShowSeasonProgression();
    }
}

void SeasonProgressionPopup::OnExit() {
    ZvPopupState::OnExit();
    Game::SeasonManager().OnSeasonPassPurchased.Remove(this);
    m_steps.clear();
    m_rewardEntries.clear();
    m_uia = nullptr;
}

void SeasonProgressionPopup::OnSeasonPassPurchased() {
    // Entries fetch their own state from the season manager, so the new locks and claims appear
    // without rebuilding the paths.
    for (const Ptr<SeasonRewardEntryUI>& entry : m_rewardEntries) entry->UpdateContent();
}

}  // namespace Scrimlands
