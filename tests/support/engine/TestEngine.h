#pragma once

#include "engine/Engine.h"
#include "engine/graphics/Picture.h"
#include "engine/input/InputEvent.h"
#include "support/common/TempFolder.h"

namespace Testing {

namespace detail {

/// A base of its own, so that the folder is made before the engine and removed after it.
struct EngineFolder {
    TempFolder folder;
};

}  // namespace detail

/// An engine without a window, with a fixed random seed and in English, on a temporary data folder unless given one.
class TestEngine : private detail::EngineFolder, public engine::Engine {
public:
    explicit TestEngine(engine::EngineOptions options = {});

    void Frames(int count);
    /// Runs frames until this much real time has passed.
    void RunFor(double seconds);
    /// Runs frames until the condition holds, for at most this much of the engine's time. False if it never did.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each injects events and runs frames until all have been seen. Positions are pixels from the lower left corner.
    void Send(std::initializer_list<engine::InputEvent> events);
    void Click(engine::float2 position);
    void Drag(engine::float2 from, engine::float2 to, int frames = 10);
    void Tap(engine::float2 position);
    void PressKey(engine::Key key);
    void Type(std::string text);

    /// Takes a picture. When SCRIMLANDS_PICTURES names a folder, it is also saved there as `name`.png to be looked at.
    engine::Picture Snapshot(std::string_view name);
};

/// Whether red, green and blue, in 0..255, are each within the tolerance.
bool IsNear(engine::int4 pixel, engine::int3 color, int tolerance = 3);

}  // namespace Testing
