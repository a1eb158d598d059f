/*
 * Passes what riders report and ask on to the `GameplayRun` singleton, which is looked up again in
 * every call and never stored. `Run` is the common way in and throws when no run exists;
 * `IsPaused` alone does its own lookup and tolerates that. Most methods forward unchanged, while
 * `Fail` adds a log line, `CompleteCombo` checks for the finish, and the recording methods go
 * through the run's optional ghost recorder.
 */
#include "game/riders/GameplayRiderRun.h"

#include "engine/entities/World.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/scoring/GameplayRun.h"

namespace Scrimlands {

namespace {

/// Only asked while a run is played, which the rider frame and the camera make sure of.
GameplayRun& Run() {
    const Ptr<GameplayRun> run = Ecs::GetSingleton<GameplayRun>();
    if (!run) throw InvalidOperationError("No run is being played.");
    // The local pointer ends with this call, so the reference relies on the world still holding
    // the run. Use it at once and do not keep it.
    return *run;
}

}  // namespace

void GameplayRiderRun::Install(engine::World& world) {
    Tolvex::SetSingleton<RiderRun>(world.Entities(), New<GameplayRiderRun>());
}

int GameplayRiderRun::RunTicks() const {
    return Run().RunTicks();
}

float GameplayRiderRun::FinishX() const {
    // Only the x coordinate of the course's end counts as the finish; its other coordinates are
    // not passed on.
    return Run().Course().end.x;
}

void GameplayRiderRun::IncrementMission(std::string_view mission, int value, TrickStyle style) {
    Run().IncrementMission(mission, value, style);
}

bool GameplayRiderRun::InSlide() const {
    return Run().InSlide();
}

int GameplayRiderRun::Score() const {
    return Run().Score();
}

bool GameplayRiderRun::IsPaused() const {
    const Ptr<GameplayRun> run = Ecs::GetSingleton<GameplayRun>();
    // Without a run the answer is false, where the other queries throw, so this can be asked at
    // any time.
    return run && run->IsPaused();
}

void GameplayRiderRun::InAir() {
    Run().InAir();
}

void GameplayRiderRun::OnGround(float airTime) {
    Run().OnGround(airTime);
}

void GameplayRiderRun::StartManual(float2 position, bool noseManual) {
    Run().StartManual(position, noseManual);
}

void GameplayRiderRun::EndManual() {
    Run().EndManual();
}

void GameplayRiderRun::StartGrind(float2 position) {
    Run().StartGrind(position);
}

void GameplayRiderRun::EndGrind() {
    Run().EndGrind();
}

void GameplayRiderRun::StartSlide(float2 position) {
    Run().StartSlide(position);
}

void GameplayRiderRun::EndSlide() {
    Run().EndSlide();
}

void GameplayRiderRun::BackFlipDone() {
    Run().BackFlipDone();
}

void GameplayRiderRun::FrontFlipDone() {
    Run().FrontFlipDone();
}

void GameplayRiderRun::SetActiveSpot(engine::Entity spot) {
    Run().SetActiveSpot(spot);
}

void GameplayRiderRun::SetActiveGrindSpot(engine::Entity spot) {
    Run().SetActiveGrindSpot(spot);
}

void GameplayRiderRun::CompleteTrick() {
    Run().CompleteTrick();
}

AirTrickStart GameplayRiderRun::StartAirTrick() {
    return Run().StartAirTrick();
}

Ptr<Trick> GameplayRiderRun::StartVaultTrick() {
    return Run().StartVaultTrick();
}

Ptr<Trick> GameplayRiderRun::InitGrind() {
    return Run().InitGrind();
}

void GameplayRiderRun::Fail(BailCause cause) {
    GameplayRun& run = Run();
    // Tested before `run.Fail`, so that repeated failures of one run log only the first. Every
    // call is still forwarded with its cause.
    if (!run.Failed()) {
        // A run may have no player yet to ask for a position; the log then shows 0.
        const float x = run.Player() ? PlayerExtensions::GetPosition(*run.Player()).x : 0;
        Log::Warning(fmt::format("run bailed after {} ticks at: {}", run.RunTicks(), x));
    }
    run.Fail(cause);
}

void GameplayRiderRun::CompleteCombo() {
    // A combo still open at the finish stays out of the score, which the finish has stored: a landing past the line
    // adds nothing.
    GameplayRun& run = Run();
    if (!run.IsFinished()) run.CompleteCombo();
}

void GameplayRiderRun::Finish() {
    Run().Finish();
}

void GameplayRiderRun::RecordEvent(int key) {
    // A run without a recorder drops the event silently, as the other recording methods do. The
    // run itself must still exist, or `Run` throws.
    if (GhostRecorder* recorder = Run().Recorder()) recorder->RecordEvent(key);
}

void GameplayRiderRun::RecordEvent(int key, float parameter) {
    if (GhostRecorder* recorder = Run().Recorder()) recorder->RecordEvent(key, parameter);
}

void GameplayRiderRun::RecordEvent(int key, std::string_view parameter) {
    if (GhostRecorder* recorder = Run().Recorder()) recorder->RecordEvent(key, parameter);
}

void GameplayRiderRun::RecordCrossFade(std::string_view state, float duration) {
    if (GhostRecorder* recorder = Run().Recorder()) recorder->RecordCrossFade(state, duration);
}

}  // namespace Scrimlands
