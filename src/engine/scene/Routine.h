#pragma once

#include <coroutine>

#include "engine/scene/Behaviour.h"

namespace engine {

/// Work that runs across frames, written as a coroutine and started on a `RoutineHost`:
///
///     engine::Routine Shop::OfferWhenReady() {
///         while (!IsReady()) co_await engine::NextFrame();
///         Offer();
///     }
///
/// A routine that is a method of an `Object` is bound to it weakly: it ends when that is dead or destroyed.
/// Take parameters by value; a reference would not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;

        /// Gets the routine's arguments, a method's own object first. Overloads pick out an `Object`, because GCC 12
        /// passes that argument as a type that matches neither a constraint nor an `Object&` parameter.
        template <class First, class... Rest>
        explicit promise_type(First&& first, Rest&&...) {
            BindTo(&first);
        }
        void BindTo(const Object* object) { owner = object; }
        void BindTo(const void*) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::optional<Weak<const Object>> owner;
        float secondsToWait = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine();

    /// Lets time pass and, unless the routine still waits, runs it to its next wait.
    void Advance(float deltaTime);
    bool IsFinished() const;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// To be awaited: goes on in the next frame.
struct NextFrame : std::suspend_always {};

/// To be awaited: goes on in the first frame by which this much scaled time has passed.
struct WaitForSeconds : std::suspend_always {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const { routine.promise().secondsToWait = seconds; }

    float seconds;
};

/// Runs routines, each once per frame. They end with the host.
class RoutineHost : public Behaviour {
public:
    /// Runs the routine to its first wait before it returns.
    void StartCoroutine(Routine routine);
    /// A routine that calls this goes on to its next wait.
    void StopAllCoroutines() { m_routines.clear(); }
    size_t RunningCount() const { return m_routines.size(); }

protected:
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override { StopAllCoroutines(); }

private:
    void Advance(const std::shared_ptr<Routine>& routine, float deltaTime);

    /// Shared with the step in progress, so that a routine may stop itself.
    std::vector<std::shared_ptr<Routine>> m_routines;
};

}  // namespace engine
