#pragma once

namespace Tolvex::Contouring {

/// Densities on a regular grid.
class DensityImage {
public:
    /// Fills each cell with what `density` answers for its coordinates. Throws `std::invalid_argument` for no cells.
    DensityImage(int3 size, const std::function<float(float3)>& density);

    int3 Size() const { return m_size; }
    /// Beyond the image, its border goes on.
    float At(int3 cell) const;

private:
    int3 m_size;
    std::vector<float> m_cells;
};

/// The field that is contoured, negative inside: an image, or without one a scene of two boxes.
struct Sampler {
    /// The edge of the cube that is contoured, in cells.
    static constexpr int RESOLUTION = 32;

    float Sample(float3 pos) const;
    /// The unit gradient over one cell to either side; zero where the field is flat.
    float3 GetNormal(float3 v) const;
    /// The gradient over a short step, or over whole cells of an image. It is not normalised.
    float3 GetNormalSquared(float3 v) const;

    /// Where the field is zero between two points with the values `d1` and `d2`.
    static float3 GetIntersection(float3 p1, float3 p2, float d1, float d2) { return p1 - (p2 - p1) * d1 / (d2 - d1); }

    // In the plane, the field is a circle.
    static float Sample(float2 pos);
    static float2 GetGradient(float2 v);
    static float2 GetNormal(float2 v);
    static float2 GetIntersection(float2 p1, float2 p2, float d1, float d2, float isolevel) {
        return p1 + (p2 - p1) * (isolevel - d1) / (d2 - d1);
    }

    /// Read at the nearest cell below, without interpolation.
    std::optional<DensityImage> imageData;
    /// Cells of the image to one cell of the field.
    float imageScale = 0;
    /// Mirrors the image along y.
    bool flip = false;
    /// Turns one of the two boxes about y, in degrees.
    float angle = 0;
};

}  // namespace Tolvex::Contouring
