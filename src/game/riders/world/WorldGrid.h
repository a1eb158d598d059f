#pragma once

#include "engine/entities/System.h"

namespace engine {
class World;
}

namespace Scrimlands {

/// A point of the debug grid: drawn as a filled circle in the xy plane.
struct WorldGridPointComponent {
    float3 m_point{};
    float m_radius = 0;
    float4 m_color{};
};

/// A line of the debug grid. The width is kept for whoever draws wide lines; the overlay draws thin ones.
struct WorldGridLineComponent {
    float3 m_pointA{};
    float3 m_pointB{};
    float m_width = 0;
    float4 m_color{};
};

/// A debug overlay of grid points and lines. It draws whatever grid entities exist, every frame, in the built game too.
class WorldGridSystem : public engine::System {
public:
    /// The world's grid system, added late in the simulation when there is none yet.
    static WorldGridSystem& Ensure(engine::World& world);

    /// Fills the box from (-20, -100, -100) to (280, 100, 100) with a grid of cell 10 on its surface.
    void CreateGrid();
    /// Destroys every grid point, then every grid line.
    void DestroyGrid();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void AddPoint(float3 point);
    void AddLine(float3 from, float3 to, float4 color);

    std::optional<engine::EntityQuery> m_pointQuery;
    std::optional<engine::EntityQuery> m_lineQuery;
};

}  // namespace Scrimlands
