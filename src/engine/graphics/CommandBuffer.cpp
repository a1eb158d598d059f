/*
 * Records mesh draws for later, each with a copy of the state that was set before it.
 */
#include "engine/graphics/CommandBuffer.h"

namespace engine {

void CommandBuffer::Clear() {
    m_target.Reset();
    m_projection = m_view = float4x4();
    m_next = {};
    m_draws.clear();
}

void CommandBuffer::SetGlobalTexture(std::string_view name, Ptr<Texture> texture) {
    // Applies to the draws recorded from here on; earlier ones hold their own copy.
    m_next.globalTextureName = name;
    m_next.globalTexture = std::move(texture);
}

void CommandBuffer::DrawMesh(Ptr<Mesh> mesh, const float4x4& model, Ptr<Material> material, int subMesh) {
    if (!mesh || !material) return;
    Draw& draw = m_draws.emplace_back(m_next);
    draw.mesh = std::move(mesh);
    draw.material = std::move(material);
    draw.subMesh = subMesh;
    // Multiplied now, so later changes to the view or projection leave this draw alone.
    draw.matrix = m_projection * m_view * model;
}

uint32_t CommandBuffer::KeywordBit(std::string_view keyword) {
    const size_t index = std::ranges::find(m_keywords, keyword) - m_keywords.begin();
    // Checked before adding, as a 33rd keyword has no bit. The third one gets 1 << 2 = 4.
    if (index >= std::numeric_limits<uint32_t>::digits) throw std::out_of_range("Too many shader keywords");
    if (index == m_keywords.size()) m_keywords.emplace_back(keyword);
    return 1u << index;
}

}  // namespace engine
