/*
 * Triggers act at once and hand back all their time, while motions turn elapsed time or steps into
 * progress.
 */
#include "ui/core/animation/AnimationTasks.h"

namespace Pravix::AnimationTasks {

bool Trigger::WarmUp() {
    Do();
    return true;
}

float Trigger::Run(float deltaTime) {
    Do();
    return deltaTime;
}

bool Motion::WarmUp() {
    const bool instant = m_duration == 0;
    OnStep(instant ? 1 : m_progress);
    return instant;
}

float Motion::Run(float deltaTime) {
    if (m_duration == 0) {
        OnStep(1);
        return deltaTime;
    }
    ++m_stepsIn;
    m_timeIn += deltaTime;
    const float elapsed = m_stepping ? static_cast<float>(m_stepsIn) : m_timeIn;
    m_progress = std::clamp(elapsed / m_duration, 0.0f, 1.0f);
    OnStep(m_progress);
    // With a duration of 1, 0.9 elapsed before and 0.3 added now, 0.2 is left over. The cap keeps
    // a duration shortened midway from handing on more than this step's time.
    return std::min(elapsed - m_duration, deltaTime);
}

void Motion::Reset() {
    m_progress = 0;
    m_stepsIn = 0;
    m_timeIn = 0;
    OnStep(0);
}

}  // namespace Pravix::AnimationTasks
