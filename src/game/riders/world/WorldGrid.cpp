/*
 * Builds a debug grid out of entities and draws it. CreateGrid makes one entity for each point and
 * line, OnUpdate draws all that its two queries find, and DestroyGrid removes them through the
 * same queries. The system keeps no list of its own, so grid entities made elsewhere are drawn and
 * destroyed as well. OnCreate must have run before drawing or destroying, as it fills the queries.
 */
#include "game/riders/world/WorldGrid.h"

#include "engine/Engine.h"
#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Graphics.h"

namespace Scrimlands {
namespace {

constexpr int LAST_I = 30;
constexpr int LAST_J = 20;
constexpr int LAST_K = 20;
constexpr float CELL = 10;
constexpr float HALF_CELL = 5;
constexpr float POINT_RADIUS = 1;
constexpr float LINE_WIDTH = 0.1f;
constexpr float4 WHITE{1, 1, 1, 1};
constexpr float4 GREY{0.5f, 0.5f, 0.5f, 1};

float X(int i) {
    return CELL * i - 20;
}
float Y(int j) {
    return CELL * j - 100;
}
float Z(int k) {
    return CELL * k - 100;
}

}  // namespace

WorldGridSystem& WorldGridSystem::Ensure(engine::World& world) {
    if (WorldGridSystem* system = world.FindSystem<WorldGridSystem>()) return *system;
    return world.AddSystem<WorldGridSystem, engine::LateSimulationSystemGroup>();
}

void WorldGridSystem::OnCreate() {
    m_pointQuery = Entities().Query<WorldGridPointComponent>();
    m_lineQuery = Entities().Query<WorldGridLineComponent>();
}

// Doesn't look for an earlier grid, so a second call without DestroyGrid lays a second set of
// entities over the first.
void WorldGridSystem::CreateGrid() {
    for (int i = 0; i <= LAST_I; ++i) {
        for (int j = 0; j <= LAST_J; ++j) {
            for (int k = 0; k <= LAST_K; ++k) {
                const bool endI = i == 0 || i == LAST_I;
                const bool endJ = j == 0 || j == LAST_J;
                const bool endK = k == 0 || k == LAST_K;
                // Skips the inside of the box: of 31 * 21 * 21 = 13671 positions, 3202 lie on the
                // surface and are kept.
                if (!endI && !endJ && !endK) continue;

                const float3 point{X(i), Y(j), Z(k)};
                AddPoint(point);
                if (!endI) {
                    AddLine({X(i - 1), Y(j), Z(k)}, point, WHITE);
                    // Grey lines run halfway between the white ones: for j = 3 the white line is
                    // at y = -70 and the grey one at -75.
                    AddLine({X(i - 1), Y(j) - HALF_CELL, Z(k)}, {X(i), Y(j) - HALF_CELL, Z(k)}, GREY);
                }
                if (!endJ) {
                    AddLine({X(i), Y(j - 1), Z(k)}, point, WHITE);
                    AddLine({X(i) - HALF_CELL, Y(j - 1), Z(k)}, {X(i) - HALF_CELL, Y(j), Z(k)}, GREY);
                }
                // Lines along z belong to the four sides that run in that direction, so points
                // inside the two end faces in z get none.
                if (endJ || endI) {
                    AddLine({X(i), Y(j), Z(k - 1)}, point, WHITE);
                    AddLine({X(i) - HALF_CELL, Y(j) - HALF_CELL, Z(k - 1)}, {X(i) - HALF_CELL, Y(j) - HALF_CELL, Z(k)},
                            GREY);
                }
            }
        }
    }
}

void WorldGridSystem::DestroyGrid() {
    Entities().Destroy(m_pointQuery->Entities());
    Entities().Destroy(m_lineQuery->Entities());
}

void WorldGridSystem::OnUpdate() {
    // Leaves before touching the graphics when there is no grid, so an unused overlay costs only
    // two checks per frame.
    if (m_pointQuery->IsEmpty() && m_lineQuery->IsEmpty()) return;
    engine::DebugDraw& debug = engine::Engine::Current().Graphics().Debug();
    m_pointQuery->ForEach([&](engine::Entity, const WorldGridPointComponent& point) {
        debug.SolidCircle(point.m_point, quaternion(1, 0, 0, 0), point.m_radius, point.m_color);
    });
    m_lineQuery->ForEach([&](engine::Entity, const WorldGridLineComponent& line) {
        debug.Line(line.m_pointA, line.m_pointB, line.m_color);
    });
}

void WorldGridSystem::AddPoint(float3 point) {
    Entities().CreateWith(WorldGridPointComponent{point, POINT_RADIUS, WHITE});
}

void WorldGridSystem::AddLine(float3 from, float3 to, float4 color) {
    Entities().CreateWith(WorldGridLineComponent{from, to, LINE_WIDTH, color});
}

}  // namespace Scrimlands
