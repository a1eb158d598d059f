#include "engine/entities/MeshRendering.h"

#include "engine/entities/EntityManager.h"
#include "engine/entities/Transforms.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/device/ResourceData.h"

namespace engine {

void MeshRendering::Draw(DrawList& drawList, const float4x4& matrix, std::span<const float4x4> bones) const {
    if (!mesh) return;
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int subMesh = 0; subMesh < count; ++subMesh) {
        drawList.Add({.mesh = mesh.Get(),
                      .subMesh = subMesh,
                      .material = materials[subMesh].Get(),
                      .matrix = matrix,
                      .layer = layer,
                      .bones = bones,
                      .bounds = bounds,
                      .castShadows = castShadows,
                      .receiveShadows = receiveShadows});
    }
}

namespace {

/// Each input that a merged mesh can carry, as a bit.
constexpr uint32_t Bit(VertexInput input) {
    return 1u << static_cast<int>(input);
}
constexpr uint32_t MERGEABLE = Bit(VertexInput::POSITION) | Bit(VertexInput::NORMAL) | Bit(VertexInput::COLOR) |
                               Bit(VertexInput::UV0) | Bit(VertexInput::UV1);

/// The inputs of a mesh whose arrays can be merged; none when one of its inputs cannot.
uint32_t MergeableInputs(const Mesh& mesh) {
    const std::pair<VertexInput, size_t> arrays[] = {{VertexInput::POSITION, mesh.Vertices().size()},
                                                     {VertexInput::NORMAL, mesh.Normals().size()},
                                                     {VertexInput::COLOR, mesh.Colors().size()},
                                                     {VertexInput::UV0, mesh.UVs().size()},
                                                     {VertexInput::UV1, mesh.UV1s().size()}};
    uint32_t inputs = 0;
    for (const auto& [input, size] : arrays) {
        if (!mesh.Has(input)) continue;
        if (size != static_cast<size_t>(mesh.VertexCount())) return 0;
        inputs |= Bit(input);
    }
    for (int input = 0; input < MeshData::STREAM_COUNT; ++input) {
        if (!(Bit(VertexInput(input)) & MERGEABLE) && mesh.Has(VertexInput(input))) return 0;
    }
    return inputs & Bit(VertexInput::POSITION) ? inputs : 0;
}

float3 ScaledNormal(const float3x3& axes, float3 normal) {
    // As the surface shader turns a normal: divided by the squared scale of each axis.
    const float3 squaredScale(glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2]));
    return axes * (normal / glm::max(squaredScale, float3(1e-12f)));
}

}  // namespace

/// What an entity looked like at the last draw, and for how many draws it has looked so.
struct EntityDrawer::Track {
    float4x4 matrix;
    const MeshData* data = nullptr;
    uint32_t version = 0;
    int resting = 0;
    uint64_t draw = 0;
};

/// One sub-mesh of a resting entity.
struct EntityDrawer::Member {
    Entity entity;
    Ptr<Mesh> mesh;
    const MeshData* data;
    uint32_t version;
    int subMesh;
    float4x4 matrix;
    std::optional<Aabb> bounds;

    bool operator==(const Member& other) const {
        return entity == other.entity && mesh == other.mesh && data == other.data && version == other.version &&
               subMesh == other.subMesh && matrix == other.matrix;
    }
};

struct EntityDrawer::StretchKey {
    int2 cell;
    const Material* material;
    int layer;
    bool castShadows;
    bool receiveShadows;
    uint32_t inputs;

    auto operator<=>(const StretchKey& other) const {
        return std::tie(cell.x, cell.y, material, layer, castShadows, receiveShadows, inputs) <=>
               std::tie(other.cell.x, other.cell.y, other.material, other.layer, other.castShadows,
                        other.receiveShadows, other.inputs);
    }
};

struct EntityDrawer::Stretch {
    Ptr<Material> material;
    std::vector<Member> members;
    /// Those of this draw, which become `members` when they differ.
    std::vector<Member> next;
    Ptr<Mesh> mesh;
    float4x4 matrix;
    /// Each member's bounds in the world and its indices, from the least x to the greatest.
    std::vector<std::pair<Aabb, SubMesh>> pieces;
    uint64_t draw = 0;
};

EntityDrawer::EntityDrawer() = default;
EntityDrawer::~EntityDrawer() = default;

void EntityDrawer::Draw(EntityManager& entities, DrawList& drawList) {
    ++m_draw;
    entities.Query<MeshRendering, LocalToWorld>().ForEach(
        [&](Entity entity, const MeshRendering& rendering, const LocalToWorld& toWorld) {
            if (!rendering.mesh) return;
            const auto [found, isNew] = m_tracks.try_emplace(entity);
            Track& track = found->second;
            const MeshData* data = rendering.mesh->Data().get();
            const bool same = track.matrix == toWorld.value && track.data == data && track.version == data->version;
            track = {toWorld.value, data, data->version, isNew ? RESTING_DRAWS : same ? track.resting + 1 : 0, m_draw};
            const uint32_t inputs = track.resting >= RESTING_DRAWS ? MergeableInputs(*rendering.mesh) : 0;
            if (!inputs) return rendering.Draw(drawList, toWorld.value);

            // By where the entity is, which for pieces laid out on a grid of the row's size is the grid's row.
            const float3 at = toWorld.value[3];
            const int2 cell(glm::round(float2(at.y, at.z) / ROW));
            const int count = std::min(rendering.mesh->SubMeshCount(), static_cast<int>(rendering.materials.size()));
            for (int subMesh = 0; subMesh < count; ++subMesh) {
                const Ptr<Material>& material = rendering.materials[subMesh];
                if (!material) continue;
                Stretch& stretch = m_stretches[{cell, material.Get(), rendering.layer, rendering.castShadows,
                                                rendering.receiveShadows, inputs}];
                if (stretch.draw != m_draw) stretch.next.clear();
                stretch.draw = m_draw;
                stretch.material = material;
                stretch.matrix = TRS({0, float2(cell) * ROW}, {});
                stretch.next.push_back(
                    {entity, rendering.mesh, data, data->version, subMesh, toWorld.value, rendering.bounds});
            }
        });

    std::erase_if(m_tracks, [this](const auto& entry) { return entry.second.draw != m_draw; });
    std::erase_if(m_stretches, [this](const auto& entry) { return entry.second.draw != m_draw; });
    for (auto& [key, stretch] : m_stretches) {
        if (stretch.next != stretch.members) {
            std::swap(stretch.members, stretch.next);
            Merge(stretch);
        }
        if (drawList.WantsLayer(key.layer)) DrawRow(stretch, key, drawList);
    }
}

void EntityDrawer::DrawRow(const Stretch& stretch, const StretchKey& key, DrawList& drawList) const {
    // The pieces of a row that a view sees lie side by side.
    const auto span = [&](auto&& sees) {
        std::pair<int, int> seen{-1, -1};
        Aabb bounds;
        for (int i = 0; i < std::ssize(stretch.pieces); ++i) {
            if (!sees(stretch.pieces[i].first)) continue;
            if (seen.first < 0) seen.first = i;
            seen.second = i;
        }
        for (int i = std::max(seen.first, 0); i <= seen.second; ++i) bounds.Include(stretch.pieces[i].first);
        return std::pair{seen, bounds};
    };
    const auto [inView, viewBounds] = span([&](const Aabb& bounds) { return drawList.Sees(bounds); });
    const auto [inShadow, shadowBounds] =
        span([&](const Aabb& bounds) { return key.castShadows && drawList.ShadowTouches(bounds); });
    const auto range = [&](std::pair<int, int> pieces) {
        const SubMesh first = stretch.pieces[pieces.first].second, last = stretch.pieces[pieces.second].second;
        return SubMesh{first.firstIndex, last.firstIndex + last.indexCount - first.firstIndex};
    };
    const float4x4 fromWorld = glm::inverse(stretch.matrix);
    const auto add = [&](std::pair<int, int> pieces, const Aabb& bounds, bool seen, bool casts) {
        drawList.Add({.mesh = stretch.mesh.Get(),
                      .material = stretch.material.Get(),
                      .matrix = stretch.matrix,
                      .layer = key.layer,
                      .bounds = bounds.Transformed(fromWorld),
                      .castShadows = casts,
                      .receiveShadows = key.receiveShadows,
                      .inView = seen,
                      .range = range(pieces)});
    };
    if (inView == inShadow) {
        if (inView.first >= 0) add(inView, viewBounds, true, key.castShadows);
        return;
    }
    if (inView.first >= 0) add(inView, viewBounds, true, false);
    if (inShadow.first >= 0) add(inShadow, shadowBounds, false, true);
}

/// Into the stretch's own space, in which the numbers stay small.
void EntityDrawer::Merge(Stretch& stretch) const {
    std::vector<float3> positions, normals;
    std::vector<float4> colors, extras;
    std::vector<float2> uvs;
    std::vector<int> indices;
    const float4x4 fromWorld = glm::inverse(stretch.matrix);
    std::vector<std::pair<float, const Member*>> order;
    for (const Member& member : stretch.members) {
        const Aabb bounds = member.bounds.value_or(member.mesh->Bounds()).Transformed(member.matrix);
        order.emplace_back(bounds.Center().x, &member);
    }
    std::ranges::stable_sort(order, {}, &std::pair<float, const Member*>::first);
    stretch.pieces.clear();
    for (const auto& [x, next] : order) {
        const Member& member = *next;
        const Mesh& mesh = *member.mesh;
        const float4x4 toStretch = fromWorld * member.matrix;
        const float3x3 axes(toStretch);
        const int first = static_cast<int>(positions.size());
        for (const float3& position : mesh.Vertices()) positions.push_back(TransformPoint(toStretch, position));
        for (const float3& normal : mesh.Normals()) normals.push_back(ScaledNormal(axes, normal));
        colors.insert(colors.end(), mesh.Colors().begin(), mesh.Colors().end());
        uvs.insert(uvs.end(), mesh.UVs().begin(), mesh.UVs().end());
        extras.insert(extras.end(), mesh.UV1s().begin(), mesh.UV1s().end());
        // A mirrored entity's triangles turn the other way round.
        const bool mirrored = glm::determinant(axes) < 0;
        const std::span<const int> triangles = mesh.Triangles(member.subMesh);
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            indices.push_back(first + triangles[i]);
            indices.push_back(first + triangles[mirrored ? i + 2 : i + 1]);
            indices.push_back(first + triangles[mirrored ? i + 1 : i + 2]);
        }
        stretch.pieces.emplace_back(member.bounds.value_or(mesh.Bounds()).Transformed(member.matrix),
                                    SubMesh{static_cast<int>(indices.size() - triangles.size() / 3 * 3),
                                            static_cast<int>(triangles.size() / 3 * 3)});
    }
    stretch.mesh = New<Mesh>();
    stretch.mesh->SetName("merged");
    stretch.mesh->SetVertices(positions);
    stretch.mesh->SetNormals(normals);
    stretch.mesh->SetColors(colors);
    stretch.mesh->SetUVs(uvs);
    stretch.mesh->SetUV1s(extras);
    stretch.mesh->SetTriangles(indices);
}

}  // namespace engine
