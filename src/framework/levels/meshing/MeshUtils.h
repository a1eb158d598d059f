#pragma once

#include "engine/entities/MeshRendering.h"
#include "engine/entities/Transforms.h"
#include "framework/app/utilities/MaterialMeshManager.h"

/// Entities that show a mesh, and flat shapes in the xy plane. Angles are in degrees.
namespace Tolvex::MeshUtils {

using Path = std::vector<float3>;

/// Where a ribbon lies: astride its path, to the right of it, or to the left.
enum class Position { Center, Inside, Outside };

// In the application's world. Unless the rendering is given whole, they neither cast nor receive shadows.
engine::Entity CreateEntityWithMesh(const engine::MeshRendering& rendering);
engine::Entity CreateEntityWithMesh(Ptr<engine::Mesh> mesh, Ptr<engine::Material> material);
engine::Entity CreateEntityWithMesh(Ptr<engine::Mesh> mesh, BatchMaterialID material);
engine::Entity CreateEntityWithMesh(BatchMeshID mesh, BatchMaterialID material);
engine::Entity AddMeshToEntity(engine::Entity entity, Ptr<engine::Mesh> mesh, BatchMaterialID material);
engine::Entity AddMeshToEntity(engine::Entity entity, BatchMeshID mesh, BatchMaterialID material);

/// A ribbon along a path, shaded from its lowest point to its highest. Empty for fewer than two points.
Ptr<engine::Mesh> CreatePathMesh(Path path, float width, Position align, bool loop, float3 offset = {},
                                 float4 bottomColor = float4(1), float4 topColor = float4(1));

/// Tangents that follow the texture's u. Triangles without area in the texture have no say.
void CalculateMeshTangents(engine::Mesh& mesh, bool calculateNormals);

// These run clockwise. A closed outline ends with its first point.

/// `segments` points from `startAngle + arcAngle` down to `startAngle`.
Path GetArc(float radius, int segments, float arcAngle, float startAngle, float3 offset = {});
Path GetCircle(float radius, int segments, float3 offset, bool closed);
Path GetRect(float width, float height, float3 offset, bool closed);
/// With `segments` points to each corner. Too large a radius gives a stadium, or a circle.
Path GetRoundedRect(float width, float height, float radius, int segments, float3 offset, bool closed);

Path GetLine(float3 start, float3 end, int middlePointCount);
Path& SwitchXZ(Path& path);
/// Moves each point to the left of the path. Empty, with an error in the log, for fewer than three points.
Path ExpandPath(std::span<const float3> path, float amount);

/// Wraps a value into a range that leaves its maximum out.
float GetRolledValue(float value, float minValue, float maxValue);
/// Wraps a value into a range that includes its maximum.
int GetRolledValue(int value, int minValue, int maxValue);
float GetCappedAngle(float angle);

}  // namespace Tolvex::MeshUtils

namespace Tolvex::MatrixUtils {

float4x4 GetMatrix4X4(float3 position, quaternion rotation, float3 scale);
/// The position and rotation of an entity, with another scale.
float4x4 GetMatrix4X4(const engine::LocalToWorld& localToWorld, float3 scale);

using engine::TransformDirection;
using engine::TransformPoint;
/// The inverse of `TransformDirection`.
float3 MultiplyVector(const float4x4& matrix, float3 vector);
float3 InverseTransformPoint(const float4x4& matrix, float3 worldPosition);

}  // namespace Tolvex::MatrixUtils

namespace Tolvex::RenderingUtils {

/// Of the first sub-mesh.
void SetTriangles(engine::Mesh& mesh, std::span<const int> triangles);

}  // namespace Tolvex::RenderingUtils

namespace Tolvex::DotsUtils {

/// One job that runs all of these in parallel, and is done when they are.
Action CombineDependencies(std::vector<Action> jobs);

}  // namespace Tolvex::DotsUtils
