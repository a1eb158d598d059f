#pragma once

#include "ui/core/animation/AnimationTasks.h"

namespace Pravix {

class AnimationSystem;

/// A timeline: batches that play one after another, each of numbered tracks that play side by side. It moves in fixed
/// steps of its frame rate. While it runs, the current core's animation system keeps it; it stops by itself once every
/// object that its drivers and callbacks are bound to is gone.
///
///     animation.AddTween(0, 0.2f, CreateScaleDriver(modifier), Float2(0, 0), Float2(1, 1), Ease::OUT_BACK);
///     animation.AddWait(1);
///     animation.Play(Bind(this, &Toast::Close));
class Animation final : public Object, public IDestroyable {
    template <class T>
    using Value = std::type_identity_t<T>;
    using Duration = AnimationTasks::Duration;

public:
    enum class State { INITIALIZED, RUNNING, PAUSED, FINISHED };
    using Task = AnimationTasks::Task;
    using Wait = AnimationTasks::Wait;

    Animation();
    ~Animation() override;

    // With a track, a task joins that track of the last batch. Without one it gets a batch of its own: it starts when
    // all that was added before has finished, and all that is added later waits for it.

    void AddTask(uint8_t track, std::unique_ptr<Task> task);
    /// Starts a new batch.
    void AddSync();

    void AddWait(float time);
    Wait& AddWait(uint8_t track, float time);
    void AddWaitSteps(int stepCount);
    Wait& AddWaitSteps(uint8_t track, int stepCount);

    void AddActionCall(Callback<void()> action);
    void AddActionCall(uint8_t track, Callback<void()> action);
    /// Raises `OnEvent` with the key.
    void AddEventCall(std::string eventKey);
    void AddEventCall(uint8_t track, std::string eventKey);

    template <class T>
    void AddSet(const Ptr<Driver<T>>& driver, Value<T> value) {
        AddOwnBatch(std::make_unique<AnimationTasks::Set<T>>(driver, std::move(value)));
    }
    template <class T>
    void AddSet(uint8_t track, const Ptr<Driver<T>>& driver, Value<T> value) {
        AddTask(track, std::make_unique<AnimationTasks::Set<T>>(driver, std::move(value)));
    }

    /// Tells the listener the eased progress at every step.
    void AddTween01(uint8_t track, float duration, Callback<void(float)> listener, EaseCurve curve = {});

    template <class T>
    void AddTween(uint8_t track, float duration, const Ptr<Driver<T>>& driver, Value<T> from, Value<T> to,
                  EaseCurve curve = {}) {
        AddMotion<T>(track, Duration::Seconds(duration), driver, from, to, std::move(curve));
    }
    /// Starts from the value that the driver has when the tween first steps.
    template <class T>
    void AddTween(uint8_t track, float duration, const Ptr<Driver<T>>& driver, Value<T> to, EaseCurve curve = {}) {
        AddMotion<T>(track, Duration::Seconds(duration), driver, std::nullopt, to, std::move(curve));
    }
    template <class T>
    void AddTweenSteps(uint8_t track, int steps, const Ptr<Driver<T>>& driver, Value<T> from, Value<T> to,
                       EaseCurve curve = {}) {
        AddMotion<T>(track, Duration::Steps(steps), driver, from, to, std::move(curve));
    }
    template <class T>
    void AddTweenSteps(uint8_t track, int steps, const Ptr<Driver<T>>& driver, Value<T> to, EaseCurve curve = {}) {
        AddMotion<T>(track, Duration::Steps(steps), driver, std::nullopt, to, std::move(curve));
    }

    /// Starts, or goes on after `Pause`. On a running animation it only replaces the callback and the flag.
    void Play(Callback<void()> onFinished = {}) { Play(false, std::move(onFinished)); }
    void Play(std::same_as<bool> auto destroyAfter, Callback<void()> onFinished = {}) {
        Start(m_repeats + 1, destroyAfter, std::move(onFinished));
    }
    void PlayLoop() { Start(ENDLESS, false, {}); }
    void Replay(Callback<void()> onFinished = {});
    /// A negative `playCount` is endless.
    void Start(int playCount, bool destroyAfter, Callback<void()> onFinished);
    void Pause();
    /// Stops, and puts every tweened value back to its start.
    void Reset();
    /// Ends the animation where it stands.
    void Finish(bool invokeFinishCallback);
    void TriggerEvent(const std::string& eventKey) { OnEvent.Raise(eventKey); }

    bool IsDestroyed() const override { return m_isDestroyed; }
    void Destroy() override;

    State CurrentState() const { return m_currentState; }
    int CurrentCycle() const { return m_currentCycle; }

    int GetFrameRate() const { return m_frameRate; }
    /// Below 1, the system's default.
    void SetFrameRate(int frameRate);
    /// How many cycles follow the first.
    int GetRepeats() const { return m_repeats; }
    void SetRepeats(int repeats) { m_repeats = std::max(repeats, 0); }
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool GetDestroyAfter() const { return m_destroyAfter; }
    bool GetUsesUnscaledDeltaTime() const { return m_usesUnscaledDeltaTime; }
    void SetUsesUnscaledDeltaTime(bool unscaled) { m_usesUnscaledDeltaTime = unscaled; }

    Event<const std::string&> OnEvent;

private:
    friend class AnimationSystem;
    struct Batch;
    static constexpr int ENDLESS = -1;

    template <class T>
    void AddMotion(uint8_t track, Duration duration, const Ptr<Driver<T>>& driver, std::optional<T> from, T to,
                   EaseCurve curve) {
        AddTask(track, std::make_unique<AnimationTasks::Tween<T>>(duration, driver, from, to, std::move(curve)));
    }
    void AddOwnBatch(std::unique_ptr<Task> task);
    Wait& AddWait(uint8_t track, Duration duration);

    void Run(float deltaTime);
    void Step();
    void WarmUpTasks();
    float StepTasks(float deltaTime);
    float RunBatch(Batch& batch, float deltaTime);
    void ResetTasks();
    template <class Advance>
    bool AdvanceTrack(Batch& batch, size_t track, Advance advance);
    bool IsOrphaned() const;
    void Register();
    void Unregister();

    Weak<AnimationSystem> m_system;
    std::vector<std::unique_ptr<Batch>> m_batches;
    size_t m_currentBatch = 0;
    // Counts resets and endings, so that a step notices when a task's callback pulled the timeline from under it.
    uint32_t m_revision = 0;

    int m_frameRate = 0;
    float m_frameTime = 0;
    int m_repeats = 0;
    bool m_loop = false;
    bool m_usesUnscaledDeltaTime = false;

    State m_currentState = State::INITIALIZED;
    Callback<void()> m_callback;
    int m_playCount = 1;
    int m_currentCycle = 0;
    int64_t m_playStarted = -1;
    uint64_t m_lastPass = 0;
    float m_deltaTime = 0;
    bool m_cycleTookTime = false;
    bool m_destroyAfter = false;
    bool m_isDestroyed = false;
    bool m_registered = false;
};

}  // namespace Pravix
