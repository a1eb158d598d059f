/*
 * Compares the parent's size with a minimum in every update and switches the element's activity to
 * match.
 */
#include "ui/elements/controllers/ThresholdController.h"

#include "ui/core/runtime/Updatable.h"

namespace Pravix {

void ThresholdController::OnInitialize() {
    m_updateLoop = New<UpdateLoop>(fmt::format("ThresholdController{}", ComponentId()),
                                   Bind(this, &ThresholdController::Update), UpdateSlot::REGULAR_2, false);
}

void ThresholdController::Update() {
    const UIElement parent = Element().Parent();
    if (!parent) return;
    const Float2 size = parent.Size();
    // Both sides must suffice, and equality counts: with a minimum of (200, 100), a parent of 200
    // by 90 turns the element off.
    Element().SetActivity(m_parentMinSize.x <= size.x && m_parentMinSize.y <= size.y);
}

void ThresholdController::OnEnable() {
    m_updateLoop->SetEnabled(true);
}

void ThresholdController::OnDisable() {
    m_updateLoop->SetEnabled(false);
    // With the loop stopped nothing would turn a hidden element on again.
    Element().SetActivity(true);
}

void ThresholdController::OnDestroy() {
    m_updateLoop->Destroy();
    Controller::OnDestroy();
}

}  // namespace Pravix
