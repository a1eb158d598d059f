/*
 * Steps coroutines once per frame until they finish, fail, are stopped or lose their owner.
 */
#include "engine/scene/Routine.h"

namespace engine {

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::Advance(float deltaTime) {
    if (IsFinished()) return;
    float& secondsToWait = m_handle.promise().secondsToWait;
    // A wait of 0.5 under frames of 0.2 falls to 0.3, 0.1 and then 0, so the third frame resumes
    // the routine.
    secondsToWait = std::max(secondsToWait - deltaTime, 0.0f);
    if (secondsToWait == 0) m_handle.resume();
}

bool Routine::IsFinished() const {
    if (!m_handle || m_handle.done()) return true;
    const auto& owner = m_handle.promise().owner;
    // No owner set means an unbound routine; an owner that was set but is now gone or destroyed
    // ends it.
    return owner && (!*owner || (*owner)->IsDestroyed());
}

void RoutineHost::StartCoroutine(Routine routine) {
    if (IsDestroyed()) return;
    const auto started = std::make_shared<Routine>(std::move(routine));
    m_routines.push_back(started);
    Advance(started, 0);
}

void RoutineHost::OnUpdate(float deltaTime) {
    // Iterates over a copy, since a routine may start or stop others; the search skips those
    // stopped earlier in this pass.
    for (const std::shared_ptr<Routine>& routine : std::vector(m_routines)) {
        if (std::ranges::find(m_routines, routine) != m_routines.end()) Advance(routine, deltaTime);
    }
}

void RoutineHost::Advance(const std::shared_ptr<Routine>& routine, float deltaTime) {
    const bool succeeded = RunGuarded("a routine", [&] { routine->Advance(deltaTime); });
    if (!succeeded || routine->IsFinished()) std::erase(m_routines, routine);
}

}  // namespace engine
