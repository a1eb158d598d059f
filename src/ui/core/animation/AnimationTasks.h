#pragma once

// The steps that an `Animation` is made of. Its `Add...` functions make them.

#include "ui/core/animation/Driver.h"
#include "ui/core/animation/Ease.h"

namespace Pravix::AnimationTasks {

/// What has become of the object that a task acts on. Of several, the greatest speaks for all.
enum class Target { NONE, GONE, LIVE };

template <class Bound>
Target TargetOf(const Bound& bound) {
    return bound.IsOrphaned() ? Target::GONE : Target::LIVE;
}

class Task {
public:
    virtual ~Task() = default;

    /// Shows the task's beginning. True if that completes it.
    virtual bool WarmUp() = 0;
    /// The time left over once the task is complete; negative until then.
    virtual float Run(float deltaTime) = 0;
    virtual void Reset() = 0;
    virtual Target TargetState() const { return Target::NONE; }
};

/// A task that takes no time.
class Trigger : public Task {
public:
    bool WarmUp() final;
    float Run(float deltaTime) final;
    void Reset() final {}

protected:
    virtual void Do() = 0;
};

class ActionTrigger final : public Trigger {
public:
    explicit ActionTrigger(Callback<void()> callback) : m_callback(std::move(callback)) {}

    Target TargetState() const override { return m_callback ? TargetOf(m_callback) : Target::NONE; }

private:
    void Do() override {
        if (m_callback) m_callback();
    }

    Callback<void()> m_callback;
};

class EventTrigger final : public Trigger {
public:
    EventTrigger(const Event<const std::string&>& event, std::string eventKey)
        : m_event(event), m_eventKey(std::move(eventKey)) {}

    const std::string& GetEventKey() const { return m_eventKey; }
    void SetEventKey(std::string eventKey) { m_eventKey = std::move(eventKey); }

private:
    void Do() override { m_event.Raise(m_eventKey); }

    const Event<const std::string&>& m_event;
    std::string m_eventKey;
};

template <class T>
class Set final : public Trigger {
public:
    Set(Ptr<Driver<T>> driver, T value) : m_driver(std::move(driver)), m_endValue(std::move(value)) {}

    Target TargetState() const override { return TargetOf(*m_driver); }

private:
    void Do() override { m_driver->Set(m_endValue); }

    Ptr<Driver<T>> m_driver;
    T m_endValue;
};

/// How long a motion lasts.
struct Duration {
    static Duration Seconds(float seconds) { return {seconds, false}; }
    static Duration Steps(int steps) { return {static_cast<float>(steps), true}; }

    float length;
    bool stepping;
};

/// A task that takes time.
class Motion : public Task {
public:
    explicit Motion(Duration duration) : m_stepping(duration.stepping) { SetDuration(duration.length); }

    bool WarmUp() final;
    float Run(float deltaTime) final;
    void Reset() final;

    int CurrentStep() const { return m_stepsIn; }
    float CurrentTime() const { return m_timeIn; }
    float Progress() const { return m_progress; }
    float GetDuration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration > 0 ? duration : 0; }

protected:
    virtual void OnStep(float progress) = 0;

private:
    float m_duration = 0;
    bool m_stepping;
    int m_stepsIn = 0;
    float m_timeIn = 0;
    float m_progress = 0;
};

class Wait final : public Motion {
public:
    using Motion::Motion;

private:
    void OnStep(float) override {}
};

class Progress final : public Motion {
public:
    Progress(Duration duration, Callback<void(float)> listener, EaseCurve curve)
        : Motion(duration), m_listener(std::move(listener)), m_curve(std::move(curve)) {}

    Target TargetState() const override { return TargetOf(m_listener); }

private:
    void OnStep(float progress) override { m_listener(m_curve(progress)); }

    Callback<void(float)> m_listener;
    EaseCurve m_curve;
};

/// Moves a float, or a value with `Interpolate`. Without a starting value it reads one at its first step and keeps it.
template <class T>
class Tween final : public Motion {
public:
    Tween(Duration duration, Ptr<Driver<T>> driver, std::optional<T> startingValue, T endValue, EaseCurve curve)
        : Motion(duration),
          m_driver(std::move(driver)),
          m_startingValue(startingValue),
          m_endValue(endValue),
          m_curve(std::move(curve)) {}

    Target TargetState() const override { return TargetOf(*m_driver); }

private:
    void OnStep(float progress) override {
        if (!m_startingValue) m_startingValue = m_driver->Get();
        const float t = m_curve(progress);
        if constexpr (std::is_floating_point_v<T>) {
            m_driver->Set((m_endValue - *m_startingValue) * t + *m_startingValue);
        } else {
            m_driver->Set(m_startingValue->Interpolate(m_endValue, t));
        }
    }

    Ptr<Driver<T>> m_driver;
    std::optional<T> m_startingValue;
    T m_endValue;
    EaseCurve m_curve;
};

}  // namespace Pravix::AnimationTasks
