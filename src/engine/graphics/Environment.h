#pragma once

namespace engine {

/// The light, air and sky of the scene. Colours are as the screen shows them.
struct Environment {
    /// The way that sunlight travels.
    float3 sunDirection{0.35f, -0.8f, 0.48f};
    float3 sunColor{0.50f, 0.46f, 0.38f};
    /// The light on faces that look up, and on those that look down.
    float3 skyAmbient{0.62f, 0.66f, 0.74f};
    float3 groundAmbient{0.50f, 0.47f, 0.46f};

    float3 fogColor{0.80f, 0.89f, 0.96f};
    /// Distances from the camera at which the fog begins, and hides all.
    float fogStart = 35;
    float fogEnd = 220;

    float3 skyZenith{0.27f, 0.55f, 0.92f};
    float3 skyHorizon{0.80f, 0.89f, 0.96f};
    float3 skyNadir{0.66f, 0.78f, 0.88f};

    /// Alpha is how much of what lies under an outline is covered.
    float4 outlineColor{0.06f, 0.07f, 0.12f, 0.7f};
    /// How far from the camera shadows are drawn.
    float shadowDistance = 28;
};

}  // namespace engine
