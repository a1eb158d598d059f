#pragma once

#include "engine/entities/Entity.h"
#include "game/riders/BailCause.h"

namespace Scrimlands {

class Trick;
enum class TrickStyle;
enum class AirTrickSource;
struct AirTrickStart;

/// The run, as a rider system reports to it: what the rider does, and what the recording of its ghost should replay.
/// The game's is the `GameplayRun` singleton ("GameplayRiderRun.h"); a test or a tool may put its own into the world.
class RiderRun : public Object {
public:
    /// The one in the entity world; null while no run is played.
    static Ptr<RiderRun> Current();

    /// The steps since the rider went live; 0 during the first.
    virtual int RunTicks() const = 0;
    /// Where the lane's finish line is.
    virtual float FinishX() const = 0;
    virtual int Score() const = 0;
    virtual bool IsPaused() const = 0;
    /// Whether a slide has started and not yet ended.
    virtual bool InSlide() const { return false; }

    virtual void InAir() = 0;
    virtual void OnGround(float airTime) = 0;
    virtual void StartManual(float2 position, bool noseManual) = 0;
    virtual void EndManual() = 0;
    virtual void StartGrind(float2 position) = 0;
    virtual void EndGrind() = 0;
    virtual void StartSlide(float2 position) = 0;
    virtual void EndSlide() = 0;
    virtual void BackFlipDone() = 0;
    virtual void FrontFlipDone() = 0;
    virtual void SetActiveSpot(engine::Entity spot) = 0;
    virtual void SetActiveGrindSpot(engine::Entity spot) = 0;
    virtual void CompleteTrick() = 0;
    /// A trick of none when there is nothing to start.
    virtual AirTrickStart StartAirTrick() = 0;
    virtual Ptr<Trick> StartVaultTrick() = 0;
    /// Null when there is no grind trick to show.
    virtual Ptr<Trick> InitGrind() = 0;
    virtual void Fail(BailCause cause) = 0;
    /// Counts toward a mission of the run, by its key.
    virtual void IncrementMission(std::string_view, int, TrickStyle) {}
    virtual void CompleteCombo() = 0;
    virtual void Finish() = 0;

    // The ghost's recording. Nothing is recorded while the run records no ghost.
    virtual void RecordEvent(int key) = 0;
    virtual void RecordEvent(int key, float parameter) = 0;
    virtual void RecordEvent(int key, std::string_view parameter) = 0;
    virtual void RecordCrossFade(std::string_view state, float duration) = 0;
};

}  // namespace Scrimlands
