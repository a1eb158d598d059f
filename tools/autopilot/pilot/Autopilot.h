#pragma once

#include "game/runs/level/SpotComponents.h"

namespace Pravix {
class UpdateLoop;
}

namespace Scrimlands {

class GameplayRun;
class IPlayer;
class LaneControl;

/// Where the rider is, and what lies ahead of it.
struct PilotView {
    struct Obstacle {
        SpotType type = SpotType::AIR;
        /// Where its take-off is, along the lane.
        float x = 0;
        /// The flight that an air spot gives, in seconds.
        float airTime = 0;
    };

    float riderX = 0;
    /// The rider's turn about the lane's axis, nose up, in radians.
    float pitch = 0;
    bool inAir = false;
    /// Whether the ground ahead, as far as a hop flies, is level with the rider's.
    bool levelAhead = false;
    /// The steps since the rider last touched or left the ground.
    int stepsInState = 0;
    bool finished = false;
    /// Sorted by x.
    std::vector<Obstacle> obstacles;
    /// Whether the rider's own move carries it (a runner rolling up onto a ledge, vaulting or climbing): a let-go
    /// then does nothing.
    bool carried = false;
};

/// The controls that the pilot holds in a step.
struct PilotControls {
    bool action = false;
    /// -1 leans back, 1 forward.
    float tilt = 0;
    bool operator==(const PilotControls&) const = default;
};

/// Rides as a player who wants to reach the end with a score: it holds the action button for speed, and lets go to
/// jump at each spot's take-off, which starts a trick too. In the flight that an air spot gives it lets go again now
/// and then for more tricks, as long as one would end before the landing; in other flights it does not, since a trick
/// that meets the ground is a bail. Off an air spot whose flight is long
/// enough it leans back from the take-off, and stops leaning once the rider has turned nearly all the way round, so
/// that the flip lands level; otherwise it does not tilt. A jump that has not left the ground a few steps after its
/// let-go never will: its lean and the tricks planned for its flight are dropped. One that is told to land badly leans
/// back in every flight until the rider is upside down, and lands it so. While a runner rolls up, vaults or climbs it
/// only holds the button, and a take-off that came due on the way is made as the runner is back on its feet.
class AutopilotPolicy {
public:
    AutopilotPolicy() = default;
    /// What a pilot does on open ground, so that a run on blocks without spots still scores.
    enum class Hops {
        NONE,
        /// A hop, which starts a quick trick.
        QUICK_TRICK,
        /// A hop that leans forward as it leaves the ground, which starts a runner's front flip.
        FRONT_FLIP,
    };

    explicit AutopilotPolicy(bool landBadly, Hops hops = Hops::NONE) : m_landBadly(landBadly), m_hops(hops) {}

    /// How far before a vault spot the runner lets go.
    static constexpr float TAKE_OFF_LEAD = 0.6f;
    /// How far past the middle of an air spot the rider jumps: the middle lies two steps before its lip or edge.
    static constexpr float AIR_TAKE_OFF_PAST = 0.9f;
    /// How far before the middle of a grind spot the rider jumps up onto its rail, whose end would stop a board: its
    /// wheels are still clear of the end.
    static constexpr float GRIND_TAKE_OFF_LEAD = 4.3f;
    /// A rider on the ground that has not moved this far in `STUCK_STEPS` stands before a wall, and jumps to get on.
    static constexpr float STUCK_DISTANCE = 0.3f;
    static constexpr int STUCK_STEPS = 30;
    /// How long a jump lets go of the button.
    static constexpr int RELEASE_STEPS = 4;
    /// The steps from a jump's let-go within which the rider leaves the ground, or the jump never took off (a runner
    /// who climbs lets go to no effect): a runner's let-go may wait a few steps for a roll to end.
    static constexpr int TAKE_OFF_STEPS = 8;
    /// The steps between two tricks in the air.
    static constexpr int TRICK_INTERVAL = 18;
    /// The steps that a quick trick needs, its tail and a margin included.
    static constexpr int TRICK_STEPS = 33;
    /// The free run-up that a hop needs ahead of it before the next take-off, and the least distance between hops.
    static constexpr float HOP_ROOM = 9;
    static constexpr float HOP_SPACING = 8;
    /// A hop is made from level ground only, where the rider has stood this level, in radians, for `HOP_SETTLE` steps:
    /// not from a ramp, nor just after a landing.
    static constexpr float HOP_LEVEL = 0.02f;
    static constexpr int HOP_SETTLE = 20;
    /// How far a hop flies, as far as the ground must be level for one.
    static constexpr float HOP_LENGTH = 7;
    /// The shortest flight that an air spot gives, in seconds, off which a wheeled rider leaning back turns all the
    /// way round. A spot gives its flight at cruising speed; at the speed that the pilot holds, the rider flies some
    /// 0.1 s longer.
    static constexpr float FLIP_AIR_TIME = 1.1f;
    /// How far past the take-off the next obstacle's must lie for a flip, whose flight is longer than a straight one.
    static constexpr float FLIP_RUN_OUT = 11;
    /// How far round the rider stops leaning: in the steps that its turn takes to die down, it comes level.
    static constexpr float FLIP_STOP_TURN = 5.6f;

    PilotControls Decide(const PilotView& view);

    /// Where the rider jumps for an obstacle.
    static float TakeOff(const PilotView::Obstacle& obstacle);

    /// How far the rider has turned since it left the ground, nose up.
    float Turn() const { return m_turn; }

private:
    PilotControls Hold(const PilotView& view, bool action) const;

    /// The first obstacle that has not been jumped yet.
    size_t m_nextObstacle = 0;
    int m_releaseSteps = 0;
    bool m_landBadly = false;
    Hops m_hops = Hops::NONE;
    /// Whether the hop under way flips.
    bool m_hopFlip = false;
    /// Where the rider last jumped.
    float m_lastJumpX = 0;
    int m_levelSteps = 0;
    float m_stuckX = 0;
    int m_stuckSteps = 0;
    /// The steps left in which the jump let go for may still leave the ground; 0 once it has, or with none under way.
    int m_takeOffSteps = 0;
    /// Whether the flight under way is a flip.
    bool m_flipping = false;
    /// The seconds of the flight under way, when a spot gives them; 0 for one that is not known.
    float m_flightTime = 0;
    bool m_wasInAir = false;
    float m_turn = 0;
    float m_lastPitch = 0;
    /// Whether the last step was carried by a move, and where the move began.
    bool m_carried = false;
    float m_carriedFrom = 0;
};

/// Drives the player's controls from the policy in every simulation step, while a run of the track is played.
class Autopilot : public Object {
public:
    /// Takes the spots of the lane that the run rides.
    Autopilot(Ptr<GameplayRun> run, const LaneControl& lane, bool landBadly = false);
    /// Rides past these obstacles, for a run without a home track.
    Autopilot(Ptr<GameplayRun> run, std::vector<PilotView::Obstacle> obstacles, bool landBadly = false);
    /// With a policy of the caller's.
    Autopilot(Ptr<GameplayRun> run, std::vector<PilotView::Obstacle> obstacles, AutopilotPolicy policy);

    void Stop();
    bool IsDestroyed() const override { return !m_run; }

    /// The spots of a lane as the pilot rides them, in order along it: each air spot with the flight that its block
    /// gives, without the margin that the trick slots keep.
    static std::vector<PilotView::Obstacle> Obstacles(const LaneControl& lane);
    /// A rider's turn about the lane's axis, nose up, in radians.
    static float Pitch(const IPlayer& player);
    /// Whether the ground under the stretch ahead of a rider, as far as a hop flies, lies at its own height.
    static bool LevelAhead(const IPlayer& player);
    /// Whether a rider's own move carries it, as a runner's roll-up, vault or climb does.
    static bool Carried(const IPlayer& player);

    const AutopilotPolicy& Policy() const { return m_policy; }
    /// The steps since the rider last touched or left the ground.
    int StepsInState() const { return m_stepsInState; }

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
