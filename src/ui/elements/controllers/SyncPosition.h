#pragma once

#include "ui/elements/controllers/Controller.h"

namespace Pravix {

template <class T>
class Driver;
class TransformModifier;
class UpdateLoop;

/// Keeps the element's centre on a screen position that a driver gives. While a finger drags the element, it is the
/// other way round: the driver is told where the element is.
class SyncPosition : public Controller {
public:
    void SetDriver(Ptr<Driver<Float2>> driver) { m_driver = std::move(driver); }
    /// `move` is given the element's centre on the screen.
    void SetListeners(Action start, std::function<void(Float2)> move, Action stop);

    // What the pointer listener reports.
    void Press();
    void Move(Float2 screenDelta);
    void Release();

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    void UpdatePosition();
    void Shift(Float2 screenDelta);

    bool m_released = true;
    Weak<TransformModifier> m_modifier;
    Ptr<PointerListener> m_dragListener;
    Action m_start;
    std::function<void(Float2)> m_move;
    Action m_stop;
    Ptr<UpdateLoop> m_updateLoop;
    Ptr<Driver<Float2>> m_driver;
};

}  // namespace Pravix
