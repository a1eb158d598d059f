/*
 * Runs the in-game screen of a run. The constructor fills in the scores, builds the trick
 * indicator, the score animations and the spot cards, and subscribes to the run's events. From
 * then on data flows two ways: touch actions edit the PlayerInput singleton, while events from the
 * GameplayRun drive the indicator, the combo's names and the cards. Points from combos, manuals,
 * grinds and slides reach the total only through callbacks handed to the indicator. Each step
 * refreshes the moves in progress and decides whether the combo's names may be seen. OnExit takes
 * the subscriptions away again.
 */
#include "game/runs/states/HudState.h"

#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/menus/MenuTexts.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/hud/ScoreFloaterUI.h"
#include "game/runs/hud/SpotIngameUI.h"
#include "game/runs/hud/TrickIndicatorUI.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickCombo.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/PlayState.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

// The score grows to 1.6 times its size in 0.06 and shrinks back in 0.18, three times as slowly as
// it grew.
constexpr float SCORE_PULSE_SCALE = 1.6f;
constexpr float SCORE_PULSE_UP = 0.06f;
constexpr float SCORE_PULSE_DOWN = 0.18f;
constexpr float COMBO_TEXT_FADE_TIME = 1;
constexpr char GRAY_SEPARATOR[] = "+";
/// The combo's names come back once clear of a move's texts grown by this much, for a tenth of a second.
constexpr float COMBO_NAMES_RETURN_ROOM = 1.25f;
// Six steps make a tenth of a second at sixty steps a second; at another step rate the wait
// changes with it.
constexpr int COMBO_NAMES_RETURN_STEPS = 6;

// Lets an animation read and write an element's colour. Both lambdas test the element first, so a
// tween that outlives it writes nothing and reads white.
Ptr<Driver<Color>> ColorDriver(UIElement element) {
    return New<Driver<Color>>(
        [element](Color color) {
            if (element) element.SetColor(color);
        },
        [element] { return element ? element.Color() : Color::White; });
}

/// Where the element's text is drawn on the screen; nothing for an element without a text.
std::optional<Bounds> DrawnText(UIElement element) {
    // The first text graphic found decides the result. Its two opposite corners are converted to
    // screen space separately, so the box comes out in the same space as others made here and
    // Overlap can compare them.
    for (Pravix::Graphics* graphics : element.Graphics()) {
        auto* text = dynamic_cast<Pravix::Text*>(graphics);
        if (!text) continue;
        const Bounds box = text->GetBounds();
        return Bounds::GetBounds(element.ToScreenPosition(box.Position()),
                                 element.ToScreenPosition({box.right, box.top}));
    }
    return std::nullopt;
}

// The comparisons are strict, so boxes that only share an edge do not overlap: with a from 0 to 10
// and b from 10 to 20 across, b.left < a.right is 10 < 10, which is false.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

// The order matters. ShowScores hides the challenge line that ShowChallenge may turn on again, and
// the trick indicator has to exist before ListenToRun, because the event handlers use it without a
// null check.
HudState::HudState(PlayState& playState) : VisualState(Tolvex::UIGroup::MAIN), m_playState(&playState) {
    BindControls();
    ShowScores();
    ShowChallenge();
    GameplayRun* run = Run();
    ScoreUIA& score = UIA().Score();
    m_trickIndicator =
        New<TrickIndicatorUI>(UIA().FloaterContainer(), run ? run->Player().Get() : nullptr, score.Score().Parent());
    BuildScorePulse();
    ListenToRun();
    BuildSpotCards();
    StartJamTimer();
    // A run resumed or restarted in the middle of a combo goes on with that combo's floater.
    if (run && run->CurrentCombo()) m_trickIndicator->ResumeCombo(*run->CurrentCombo());
}

// Null once the play state is gone or while it has no run. The pointer is raw, so callers fetch it
// afresh, test it and do not keep it.
GameplayRun* HudState::Run() const {
    return m_playState ? m_playState->Run() : nullptr;
}

// The kind of play state is found by casts, and the selected sport follows after a dot. A play
// state of another kind, or one already gone, fails all three casts and gives no ID.
std::optional<std::string> HudState::GetStateIDForAnalytics() const {
    const PlayState* play = m_playState.Get();
    const std::string sport = engine::EnumName(Game::SelectedSport());
    if (dynamic_cast<const JamPlayState*>(play)) return "JamPlayState." + sport;
    if (dynamic_cast<const HomeTrackPlayState*>(play)) return "HomeTrackPlayState." + sport;
    if (dynamic_cast<const EditorPlayState*>(play)) return "EditorPlayState." + sport;
    return std::nullopt;
}

// Accepts whatever index the run reports, including the -1 that the active indices start with, and
// gives null for it. An emptied slot and a card already marked as destroyed also give null, so
// callers need a single test.
SpotIngameUI* HudState::SpotUI(int index) const {
    if (index < 0 || index >= int(m_spotUIs.size())) return nullptr;
    SpotIngameUI* spot = m_spotUIs[size_t(index)].Get();
    return spot && !spot->IsDestroyed() ? spot : nullptr;
}

// Destroyed entries may still sit in the list, so they are skipped rather than counted. Three
// tricks joined by two separators count as 5.
int HudState::TrickNameCount() const {
    return int(std::ranges::count_if(m_trickNames,
                                     [](const Weak<TrickNameIngameUI>& name) { return name && !name->IsDestroyed(); }));
}

// Skill has separate handlers for leaving the button and for letting go, since only leaving
// cancels the jump. Brake uses one handler for both, which may run twice without harm because it
// just sets the brake to 0.
void HudState::BindControls() {
    RegisterAction("pause", [weak = m_playState] {
        if (PlayState* play = weak.Get()) play->PauseRun();
    });
    RegisterAction("press_tilt_right", Bind(this, &HudState::StartTiltRight));
    RegisterAction("release_tilt_right", Bind(this, &HudState::EndTiltRight));
    RegisterAction("press_tilt_left", Bind(this, &HudState::StartTiltLeft));
    RegisterAction("release_tilt_left", Bind(this, &HudState::EndTiltLeft));
    RegisterAction("enter_skill", Bind(this, &HudState::SkillButtonPress));
    RegisterAction("exit_skill", Bind(this, &HudState::SkillButtonCancel));
    RegisterAction("release_skill", Bind(this, &HudState::SkillButtonRelease));
    RegisterAction("enter_brake", Bind(this, &HudState::BrakeButtonPress));
    RegisterAction("exit_brake", Bind(this, &HudState::BrakeButtonRelease));
    RegisterAction("release_brake", Bind(this, &HudState::BrakeButtonRelease));
}

// The edit works on the one PlayerInput in place. A handler therefore changes only the fields it
// names, and holding the brake does not disturb a tilt or a jump.
void HudState::EditInput(const std::function<void(PlayerInput&)>& edit) {
    Ecs::ModifySingleton<PlayerInput>(edit);
}

// Each tilt area counts once while held: it also sends its release on exit, and a second release must not steer
// the rider the other way.
void HudState::StartTiltRight() {
    SetControlHeld(Control::TILT_RIGHT, true);
}
void HudState::EndTiltRight() {
    SetControlHeld(Control::TILT_RIGHT, false);
}
void HudState::StartTiltLeft() {
    SetControlHeld(Control::TILT_LEFT, true);
}
void HudState::EndTiltLeft() {
    SetControlHeld(Control::TILT_LEFT, false);
}

void HudState::Steer(float delta) {
    EditInput([delta](PlayerInput& input) { input.steering.x += delta; });
}

// The three skill handlers write both flags every time, so no mix is left over from an earlier
// touch: press gives jump without cancel, cancel gives cancel without jump, and release clears
// both.
void HudState::SkillButtonPress() {
    EditInput([](PlayerInput& input) {
        input.jump = true;
        input.jumpCancelled = false;
    });
}

void HudState::SkillButtonCancel() {
    EditInput([](PlayerInput& input) {
        input.jump = false;
        input.jumpCancelled = true;
    });
}

void HudState::SkillButtonRelease() {
    EditInput([](PlayerInput& input) {
        input.jump = false;
        input.jumpCancelled = false;
    });
}

void HudState::BrakeButtonPress() {
    Log::Info("start brake");
    EditInput([](PlayerInput& input) { input.brake = 1; });
}

void HudState::BrakeButtonRelease() {
    Log::Info("end brake");
    EditInput([](PlayerInput& input) { input.brake = 0; });
}

// Shows the starting values directly, without the pulse. A run taken up again may already have a
// score, so the total comes from the run and not from 0. A best score of 0 hides the best-score
// field.
void HudState::ShowScores() {
    ScoreUIA& score = UIA().Score();
    GameplayRun* run = Run();
    m_totalScore = run ? run->Score() : 0;
    const int best = m_playState ? m_playState->GameState().GetHighScore() : 0;
    score.SetParameterShowBestScore(best >= 1);
    score.SetParameterBestScore(fmt::format("{}", best));
    score.SetParameterScore(fmt::format("{}", m_totalScore));
    score.SetParameterChallengeVisible(false);
}

void HudState::ShowChallenge() {
    // The cast also fails on a play state that is gone, so the line stays hidden there as it does
    // outside the home track.
    if (!dynamic_cast<HomeTrackPlayState*>(m_playState.Get())) return;
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(Game::SelectedSport());
    if (!challenge) return;
    ScoreUIA& score = UIA().Score();
    score.SetParameterChallengeVisible(true);
    // The score to beat is shown only for an active challenge whose time left is below zero. At
    // exactly 0 minutes, or while the challenge is not active, the countdown text is shown
    // instead.
    if (challenge->activeChallenge && challenge->GetTimeLeftInMinutes() < 0) {
        score.SetParameterChallengeScore(fmt::format("{}", challenge->requiredScore));
        score.SetParameterChallengeCopyVisible(true);
    } else {
        score.SetParameterChallengeScore(Localized("trial_unlocks_in") + " " + challenge->GetTimerString());
        score.SetParameterChallengeCopyVisible(false);
    }
}

void HudState::BuildScorePulse() {
    ScoreUIA& score = UIA().Score();
    const Ptr<Driver<Float2>> scale = CreateScaleDriver(score.Score().CreateModifier<ScaleModifier>());
    ElementAnimation& pulse = score.BaseElement().CreateAnimation();
    m_totalScoreAnimation = &pulse;
    pulse.Animation().AddTween(1, SCORE_PULSE_UP, scale, Float2(SCORE_PULSE_SCALE, SCORE_PULSE_SCALE));
    // The score text is written here, between growing and shrinking, and not when points are
    // added. The action reads m_totalScore as it runs: if 500 and then 300 are added to 1000
    // before it does, the field goes straight to 1800.
    pulse.Animation().AddActionCall(1, [weak = Weak<HudState>(this)] {
        if (HudState* hud = weak.Get(); hud && !hud->IsDestroyed()) {
            hud->UIA().Score().SetParameterScore(fmt::format("{}", hud->m_totalScore));
        }
    });
    pulse.Animation().AddTween(1, SCORE_PULSE_DOWN, scale, Float2(1, 1));

    // The fade is created on the score element but colours the combo's name list. It is only
    // prepared here; OnComboCompleted replays it and OnComboStarted resets it.
    ElementAnimation& fade = score.BaseElement().CreateAnimation();
    m_comboTextFade = &fade;
    fade.Animation().AddTween(0, COMBO_TEXT_FADE_TIME, ColorDriver(UIA().ComboTextList()), Color::Transparent);
}

// Cards are stored in the order of AllSpots, and the spot events look them up by position, so that
// order has to match the indices the run reports. The list holds the cards weakly and does not
// keep them alive.
void HudState::BuildSpotCards() {
    GameplayRun* run = Run();
    if (!run || !Game::HomeTrackManager().HasTrackControl()) return;
    const LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
    for (const Ptr<Spot>& spot : lane.AllSpots()) {
        const float3 p = spot->Position();
        Log::Error(fmt::format("HUD STATE SPOT CREATION: {}, float3({}f, {}f, {}f)", spot->Index(), p.x, p.y, p.z));
        m_spotUIs.push_back(New<SpotIngameUI>(spot, *run, UIA().FloaterContainer()));
    }
}

void HudState::StartJamTimer() {
    const UIElement timerElement = UIA().Timer().BaseElement();
    // Only a jam play state with an ongoing jam gets a timer. Otherwise the element is switched
    // off, which also makes OnExecute skip keeping it clear of the score.
    Jam* jam = dynamic_cast<JamPlayState*>(m_playState.Get()) ? Game::JamManager().OngoingJam() : nullptr;
    if (!jam) {
        timerElement.SetActivity(false);
        return;
    }
    timerElement.SetActivity(true);
    const Ptr<TimerUI> timer = New<TimerUI>(jam->EndsAt(), 0);
    // The callbacks hold the layout weakly and test it, so a tick that arrives after the layout is
    // gone does nothing.
    const Weak<TimerUIA> layout(&UIA().Timer());
    timer->OnChange.Add(layout.Get(), [layout](const std::string& time) {
        if (TimerUIA* text = layout.Get()) text->SetParameterText(LocalizedCountdown("jam_ends_in_in_game", time));
    });
    timer->OnEnded.Add(layout.Get(), [layout] {
        if (TimerUIA* text = layout.Get()) text->SetParameterText(Localized("jam_has_ended"));
    });
    // This lambda holds the timer strongly and so keeps it alive after the function returns. When
    // the element is destroyed, the timer is disposed of with it.
    timerElement.AddDestroyListener([timer] { timer->Dispose(); });
}

// Called from the constructor, not from OnEnter, so events arrive as soon as the HUD is built.
// Each subscription is keyed by this object and needs its matching Remove in StopListeningToRun;
// otherwise the run would go on calling a HUD that has been left.
void HudState::ListenToRun() {
    GameplayRun* run = Run();
    if (!run) return;
    run->OnComboStarted.Add(this, &HudState::OnComboStarted);
    run->OnComboCompleted.Add(this, &HudState::OnComboCompleted);
    run->OnTrickStarted.Add(this, &HudState::OnTrickStarted);
    run->OnTrickCompleted.Add(this, &HudState::OnTrickCompleted);
    run->OnBackFlipScored.Add(this, &HudState::OnBackFlipScored);
    run->OnFrontFlipScored.Add(this, &HudState::OnFrontFlipScored);
    run->OnManualInitialized.Add(this, &HudState::OnManualInitialized);
    run->OnManualScored.Add(this, &HudState::OnManualScored);
    run->OnGrindInitialized.Add(this, &HudState::OnGrindInitialized);
    run->OnGrindScored.Add(this, &HudState::OnGrindScored);
    run->OnSlideInitialized.Add(this, &HudState::OnSlideInitialized);
    run->OnSlideScored.Add(this, &HudState::OnSlideScored);
    run->OnSpotChange.Add(this, &HudState::OnSpotChange);
    run->OnGrindSpotChange.Add(this, &HudState::OnGrindSpotChange);
}

void HudState::StopListeningToRun() {
    GameplayRun* run = Run();
    if (!run) return;
    run->OnComboStarted.Remove(this);
    run->OnComboCompleted.Remove(this);
    run->OnTrickStarted.Remove(this);
    run->OnTrickCompleted.Remove(this);
    run->OnBackFlipScored.Remove(this);
    run->OnFrontFlipScored.Remove(this);
    run->OnManualInitialized.Remove(this);
    run->OnManualScored.Remove(this);
    run->OnGrindInitialized.Remove(this);
    run->OnGrindScored.Remove(this);
    run->OnSlideInitialized.Remove(this);
    run->OnSlideScored.Remove(this);
    run->OnSpotChange.Remove(this);
    run->OnGrindSpotChange.Remove(this);
}

void HudState::OnEnter() {
    VisualState::OnEnter();
}

void HudState::OnExit() {
    VisualState::OnExit();
    StopListeningToRun();
}

// Moves that last are polled here, as their distance and score grow between events. Distances are
// floored, so 3.9 is shown as 3. The names are checked last, once the indicator's texts have been
// brought up to date for this step.
void HudState::OnExecute() {
    VisualState::OnExecute();
    if (UIA().Timer().BaseElement().Activity()) UIA().KeepTimerClearOfScore();
    GameplayRun* run = Run();
    if (!run) return;
    if (const Ptr<IPlayer>& player = run->Player()) {
        const float3 position = PlayerExtensions::GetPosition(*player);
        for (const Weak<SpotIngameUI>& spot : m_spotUIs) {
            if (spot && !spot->IsDestroyed()) spot->UpdateOpacity(position);
        }
    }
    if (m_trickIndicator && !m_trickIndicator->IsDestroyed()) {
        if (run->Manual() && run->ManualDistance() > 0) {
            m_trickIndicator->DoManual(int(std::floor(run->ManualDistance())), run->CurrentManualScore());
        }
        if (run->InGrind() && run->GrindDistance() > 0) {
            m_trickIndicator->DoGrind(int(std::floor(run->GrindDistance())), run->GrindScore());
        }
        if (run->InSlide() && run->SlideCounts()) {
            m_trickIndicator->DoSlide(int(std::floor(run->SlideDistance())), run->SlideScore());
        }
        m_trickIndicator->HideTimeIndicator();
        m_trickIndicator->KeepFlipsClearOfRider();
    }
    // The only call that passes true. The event handlers also run the check, but without counting,
    // so several events within one step cannot shorten the wait.
    KeepComboNamesClearOfMoveTexts(true);
}

void HudState::KeepComboNamesClearOfMoveTexts(bool step) {
    const UIElement list = UIA().ComboTextList();
    // Names that came back only for a moment, between two moves or as a text drifts along their edge, would flicker:
    // they come back once clear with room to spare for a tenth of a second.
    const float room = list.Activity() ? 1 : COMBO_NAMES_RETURN_ROOM;
    bool reached = false;
    if (m_trickIndicator && !m_trickIndicator->IsDestroyed()) {
        for (const TrickIndicatorUI::MoveText& text : m_trickIndicator->MoveTexts()) {
            if ((reached = Reaches(text.text, text.growth * room, list))) break;
        }
    }
    if (reached) {
        m_stepsComboNamesClear = 0;
    } else if (step) {
        ++m_stepsComboNamesClear;
    }
    // After a hit the count is 0. Five clear steps bring it to 5, still below 6, and the names
    // stay hidden; the sixth makes the condition false and they return. Names already visible do
    // not depend on the count.
    const bool wait = reached || (!list.Activity() && m_stepsComboNamesClear < COMBO_NAMES_RETURN_STEPS);
    // Activity equal to wait means the list is in the wrong state: visible when it should wait, or
    // hidden when it need not. In the other two cases it is left alone.
    if (list.Activity() == wait) list.SetActivity(!wait);
}

bool HudState::Reaches(UIElement text, float growth, UIElement names) {
    std::optional<Bounds> reach = DrawnText(text);
    // A text without width draws nothing and cannot cover a name. This comes before the layout
    // test below, so new names are not hidden on account of an empty text.
    if (!reach || reach->Width() <= 0) return false;
    // Where it will stand at the height of its pop, which it may not have reached yet.
    const Float2 centre = reach->Center(), half = reach->Size() * (growth / 2);
    reach = Bounds::GetBounds(centre - half, centre + half);
    for (UIElement entry : names.Children()) {
        for (UIElement name : entry.Children()) {
            // A name that has not been laid out yet, added as the score was banked or while it waits, cannot be told.
            if (name.Height() <= 0) return true;
            if (const std::optional<Bounds> drawn = DrawnText(name); drawn && Overlap(*drawn, *reach)) return true;
        }
    }
    return false;
}

// The total changes at once, while the shown text follows when the replayed pulse reaches its
// action. If the animation is gone, the total is still right but the field is not updated.
void HudState::AddToTotalScore(int score) {
    m_totalScore += score;
    if (ElementAnimation* pulse = m_totalScoreAnimation.Get(); pulse && !pulse->IsDestroyed()) {
        pulse->Animation().Replay();
    }
}

// The separator goes in before each name but the first, so names A, B and C make the list A + B +
// C. The names are checked right after the insertion, so that a new name does not appear under a
// move's text even for one step.
TrickNameIngameUI& HudState::AddTrickName(const std::string& name) {
    const UIElement list = UIA().ComboTextList();
    if (m_trickCount > 0) m_trickNames.push_back(New<TrickNameIngameUI>(list, GRAY_SEPARATOR, true));
    ++m_trickCount;
    const Ptr<TrickNameIngameUI> entry = New<TrickNameIngameUI>(list, name, false);
    m_trickNames.push_back(entry);
    KeepComboNamesClearOfMoveTexts();
    return *entry;
}

void HudState::ClearTrickNames() {
    for (const Weak<TrickNameIngameUI>& name : m_trickNames) {
        if (TrickNameIngameUI* entry = name.Get()) entry->Destroy();
    }
    m_trickNames.clear();
}

// The last combo's names are left to fade and are removed only here. The fade is reset before the
// list is set to white; otherwise it could go on turning the new combo's names transparent.
void HudState::OnComboStarted(const TrickCombo&) {
    m_trickIndicator->ComboStarted();
    if (ElementAnimation* fade = m_comboTextFade.Get(); fade && !fade->IsDestroyed()) fade->Animation().Reset();
    UIA().ComboTextList().SetColor(Color::White);
    ClearTrickNames();
}

void HudState::OnComboCompleted(const TrickCombo& combo) {
    // The total grows when the indicator runs the callback. The score is copied into it because
    // the combo is only a reference, and the HUD is held weakly because it may be gone by then.
    m_trickIndicator->ComboCompleted(combo.FinalScore(), combo.FlowMultiplier(),
                                     [weak = Weak<HudState>(this), score = combo.FinalScore()] {
                                         if (HudState* hud = weak.Get()) hud->AddToTotalScore(score);
                                     });
    // Restarts the separator logic for the next combo while the old names are still on screen.
    m_trickCount = 0;
    if (ElementAnimation* fade = m_comboTextFade.Get(); fade && !fade->IsDestroyed()) fade->Animation().Replay();
}

void HudState::OnTrickStarted(const TrickCombo& combo) {
    m_trickIndicator->TrickStarted(combo);
    if (SpotIngameUI* spot = SpotUI(m_activeSpotIndex)) spot->TriggerTrick();
    const TrickExecution* current = combo.CurrentTrick();
    if (!current) return;
    TrickNameIngameUI& name = AddTrickName(current->trick->GetName());
    name.Show();
    // Kept so that OnTrickCompleted can mark this same entry, even if a flip has added another
    // name in the meantime.
    m_currentTrickName = &name;
}

void HudState::OnTrickCompleted(const TrickCombo& combo) {
    m_trickIndicator->TrickCompleted(combo);
    if (TrickNameIngameUI* name = m_currentTrickName.Get(); name && !name->IsDestroyed()) name->Complete();
    // Forgotten once completed, so a further completion without a new trick cannot mark an old
    // name again.
    m_currentTrickName = {};
}

// A flip is reported only once it is scored, so its name goes in already completed and never
// becomes the current trick name. Nothing is added to the total here, and the same holds for front
// flips.
void HudState::OnBackFlipScored(int score, ScoreMultiplier multiplier) {
    m_trickIndicator->ScoreBackFlip(score, multiplier);
    AddTrickName(Localized("backflip_trick")).Complete();
}

void HudState::OnFrontFlipScored(int score, ScoreMultiplier multiplier) {
    m_trickIndicator->ScoreFrontFlip(score, multiplier);
    AddTrickName(Localized("frontflip_trick")).Complete();
}

void HudState::OnManualInitialized() {
    GameplayRun* run = Run();
    if (!run) return;
    m_trickIndicator->ManualStarted(run->ManualType());
    // Draws the line straight away, even at distance 0, which OnExecute leaves out. The names are
    // checked after that, when the text is there to be measured.
    m_trickIndicator->DoManual(int(std::floor(run->ManualDistance())), run->CurrentManualScore());
    KeepComboNamesClearOfMoveTexts();
}

void HudState::OnManualScored(int score, ScoreMultiplier multiplier) {
    // A manual's points reach the total through this callback, apart from those of the combo.
    // Grinds and slides work the same way.
    m_trickIndicator->ScoreManual(score, multiplier, [weak = Weak<HudState>(this), score] {
        if (HudState* hud = weak.Get()) hud->AddToTotalScore(score);
    });
    KeepComboNamesClearOfMoveTexts();
}

void HudState::OnGrindInitialized(const Ptr<Trick>& grind) {
    GameplayRun* run = Run();
    if (!run) return;
    if (SpotIngameUI* spot = SpotUI(m_activeGrindSpotIndex)) spot->TriggerTrick();
    const bool freerun = Game::SelectedSport() == Sport::FREERUN;
    // The name is read from the trick only outside freerun and when there is a trick, so a null
    // grind is never followed.
    m_trickIndicator->GrindStarted(freerun || !grind ? std::string("temp") : grind->GetName());
    m_trickIndicator->DoGrind(int(std::floor(run->GrindDistance())), run->GrindScore());
    KeepComboNamesClearOfMoveTexts();
}

void HudState::OnGrindScored(int score, ScoreMultiplier multiplier) {
    m_trickIndicator->ScoreGrind(score, multiplier, [weak = Weak<HudState>(this), score] {
        if (HudState* hud = weak.Get()) hud->AddToTotalScore(score);
    });
    KeepComboNamesClearOfMoveTexts();
}

void HudState::OnSlideInitialized() {
    GameplayRun* run = Run();
    if (!run) return;
    m_trickIndicator->SlideStarted();
    m_trickIndicator->DoSlide(int(std::floor(run->SlideDistance())), run->SlideScore());
    KeepComboNamesClearOfMoveTexts();
}

void HudState::OnSlideScored(int score, ScoreMultiplier multiplier) {
    m_trickIndicator->ScoreSlide(score, multiplier, [weak = Weak<HudState>(this), score] {
        if (HudState* hud = weak.Get()) hud->AddToTotalScore(score);
    });
    KeepComboNamesClearOfMoveTexts();
}

// The card of the spot being left is destroyed and its slot emptied, not erased, so the other
// cards keep their indices. Going from 2 to 5 empties slot 2 and lets card 5 follow the player; a
// later return to 2 finds no card.
void HudState::OnSpotChange(int index) {
    if (SpotIngameUI* previous = SpotUI(m_activeSpotIndex)) {
        previous->Destroy();
        m_spotUIs[size_t(m_activeSpotIndex)] = {};
    }
    Log::Error(fmt::format("ON SPOT CHANGE: {}", index));
    m_activeSpotIndex = index;
    if (SpotIngameUI* spot = SpotUI(index)) spot->FollowPlayer();
}

// Works on the same cards as OnSpotChange but with its own active index. If both indices name one
// spot, the first to leave it destroys the card, and the other then gets null from SpotUI.
void HudState::OnGrindSpotChange(int index) {
    if (SpotIngameUI* previous = SpotUI(m_activeGrindSpotIndex)) {
        previous->Destroy();
        m_spotUIs[size_t(m_activeGrindSpotIndex)] = {};
    }
    Log::Error(fmt::format("ON GRIND SPOT CHANGE: {}", index));
    m_activeGrindSpotIndex = index;
    if (SpotIngameUI* spot = SpotUI(index)) spot->FollowPlayer();
}

}  // namespace Scrimlands
