/*
 * Builds ribbon meshes and outline paths, computes tangents, and attaches meshes to entities, with
 * a few helpers for wrapping values, matrices and jobs. The entity overloads turn ids into
 * resources and end in AddRendering. The outline makers build on GetArc, whose points run
 * clockwise with x to the right and y up, and their paths can be passed to CreatePathMesh or
 * ExpandPath. Apart from the entity functions, which use the shared entity store and resource
 * manager, and the error log in ExpandPath, these functions work on their arguments alone.
 */
#include "framework/levels/meshing/MeshUtils.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/jobs/Jobs.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"

namespace Tolvex::MeshUtils {
namespace {

using engine::Entity;

constexpr float FULL_TURN = 360;

engine::MeshRendering Shadowless(Ptr<engine::Mesh> mesh, Ptr<engine::Material> material) {
    return {.mesh = std::move(mesh), .materials = {std::move(material)}, .castShadows = false, .receiveShadows = false};
}

Entity AddRendering(Entity entity, const engine::MeshRendering& rendering) {
    Ecs::Entities().Add(entity, rendering);
    // Keeps the transform of an entity that already has one.
    Ecs::Entities().GetOrAdd<engine::LocalToWorld>(entity);
    return entity;
}

// Points closer together than this have no usable direction, and dividing by their distance would
// blow up rounding errors or give NaN.
float2 DirectionOrZero(float2 vector) {
    constexpr float SHORTEST = 1e-5f;
    const float length = glm::length(vector);
    return length > SHORTEST ? vector / length : float2();
}

/// The right-hand normal of a path at a point.
float2 SideAt(float2 previous, float2 point, float2 next) {
    const auto sideOf = [](float2 backward) {
        const float2 direction = DirectionOrZero(backward);
        // The sine and cosine of this angle are (-y, x) of the direction, a quarter turn to the
        // left. As the vector points backwards, that is the right of the way forward: a path along
        // +x gives (0, -1).
        const float angle = std::atan2(-direction.y, direction.x);
        return float2(std::sin(angle), std::cos(angle));
    };
    // Has unit length at a bend too, so the width is not stretched there. Where a path turns
    // straight back, the two sides cancel out and the result is zero.
    return DirectionOrZero((sideOf(previous - point) + sideOf(point - next)) / 2.0f);
}

/// The points before and after one. An open path goes on straight at its ends.
std::pair<float2, float2> NeighboursOf(const Path& path, size_t i, bool loop) {
    const size_t last = path.size() - 1;
    const float2 point = path[i];
    // In a loop the last point repeats the first, so the neighbour before the first is the last
    // but one, and the one after the last is the second. Needs at least two points.
    const float2 previous = path[i == 0 ? last - 1 : i - 1], next = path[i == last ? 1 : i + 1];
    if (loop || (i != 0 && i != last)) return {previous, next};
    // An open path from (1, 0) to (3, 0) gets (-1, 0) as the point before its start.
    return i == 0 ? std::pair(point - (next - point), next) : std::pair(previous, point + (point - previous));
}

/// How much of a ribbon's width lies to the right of its path.
float RightShare(Position align) {
    if (align == Position::Center) return 0.5f;
    return align == Position::Inside ? 1 : 0;
}

/// Two for each point.
std::vector<float4> ShadeByHeight(const Path& path, float4 bottomColor, float4 topColor) {
    // The path must not be empty, as there would be no lowest point. CreatePathMesh has returned
    // by then if it has fewer than two.
    const auto [lowest, highest] = std::ranges::minmax(path, {}, [](float3 point) { return point.y; });
    const float height = highest.y - lowest.y;
    std::vector<float4> colors;
    for (const float3& point : path) {
        const float4 color =
            height > 0 ? bottomColor + (topColor - bottomColor) * ((point.y - lowest.y) / height) : topColor;
        colors.insert(colors.end(), 2, color);
    }
    return colors;
}

float3 AnyPerpendicular(float3 normal) {
    // A normal along UP gives a zero cross product, and RIGHT takes its place.
    return engine::NormalizeSafe(glm::cross(engine::UP, normal), engine::RIGHT);
}

}  // namespace

Entity CreateEntityWithMesh(const engine::MeshRendering& rendering) {
    return AddRendering(Ecs::Entities().Create(), rendering);
}

Entity CreateEntityWithMesh(Ptr<engine::Mesh> mesh, Ptr<engine::Material> material) {
    return CreateEntityWithMesh(Shadowless(std::move(mesh), std::move(material)));
}

Entity CreateEntityWithMesh(Ptr<engine::Mesh> mesh, BatchMaterialID material) {
    return AddMeshToEntity(Ecs::Entities().Create(), std::move(mesh), material);
}

Entity CreateEntityWithMesh(BatchMeshID mesh, BatchMaterialID material) {
    return AddMeshToEntity(Ecs::Entities().Create(), mesh, material);
}

Entity AddMeshToEntity(Entity entity, Ptr<engine::Mesh> mesh, BatchMaterialID material) {
    // Ids are resolved here and in the overload below, and the entity then holds the resources
    // themselves.
    return AddRendering(entity, Shadowless(std::move(mesh), App::MaterialMeshManager().GetMaterial(material)));
}

Entity AddMeshToEntity(Entity entity, BatchMeshID mesh, BatchMaterialID material) {
    return AddMeshToEntity(entity, App::MaterialMeshManager().GetMesh(mesh), material);
}

Ptr<engine::Mesh> CreatePathMesh(Path path, float width, Position align, bool loop, float3 offset, float4 bottomColor,
                                 float4 topColor) {
    const auto mesh = New<engine::Mesh>();
    if (path.size() < 2) return mesh;
    // Must come before the loop over the points: NeighboursOf counts on the repeated point, and
    // the colours need two entries for each point that gets vertices.
    if (loop && path.back() != path.front()) path.push_back(path.front());

    std::vector<float3> vertices;
    std::vector<float2> uvs;
    std::vector<int> triangles;
    float length = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const float2 point = path[i];
        const auto [previous, next] = NeighboursOf(path, i, loop);
        const float2 across = SideAt(previous, point, next) * width;
        // The first point already adds its distance to the point before it, which an open path
        // mirrors. For points at x = 0, 2 and 5 the texture runs through 2, 4 and 7.
        length += glm::distance(point, previous);

        const int right = static_cast<int>(vertices.size());
        vertices.push_back(offset + float3(point + across * RightShare(align), 0));
        vertices.push_back(offset + float3(point - across * (1 - RightShare(align)), 0));
        uvs.insert(uvs.end(), {{0, length}, {1, length}});
        // Joins the pair of the previous point to this one. At the second point `right` is 2,
        // which gives 0, 1, 2 and 2, 1, 3.
        if (i > 0) triangles.insert(triangles.end(), {right - 2, right - 1, right, right, right - 1, right + 1});
    }

    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUVs(uvs);
    mesh->SetColors(ShadeByHeight(path, bottomColor, topColor));
    mesh->RecalculateNormals();
    return mesh;
}

void CalculateMeshTangents(engine::Mesh& mesh, bool calculateNormals) {
    // Has to happen before the normals are read below.
    if (calculateNormals) mesh.RecalculateNormals();
    const auto positions = mesh.Vertices(), normals = mesh.Normals();
    const auto uvs = mesh.UVs();
    if (normals.size() != positions.size() || uvs.size() != positions.size()) {
        throw std::invalid_argument("Tangents need a normal and texture coordinates for each vertex");
    }

    std::vector<float3> alongU(positions.size()), alongV(positions.size());
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const auto indices = mesh.Triangles(subMesh);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const float3 edge1 = positions[b] - positions[a], edge2 = positions[c] - positions[a];
            const float2 step1 = uvs[b] - uvs[a], step2 = uvs[c] - uvs[a];
            const float area = step1.x * step2.y - step2.x * step1.y;
            // Twice the signed area of the triangle in the texture. When it is zero, too small or
            // not finite, the triangle has no direction to offer and is left out, so it cannot
            // spoil the sums at its corners.
            if (!std::isnormal(area)) continue;
            for (const int corner : {a, b, c}) {
                // Solves for the change in position over one unit of u, and below of v. Edges (2,
                // 0, 0) and (0, 2, 0) with steps (1, 0) and (0, 1) give (2, 0, 0) and (0, 2, 0).
                // The sums are not normalized here, so the triangles at a vertex count by the size
                // of these vectors.
                alongU[corner] += (edge1 * step2.y - edge2 * step1.y) / area;
                alongV[corner] += (edge2 * step1.x - edge1 * step2.x) / area;
            }
        }
    }

    std::vector<float4> tangents;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float3 normal = engine::NormalizeSafe(normals[i]);
        // Removes the part along the normal, so that the two are perpendicular. A vertex that no
        // triangle contributed to gets an arbitrary perpendicular.
        const float3 tangent =
            engine::NormalizeSafe(alongU[i] - normal * glm::dot(normal, alongU[i]), AnyPerpendicular(normal));
        // The sign is -1 where the texture is mirrored, so that the bitangent rebuilt from the
        // normal and the tangent still follows v.
        tangents.emplace_back(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1);
    }
    mesh.SetTangents(tangents);
}

Path GetArc(float radius, int segments, float arcAngle, float startAngle, float3 offset) {
    // `segments` counts points, with one on each end of the arc. Three over 90 degrees lie 45
    // apart and come out as 90, 45 and 0 from a start of 0. A single point sits at the start
    // angle.
    const float step = segments > 1 ? arcAngle / (segments - 1) : 0;
    Path arc;
    for (int i = segments - 1; i >= 0; --i) {
        const float angle = glm::radians(GetCappedAngle(startAngle + step * i));
        arc.push_back(offset + float3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    return arc;
}

Path GetCircle(float radius, int segments, float3 offset, bool closed) {
    // An open circle stops one step short of the full turn: four points lie at 270, 180, 90 and 0.
    // A closed one spends its last point on repeating the first, so four points make a triangle.
    return GetArc(radius, segments, closed ? FULL_TURN : FULL_TURN - FULL_TURN / segments, 0, offset);
}

Path GetRect(float width, float height, float3 offset, bool closed) {
    // With radius 0 and one segment each corner arc shrinks to a single point, which leaves the
    // four corners.
    return GetRoundedRect(width, height, 0, 1, offset, closed);
}

Path GetRoundedRect(float width, float height, float radius, int segments, float3 offset, bool closed) {
    Path outline;
    const auto addArc = [&](float arcRadius, int quarters, float startAngle, float x, float y) {
        const Path arc = GetArc(arcRadius, quarters * segments, quarters * 90.0f, startAngle, offset + float3(x, y, 0));
        outline.insert(outline.end(), arc.begin(), arc.end());
    };

    // Decides which straight sides remain between the arcs. Each case yields 4 * segments points
    // before closing, and its arcs follow one another clockwise, as the points within them do.
    const bool isTall = height > 2 * radius, isWide = width > 2 * radius;
    if (isTall && isWide) {
        const float x = width / 2 - radius, y = height / 2 - radius;
        addArc(radius, 1, 270, x, -y);
        addArc(radius, 1, 180, -x, -y);
        addArc(radius, 1, 90, -x, y);
        addArc(radius, 1, 0, x, y);
    } else if (isTall) {
        // The ends become half circles as wide as the shape. For 2 by 6 with radius 1 they have
        // their centres at y = -2 and y = 2 and reach to -3 and 3.
        addArc(width / 2, 2, 180, 0, (width - height) / 2);
        addArc(width / 2, 2, 0, 0, (height - width) / 2);
    } else if (isWide) {
        addArc(height / 2, 2, 90, (height - width) / 2, 0);
        addArc(height / 2, 2, 270, (width - height) / 2, 0);
    } else {
        // Left open, since the line below closes the outline in every case.
        outline = GetCircle(radius, 4 * segments, offset, false);
    }
    if (closed && !outline.empty()) outline.push_back(outline.front());
    return outline;
}

Path GetLine(float3 start, float3 end, int middlePointCount) {
    Path line{start};
    for (int i = 1; i <= middlePointCount; ++i)
        line.push_back(start + (end - start) * (float(i) / (middlePointCount + 1)));
    line.push_back(end);
    return line;
}

Path& SwitchXZ(Path& path) {
    for (float3& point : path) std::swap(point.x, point.z);
    return path;
}

Path ExpandPath(std::span<const float3> path, float amount) {
    if (path.size() < 3) {
        Log::Error("Cannot expand data under 3 verts.");
        return {};
    }
    Path expanded;
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the point before to the point after. The ends use their single
        // neighbour, even where the path is closed.
        const float2 direction = DirectionOrZero(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // A positive amount moves points to the left of the path, which is outwards for the
        // clockwise outlines made here. The depth is dropped.
        expanded.emplace_back(float2(path[i]) + float2(-direction.y, direction.x) * amount, 0);
    }
    return expanded;
}

float GetRolledValue(float value, float minValue, float maxValue) {
    const float range = maxValue - minValue;
    // The maximum itself wraps to the minimum: in 0..360, 370 becomes 10, -90 becomes 270 and 360
    // becomes 0.
    return range == 0 ? minValue : value - range * std::floor((value - minValue) / range);
}

int GetRolledValue(int value, int minValue, int maxValue) {
    // Here the maximum belongs to the range: in 0..3, 4 becomes 0 and -1 becomes 3. Doubles hold
    // every int exactly and keep the sums from overflowing.
    const double range = maxValue + 1.0 - minValue;
    return range == 0 ? minValue : static_cast<int>(value - range * std::floor((double(value) - minValue) / range));
}

float GetCappedAngle(float angle) {
    return GetRolledValue(angle, 0.0f, FULL_TURN);
}

}  // namespace Tolvex::MeshUtils

namespace Tolvex {

float4x4 MatrixUtils::GetMatrix4X4(float3 position, quaternion rotation, float3 scale) {
    return engine::TRS(position, rotation, scale);
}

float4x4 MatrixUtils::GetMatrix4X4(const engine::LocalToWorld& localToWorld, float3 scale) {
    return engine::TRS(localToWorld.Position(), localToWorld.Rotation(), scale);
}

float3 MatrixUtils::MultiplyVector(const float4x4& matrix, float3 vector) {
    // Applies the inverse, so a local-to-world matrix takes a world vector into local space. The
    // matrix must be invertible, which a scale of zero on an axis rules out.
    return TransformDirection(glm::inverse(matrix), vector);
}

float3 MatrixUtils::InverseTransformPoint(const float4x4& matrix, float3 worldPosition) {
    return TransformPoint(glm::inverse(matrix), worldPosition);
}

void RenderingUtils::SetTriangles(engine::Mesh& mesh, std::span<const int> triangles) {
    mesh.SetTriangles(triangles);
}

Action DotsUtils::CombineDependencies(std::vector<Action> jobs) {
    // Nothing runs until the returned action is called. It owns the jobs, but whatever they
    // capture by reference must live until then. They may run at the same time, so none may rely
    // on another's result.
    return [jobs = std::move(jobs)] { engine::ParallelFor(jobs.size(), [&](size_t index) { jobs[index](); }); };
}

}  // namespace Tolvex
