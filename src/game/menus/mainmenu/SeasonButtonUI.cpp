/*
 * Shows the progress of two managers, the season and the bonus game, on one button with one click
 * action. UpdateContent is the full refresh: it sets both bars, picks what can be claimed and
 * rebinds the click. The tweens move a single bar between refreshes and fall back on UpdateContent
 * once that bar is full. The countdown text comes separately, from a TimerUI that the constructor
 * starts and OnDestroy disposes of.
 */
#include "game/menus/mainmenu/SeasonButtonUI.h"

#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/seasons/ZVButtonSeasonContentUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/gacha/BonusGameManager.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"

namespace Scrimlands {

namespace {

constexpr char CLICK[] = "season_click";

// A milestone waiting to be claimed shows as a full bar, whatever the progress towards the next
// one: with progress at 0.3 and a claim open, the target is 1.
float SeasonBarTarget() {
    const SeasonManager& season = Game::SeasonManager();
    return season.HasClaimableMilestones() ? 1.0f : season.MilestoneProgress();
}

float BonusBarTarget() {
    const BonusGameManager& bonus = Game::BonusGameManager();
    return bonus.HasClaimable() ? 1.0f : bonus.GetProgress();
}

}  // namespace

SeasonButtonUI::SeasonButtonUI(UIElement _parent) : BaseUI(_parent) {
    ZVButtonBaseUIA& base = UIA()->ZVButtonBase();
    base.SetParameterOuterOutlineVisible(true);
    base.SetParameterButtonControllerEnabled(true);
    base.SetParameterButtonAction(CLICK);
    SetClickAction(true);
    m_content = New<ZVButtonSeasonContentUIA>(base.ContentContainer());
    m_content->ZVTextHeaderAutosize2().SetParameterTextLocaId("bonus_progress");
    UpdateContent();
    m_timer = New<TimerUI>(Game::SeasonManager().EndsAt());
    m_timer->OnChange.Add(this, &SeasonButtonUI::updateTimer);
}

// Replaces the action bound to CLICK. Through the tutorial, the press goes to FTUE::Press with
// onClick as its continuation; otherwise onClick is bound directly.
void SeasonButtonUI::SetClickAction(bool throughTutorial) {
    if (!UIA()) return;
    UIA()->ZVButtonBase().SetAction(
        CLICK,
        throughTutorial
            ? Action(Bind(this, [this] { FTUE::Press(FTUE::SEASON_BUTTON, Bind(this, &SeasonButtonUI::onClick)); }))
            : Action(Bind(this, &SeasonButtonUI::onClick)));
}

void SeasonButtonUI::UpdateContent() {
    if (!m_content) return;
    const SeasonManager& season = Game::SeasonManager();
    const BonusGameManager& bonus = Game::BonusGameManager();
    m_content->ZVContentProgressBar().SetParameterProgressAmount(SeasonBarTarget());
    m_content->ZVContentProgressBar1().SetParameterProgressAmount(BonusBarTarget());

    // The bonus wins when both can be claimed. onClick makes the same choice, so the order here
    // must stay in step with it, or the button would offer one thing and do another.
    if (bonus.HasClaimable()) {
        m_content->SetParameterClaimActive(true);
        m_content->SetParameterBonusVisible(true);
        m_content->SetParameterSeasonVisible(false);
        m_content->ZVTextHeaderAutosize3().SetParameterTextString(Localized("claim"));
        // A bonus claim skips the tutorial press; the other two branches put it back, since the
        // action stays bound between refreshes.
        SetClickAction(false);
    } else if (season.HasClaimableMilestones()) {
        m_content->SetParameterClaimActive(true);
        m_content->SetParameterBonusVisible(false);
        m_content->SetParameterSeasonVisible(true);
        m_content->ZVTextHeaderAutosize1().SetParameterTextString(Localized("claim"));
        SetClickAction(true);
    } else {
        m_content->SetParameterClaimActive(false);
        m_content->SetParameterBonusVisible(true);
        m_content->SetParameterSeasonVisible(true);
        SetClickAction(true);
    }
    const bool premium = season.HasPremium();
    m_content->SetParameterFreeActive(!premium);
    m_content->SetParameterPremiumActive(premium);
    m_content->ZVTextHeaderAutosize().SetParameterTextLocaId(premium ? "premium_pass" : "free_pass");
}

void SeasonButtonUI::SetVisible(bool _visible) {
    if (UIA()) UIA()->BaseElement().SetActivity(_visible);
}

UIElement SeasonButtonUI::SeasonProgressBarElement() const {
    return m_content ? m_content->ZVContentProgressBar().BaseElement() : UIElement();
}

UIElement SeasonButtonUI::BonusProgressBarElement() const {
    return m_content ? m_content->ZVContentProgressBar1().BaseElement() : UIElement();
}

void SeasonButtonUI::TweenSeasonXp() {
    if (!m_content) return;
    TweenBar(m_content->ZVContentProgressBar(), SeasonBarTarget());
}

void SeasonButtonUI::TweenBonusXp() {
    if (!m_content) return;
    TweenBar(m_content->ZVContentProgressBar1(), BonusBarTarget());
}

// Starts from the amount the bar shows now, not from a remembered xp value. Going from 0.4 to 0.7,
// the halfway point writes 0.4 + 0.5 * 0.3 = 0.55.
void SeasonButtonUI::TweenBar(ZVContentProgressBarUIA& bar, float current) {
    const float previous = bar.Parameters().m_progressAmount;
    // Bars only ever animate upwards. An equal or lower target leaves the bar as it stands until
    // the next UpdateContent.
    if (!(current > previous)) return;
    const UIElement element = bar.BaseElement();
    ElementAnimation& tween = element.CreateAnimation();
    Animation& animation = tween.Animation();
    animation.AddTween01(
        0, XP_TWEEN_SECONDS, Bind(&bar, [&bar, previous, current](float t) {
            bar.SetParameterProgressAmount(previous + std::clamp(t, 0.0f, 1.0f) * (current - previous));
        }));
    // A full bar means something may have become claimable, so the texts, visibility and click
    // action have to be worked out again.
    if (current >= 1) animation.AddActionCall(Bind(this, &SeasonButtonUI::UpdateContent));
    // The finished animation is taken off the element, so that repeated rewards don't pile up
    // animations on the same bar.
    animation.Play(Bind(&bar, [element, &tween] { element.DestroyAnimation(tween); }));
}

void SeasonButtonUI::updateTimer(const std::string& _time) {
    if (!m_content) return;
    m_content->ZVTextTimer().SetParameterText(LocalizedCountdown("season_ends_in", _time));
}

// Asks the manager again at the moment of the press instead of trusting what the button last
// displayed.
void SeasonButtonUI::onClick() {
    Game::PlaySound("/UI/os-button-pos");
    if (!Game::BonusGameManager().HasClaimable()) {
        Game::Popups().OpenSeasonProgression();
    } else {
        Game::BonusGameManager().Claim(Bind(this, &SeasonButtonUI::UpdateContent));
    }
}

// The timer calls back into this object through OnChange, so it is disposed of before the pointer
// is dropped.
void SeasonButtonUI::OnDestroy() {
    if (m_timer) m_timer->Dispose();
    m_timer = nullptr;
}

}  // namespace Scrimlands
