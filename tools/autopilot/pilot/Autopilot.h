#pragma once

#include "game/runs/level/SpotComponents.h"

namespace Pravix {
class UpdateLoop;
}

namespace Scrimlands {

class GameplayRun;
class LaneControl;

/// Where the rider is, and what lies ahead of it.
struct PilotView {
    struct Obstacle {
        SpotType type = SpotType::AIR;
        /// Where its take-off is, along the lane.
        float x = 0;
    };

    float riderX = 0;
    bool inAir = false;
    /// The steps since the rider last touched or left the ground.
    int stepsInState = 0;
    bool finished = false;
    /// Sorted by x.
    std::vector<Obstacle> obstacles;
};

/// The controls that the pilot holds in a step.
struct PilotControls {
    bool action = false;
    bool operator==(const PilotControls&) const = default;
};

/// Rides as a player who wants to reach the end with a score: it holds the action button for speed, lets go to jump
/// at each spot's take-off, and in the air lets go again now and then for tricks. It never tilts, so it lands level.
class AutopilotPolicy {
public:
    /// How far before a spot the rider jumps.
    static constexpr float TAKE_OFF_LEAD = 0.6f;
    /// How long a jump lets go of the button.
    static constexpr int RELEASE_STEPS = 4;
    /// The steps between two tricks in the air.
    static constexpr int TRICK_INTERVAL = 18;

    PilotControls Decide(const PilotView& view);

private:
    /// The first obstacle that has not been jumped yet.
    size_t m_nextObstacle = 0;
    int m_releaseSteps = 0;
};

/// Drives the player's controls from the policy in every simulation step, while a run of the track is played.
class Autopilot : public Object {
public:
    /// Takes the spots of the lane that the run rides.
    Autopilot(Ptr<GameplayRun> run, const LaneControl& lane);

    void Stop();
    bool IsDestroyed() const override { return !m_run; }

private:
    void Step();

    Ptr<GameplayRun> m_run;
    AutopilotPolicy m_policy;
    std::vector<PilotView::Obstacle> m_obstacles;
    Weak<Pravix::UpdateLoop> m_loop;
    bool m_wasInAir = false;
    int m_stepsInState = 0;
};

}  // namespace Scrimlands
