/*
 * Decides which of the offered items one camera has to draw, and in what order. `Add` tests an
 * item's box against the camera's and the sun's frustum and turns what passes into a draw call
 * marked with its uses. `TakeSorted` then hands the calls over and leaves the list empty. The
 * camera is held by reference and must outlive the list.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/device/RenderPass.h"

namespace engine {
namespace {

Aabb WorldBounds(const DrawItem& item) {
    if (item.bounds) return item.bounds->Transformed(item.matrix);
    if (item.bones.empty()) return item.mesh->Bounds().Transformed(item.matrix);

    Aabb reach;
    // A vertex blended between bones lies among the places each bone alone would put it, so the
    // union of the boxes holds it.
    for (const float4x4& bone : item.bones) reach.Include(item.mesh->Bounds().Transformed(bone));
    return reach.Transformed(item.matrix);
}

}  // namespace

DrawList::DrawList(const engine::Camera& camera, const std::optional<float4x4>& shadowView)
    : m_camera(camera), m_layers(camera.VisibleLayers()), m_frustum(camera.ProjectionMatrix() * camera.ViewMatrix()) {
    // Without a shadow view the shadow frustum stays unset, and no item counts as a caster.
    if (shadowView) {
        m_shadowFrustum.emplace(*shadowView);
        // The depth of the sun's view grows along the light.
        m_sunward = NormalizeSafe(glm::inverse(float3x3(*shadowView)) * float3(0, 0, 1), float3(0));
    }
}

bool DrawList::FacesAway(const Facing& facing, const Aabb& bounds) const {
    if (facing.spread >= 2 || bounds.IsEmpty()) return false;
    // A normal strays from the axis by at most the spread, so its dot product with a unit vector
    // does too. Above the spread, each one still points along the view.
    if (m_camera.orthographic) return glm::dot(facing.axis, m_camera.Forward()) > facing.spread;
    // A triangle turns its back to an eye behind its plane. Each normal differs from the axis by at most the spread,
    // so each triangle's side of the eye is at most the axis's side plus the spread times the eye's distance.
    const float3 eye = m_camera.position;
    // The larger distance on each axis leads to the corner farthest from the eye, which bounds the
    // distance to any point in the box.
    const float farthest = glm::length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
    return glm::dot(facing.axis, eye) - facing.least + facing.spread * farthest < 0;
}

bool DrawList::FacesAwayFromSun(const Facing& facing) const {
    return facing.spread < 2 && m_shadowFrustum && glm::dot(facing.axis, m_sunward) > facing.spread;
}

DrawList::~DrawList() = default;

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh || !item.material || !WantsLayer(item.layer)) return;

    const Shader& shader = item.material->Shader();
    const bool solid = shader.blend == BlendMode::OPAQUE || shader.nearestSurfaceOnly;
    const Aabb bounds = WorldBounds(item);
    const bool visible = item.inView && m_frustum.Touches(bounds);
    // An item out of the camera's sight is still kept when its shadow may fall into view.
    const bool castsShadows = item.castShadows && solid && m_shadowFrustum && m_shadowFrustum->Touches(bounds);
    if (!visible && !castsShadows) return;

    DrawCall& call = m_calls.emplace_back(*item.mesh, item.subMesh, *item.material, item.matrix);
    if (item.range) {
        // The range is cut to the sub-mesh: asking for 40 indices from 20, in a sub-mesh of 60
        // from 30, leaves 30 from 30. One wholly outside ends up with no indices.
        const int first =
            std::clamp(item.range->firstIndex, call.range.firstIndex, call.range.firstIndex + call.range.indexCount);
        const int end = std::clamp(item.range->firstIndex + item.range->indexCount, first,
                                   call.range.firstIndex + call.range.indexCount);
        call.range = {first, end - first};
    }
    if (call.mesh->Has(VertexInput::BONE_WEIGHTS)) {
        const auto bones = item.bones.first(std::min<size_t>(item.bones.size(), Mesh::MAX_BONES));
        call.bones.assign(bones.begin(), bones.end());
    }
    const float distance = glm::distance(bounds.Center(), m_camera.position);
    // NaN has no place in an order, and the sort needs one.
    call.distance = std::isnan(distance) ? 0 : distance;
    call.visible = visible;
    call.castsShadows = castsShadows;
    call.receivesShadows = item.receiveShadows;
}

int DrawList::VisibleCount() const {
    return static_cast<int>(std::ranges::count_if(m_calls, &DrawCall::visible));
}

std::vector<DrawCall> DrawList::TakeSorted() {
    // Calls are large, so their keys are sorted and each call is moved once.
    std::vector<std::tuple<bool, float, size_t>> keys;
    keys.reserve(m_calls.size());
    for (const DrawCall& call : m_calls) {
        // False sorts before true, so opaque calls lead. Negation turns the rest around: distances
        // 5 and 9 become -5 and -9, and 9 is drawn first. The index settles ties in the order of
        // adding.
        keys.emplace_back(!call.IsOpaque(), call.IsOpaque() ? call.distance : -call.distance, keys.size());
    }
    std::ranges::sort(keys);

    std::vector<DrawCall> sorted;
    sorted.reserve(keys.size());
    for (const auto& key : keys) sorted.push_back(std::move(m_calls[std::get<size_t>(key)]));
    m_calls.clear();
    return sorted;
}

}  // namespace engine
