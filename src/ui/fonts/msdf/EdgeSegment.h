#pragma once

#include "foundation/math/Bounds.h"

namespace Pravix::MSDF {

/// The set of channels that an edge feeds.
enum EdgeColor : uint8_t { BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE };

constexpr int COLOR_CHANNELS = 3;

constexpr bool HasChannel(int color, int channel) {
    return color >> channel & 1;
}

/// Positive to the right of an edge, which is the inside of a clockwise contour. The nearer one orders first.
struct SignedDistance {
    friend std::partial_ordering operator<=>(SignedDistance a, SignedDistance b) {
        return std::pair(std::abs(a.distance), a.dot) <=> std::pair(std::abs(b.distance), b.dot);
    }

    float distance = std::numeric_limits<float>::lowest();
    /// Breaks ties at a shared end: the cosine between the tangent there and the way to the point. Otherwise 0.
    float dot = 1;
};

/// Where an edge crosses a horizontal line.
struct Crossing {
    float x = 0;
    int direction = 0;  ///< 1 upward, -1 downward.
};

/// A line or Bézier curve with a colour, whose parameter runs from 0 to 1.
class EdgeSegment {
public:
    using Thirds = std::array<std::unique_ptr<EdgeSegment>, 3>;

    virtual ~EdgeSegment() = default;

    virtual std::unique_ptr<EdgeSegment> Clone() const = 0;
    virtual Float2 GetPoint(float t) const = 0;
    virtual Float2 GetDirection(float t) const = 0;
    virtual Float2 GetDirectionChange(float t) const = 0;
    /// `param` receives the parameter of the nearest point, which goes on past the ends along their tangents.
    virtual SignedDistance GetSignedDistance(Float2 origin, float& param) const = 0;
    /// At most three. An end on the line counts so that a closed contour crosses as often upward as downward.
    virtual std::vector<Crossing> ScanlineIntersections(float y) const = 0;
    /// Grows `bounds` to hold the segment.
    virtual void Bound(Bounds& bounds) const = 0;
    virtual void Reverse() = 0;
    virtual void MoveStartPoint(Float2 to) = 0;
    virtual void MoveEndPoint(Float2 to) = 0;
    virtual Thirds Split() const = 0;

    /// For a point beyond an end, the distance to the tangent there, if that is no greater.
    SignedDistance DistanceToPseudoDistance(SignedDistance distance, Float2 origin, float param) const;

    EdgeColor color;

protected:
    explicit EdgeSegment(EdgeColor color) : color(color) {}
};

class LinearSegment final : public EdgeSegment {
public:
    LinearSegment(Float2 p0, Float2 p1, EdgeColor color = WHITE) : EdgeSegment(color), p{p0, p1} {}

    std::unique_ptr<EdgeSegment> Clone() const override { return std::make_unique<LinearSegment>(*this); }
    Float2 GetPoint(float t) const override { return p[0].Lerp(p[1], t); }
    Float2 GetDirection(float) const override { return p[1] - p[0]; }
    Float2 GetDirectionChange(float) const override { return {}; }
    SignedDistance GetSignedDistance(Float2 origin, float& param) const override;
    std::vector<Crossing> ScanlineIntersections(float y) const override;
    void Bound(Bounds& bounds) const override;
    void Reverse() override { std::ranges::reverse(p); }
    void MoveStartPoint(Float2 to) override { p[0] = to; }
    void MoveEndPoint(Float2 to) override { p[1] = to; }
    Thirds Split() const override;

    float Length() const { return Float2::Distance(p[0], p[1]); }

    std::array<Float2, 2> p;
};

class CubicSegment final : public EdgeSegment {
public:
    /// Control points that both lie on the ends are spread along the chord.
    CubicSegment(Float2 p0, Float2 p1, Float2 p2, Float2 p3, EdgeColor color = WHITE);

    std::unique_ptr<EdgeSegment> Clone() const override { return std::make_unique<CubicSegment>(*this); }
    Float2 GetPoint(float t) const override;
    Float2 GetDirection(float t) const override;
    Float2 GetDirectionChange(float t) const override;
    SignedDistance GetSignedDistance(Float2 origin, float& param) const override;
    std::vector<Crossing> ScanlineIntersections(float y) const override;
    void Bound(Bounds& bounds) const override;
    void Reverse() override { std::ranges::reverse(p); }
    void MoveStartPoint(Float2 to) override;
    void MoveEndPoint(Float2 to) override;
    Thirds Split() const override;

    /// Bends the tangent at the start (0) or the end (1) away from an edge that meets it head-on.
    void Deconverge(int param, float amount);

    std::array<Float2, 4> p;
};

class QuadraticSegment final : public EdgeSegment {
public:
    /// A control point on an end moves to the middle.
    QuadraticSegment(Float2 p0, Float2 p1, Float2 p2, EdgeColor color = WHITE);

    std::unique_ptr<EdgeSegment> Clone() const override { return std::make_unique<QuadraticSegment>(*this); }
    Float2 GetPoint(float t) const override;
    Float2 GetDirection(float t) const override;
    Float2 GetDirectionChange(float) const override { return (p[2] - p[1]) - (p[1] - p[0]); }
    SignedDistance GetSignedDistance(Float2 origin, float& param) const override;
    std::vector<Crossing> ScanlineIntersections(float y) const override;
    void Bound(Bounds& bounds) const override;
    void Reverse() override { std::ranges::reverse(p); }
    void MoveStartPoint(Float2 to) override { MoveEnd(p[0], p[2], to); }
    void MoveEndPoint(Float2 to) override { MoveEnd(p[2], p[0], to); }
    Thirds Split() const override;

    float Length() const;
    CubicSegment ConvertToCubic() const;

    std::array<Float2, 3> p;

private:
    void MoveEnd(Float2& end, Float2 otherEnd, Float2 to);
};

}  // namespace Pravix::MSDF
