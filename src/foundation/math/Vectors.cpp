/*
 * Implements parsing, formatting, hashing and plane geometry for the small vector types. Float2
 * and Double2 share their geometry through the templates in the unnamed namespace, so a change
 * there alters both precisions. Parsing writes straight into the components of the result, and
 * component access goes through the detail helpers. Angles are in radians.
 */
#include "foundation/math/Double2.h"
#include "foundation/math/Float4.h"
#include "foundation/math/M.h"
#include "foundation/math/Matrix2x3.h"
#include "foundation/text/Strings.h"
#include "foundation/util/ParseUtils.h"

namespace Kandrel {
namespace {

constexpr float FULL_TURN = 6.2831855f;

// Unsigned arithmetic lets the sum wrap without undefined behaviour. The unequal factors make
// order count: (1, 2) gives 2516 and (2, 1) gives 1370.
int32_t HashPair(uint32_t x, uint32_t y) {
    return static_cast<int32_t>(71 * x + 1217 * y + 11);
}

// A vector of length zero has no direction to turn and would divide by zero, so it gets a fixed
// answer: Zero if the caller allows that, else Up or Down by polarity.
template <class Vector>
Vector OrthonormalOf(Vector vector, bool polarity, bool allowZero) {
    const auto length = vector.Magnitude();
    if (length != 0) return vector.Orthogonal(polarity) / length;
    return allowZero ? Vector::Zero : polarity ? Vector::Up : Vector::Down;
}

// The axis is normalized, so its length does not affect the result. Axis (2, 0) and vector (3, 4)
// give distance 3 and (3, 0). For (-3, 4) the distance is -3, which gives (-3, 0), or Zero when
// `positive` is set.
template <class Vector>
Vector ProjectOnto(Vector axis, Vector vector, bool positive) {
    const Vector unit = axis.Normalized();
    const auto distance = Vector::Dot(vector, unit);
    return positive && distance <= 0 ? Vector::Zero : unit * distance;
}

// A positive angle turns the x axis towards the y axis: (1, 0) by a quarter turn becomes about (0,
// 1).
template <class Vector, class Scalar>
Vector Rotated(Vector vector, Scalar radians) {
    const Scalar sin = M::Sin(radians), cos = M::Cos(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

}  // namespace

bool Float2::TryParse(std::string_view text, Float2& result) {
    // Cleared before parsing, so no earlier value of the caller's variable survives a failed
    // attempt.
    result = Zero;
    return ParseUtils::List(text, 2, 4, {&result.x, &result.y});
}

Float2 Float2::Parse(std::string_view text) {
    Float2 result;
    // The flag decides, so components that were filled before a failure are not handed out.
    return TryParse(text, result) ? result : Zero;
}

float Float2::Direction() const {
    return M::Atan2(y, x);
}

Float2 Float2::Orthonormal(bool polarity, bool allowZero) const {
    return OrthonormalOf(*this, polarity, allowZero);
}

// This vector is the axis; the argument is the one that gets projected.
Float2 Float2::Project(Float2 vector, bool positive) const {
    return ProjectOnto(*this, vector, positive);
}

void Float2::Multiply(const Matrix2x3& matrix) {
    *this = *this * matrix;
}

Float2 Float2::Rotate(Float2 vector, float radians) {
    return Rotated(vector, radians);
}

float Float2::Angle180(Float2 a, Float2 b) {
    // Squares of large floats overflow a float, as 1e20 squared does, but fit in a double. Both
    // vectors need a length above zero, or the cosine has no value.
    const Double2 wideA(a), wideB(b);
    const double cosine = Double2::Dot(wideA, wideB) / std::sqrt(wideA.SqrMagnitude() * wideB.SqrMagnitude());
    return static_cast<float>(std::acos(M::Clamp(cosine, -1, 1)));  // rounding can carry parallel vectors past one
}

// Measures from a towards b in the positive direction. Angle180 cannot tell the sides apart, so
// the sign of the cross product does: from (1, 0) to (0, -1) it is negative, and a quarter turn
// becomes three quarters.
float Float2::Angle360(Float2 a, Float2 b) {
    return Cross(a, b) < 0 ? FULL_TURN - Angle180(a, b) : Angle180(a, b);
}

std::optional<float> Float2::Get(VectorComponent component) const {
    return detail::GetComponent(component, x, y);
}

// Works on a copy; this vector keeps its value.
Float2 Float2::Modify(VectorComponent component, float value) const {
    Float2 copy = *this;
    detail::SetComponent(component, value, copy.x, copy.y);
    return copy;
}

int32_t Float2::GetHashCode() const {
    return HashPair(FloatHash(x), FloatHash(y));
}

std::string Float2::ToString() const {
    return Format("Float2({0}, {1})", x, y);
}

bool Float3::TryParse(std::string_view text, Float3& result) {
    result = Zero;
    return ParseUtils::List(text, 3, 4, {&result.x, &result.y, &result.z});
}

Float3 Float3::Parse(std::string_view text) {
    Float3 result;
    return TryParse(text, result) ? result : Zero;
}

std::optional<float> Float3::Get(VectorComponent component) const {
    return detail::GetComponent(component, x, y, z);
}

Float3 Float3::Modify(VectorComponent component, float value) const {
    Float3 copy = *this;
    detail::SetComponent(component, value, copy.x, copy.y, copy.z);
    return copy;
}

std::string Float3::ToString() const {
    return Format("Float3({0}, {1}, {2})", x, y, z);
}

bool Float4::TryParse(std::string_view text, Float4& result) {
    result = Zero;
    return ParseUtils::List(text, 4, 4, {&result.x, &result.y, &result.z, &result.w});
}

std::optional<float> Float4::Get(VectorComponent component) const {
    return detail::GetComponent(component, x, y, z, w);
}

Float4 Float4::Modify(VectorComponent component, float value) const {
    Float4 copy = *this;
    detail::SetComponent(component, value, copy.x, copy.y, copy.z, copy.w);
    return copy;
}

// Hashes the halves as pairs and then pairs the two hashes, so swapping the halves generally
// changes the result.
int32_t Float4::GetHashCode() const {
    return HashPair(Float2(x, y).GetHashCode(), Float2(z, w).GetHashCode());
}

std::string Float4::ToString() const {
    return Format("Float4({0}, {1}, {2}, {3})", x, y, z, w);
}

bool Double2::TryParse(std::string_view text, Double2& result) {
    result = Zero;
    return ParseUtils::List(text, 2, 4, {&result.x, &result.y});
}

Double2 Double2::Parse(std::string_view text) {
    Double2 result;
    TryParse(text, result);
    return result;
}

Double2 Double2::Orthonormal(bool polarity, bool allowZero) const {
    return OrthonormalOf(*this, polarity, allowZero);
}

Double2 Double2::Project(Double2 vector, bool positive) const {
    return ProjectOnto(*this, vector, positive);
}

// Applies the translation too, so the vector is treated as a point. Both components are computed
// from the old x and y before either is assigned.
void Double2::Multiply(const Matrix2x3& m) {
    *this = {m.m00 * x + m.m01 * y + m.m02, m.m10 * x + m.m11 * y + m.m12};
}

Double2 Double2::Rotate(Double2 vector, double radians) {
    return Rotated(vector, radians);
}

// The value leaves as a float, so digits beyond float precision are lost.
std::optional<float> Double2::Get(VectorComponent component) const {
    return detail::GetComponent(component, x, y);
}

Double2 Double2::Modify(VectorComponent component, float value) const {
    Double2 copy = *this;
    detail::SetComponent(component, value, copy.x, copy.y);
    return copy;
}

std::string Double2::ToString() const {
    return Format("Double2({0}, {1})", x, y);
}

bool Int2::TryParse(std::string_view text, Int2& result) {
    result = Zero;
    return ParseUtils::List(text, 2, 4, {&result.x, &result.y});
}

// Negative components convert to unsigned modulo 2^32, which the wrapping sum undoes: (-1, 0)
// hashes to -71 + 11 = -60.
int32_t Int2::GetHashCode() const {
    return HashPair(x, y);
}

std::string Int2::ToString() const {
    return Format("Int2({0} | {1})", x, y);
}

}  // namespace Kandrel
