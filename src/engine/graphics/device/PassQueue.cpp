#include "engine/graphics/device/PassQueue.h"

#include "engine/graphics/device/GlDevice.h"
#include "engine/graphics/device/SurfacelessContext.h"

namespace engine {

PassQueue::PassQueue(bool hasWindow) {
    if (hasWindow) m_device = std::make_unique<GlDevice>();
}

PassQueue::~PassQueue() = default;

void PassQueue::Submit(RenderPass pass) {
    const bool shadowed = pass.scene && pass.scene->shadowView;
    for (const DrawCall& draw : pass.draws) {
        // As the scene renderer draws it: in the shadow map, and in view, where a figure's surfaces first lay down
        // their depth.
        const uint64_t times = (shadowed && draw.castsShadows ? 1 : 0) +
                               (draw.visible ? (pass.scene && draw.shader->nearestSurfaceOnly ? 2 : 1) : 0);
        m_submittedDraws += times;
        if (!draw.lines) m_submittedTriangles += times * uint64_t(draw.range.indexCount / 3);
    }
    if (m_device) return m_device->Run(pass);

    constexpr size_t SLACK = 16;
    m_pending.push_back(std::move(pass));
    if (m_pending.size() >= 2 * m_countAfterLastDrop + SLACK) DropUnobservablePasses();
}

GlDevice& PassQueue::RequireDevice() {
    if (!m_device) {
        if (!m_context) m_context = std::make_unique<SurfacelessContext>();
        m_device = std::make_unique<GlDevice>();
        DropUnobservablePasses();
        for (const RenderPass& pass : std::exchange(m_pending, {})) m_device->Run(pass);
    }
    return *m_device;
}

void PassQueue::CollectGarbage() {
    if (m_device) m_device->CollectGarbage();
}

/// Walks back from the present, keeping a pass only if its result is still there to be seen, or is read by one kept.
void PassQueue::DropUnobservablePasses() {
    std::unordered_map<const TextureData*, bool> needed;
    std::vector<RenderPass> kept;
    for (auto pass = m_pending.rbegin(); pass != m_pending.rend(); ++pass) {
        bool& targetNeeded = needed.try_emplace(pass->target.get(), !pass->target->abandoned).first->second;
        if (!targetNeeded) continue;
        targetNeeded = !pass->replacesContent;
        for (const DrawCall& draw : pass->draws) {
            for (const BoundTexture& texture : draw.textures) needed[texture.data.get()] = true;
        }
        kept.push_back(std::move(*pass));
    }
    std::ranges::reverse(kept);
    m_pending = std::move(kept);
    m_countAfterLastDrop = m_pending.size();
}

}  // namespace engine
