/*
 * Switches features by name and finds them, storing just the inactive names, so that a name can be
 * turned off before its feature is added.
 */
#include "engine/graphics/RenderPipeline.h"

namespace engine {

void RenderPipeline::SetFeatureActive(std::string_view name, bool active) {
    if (active) {
        m_inactiveFeatures.erase(std::string(name));
    } else {
        m_inactiveFeatures.emplace(name);
    }
}

RendererFeature* RenderPipeline::FindFeature(std::string_view name) const {
    // Of two features with one name, the first added is found.
    const auto found = std::ranges::find_if(m_features, [&](const auto& feature) { return feature->Name() == name; });
    return found != m_features.end() ? found->Get() : nullptr;
}

}  // namespace engine
