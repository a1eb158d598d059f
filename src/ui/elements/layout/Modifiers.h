#pragma once

#include "foundation/math/Matrix2x3.h"
#include "ui/elements/layout/AnchoredPoint.h"
#include "ui/elements/tree/ElementComponent.h"

namespace Pravix {

template <class T>
class Driver;

/// The inverse of a matrix. One that flattens the plane has none, and gets a matrix that lets no pointer hit.
Matrix2x3 InverseForInput(const Matrix2x3& matrix);

/// Changes how a laid-out element and its subtree are drawn and hit, and leaves the layout as it is.
class Modifier : public ElementComponent {
public:
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool flag) { Set(m_enabled, flag); }
    /// When off, the element is drawn modified but is hit where its layout put it.
    bool AffectsInputs() const { return m_affectsInputs; }
    void SetAffectsInputs(bool flag) { Set(m_affectsInputs, flag); }
    /// Enables the modifier and lets it affect inputs.
    void Reset();

    virtual bool UseMatrix() const { return false; }
    /// Brings the two matrices up to date with the settings and with the element's geometry.
    void UpdateMatrix() { OnUpdateMatrix(); }
    const Matrix2x3& Matrix() const { return m_matrix; }
    const Matrix2x3& MatrixInverse() const { return m_matrixInverse; }
    void MarkDirty();

protected:
    void OnInitialize() override { MarkDirty(); }
    void OnDestroy() override;
    virtual void OnUpdateMatrix() = 0;

    /// True when the value was another.
    template <class T>
    bool Set(T& setting, const T& value) {
        if (setting == value) return false;
        setting = value;
        MarkDirty();
        return true;
    }

    /// Sets the matrices to a linear map about a pivot of the element, followed by an offset.
    void SetMatrices(const Matrix2x3& linear, Float2 pivot, Float2 offset);

private:
    bool m_enabled = true;
    bool m_affectsInputs = true;
    Matrix2x3 m_matrix = Matrix2x3::Identity;
    Matrix2x3 m_matrixInverse = Matrix2x3::Identity;
};

/// Scales about a pivot, which is given in fractions of the element's size.
class ScaleModifier final : public Modifier {
public:
    Float2 Pivot() const { return m_pivot; }
    void SetPivot(Float2 pivot) { Set(m_pivot, pivot); }
    void SetPivot(float x, float y) { SetPivot({x, y}); }
    Float2 Scale() const { return m_scale; }
    void SetScale(Float2 scale) { Set(m_scale, scale); }
    void SetScale(float x, float y) { SetScale({x, y}); }
    void SetScale(float both) { SetScale({both, both}); }

    bool UseMatrix() const override;

private:
    void OnUpdateMatrix() override;

    Float2 m_pivot{0.5f, 0.5f};
    Float2 m_scale{1, 1};
};

/// Scales, shears and rotates about a pivot, in that order, and then moves by an offset.
class TransformModifier final : public Modifier {
public:
    /// In fractions of the element's size.
    Float2 Pivot() const { return m_pivot; }
    void SetPivot(Float2 pivot) { Set(m_pivot, pivot); }
    void SetPivot(float x, float y) { SetPivot({x, y}); }

    Float2 Offset() const { return m_offset; }
    void SetOffset(Float2 offset) { Set(m_offset, offset); }
    void SetOffset(float x, float y) { SetOffset({x, y}); }
    void MoveOffset(Float2 distance) { SetOffset(m_offset + distance); }
    void MoveOffset(float x, float y) { MoveOffset({x, y}); }
    void ResetOffset() { SetOffset(0, 0); }

    /// In degrees, clockwise.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetRotation(m_rotation + degrees); }

    Float2 Scale() const { return m_scale; }
    void SetScale(Float2 scale);
    void SetScale(float x, float y) { SetScale({x, y}); }
    void SetScale(float both) { SetScale({both, both}); }
    /// The one driver that all animations of the scale share.
    const Ptr<Driver<Float2>>& ScaleDriver();

    /// In degrees.
    Float2 Shear() const { return m_shear; }
    void SetShear(Float2 angles);
    void SetShear(float angleX, float angleY) { SetShear({angleX, angleY}); }

    /// Puts the pivot and the four parts back to their initial values.
    void Reconstruct();

    bool UseMatrix() const override;

private:
    void OnUpdateMatrix() override { SetMatrices(m_linear, m_pivot, m_offset); }
    void ComposeLinear();

    Float2 m_pivot{0.5f, 0.5f};
    Float2 m_offset;
    float m_rotation = 0;
    Float2 m_scale{1, 1};
    Float2 m_shear;
    Matrix2x3 m_linear = Matrix2x3::Identity;
    Ptr<Driver<Float2>> m_scaleDriver;
};

/// Describes a quadrilateral that points of the element can be mapped onto. It takes no part in the matrices.
class DistortionModifier final : public Modifier {
public:
    /// How far a point moves towards its place in the quadrilateral, 0..1.
    float Effect() const { return m_effect; }
    void SetEffect(float effect) { m_effect = std::clamp(effect, 0.0f, 1.0f); }

    Float2 LeftBottomPosition() const { return m_leftBottom.position; }
    void SetLeftBottomPosition(Float2 position) { m_leftBottom.position = position; }
    Float2 LeftBottomOffset() const { return m_leftBottom.offset; }
    void SetLeftBottomOffset(Float2 offset) { m_leftBottom.offset = offset; }
    Float2 LeftTopPosition() const { return m_leftTop.position; }
    void SetLeftTopPosition(Float2 position) { m_leftTop.position = position; }
    Float2 LeftTopOffset() const { return m_leftTop.offset; }
    void SetLeftTopOffset(Float2 offset) { m_leftTop.offset = offset; }
    Float2 RightTopPosition() const { return m_rightTop.position; }
    void SetRightTopPosition(Float2 position) { m_rightTop.position = position; }
    Float2 RightTopOffset() const { return m_rightTop.offset; }
    void SetRightTopOffset(Float2 offset) { m_rightTop.offset = offset; }
    Float2 RightBottomPosition() const { return m_rightBottom.position; }
    void SetRightBottomPosition(Float2 position) { m_rightBottom.position = position; }
    Float2 RightBottomOffset() const { return m_rightBottom.offset; }
    void SetRightBottomOffset(Float2 offset) { m_rightBottom.offset = offset; }

    /// Where a point goes. Both are measured from the element's origin.
    Float2 DistortPoint(Float2 point) const;

private:
    void OnUpdateMatrix() override {}

    float m_effect = 0;
    AnchoredPoint m_leftBottom{0, 0};
    AnchoredPoint m_leftTop{0, 1};
    AnchoredPoint m_rightTop{1, 1};
    AnchoredPoint m_rightBottom{1, 0};
};

}  // namespace Pravix
