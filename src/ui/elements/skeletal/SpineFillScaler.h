#pragma once

#include "ui/elements/controllers/Controller.h"

namespace Pravix {

class UpdateLoop;

/// Keeps one bone of its element's skeletons scaled so that a unit square on that bone covers the element.
class SpineFillScaler final : public Controller {
public:
    const std::string& GetBoneName() const { return m_boneName; }
    /// The previous bone goes back to a scale of one.
    void SetBoneName(std::string_view name);

    void ApplyScale(float x, float y);

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override {}
    void OnDestroy() override;

private:
    void OnUpdate();

    std::string m_boneName;
    Ptr<UpdateLoop> m_updateLoop;
};

}  // namespace Pravix
