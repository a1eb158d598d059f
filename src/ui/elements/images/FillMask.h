#pragma once

#include "foundation/math/Rect.h"
#include "ui/elements/graphics/MeshData.h"
#include "ui/elements/images/FillMode.h"

namespace Pravix {

/// Turns a graphics' quads into a mesh that shows a part of them.
class ClippingMask {
public:
    virtual ~ClippingMask() = default;

    /// Empties the mesh and fills it with what is left of the visible quads, which are hidden.
    void BuildMesh(std::span<Quad> quads, DynamicMesh& mesh);

protected:
    virtual void OnBuildMesh(std::span<const Quad> quads, DynamicMesh& mesh) = 0;
};

/// Keeps the filled part of a picture, for progress bars and gauges.
class FillMask final : public ClippingMask {
public:
    FillMode GetMode() const { return m_mode; }
    void SetMode(FillMode mode) { m_mode = mode; }
    float GetAngle() const { return m_angle; }
    void SetAngle(float angle) { m_angle = std::clamp(angle, 0.f, 360.f); }
    float GetAmount() const { return m_amount; }
    void SetAmount(float amount) { m_amount = std::clamp(amount, -1.f, 1.f); }

    /// The picture's rectangle in layout units.
    void SetRect(const Rect& rect) { m_rect = rect; }

private:
    void OnBuildMesh(std::span<const Quad> quads, DynamicMesh& mesh) override;
    void CalculateLinear(std::span<const Quad> quads, DynamicMesh& mesh) const;
    void CalculateRadial(std::span<const Quad> quads, DynamicMesh& mesh) const;

    FillMode m_mode = FillMode::LINEAR;
    float m_angle = 0;
    float m_amount = 0;
    Rect m_rect{};
};

}  // namespace Pravix
