/*
 * Turns the settings of a modifier into a matrix and its inverse for input. Setters of matrix
 * settings store a changed value and mark the element dirty; UpdateMatrix then rebuilds the pair
 * from the element's last rectangle, so both are out of date until it runs. Distortion stands
 * apart and maps single points without the matrices.
 */
#include "ui/elements/layout/Modifiers.h"

#include "foundation/math/M.h"
#include "foundation/text/Strings.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

std::optional<AnchoredPoint> AnchoredPoint::TryParse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '|');
    AnchoredPoint point;
    if (parts.size() == 2 && Float2::TryParse(parts[0], point.position) && Float2::TryParse(parts[1], point.offset)) {
        return point;
    }
    return std::nullopt;
}

Matrix2x3 InverseForInput(const Matrix2x3& matrix) {
    constexpr float OUT_OF_REACH = 1e18f;
    const float determinant = matrix.m00 * matrix.m11 - matrix.m01 * matrix.m10;
    // Rejects zero, subnormal, infinite and NaN determinants, such as that of a scale with one
    // factor 0. The matrix returned sends every point to the same far place.
    if (!std::isnormal(determinant)) return {0, 0, OUT_OF_REACH, 0, 0, OUT_OF_REACH};
    const Matrix2x3 linear(matrix.m11 / determinant, -matrix.m01 / determinant, 0, -matrix.m10 / determinant,
                           matrix.m00 / determinant, 0);
    // The translation is undone first: with scale 2 and translation 10, 30 goes to 20 and then to
    // 10.
    return linear * Matrix2x3::Translate(-matrix.m02, -matrix.m12);
}

void Modifier::Reset() {
    SetEnabled(true);
    SetAffectsInputs(true);
}

void Modifier::MarkDirty() {
    if (m_uiRect) m_uiRect->MarkDirtyMatrixAndViewport();
}

void Modifier::OnDestroy() {
    m_uiRect->RemoveModifier(*this);
}

void Modifier::SetMatrices(const Matrix2x3& linear, Float2 pivot, Float2 offset) {
    const Rect rect = m_uiRect ? m_uiRect->LastRect() : Rect();
    const Float2 center = rect.Position() + rect.Size() * pivot;
    // Applied from right to left: the pivot goes to the origin, the linear map acts, the pivot
    // goes back, and the offset comes last. With the center at x 200 and scale 2, x 300 lands at
    // 400.
    m_matrix = Matrix2x3::Translate(offset) * (Matrix2x3::Translate(center) * linear * Matrix2x3::Translate(-center));
    m_matrixInverse = InverseForInput(m_matrix);
}

bool ScaleModifier::UseMatrix() const {
    return m_scale != Float2::One;
}

void ScaleModifier::OnUpdateMatrix() {
    SetMatrices(Matrix2x3::Scale(m_scale), m_pivot, {});
}

void TransformModifier::SetRotation(float degrees) {
    if (Set(m_rotation, degrees)) ComposeLinear();
}

void TransformModifier::SetScale(Float2 scale) {
    if (Set(m_scale, scale)) ComposeLinear();
}

void TransformModifier::SetShear(Float2 angles) {
    if (Set(m_shear, angles)) ComposeLinear();
}

const Ptr<Driver<Float2>>& TransformModifier::ScaleDriver() {
    if (!m_scaleDriver) m_scaleDriver = CreateScaleDriver(*this);
    return m_scaleDriver;
}

// Enabled and AffectsInputs keep their values; Reset restores those.
void TransformModifier::Reconstruct() {
    SetPivot(Float2::Half);
    ResetOffset();
    SetRotation(0);
    SetScale(Float2::One);
    SetShear(Float2::Zero);
}

bool TransformModifier::UseMatrix() const {
    return !m_offset.IsZero() || m_rotation != 0 || m_scale != Float2::One || !m_shear.IsZero();
}

// The result is kept in m_linear, so a change of pivot or offset needs no trigonometry.
void TransformModifier::ComposeLinear() {
    const float cos = std::cos(M::ToRadians(m_rotation));
    const float sin = std::sin(M::ToRadians(m_rotation));
    const Matrix2x3 rotation(cos, sin, 0, -sin, cos, 0);
    const Matrix2x3 shear(1, std::tan(M::ToRadians(m_shear.x)), 0, std::tan(M::ToRadians(m_shear.y)), 1, 0);
    m_linear = rotation * shear * Matrix2x3::Scale(m_scale);
}

Float2 DistortionModifier::DistortPoint(Float2 point) const {
    const Float2 size = Element().Size();
    if (size.Area() == 0) return point;
    const Float2 share = point / size;
    // Size 200 by 100 and point (50, 50) give shares 0.25 and 0.5: a quarter of the way along the
    // bottom and top edges, then halfway between those two points.
    const Float2 bottom = m_leftBottom.EvaluatePosition(size).Lerp(m_rightBottom.EvaluatePosition(size), share.x);
    const Float2 top = m_leftTop.EvaluatePosition(size).Lerp(m_rightTop.EvaluatePosition(size), share.x);
    return point.Lerp(bottom.Lerp(top, share.y), m_effect);
}

}  // namespace Pravix
