#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "foundation/math/Bounds.h"

namespace Kandrel {

/// A segment of an outline. The operations here hold for any number of control points; the curves of a fixed degree
/// refine some of them.
class IBezierCurve {
public:
    using Thirds = std::array<std::unique_ptr<IBezierCurve>, 3>;

    virtual ~IBezierCurve() = default;
    virtual std::unique_ptr<IBezierCurve> Clone() const = 0;

    int PointCount() const { return static_cast<int>(m_points.size()); }
    Float2 operator[](int index) const { return m_points[Resolve(index)]; }
    void SetPoint(int index, Float2 point);
    Float2 StartPoint() const { return m_points.front(); }
    void SetStartPoint(Float2 point) { SetPoint(0, point); }
    Float2 EndPoint() const { return m_points.back(); }
    void SetEndPoint(Float2 point) { SetPoint(PointCount() - 1, point); }
    void Reverse();

    /// Measured along chords, and kept until a point changes.
    float Length() const;
    /// Halfway between the chord and the control polygon.
    float LengthApproximation() const;
    /// The box of the control points, which holds the curve.
    Kandrel::Bounds Bounds() const;

    virtual Float2 GetPoint(float t) const;
    /// The tangent, not normalised. Where it vanishes at an end, the way to the next control point but one.
    virtual Float2 GetDirection(float t) const;
    Float2 GetDirectionChange(float t) const;
    /// A rough measure for finding a contour's nearest segment: the squared distance to the nearest control point.
    virtual float GetContourSqrDistance(Float2 point) const;

    /// New segments of the same degree.
    Thirds Split() const;

protected:
    explicit IBezierCurve(std::vector<Float2> points) : m_points(std::move(points)) {}
    IBezierCurve(const IBezierCurve&) = default;
    IBezierCurve& operator=(const IBezierCurve&) = default;

    /// An index beyond either end means that end.
    virtual int Resolve(int index) const;

private:
    void MarkDirty() { m_length.reset(); }

    std::vector<Float2> m_points;
    mutable std::optional<float> m_length;
};

class LinearBezier final : public IBezierCurve {
public:
    LinearBezier(Float2 p0, Float2 p1) : IBezierCurve({p0, p1}) {}

    std::unique_ptr<IBezierCurve> Clone() const override { return std::make_unique<LinearBezier>(*this); }
    /// A point before the start counts as infinitely far: it belongs to the segment before.
    float GetContourSqrDistance(Float2 point) const override;
    /// The same, negative for a point on the right of the segment.
    float GetSignedContourSqrDistance(Float2 point) const;
    float GetDistance(Float2 point) const;

private:
    Float2 NearestTo(Float2 point) const;
};

class QuadraticBezier final : public IBezierCurve {
public:
    /// A control point on an end is moved to the middle.
    QuadraticBezier(Float2 p0, Float2 p1, Float2 p2);

    std::unique_ptr<IBezierCurve> Clone() const override { return std::make_unique<QuadraticBezier>(*this); }
    /// Unlike the other curves, it clamps `t`.
    Float2 GetPoint(float t) const override;
    /// The chord wherever the tangent vanishes.
    Float2 GetDirection(float t) const override;
};

class CubicBezier final : public IBezierCurve {
public:
    /// When both control points lie on ends, they are moved to the thirds.
    CubicBezier(Float2 p0, Float2 p1, Float2 p2, Float2 p3);

    std::unique_ptr<IBezierCurve> Clone() const override { return std::make_unique<CubicBezier>(*this); }
};

/// A curve of two or more control points.
class Bezier final : public IBezierCurve {
public:
    explicit Bezier(std::span<const Float2> points);

    std::unique_ptr<IBezierCurve> Clone() const override { return std::make_unique<Bezier>(*this); }
    /// Never the nearest segment.
    float GetContourSqrDistance(Float2 point) const override;

private:
    /// An index beyond the ends is an error.
    int Resolve(int index) const override;
};

/// The curve of the class that suits the number of points.
std::unique_ptr<IBezierCurve> MakeBezier(std::span<const Float2> points);

}  // namespace Kandrel
