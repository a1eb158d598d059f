/*
 * Declares the `RiderRun` that connects riders to the run being played. It has no fields, so one
 * object serves run after run, and what riders report takes effect directly on the current
 * `GameplayRun`.
 */
#pragma once

#include "game/riders/RiderRun.h"

namespace engine {
class World;
}

namespace Scrimlands {

/// Reports to the `GameplayRun` singleton of the entity world, while there is one.
class GameplayRiderRun final : public RiderRun {
public:
    /// Puts one into the world, for the riders of the game.
    static void Install(engine::World& world);

    int RunTicks() const override;
    float FinishX() const override;
    int Score() const override;
    // The one query that may be made without a run; it then answers false.
    bool IsPaused() const override;
    bool InSlide() const override;

    void InAir() override;
    void OnGround(float airTime) override;
    void StartManual(float2 position, bool noseManual) override;
    void EndManual() override;
    void StartGrind(float2 position) override;
    void EndGrind() override;
    void StartSlide(float2 position) override;
    void EndSlide() override;
    void BackFlipDone() override;
    void FrontFlipDone() override;
    void SetActiveSpot(engine::Entity spot) override;
    void SetActiveGrindSpot(engine::Entity spot) override;
    void CompleteTrick() override;
    AirTrickStart StartAirTrick() override;
    Ptr<Trick> StartVaultTrick() override;
    Ptr<Trick> InitGrind() override;
    // May be called again for a run that has already failed: the cause is forwarded, but the log
    // line is not repeated.
    void Fail(BailCause cause) override;
    void IncrementMission(std::string_view mission, int value, TrickStyle style) override;
    // Has no effect once the run is finished.
    void CompleteCombo() override;
    void Finish() override;

    // Needs a run, but not a recorder: without one, this and the other recording calls do nothing.
    void RecordEvent(int key) override;
    void RecordEvent(int key, float parameter) override;
    void RecordEvent(int key, std::string_view parameter) override;
    void RecordCrossFade(std::string_view state, float duration) override;
};

}  // namespace Scrimlands
