#pragma once

#include "engine/graphics/RenderPipeline.h"

namespace Pravix {

/// The UI's pass of the render pipeline. After a camera's scene, the current core draws, and then the roots that are
/// bound to that camera.
class PravixRendererFeature : public engine::RendererFeature {
public:
    static constexpr std::string_view NAME = "UI";

    /// Adds one to a pipeline that has none.
    static void Install(engine::RenderPipeline& pipeline);

    std::string_view Name() const override { return NAME; }
    void Render(engine::RenderContext& context) override;
};

}  // namespace Pravix
