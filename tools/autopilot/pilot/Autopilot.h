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
    /// -1 leans back, 1 forward.
    float tilt = 0;
    bool operator==(const PilotControls&) const = default;
};

/// Rides as a player who wants to reach the end with a score: it holds the action button for speed, lets go to jump
/// at each spot's take-off, and in the air lets go again now and then for tricks. It never tilts, so it lands level;
/// one that is told to land badly leans back through every flight instead.
class AutopilotPolicy {
public:
    AutopilotPolicy() = default;
    explicit AutopilotPolicy(bool landBadly) : m_landBadly(landBadly) {}

    /// How far before a vault spot the runner lets go.
    static constexpr float TAKE_OFF_LEAD = 0.6f;
    /// How far past the middle of an air spot its lip lies: a kicker's spot sits halfway up the ramp, a gap's a little
    /// before the edge.
    static constexpr float AIR_TAKE_OFF_PAST = 0.9f;
    /// How far before the middle of a grind spot the rider jumps up onto its rail, whose end would stop a board.
    static constexpr float GRIND_TAKE_OFF_LEAD = 3.6f;
    /// A rider on the ground that has not moved this far in `STUCK_STEPS` stands before a wall, and jumps to get on.
    static constexpr float STUCK_DISTANCE = 0.05f;
    static constexpr int STUCK_STEPS = 30;
    /// How long a jump lets go of the button.
    static constexpr int RELEASE_STEPS = 4;
    /// The steps between two tricks in the air.
    static constexpr int TRICK_INTERVAL = 18;

    PilotControls Decide(const PilotView& view);

    /// Where the rider jumps for an obstacle.
    static float TakeOff(const PilotView::Obstacle& obstacle);

private:
    /// The first obstacle that has not been jumped yet.
    size_t m_nextObstacle = 0;
    int m_releaseSteps = 0;
    bool m_landBadly = false;
    float m_stuckX = 0;
    int m_stuckSteps = 0;
};

/// Drives the player's controls from the policy in every simulation step, while a run of the track is played.
class Autopilot : public Object {
public:
    /// Takes the spots of the lane that the run rides.
    Autopilot(Ptr<GameplayRun> run, const LaneControl& lane, bool landBadly = false);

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
