/*
 * Answers what the contoured field is at a point and which way it rises there. `Sample` reads
 * either the image or the built-in scene, and the three-dimensional normals are differences of its
 * values, so a change to the field reaches them too. The functions of the plane do the same for a
 * fixed circle and ignore the sampler's settings.
 */
#include "framework/levels/octree/Sampler.h"

#include "framework/levels/octree/ContourVertices.h"
#include "framework/levels/octree/Shapes.h"

namespace Tolvex::Contouring {

namespace {

constexpr float FINE_STEP = 0.001f;

// The differences are not divided by twice the step, so their length grows with it: a slope of 3
// and a step of 0.001 give 0.006.
template <class Vector>
Vector CentralDifferences(Vector point, float step, auto field) {
    Vector differences;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        Vector along;
        along[axis] = step;
        differences[axis] = field(point + along) - field(point - along);
    }
    return differences;
}

}  // namespace

DensityImage::DensityImage(int3 size, const std::function<float(float3)>& density) : m_size(size) {
    if (std::min({size.x, size.y, size.z}) < 1) throw std::invalid_argument("A density image needs cells");
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            for (int z = 0; z < size.z; ++z) m_cells.push_back(density(float3(x, y, z)));
        }
    }
}

float DensityImage::At(int3 cell) const {
    cell = glm::clamp(cell, int3(0), m_size - 1);
    // Must match the order in which the constructor fills the cells, z fastest. In a size of (2,
    // 3, 4), cell (1, 2, 3) is at (1 * 3 + 2) * 4 + 3 = 23, the last.
    return m_cells[(cell.x * m_size.y + cell.y) * m_size.z + cell.z];
}

float Sampler::Sample(float3 pos) const {
    if (imageData) {
        pos *= imageScale;
        // Follows the scaling, as the height is in image cells. With a height of 32, y = 3.25
        // becomes 27.75 and reads row 27.
        if (flip) pos.y = static_cast<float>(imageData->Size().y - 1) - pos.y;
        return imageData->At(int3(pos));
    }
    const quaternion rotation = glm::angleAxis(glm::radians(angle), engine::UP);
    // The smaller of two fields is the union of their shapes.
    return std::min(Shapes::RotatedCube({10, 10, 10}, {4, 4, 8}, pos, rotation),
                    Shapes::Cube({7, 6, 6}, {4, 8, 4}, pos));
}

float3 Sampler::GetNormal(float3 v) const {
    return Normalized(CentralDifferences(v, 1, [this](float3 point) { return Sample(point); }));
}

float3 Sampler::GetNormalSquared(float3 v) const {
    const auto field = [this](float3 point) { return Sample(point); };
    // An image is constant within a cell, so a short step would mostly find no difference.
    return imageData ? CentralDifferences(glm::roundEven(v), 1, field) : CentralDifferences(v, FINE_STEP, field);
}

float Sampler::Sample(float2 pos) {
    return Shapes::Circle(pos);
}

float2 Sampler::GetGradient(float2 v) {
    return CentralDifferences(v, FINE_STEP, [](float2 point) { return Sample(point); });
}

float2 Sampler::GetNormal(float2 v) {
    return Normalized(GetGradient(v));
}

}  // namespace Tolvex::Contouring
