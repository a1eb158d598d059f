#pragma once

#include "ui/core/runtime/IDestroyable.h"
#include "ui/core/runtime/UpdateSlot.h"
#include "ui/core/values/Callback.h"

namespace Pravix {

class PravixCore;

/// Work that the current core runs at most once a frame. The core owns it, so nobody has to keep it; it ends when it
/// is destroyed, or when the object that its callback is bound to is gone.
class Updatable : public Object, public IDestroyable {
public:
    int Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    Pravix::UpdateSlot UpdateSlot() const { return m_updateSlot; }
    /// Within a slot, lower orders run first, and equal ones in the order of their making.
    int Order() const { return m_order; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    /// One turn, given by the core.
    void Update();

    bool IsDestroyed() const final { return m_destroyed; }
    void Destroy() final;

protected:
    Updatable(std::string name, Pravix::UpdateSlot slot, int order, bool skipCreationFrame);

    virtual bool IsOrphaned() const = 0;
    virtual void OnUpdate() = 0;
    /// Not called once the core is dead.
    virtual void OnDestroy() = 0;

    PravixCore& Core() const { return *m_core; }

private:
    Weak<PravixCore> m_core;
    int m_id;
    std::string m_name;
    Pravix::UpdateSlot m_updateSlot;
    int m_order;
    int64_t m_lastUpdate = -1;
    bool m_enabled = true;
    bool m_destroyed = false;
};

/// Runs a callback in every frame, from the next one on unless `skipThisFrame` is false.
///
///     m_timer = New<UpdateLoop>(Bind(this, &Countdown::Refresh));
class UpdateLoop : public Updatable {
public:
    using Step = Callback<void()>;

    explicit UpdateLoop(Step action, Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2)
        : UpdateLoop({}, std::move(action), slot) {}
    UpdateLoop(std::string name, Step action, bool skipThisFrame)
        : UpdateLoop(std::move(name), std::move(action), Pravix::UpdateSlot::REGULAR_2, 0, skipThisFrame) {}
    UpdateLoop(std::string name, Step action, Pravix::UpdateSlot slot, bool skipThisFrame)
        : UpdateLoop(std::move(name), std::move(action), slot, 0, skipThisFrame) {}
    UpdateLoop(std::string name, Step action, Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2, int order = 0,
               bool skipThisFrame = true);

protected:
    bool IsOrphaned() const override { return m_action.IsOrphaned(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Step m_action;
};

/// An update loop whose callback receives stored parameters. `placement` is what `UpdateLoop` takes after its action.
template <class... Parameters>
class UpdateLoopWith final : public UpdateLoop {
public:
    template <class... Placement>
    UpdateLoopWith(std::string name, Callback<void(Parameters...)> action, Placement... placement)
        : UpdateLoop(std::move(name), nullptr, placement...), m_action(std::move(action)) {}
    explicit UpdateLoopWith(Callback<void(Parameters...)> action,
                            Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2)
        : UpdateLoopWith(std::string(), std::move(action), slot) {}

    void SetParameters(Parameters... parameters) { m_parameters = {std::move(parameters)...}; }

    template <size_t INDEX = 0>
    void SetParameter(std::tuple_element_t<INDEX, std::tuple<Parameters...>> parameter) {
        std::get<INDEX>(m_parameters) = std::move(parameter);
    }

    template <size_t INDEX = 0>
    const auto& GetParameter() const {
        return std::get<INDEX>(m_parameters);
    }

private:
    bool IsOrphaned() const override { return m_action.IsOrphaned(); }
    void OnUpdate() override {
        if (m_action) std::apply(m_action, m_parameters);
    }

    std::tuple<Parameters...> m_parameters;
    Callback<void(Parameters...)> m_action;
};

/// The clock that a task waits on.
enum class TimeMode {
    REALTIME,             ///< until the core's current time is the due time
    DELTA_TIME,           ///< counting down by the scaled frame time
    DELTA_TIME_UNSCALED,  ///< counting down by the unscaled frame time
};

/// Runs a callback once after a wait in seconds, in the next frame at the earliest, and then destroys itself unless
/// the callback postponed it.
///
///     New<Task>(0.5f, Bind(this, &Popup::Reveal));
class Task final : public Updatable {
public:
    using Work = Callback<void()>;

    Task(float waitTime, Work action, Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2, int order = 0)
        : Task({}, waitTime, Pravix::TimeMode::REALTIME, std::move(action), slot, order) {}
    Task(std::string name, float waitTime, Work action, Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2,
         int order = 0)
        : Task(std::move(name), waitTime, Pravix::TimeMode::REALTIME, std::move(action), slot, order) {}
    Task(float waitTime, Pravix::TimeMode timeMode, Work action,
         Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2, int order = 0)
        : Task({}, waitTime, timeMode, std::move(action), slot, order) {}
    Task(std::string name, float waitTime, Pravix::TimeMode timeMode, Work action,
         Pravix::UpdateSlot slot = Pravix::UpdateSlot::REGULAR_2, int order = 0);

    Pravix::TimeMode TimeMode() const { return m_timeMode; }

    /// Lengthens the wait.
    void AddTime(float addWaitTime);
    /// Starts the wait again.
    void SetTime(float waitTime);
    /// Runs the callback now and ends the task.
    void Complete();

private:
    bool IsOrphaned() const override { return m_action.IsOrphaned(); }
    void OnUpdate() override;
    void OnDestroy() override;

    bool CanPostpone() const;
    void CountDown();
    double Now() const;

    Work m_action;
    Pravix::TimeMode m_timeMode;
    // The due time, or in the countdown modes the time left.
    double m_executeTime = 0;
};

}  // namespace Pravix
