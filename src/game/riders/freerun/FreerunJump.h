#pragma once

#include "game/riders/players/FreerunPlayer.h"

namespace Scrimlands {

/// A runner's jump: how it takes off, how it flies and when its landing begins. The runner's system flies it by
/// these rules, and the content builder follows the same rules step by step to promise the flight off an air spot.
struct FreerunJump {
    /// The upward speed at take-off, which replaces whatever the runner had: 8.5 cells a second.
    static constexpr float TAKE_OFF_SPEED = 4.7222223f;
    /// The capsule's lower end drawn up at take-off, as legs are tucked.
    static constexpr float COLLIDER_COMPRESSION = 0.6388889f;
    /// From this step after the take-off the legs let out by so much a step, without moving the body.
    static constexpr int DECOMPRESSION_FROM = 21;
    static constexpr float DECOMPRESSION = 0.020289853f;
    /// In these steps after the take-off the runner sinks by so much more speed a step than gravity gives.
    static constexpr int SINK_FROM = 21, SINK_TO = 27;
    static constexpr float SINK = 0.2f;
    /// For so many steps after a take-off the ground is not looked for.
    static constexpr int GROUND_BLIND_STEPS = 12;
    /// The ground rays of the states other than running, rolling and sliding, down from the capsule's lower centre.
    static constexpr float GROUND_RAY = 0.6f;
    /// No component of the runner's velocity goes past this.
    static constexpr float MAX_SPEED = 10;

    /// The steps from a take-off on flat ground to the one in which the runner finds the ground `drop` below the
    /// take-off, in a world of this gravity (downward, positive) and fixed step.
    static int FlightSteps(float drop, float gravity, float deltaTime) {
        const float kept = std::clamp(1 - FreerunPlayer::LINEAR_DAMPING * deltaTime, 0.0f, 1.0f);
        const float reach = GROUND_RAY - FreerunPlayer::COLLIDER_RADIUS;
        float y = 0, speed = TAKE_OFF_SPEED, compression = COLLIDER_COMPRESSION;
        // The take-off step's physics, then each step as the runner's system and the physics run it.
        const auto fly = [&] {
            speed = std::clamp(speed, -MAX_SPEED, MAX_SPEED) - gravity * deltaTime;
            y += speed * deltaTime;
            speed *= kept;
        };
        fly();
        constexpr int MOST = 600;
        for (int step = 1; step < MOST; ++step) {
            // The rays start at the capsule's lower centre, whose bottom is `compression` above the body.
            if (step > GROUND_BLIND_STEPS && y + compression - reach <= -drop) return step;
            if (step >= DECOMPRESSION_FROM) compression = std::max(compression - DECOMPRESSION, 0.0f);
            if (step >= SINK_FROM && step <= SINK_TO) speed -= SINK;
            fly();
        }
        return MOST;
    }
};

}  // namespace Scrimlands
