#pragma once

#include "ui/elements/controllers/Controller.h"

namespace Pravix {

class UpdateLoop;

/// Keeps its element active only while the parent is at least a given size.
class ThresholdController : public Controller {
public:
    explicit ThresholdController(Float2 parentMinSize = {}) : m_parentMinSize(parentMinSize) {}

    Float2 ParentMinSize() const { return m_parentMinSize; }
    void SetParentMinSize(Float2 size) { m_parentMinSize = size; }

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override {}
    void OnDestroy() override;

private:
    void Update();

    Float2 m_parentMinSize;
    Ptr<UpdateLoop> m_updateLoop;
};

}  // namespace Pravix
