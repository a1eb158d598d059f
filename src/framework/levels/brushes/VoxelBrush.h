#pragma once

#include "engine/math/Shapes.h"

namespace Tolvex {

enum class BrushActionType { None, AddSubstract, SmoothSharpen };
enum class BrushAction { Add, Substract };

/// A box of voxel bytes to stamp into a volume: their density is its strength, their material its paint.
struct VoxelBrush {
    /// How many points a brush of this size has. Throws `std::invalid_argument` for a size below zero, or one with more
    /// points than an index reaches.
    static int PointCount(int3 size);

    /// What it was made for. The stroke decides what it does.
    BrushActionType m_type = BrushActionType::None;
    int3 m_size;
    Bytes m_bytes;
};

/// A straight stroke through one layer of a volume. The brush is stamped at most half a unit apart, from the start to
/// one step short of the end; to smooth, only at the start.
struct BrushStroke {
    float3 start;
    float3 end = start;
    int drawLayer = 0;
    BrushActionType type = BrushActionType::AddSubstract;
    BrushAction action = BrushAction::Add;
    /// Changes materials only.
    bool affectTextureOnly = false;
    /// Shifts the brush's strength by where the stroke lies between the points of the grid.
    bool interpolateBrush = false;
    /// No point outside it changes.
    std::optional<engine::Aabb> limit = {};
};

/// A singleton: the editor's settings for its brush.
struct BrushOptions {
    int m_brushZOffset = 3;
    int3 m_brushSize{9, 9, 21};
    bool m_brushIsRect = false;
    bool m_interpolateBrush = true;
    /// The material to paint.
    int m_textureIndex = 0;
    bool m_affectOnlyTexture = false;
    int m_layer = 0;
};

namespace BrushUtils {

/// A disc that fades towards its rim, or a box that fills the middle half, the same at every depth. It has an empty
/// border of one point around `size`. Its strength is raised to `power`.
VoxelBrush CreateEditorBrush(int3 size, bool rect, int material, float power, BrushActionType type);

/// A ball of material 0 that reaches `extents.x` from its middle point.
VoxelBrush CreateRoundBrush(int3 extents, float centerValue, float edgeValue, float power);

}  // namespace BrushUtils
}  // namespace Tolvex
