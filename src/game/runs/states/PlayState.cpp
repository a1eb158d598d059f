/*
 * Carries a run from its start to its result, with pause, restart and abandoning in between, for
 * the home track, the jam and the editor. The base class resets and starts the run, watches it
 * every frame and swaps sub-states between the HUD and the result screens. The subclasses wrap
 * those steps: the home track and the jam ask their match or manager first and go on in a
 * callback, while the editor goes on at once. One flag, m_hasEnded, makes sure that an end is
 * handled a single time, and each start or restart has to clear it. Pausing also mutes the sound
 * and holds the ghosts, so every way out of the pause has to put these back.
 */
#include "game/runs/states/PlayState.h"

#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "game/hometrack/model/HomeMatch.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/run/PausedUIA.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/runs/ghosts/GhostController.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/HudState.h"
#include "game/runs/states/RunResultStates.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "game/shell/sound/FMODManager.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

constexpr float CAMERA_TO_PLAYER_SECONDS = 0.5f;

// Falls back to the id itself, so a text without a translation shows its key instead of an empty
// label.
std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

}  // namespace

PlayState::PlayState(Scrimlands::GameState& gameState) : m_gameState(&gameState) {}

// Null without a game state or while that has no run. The methods here ask again each time instead
// of keeping the pointer, because callbacks may arrive after the run has gone.
GameplayRun* PlayState::Run() const {
    return m_gameState ? m_gameState->Run() : nullptr;
}

IPlayer* PlayState::Player() const {
    GameplayRun* run = Run();
    return run ? run->Player().Get() : nullptr;
}

void PlayState::OnEnter() {
    State::OnEnter();
    App::CameraManager().SetHorizontalFov(HORIZONTAL_FOV);
    StartRun();
}

void PlayState::HideTopBar() {
    if (ResourceOverlayUI* bar = Game::ResourceOverlay()) bar->HideAll();
}

// The flag is cleared first, or OnExecute would ignore the end of the new run. The old sub-state
// is left before the reset, so that no earlier HUD or result screen sees the run go back to its
// beginning.
void PlayState::StartRun() {
    m_hasEnded = false;
    HideTopBar();
    ExitSubState();
    if (GameplayRun* run = Run()) run->Reset();
    OnStartRun();
    // Reached as soon as OnStartRun returns. For the home track and the jam that may be before
    // their callback has really started the run.
    Game::Instance().PreventAutoPerf(false);
}

void PlayState::EnterHud() {
    ChangeSubState(New<HudState>(*this));
}

// The HUD is in place before the run starts, so it is there from the run's first moment. The
// subclasses that override this call it from their callbacks.
void PlayState::OnStartRun() {
    EnterHud();
    if (GameplayRun* run = Run()) run->Start();
}

// The counterpart of PauseRun: it resumes the run and the ghosts and brings the sound back, with a
// new HUD. It serves the pause layout's buttons as well as the popup's close callback.
void PlayState::ResumeRun() {
    EnterHud();
    if (GameplayRun* run = Run()) run->Resume();
    if (m_ghostController) m_ghostController->SetPaused(false);
    FMODManager::SetMasterVolume(1);
}

// Clears the screen and the run at once, then leaves the start to OnRestartRun, which the home
// track and the jam reach only through a callback. The volume is restored here because a restart
// is chosen in the pause popup, where the sound is off.
void PlayState::RestartRun() {
    m_hasEnded = false;
    HideTopBar();
    ExitSubState();
    if (GameplayRun* run = Run()) run->Reset();
    OnRestartRun();
    FMODManager::SetMasterVolume(1);
}

void PlayState::OnRestartRun() {
    m_hasEnded = false;
    // A second reset after the one in RestartRun: a callback may bring the subclasses here some
    // time later, and the run has to start from its beginning. The ghosts are set back before the
    // run starts.
    if (GameplayRun* run = Run()) run->Reset();
    if (m_ghostController) m_ghostController->Reset();
    EnterHud();
    if (GameplayRun* run = Run()) run->Start();
}

// Abandoning from the pause popup ends here, so the volume that PauseRun turned off has to be
// restored, along with the music's filter.
void PlayState::EnterLobby() {
    if (GameplayRun* run = Run()) run->Reset();
    if (m_gameState) m_gameState->EnterLobbyState();
    Game::SetMusicLowPassEnabled(false);
    FMODManager::SetMasterVolume(1);
}

void PlayState::OnExecute() {
    State::OnExecute();
    if (m_hasEnded) return;
    GameplayRun* run = Run();
    if (!run) return;
    if (run->IsFinished()) {
        // Set before the result state is entered, so the next frame finds the end already handled
        // and does not report it twice. A run that counts as both finished and failed is treated
        // as finished.
        m_hasEnded = true;
        EnterFinishState();
    } else if (run->Failed()) {
        m_hasEnded = true;
        EnterFailureState();
    }
}

// Covers the gap between a run's end and the frame in which OnExecute would notice it. Returns
// true only if it has reported the end itself; a run still under way, or one already handled,
// gives false. No result screen is entered, so ReportEnd gets an empty continuation.
bool PlayState::ReportEndOnClose() {
    GameplayRun* run = Run();
    if (m_hasEnded || !run || !(run->IsFinished() || run->Failed())) return false;
    m_hasEnded = true;
    ReportEnd(run->IsFinished(), {});
    return true;
}

// Null when a link of the chain is missing, and also when the game state's sub-state is something
// else, such as a lobby.
PlayState* PlayState::Current() {
    Scrimlands::RootState* root = Game::RootState();
    Scrimlands::GameState* gameState = root ? root->CurrentGameState() : nullptr;
    return gameState ? dynamic_cast<PlayState*>(gameState->SubState()) : nullptr;
}

void PlayState::OnExit() {
    State::OnExit();
    // The shared camera data is overwritten with empty values, so the rider of the run being left
    // does not remain the active player or the camera's target.
    Ecs::SetSingletonData(ActivePlayer{});
    Ecs::SetSingletonData(CameraTargetData{});
    CameraManager::SetGamePlayCameraActive(false);
    Game::SetMusicLowPassEnabled(false);
}

// The controller held so far is destroyed before the new one takes its place, so two sets of
// ghosts never ride at once. Passing an empty pointer just removes the ghosts.
void PlayState::SetGhostController(Ptr<GhostController> controller) {
    if (m_ghostController) m_ghostController->Destroy();
    m_ghostController = std::move(controller);
}

void PlayState::PauseRun() {
    GameplayRun* run = Run();
    // A run that has failed or finished is over even before this state has seen it end: a pause asked for in that
    // frame would open its popup over the result screen, whose exit and restart then act on a run that is gone.
    if (run && (run->Failed() || run->IsFinished())) return;
    if (run) run->Pause();
    // A run that has not got under way yet (its start is half a second off) or is already over refuses the pause:
    // a pause popup over it would let it ride on, and end, beneath the popup.
    if (run && !run->IsPaused()) return;
    // Only after the run has accepted the pause: a refusal that came after these two lines would
    // leave the ghosts halted and the sound off, with no popup to bring them back.
    if (m_ghostController) m_ghostController->SetPaused(true);
    FMODManager::SetMasterVolume(0);
    const Ptr<PopupHandle> popup = New<PopupHandle>(
        PopupHandle::Type::OVERLAY, PopupOptions{.group = UIGroup::POPUP,
                                                 .closeCallback = Bind(this, &PlayState::ResumeRun),
                                                 .underlayDarkening = true,
                                                 .tweenIn = false,
                                                 .popupId = PAUSE_POPUP_ID + engine::EnumName(Game::SelectedSport())});
    OnPauseRun(*popup);
}

// The button actions hold the popup, the restart button and this state weakly, so the layout keeps
// none of them alive. Each action closes the popup first and then acts, so the screen that follows
// does not come up beneath it.
void PlayState::BuildPauseLayout(PopupHandle& popup, Action abandon, bool showTimer) {
    const Ptr<PausedUIA> layout = New<PausedUIA>();
    layout->BaseElement().AttachParent(popup.ContainerElement());
    StartRunButtonUIA& restart = layout->RestartButton();
    restart.SetParameterText(Localized("restart_button_text"));
    const Weak<PopupHandle> handle(&popup);
    const auto destroyPopup = [handle] {
        if (PopupHandle* open = handle.Get()) open->Destroy();
    };
    layout->SetAction("exit", [destroyPopup, abandon] {
        destroyPopup();
        if (abandon) abandon();
    });
    const auto resume = [destroyPopup, weak = Weak<PlayState>(this)] {
        destroyPopup();
        if (PlayState* state = weak.Get()) state->ResumeRun();
    };
    layout->SetAction("back", resume);
    layout->SetAction("resume", resume);
    const Weak<StartRunButtonUIA> restartButton(&restart);
    layout->SetAction("restart", [destroyPopup, restartButton, weak = Weak<PlayState>(this)] {
        // Disabled before the popup goes, so a second tap cannot ask for another restart.
        if (StartRunButtonUIA* button = restartButton.Get()) button->BaseElementController().SetEnabled(false);
        destroyPopup();
        if (PlayState* state = weak.Get()) state->RestartRun();
    });
    if (!showTimer) {
        restart.TimerContainer().SetActivity(false);
        return;
    }
    // Only the jam asks for the timer, and even then it is hidden if no jam is going on any more.
    Jam* jam = Game::JamManager().OngoingJam();
    if (!jam) {
        restart.TimerContainer().SetActivity(false);
        return;
    }
    const Ptr<TimerUI> timer = New<TimerUI>(jam->EndsAt());
    const Weak<StartRunButtonUIA> button(&restart);
    timer->OnChange.Add(button.Get(), [button](const std::string& time) {
        if (StartRunButtonUIA* b = button.Get()) b->Timer().SetParameterText(Localized("time_left") + time);
    });
    // Once the jam has ended behind the open popup, the restart button says so and no longer
    // reacts. Resuming and leaving remain possible.
    timer->OnEnded.Add(button.Get(), [button] {
        if (StartRunButtonUIA* b = button.Get()) {
            b->Timer().SetParameterText(Localized("jam_has_ended"));
            b->BaseElement().SetInteractability(false);
        }
    });
    // This listener holds the timer's strong pointer and so keeps it alive exactly as long as the
    // container needs it. Dispose then stops it along with the layout.
    restart.TimerContainer().AddDestroyListener([timer] { timer->Dispose(); });
}

// Moves the camera to the rider by the gameplay camera's own settings. With the rider's centre at
// (10, 2), an offset of (1, 3), a minimum distance of 8 and a look-at offset of (2, 0), it goes to
// (11, 5, -8) and looks at (13, 5, 0).
void PlayState::TweenCameraToPlayer() {
    IPlayer* player = Player();
    if (!player) return;
    const CameraSettings& settings = Ecs::GetSingletonData<CameraSettings>();
    const float3 center = PlayerExtensions::GetPosition(*player, settings.targetCenter);
    const float2 target = float2(center.x, center.y) + settings.offset;
    App::CameraManager().TweenTo(float3(target.x, target.y, -settings.minDistance),
                                 float3(target.x + settings.lookAtOffset.x, target.y + settings.lookAtOffset.y, 0),
                                 CAMERA_TO_PLAYER_SECONDS);
}

// HomeTrackPlayState

HomeTrackPlayState::HomeTrackPlayState(Scrimlands::HomeTrackGameState& gameState) : PlayState(gameState) {}

// A pointer cast, so a game state of another kind gives null instead of an exception. The jam and
// the editor do the same below.
HomeTrackGameState* HomeTrackPlayState::HomeTrackGameState() const {
    return dynamic_cast<Scrimlands::HomeTrackGameState*>(&GameState());
}

void HomeTrackPlayState::OnStartRun() {
    // The match has to open the run first. Its answer may come after the player has left, hence
    // the check that the state is still entered. The call to PlayState::OnStartRun is qualified,
    // since the virtual one would start the match over again.
    Game::HomeTrackManager().HomeMatch().StartRun(Game::SelectedSport(), [weak = Weak<HomeTrackPlayState>(this)] {
        HomeTrackPlayState* state = weak.Get();
        if (!state || !state->IsEntered()) return;
        state->PlayState::OnStartRun();
        CameraManager::SetGamePlayCameraActive(true);
        Log::Warning("OnStartRun");
    });
}

// Does not touch the gameplay camera: OnStartRun has switched it on, and it stays on until the
// state is left.
void HomeTrackPlayState::OnRestartRun() {
    Game::HomeTrackManager().HomeMatch().RestartRun([weak = Weak<HomeTrackPlayState>(this)] {
        HomeTrackPlayState* state = weak.Get();
        if (state && state->IsEntered()) state->PlayState::OnRestartRun();
    });
}

void HomeTrackPlayState::EnterFinishState() {
    const Ptr<HomeTrackRunFinishState> finish = New<HomeTrackRunFinishState>(*this);
    // The result screen is entered before the end is reported, so Proceed, handed over as the
    // continuation, finds its state already in place.
    ChangeSubState(finish);
    ReportEnd(true, Bind(finish.Get(), &RunFinishState::Proceed));
}

void HomeTrackPlayState::EnterFailureState() {
    const Ptr<HomeTrackRunFailureState> failure = New<HomeTrackRunFailureState>(*this);
    ChangeSubState(failure);
    ReportEnd(false, Bind(failure.Get(), &RunFailureState::Proceed));
}

// Needs a run, as it is dereferenced without a test. OnExecute and ReportEndOnClose both make sure
// of one before they get here.
void HomeTrackPlayState::ReportEnd(bool finished, Action then) {
    GameplayRun& run = *Run();
    Game::HomeTrackManager().HomeMatch().EndRun(run.Score(), finished, run.RunMissionData(), std::move(then));
}

// Unlike ReportEnd, this accepts a missing run and has no continuation, so no screen follows from
// it.
void HomeTrackPlayState::KeepResult(bool finished) {
    if (const GameplayRun* run = Run())
        Game::HomeTrackManager().HomeMatch().KeepRunEnd(run->Score(), finished, run->RunMissionData());
}

void HomeTrackPlayState::OnPauseRun(PopupHandle& popup) {
    BuildPauseLayout(popup, Bind(this, &HomeTrackPlayState::AbandonRun), false);
}

void HomeTrackPlayState::AbandonRun() {
    GameplayRun* run = Run();
    if (!run) return;
    // An abandoned run counts as unfinished with a score of 0, whatever was reached, yet its
    // mission data is still handed in. The lobby follows as the continuation of EndRun.
    Game::HomeTrackManager().HomeMatch().EndRun(0, false, run->RunMissionData(), Bind(this, &PlayState::EnterLobby));
}

// JamPlayState

JamPlayState::JamPlayState(Scrimlands::JamGameState& gameState) : PlayState(gameState) {}

JamGameState* JamPlayState::JamGameState() const {
    return dynamic_cast<Scrimlands::JamGameState*>(&GameState());
}

// The ghosts are faded before the base class looks for the end of the run, so they are up to date
// in the frame that brings up the result screen too.
void JamPlayState::OnExecute() {
    if (GhostController* ghosts = Ghosts()) {
        if (IPlayer* player = Player()) ghosts->UpdateOpacity(PlayerExtensions::GetPosition(*player));
    }
    PlayState::OnExecute();
}

void JamPlayState::OnExit() {
    SetGhostController({});
    PlayState::OnExit();
}

// Builds a new controller for every start and restart, and SetGhostController destroys the one
// before it. It is initialised before it is handed over.
void JamPlayState::StartGhost() {
    const Ptr<GhostController> controller = New<GhostController>();
    if (Scrimlands::JamGameState* state = JamGameState()) controller->Init(*state);
    SetGhostController(controller);
}

void JamPlayState::OnStartRun() {
    Game::JamManager().StartRun(Game::SelectedSport(), [weak = Weak<JamPlayState>(this)] {
        JamPlayState* state = weak.Get();
        if (!state || !state->IsEntered()) return;
        Log::Warning("OnStartRun");
        state->PlayState::OnStartRun();
        CameraManager::SetGamePlayCameraActive(true);
        state->StartGhost();
    });
}

void JamPlayState::OnRestartRun() {
    Game::JamManager().RestartRun(Game::SelectedSport(), [weak = Weak<JamPlayState>(this)] {
        JamPlayState* state = weak.Get();
        if (!state || !state->IsEntered()) return;
        // The base class still resets the old ghosts here; StartGhost then replaces them with a
        // new controller.
        state->PlayState::OnRestartRun();
        state->StartGhost();
    });
}

void JamPlayState::EnterFinishState() {
    const Ptr<JamRunFinishState> finish = New<JamRunFinishState>(*this);
    ChangeSubState(finish);
    ReportEnd(true, Bind(finish.Get(), &RunFinishState::Proceed));
    Game::SetMusicLowPassEnabled(false);
}

void JamPlayState::EnterFailureState() {
    const Ptr<JamRunFailureState> failure = New<JamRunFailureState>(*this);
    ChangeSubState(failure);
    ReportEnd(false, Bind(failure.Get(), &RunFailureState::Proceed));
    Game::SetMusicLowPassEnabled(false);
}

void JamPlayState::ReportEnd(bool finished, Action then) {
    GameplayRun& run = *Run();
    // Only a finished run's new best leaves its ghost to the jam.
    const Ptr<GhostData> ghost = finished && run.NewHighScore() ? run.Ghost() : Ptr<GhostData>();
    Game::JamManager().EndRun(run.Score(), finished, ghost, run.RunMissionData(), std::move(then));
}

void JamPlayState::KeepResult(bool finished) {
    if (const GameplayRun* run = Run()) Game::JamManager().KeepRunEnd(run->Score(), finished, run->RunMissionData());
}

void JamPlayState::OnPauseRun(PopupHandle& popup) {
    BuildPauseLayout(popup, Bind(this, &JamPlayState::AbandonRun), true);
}

// Works as on the home track, with an empty ghost besides: an abandoned run leaves none to the
// jam.
void JamPlayState::AbandonRun() {
    GameplayRun* run = Run();
    if (!run) return;
    Game::JamManager().EndRun(0, false, {}, run->RunMissionData(), Bind(this, &PlayState::EnterLobby));
}

// EditorPlayState

EditorPlayState::EditorPlayState(Scrimlands::EditorGameState& gameState) : PlayState(gameState) {}

EditorGameState* EditorPlayState::EditorGameState() const {
    return dynamic_cast<Scrimlands::EditorGameState*>(&GameState());
}

// The editor has no match to ask, so the run starts within this call and the camera can follow at
// once.
void EditorPlayState::OnStartRun() {
    PlayState::OnStartRun();
    CameraManager::SetGamePlayCameraActive(true);
}

// There is nothing to report for a test ride, so the result screen is told to proceed directly
// instead of through a continuation.
void EditorPlayState::EnterFinishState() {
    const Ptr<EditorRunFinishState> finish = New<EditorRunFinishState>(*this);
    ChangeSubState(finish);
    finish->Proceed();
}

void EditorPlayState::EnterFailureState() {
    const Ptr<EditorRunFailureState> failure = New<EditorRunFailureState>(*this);
    ChangeSubState(failure);
    failure->Proceed();
}

void EditorPlayState::ReportEnd(bool, Action then) {
    // The continuation can be empty, as it is when ReportEndOnClose calls.
    if (then) then();
}

void EditorPlayState::OnPauseRun(PopupHandle& popup) {
    // Leaving a test ride goes straight to the lobby, with no run to close first.
    BuildPauseLayout(popup, Bind(this, &PlayState::EnterLobby), false);
}

}  // namespace Scrimlands
