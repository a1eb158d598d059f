/*
 * Stretches a named bone in an element's skeletons to follow the element's size. The update loop
 * is made in OnInitialize, runs from OnEnable to OnDisable, and is destroyed in OnDestroy. On
 * disabling or a change of bone, the scale returns to one.
 */
#include "ui/elements/skeletal/SpineFillScaler.h"

#include "ui/core/runtime/Updatable.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Pravix {

namespace {

/// `scaleFor` answers the bone's scale, given its skeleton's asset size.
template <class ScaleFor>
void ScaleBones(UIElement element, std::string_view boneName, ScaleFor scaleFor) {
    if (!element || boneName.empty()) return;
    for (int i = 0; i < element.GraphicCount(); ++i) {
        auto* skeleton = dynamic_cast<SpineSkeleton*>(element.GetGraphicAt(i));
        engine::Bone* bone = skeleton ? skeleton->GetBone(boneName) : nullptr;
        if (!bone) continue;
        const engine::float2 scale = scaleFor(skeleton->GetAssetSize());
        // Only a changed scale forces an update, since this runs on each turn of the loop.
        if (std::exchange(bone->local.scale, scale) != scale) skeleton->ForceUpdate();
    }
}

}  // namespace

void SpineFillScaler::SetBoneName(std::string_view name) {
    if (name == m_boneName) return;
    // Comes before the new name is stored, because ApplyScale finds the bone by m_boneName.
    ApplyScale(1, 1);
    m_boneName = name;
}

void SpineFillScaler::ApplyScale(float x, float y) {
    ScaleBones(Element(), m_boneName, [=](Float2) { return engine::float2(x, y); });
}

void SpineFillScaler::OnUpdate() {
    const Float2 size = Element().Size();
    if (size.x <= 0 || size.y <= 0) return;
    ScaleBones(Element(), m_boneName, [=](Float2 asset) {
        // Takes the element's aspect, no smaller than the asset on either axis: 400 by 200 in a
        // square element gives 400 by 400.
        return asset.x / asset.y > size.x / size.y ? engine::float2(asset.x, asset.x * size.y / size.x)
                                                   : engine::float2(asset.y * size.x / size.y, asset.y);
    });
}

void SpineFillScaler::OnInitialize() {
    m_updateLoop = New<UpdateLoop>(Bind(this, &SpineFillScaler::OnUpdate));
}

void SpineFillScaler::OnEnable() {
    m_updateLoop->SetEnabled(true);
    OnUpdate();
}

void SpineFillScaler::OnDisable() {
    m_updateLoop->SetEnabled(false);
    ApplyScale(1, 1);
}

void SpineFillScaler::OnDestroy() {
    TryToDestroy(m_updateLoop);
    Controller::OnDestroy();
}

}  // namespace Pravix
