#pragma once

namespace engine {

/// What is drawn belongs to one of 32 layers; a camera's culling mask has a bit for each.
inline constexpr int LAYER_DEFAULT = 0;
inline constexpr int LAYER_WORLD = 8;
/// Objects shown inside the UI. Only a camera with the `OFF_SCREEN` renderer sees them.
inline constexpr int LAYER_REWARDING = 9;

inline constexpr uint32_t ALL_LAYERS = ~0u;

constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0;
}

/// -1 for an unknown name.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return LAYER_DEFAULT;
    if (name == "World") return LAYER_WORLD;
    if (name == "Rewarding") return LAYER_REWARDING;
    return -1;
}

}  // namespace engine
