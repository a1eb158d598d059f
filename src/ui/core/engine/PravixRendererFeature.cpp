/*
 * Draws the UI as a step of the render pipeline: the current core draws first, then the command
 * buffers of the roots on this camera are executed.
 */
#include "ui/core/engine/PravixRendererFeature.h"

#include "ui/core/engine/EngineRenderer.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"

namespace Pravix {

void PravixRendererFeature::Install(engine::RenderPipeline& pipeline) {
    // The lookup by name makes a repeated call add nothing.
    if (!pipeline.FindFeature(NAME)) pipeline.AddFeature(New<PravixRendererFeature>());
}

void PravixRendererFeature::Render(engine::RenderContext& context) {
    PravixCore* core = PravixCore::Current();
    if (!core || core->IsDestroyed()) return;
    core->Draw();
    // Checked again because the core may be destroyed while it draws, and its roots must not be
    // walked then.
    if (core->IsDestroyed()) return;

    for (const Ptr<UIRoot>& root : core->UI().Roots()) {
        // A root with another kind of renderer, or with none, gives null and is skipped.
        const auto* renderer = dynamic_cast<const EngineRenderer*>(root->Renderer());
        if (renderer && renderer->Camera() == &context.Camera()) context.Execute(*renderer->CommandBuffer());
    }
}

}  // namespace Pravix
