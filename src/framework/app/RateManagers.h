#pragma once

#include "engine/entities/System.h"

namespace Tolvex {

/// Runs its group a fixed number of times in each frame.
class FixedUpdateCountManager : public engine::RateManager {
public:
    explicit FixedUpdateCountManager(int iterations) : m_iterations(iterations) {}

    bool ShouldGroupUpdate(engine::SystemGroup& group) override;
    float Timestep() const override { return m_timestep; }
    void SetTimestep(float seconds) override { m_timestep = seconds; }

private:
    int m_iterations;
    int m_lastIteration = 0;
    float m_timestep = 0;
};

/// Runs its group once for each whole timestep of the engine's time that has passed.
class DynamicRateManager : public engine::RateManager {
public:
    explicit DynamicRateManager(float timestep) : m_fixedDeltaTime(timestep) {}

    bool ShouldGroupUpdate(engine::SystemGroup& group) override;
    float Timestep() const override { return m_fixedDeltaTime; }
    void SetTimestep(float seconds) override;

private:
    double m_lastUpdateTime = 0;
    float m_fixedDeltaTime;
};

}  // namespace Tolvex
