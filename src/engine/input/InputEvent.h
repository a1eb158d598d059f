#pragma once

#include "engine/input/Key.h"

namespace engine {

// Positions are screen pixels from the lower left corner.

inline constexpr int MOUSE_LEFT = 0;
inline constexpr int MOUSE_RIGHT = 1;
inline constexpr int MOUSE_MIDDLE = 2;

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };
enum class TouchType { DIRECT, INDIRECT, STYLUS };

struct KeyEvent {
    Key key;
    bool down;
};

/// Typed text, in UTF-8.
struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    float2 position;
};

struct MouseButtonEvent {
    int button;
    bool down;
};

/// Notches of the wheel; away from the player is positive y.
struct ScrollEvent {
    float2 delta;
};

struct TouchEvent {
    /// Any number that tells this finger from the others that are down.
    int64_t finger;
    TouchPhase phase;
    float2 position;
    float pressure = 1;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent, TouchEvent>;

}  // namespace engine
