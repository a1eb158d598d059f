#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/riders/BailCause.h"

namespace Scrimlands {
class Driver;
class GameplayRun;
}  // namespace Scrimlands

namespace Journeys {

/// What became of one filled air spot in a ride by hand.
struct SpotTry {
    int index = 0;
    /// Where its take-off lies along the lane: its middle lies two steps before a kicker's lip or a roof's edge.
    float takeOff = 0;
    std::string trick;
    /// Where the rider was when Space was let go, from the take-off, and how fast it went.
    std::optional<float> letGo;
    float speed = 0;
    bool started = false;
    bool completed = false;
    /// Its combo was landed, so its points went into the run's score.
    bool banked = false;
    /// Its name was among the texts on the screen while it was done.
    bool named = false;
    /// The run bailed while this spot was the last one reached.
    std::optional<Scrimlands::BailCause> bail;

    bool Taken() const { return started && completed && banked; }
    std::string Describe() const;
};

/// The run of the game, if one is made.
Scrimlands::GameplayRun* ActiveRun();

/// Rides the run under way by hand with Space alone, through the driver's keys: held for speed, and let go `offset`
/// from each filled air spot's take-off of the selected sport's lane (before it when negative). Other spots are taken
/// where the driver's own ride takes them, so that a wall or a rail ends no run. Where the rider stands still for four
/// seconds (at a wall that no let-go has jumped), Space is let go as a player would. It stops once the rider is down
/// past the last filled air spot, at the run's end or a bail, or where three such let-goes get it nowhere; the tries
/// are in the order that the spots are met. `atLetGo` sees each filled air spot's try in the frame of its let-go.
std::vector<SpotTry> RideSpotsByHand(Scrimlands::Driver& driver, float offset,
                                     const std::function<void(const SpotTry&)>& atLetGo = {});

}  // namespace Journeys
