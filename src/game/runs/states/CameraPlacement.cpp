#include "game/runs/states/GameState.h"

// The menu camera's placement along a lane, apart from the state so that it stands on its own.

namespace Scrimlands {

namespace {

constexpr float PI = 3.14159265f;
/// How far past the first waypoint the camera stays close before it backs off.
constexpr float ZOOM_START = 0.5f;

/// A clamp that takes NaN to `nanValue`.
float Clamp(float value, float low, float high, float nanValue) {
    if (std::isnan(value)) return nanValue;
    return std::clamp(value, low, high);
}

}  // namespace

float3 GameState::CameraPositionBetweenSpots(float3& rotation, float x, const CameraLane& lane) {
    const float3 rider = lane.riderPoint;
    x = x <= lane.endX ? x : lane.endX;
    x = x >= rider.x ? x : rider.x;
    rotation = float3(CAMERA_PITCH, 0, 0);
    const std::vector<float3>& w = lane.waypoints;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const float3 a = w[i];
        const float3 b = w[i + 1];
        if (!(a.x <= x && x <= b.x)) continue;
        const float3 start = i == 0 ? rider : a;
        const float startPitch = i == 0 ? 0 : CAMERA_PITCH;
        const float t = Clamp((x - start.x) / (b.x - start.x), 0, 1, 1);
        const float ease = (1 - std::cos(t * PI)) / 2;
        float u = (x - w[0].x - ZOOM_START) / CAMERA_ZOOM_OUT_DISTANCE;
        u = std::isnan(u) ? 1 : std::min(u, 1.0f);
        const float s = u < 0 ? 0 : std::sin(u * PI / 2);
        rotation = float3(startPitch + (CAMERA_PITCH - startPitch) * t, 0, 0);
        return float3(x, start.y + (b.y - start.y) * ease + s * CAMERA_Y_OFFSET,
                      lane.laneZ - (MIN_CAMERA_DISTANCE + s * (MAX_CAMERA_DISTANCE - MIN_CAMERA_DISTANCE)));
    }
    return float3(x, lane.cameraPosition.y, lane.cameraPosition.z);
}

}  // namespace Scrimlands
