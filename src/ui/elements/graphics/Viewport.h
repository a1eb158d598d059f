#pragma once

#include "foundation/math/Float2.h"
#include "foundation/math/Float3.h"
#include "foundation/math/Matrix2x3.h"
#include "foundation/math/Rect.h"

namespace Pravix {

class UIRect;

/// The clip rectangle and view transform of a subtree, or of a whole render target.
class Viewport {
public:
    explicit Viewport(UIRect* owner = nullptr) : m_owner(owner) {}
    explicit Viewport(const Kandrel::Rect& viewRect) { SetViewRect(viewRect); }

    /// Takes the four as they are, and is not visible.
    Viewport(const Kandrel::Rect& viewRect, Float3 position, Float3 rotation, Float3 scale)
        : m_rect(viewRect), m_position(position), m_rotation(rotation), m_scale(scale) {}

    /// At least half a pixel wide and high.
    bool IsVisible() const { return m_isVisible; }

    /// The clip rectangle in screen pixels.
    const Kandrel::Rect& Rect() const { return m_rect; }

    /// Sets the rectangle, and the view transform that maps it onto -1..1.
    void SetViewRect(const Kandrel::Rect& viewRect);

    Float3 Position() const { return m_position; }
    Float3 Rotation() const { return m_rotation; }
    Float3 Scale() const { return m_scale; }

    const Matrix2x3& MatrixMeshToView() const { return m_matrixMeshToView; }
    void SetMatrixMeshToView(const Matrix2x3& matrix) { m_matrixMeshToView = matrix; }

    /// The owner's clipping flag. Drawing clips whatever it says.
    bool Clip() const { return m_clip; }
    void SetClip(bool clip) { m_clip = clip; }

    /// How far the content is scrolled.
    Float2 Offset() const { return m_offset; }
    void SetOffset(Float2 offset);
    void SetOffset(float x, float y) { SetOffset({x, y}); }
    void SetHorizontalOffset(float x) { SetOffset(x, m_offset.y); }
    void SetVerticalOffset(float y) { SetOffset(m_offset.x, y); }
    void AddOffset(Float2 delta) { SetOffset(m_offset + delta); }
    void AddOffset(float x, float y) { AddOffset({x, y}); }

private:
    UIRect* m_owner = nullptr;
    bool m_isVisible = false;
    bool m_clip = true;
    Kandrel::Rect m_rect{};
    Float3 m_position{};
    Float3 m_rotation{};
    Float3 m_scale{};
    Float2 m_offset{};
    Matrix2x3 m_matrixMeshToView = Matrix2x3::Identity;
};

}  // namespace Pravix
