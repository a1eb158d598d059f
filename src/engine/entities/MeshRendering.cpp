#include "engine/entities/MeshRendering.h"

#include "engine/entities/EntityManager.h"
#include "engine/entities/Transforms.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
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

/// The triangles of a merged piece are sorted by the axis that their normals lie nearest to, either way, so that
/// those that face away from a view are left out a group at a time. Triangles without area are in the last group.
constexpr int FACINGS = 7;
/// The order of the groups of +x, -x, +y, -y, +z and -z. A camera in front of a track and above it sees faces that
/// look at it, up and to one side, which so lie next to each other.
constexpr std::array<int, 6> GROUP_OF_FACING{1, 4, 3, 5, 0, 2};
/// Runs of triangles that a view takes are joined across at most this many that it does not, which saves a draw.
constexpr int JOINED_GAP = 256;

int FacingOf(float3 normal) {
    const float3 size = glm::abs(normal);
    if (size.x == 0 && size.y == 0 && size.z == 0) return FACINGS - 1;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    return GROUP_OF_FACING[2 * axis + (normal[axis] < 0 ? 1 : 0)];
}

/// What a view needs to know of one group of a piece's triangles.
struct FacingGroup {
    std::vector<int> indices;
    Aabb bounds;
    float3 normals{0};
};

/// The facing of the triangles, which is known only for those that have an area.
Facing FacingOfTriangles(std::span<const float3> positions, std::span<const int> indices, float3 normals) {
    if (glm::dot(normals, normals) == 0) return {};
    Facing facing{.axis = glm::normalize(normals), .spread = 0, .least = std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const float3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        const float3 normal = NormalizeSafe(glm::cross(b - a, c - a), float3(0));
        if (glm::dot(normal, normal) == 0) return {};
        facing.spread = std::max(facing.spread, glm::length(normal - facing.axis));
        facing.least =
            std::min({facing.least, glm::dot(facing.axis, a), glm::dot(facing.axis, b), glm::dot(facing.axis, c)});
    }
    // For the rounding of what was summed.
    constexpr float SLACK = 1e-4f;
    facing.spread += SLACK;
    facing.least -= SLACK * (1 + std::abs(facing.least));
    return facing;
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

/// Some of one member's triangles, with their bounds in the world.
struct EntityDrawer::Piece {
    Aabb bounds;
    SubMesh range;
    int group = 0;
    Facing facing;
};

struct EntityDrawer::Stretch {
    Ptr<Material> material;
    std::vector<Member> members;
    /// Those of this draw, which become `members` when they differ.
    std::vector<Member> next;
    Ptr<Mesh> mesh;
    float4x4 matrix;
    /// The triangles of each member in each facing group: from the least x to the greatest within each group.
    std::vector<Piece> pieces;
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
    // Faces that turn away from a view are not drawn, unless the material draws both sides.
    const bool oneSided = !stretch.material->Shader().twoSided;
    const auto seen = [&](const Piece& piece) {
        return drawList.Sees(piece.bounds) && !(oneSided && drawList.FacesAway(piece.facing, piece.bounds));
    };
    const auto casts = [&](const Piece& piece) {
        return key.castShadows && drawList.ShadowTouches(piece.bounds) &&
               !(oneSided && drawList.FacesAwayFromSun(piece.facing));
    };
    const float4x4 fromWorld = glm::inverse(stretch.matrix);
    const auto add = [&](std::pair<int, int> pieces, const Aabb& bounds, bool inView, bool castsShadows) {
        const SubMesh first = stretch.pieces[pieces.first].range, last = stretch.pieces[pieces.second].range;
        drawList.Add({.mesh = stretch.mesh.Get(),
                      .material = stretch.material.Get(),
                      .matrix = stretch.matrix,
                      .layer = key.layer,
                      .bounds = bounds.Transformed(fromWorld),
                      .castShadows = castsShadows,
                      .receiveShadows = key.receiveShadows,
                      .inView = inView,
                      .range = SubMesh{first.firstIndex, last.firstIndex + last.indexCount - first.firstIndex}});
    };

    // Within a group, the pieces that a view takes lie side by side: a group has at most one run of them. Runs that
    // lie close together in the mesh are drawn as one, together with the few triangles between them.
    struct Runs {
        std::array<std::pair<int, int>, FACINGS> runs;
        int count = 0;

        std::span<std::pair<int, int>> Taken() { return std::span(runs).first(count); }
    };
    const auto runs = [&](auto&& takes) {
        Runs taken;
        for (int begin = 0, end = 0; begin < std::ssize(stretch.pieces); begin = end) {
            std::pair<int, int> run{-1, -1};
            while (end < std::ssize(stretch.pieces) && stretch.pieces[end].group == stretch.pieces[begin].group) {
                if (takes(stretch.pieces[end])) {
                    if (run.first < 0) run.first = end;
                    run.second = end;
                }
                ++end;
            }
            if (run.first < 0) continue;
            if (taken.count > 0) {
                const SubMesh& last = stretch.pieces[taken.runs[taken.count - 1].second].range;
                const int gap = stretch.pieces[run.first].range.firstIndex - last.firstIndex - last.indexCount;
                if (gap <= 3 * JOINED_GAP) {
                    taken.runs[taken.count - 1].second = run.second;
                    continue;
                }
            }
            taken.runs[taken.count++] = run;
        }
        return taken;
    };
    const auto boundsOf = [&](std::pair<int, int> run) {
        Aabb bounds;
        for (int i = run.first; i <= run.second; ++i) bounds.Include(stretch.pieces[i].bounds);
        return bounds;
    };
    Runs inView = runs(seen), inShadow = runs(casts);
    const std::span<std::pair<int, int>> shadowRuns = inShadow.Taken();
    for (const std::pair<int, int>& run : inView.Taken()) {
        const auto same = std::ranges::find(shadowRuns, run);
        const bool both = same != shadowRuns.end();
        // Drawn here, for both.
        if (both) *same = {-1, -1};
        add(run, boundsOf(run), true, both);
    }
    for (const std::pair<int, int>& run : shadowRuns) {
        if (run.first >= 0) add(run, boundsOf(run), false, true);
    }
}

/// Into the stretch's own space, in which the numbers stay small.
void EntityDrawer::Merge(Stretch& stretch) const {
    std::vector<float3> positions, normals;
    std::vector<float4> colors, extras;
    std::vector<float2> uvs;
    const float4x4 fromWorld = glm::inverse(stretch.matrix);
    // The stretch is only moved from the world's origin.
    const float3 offset = stretch.matrix[3];
    std::vector<std::pair<float, const Member*>> order;
    for (const Member& member : stretch.members) {
        const Aabb bounds = member.bounds.value_or(member.mesh->Bounds()).Transformed(member.matrix);
        order.emplace_back(bounds.Center().x, &member);
    }
    std::ranges::stable_sort(order, {}, &std::pair<float, const Member*>::first);

    std::array<std::vector<int>, FACINGS> groupIndices;
    std::array<std::vector<Piece>, FACINGS> groupPieces;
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
        std::array<FacingGroup, FACINGS> groups;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int3 corners(first + triangles[i], first + triangles[mirrored ? i + 2 : i + 1],
                               first + triangles[mirrored ? i + 1 : i + 2]);
            const float3 normal = NormalizeSafe(
                glm::cross(positions[corners.y] - positions[corners.x], positions[corners.z] - positions[corners.x]),
                float3(0));
            // Bounds of its own may say that the surface is moved as it is drawn, which leaves its facing unknown.
            FacingGroup& group = groups[member.bounds ? FACINGS - 1 : FacingOf(normal)];
            for (int corner = 0; corner < 3; ++corner) {
                group.indices.push_back(corners[corner]);
                group.bounds.Include(positions[corners[corner]] + offset);
            }
            group.normals += normal;
        }
        for (int index = 0; index < FACINGS; ++index) {
            FacingGroup& group = groups[index];
            if (group.indices.empty()) continue;
            Facing facing = member.bounds ? Facing{} : FacingOfTriangles(positions, group.indices, group.normals);
            facing.least += glm::dot(facing.axis, offset);
            groupPieces[index].push_back(
                {.bounds = member.bounds ? member.bounds->Transformed(member.matrix) : group.bounds,
                 .range = {static_cast<int>(groupIndices[index].size()), static_cast<int>(group.indices.size())},
                 .group = index,
                 .facing = facing});
            groupIndices[index].insert(groupIndices[index].end(), group.indices.begin(), group.indices.end());
        }
    }

    std::vector<int> indices;
    stretch.pieces.clear();
    for (int index = 0; index < FACINGS; ++index) {
        for (Piece& piece : groupPieces[index]) {
            piece.range.firstIndex += static_cast<int>(indices.size());
            stretch.pieces.push_back(piece);
        }
        indices.insert(indices.end(), groupIndices[index].begin(), groupIndices[index].end());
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
