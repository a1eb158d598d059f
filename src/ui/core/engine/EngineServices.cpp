/*
 * Answers the UI's questions about screen, clipboard, clock and log by passing each one to the
 * engine. The device and time methods look up `Engine::Current()` on every call and keep nothing,
 * so their answers follow whichever engine is current. Debug lines are the exception: a point that
 * still waits for its partner is held between calls, until the next point, `Begin` or `End`.
 */
#include "ui/core/engine/EngineServices.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Screen.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Pravix {

using engine::Engine;

float EngineDevice::ScreenDPI() const {
    return Engine::Current().Screen().Dpi();
}

Bounds EngineDevice::ScreenSafeMargin() const {
    // The safe area comes as an origin and a size, so the right and top margins are what remains
    // after the near margin is taken off. With a height of 2000 and a safe area at y 100 that is
    // 1800 high, bottom is 0.05 and top is 200 / 2000 - 0.05 = 0.05.
    const engine::ScreenRect safe = Engine::Current().Screen().SafeArea();
    const float width = WindowWidth();
    const float height = WindowHeight();
    const float left = safe.x / width;
    const float bottom = safe.y / height;
    return Lbrt(left, bottom, (width - safe.width) / width - left, (height - safe.height) / height - bottom);
}

ScreenOrientation EngineDevice::ScreenOrientation() const {
    using enum Pravix::ScreenOrientation;
    switch (Engine::Current().Screen().Orientation()) {
        case engine::ScreenOrientation::LANDSCAPE_LEFT: return LANDSCAPE_LEFT;
        case engine::ScreenOrientation::LANDSCAPE_RIGHT: return LANDSCAPE_RIGHT;
        case engine::ScreenOrientation::PORTRAIT: return PORTRAIT;
        case engine::ScreenOrientation::PORTRAIT_UPSIDE_DOWN: return PORTRAIT_UPSIDE_DOWN;
        // The comparison is strict, so a square window counts as portrait.
        default: return WindowWidth() > WindowHeight() ? LANDSCAPE_LEFT : PORTRAIT;
    }
}

float EngineDevice::WindowWidth() const {
    return static_cast<float>(Engine::Current().Screen().Width());
}

float EngineDevice::WindowHeight() const {
    return static_cast<float>(Engine::Current().Screen().Height());
}

std::string EngineDevice::CopyBuffer() const {
    return Engine::Current().Clipboard().Text();
}

void EngineDevice::SetCopyBuffer(const std::string& text) {
    Engine::Current().Clipboard().SetText(text);
}

float EngineTime::DeltaTimeUnscaled() const {
    return Engine::Current().Time().UnscaledDeltaTime();
}

float EngineTime::DeltaTime() const {
    return Engine::Current().Time().DeltaTime();
}

double EngineTime::CurrentTime() const {
    return Engine::Current().Time().RealtimeSinceStartup();
}

void EngineLogging::LogInfo(std::string_view message) {
    engine::LogInfo(message);
}

void EngineLogging::LogWarning(std::string_view message) {
    engine::LogWarning(message);
}

void EngineLogging::LogError(std::string_view message) {
    engine::LogError(message);
}

void EngineDebugDraw::AddLines(std::span<const Float2> points) {
    for (const Float2& point : points) {
        // Pairs may span calls: three points and then one more make two lines. A line takes the
        // colour that is set when its second point arrives.
        if (m_lineStart) {
            Engine::Current().Graphics().Debug().ScreenLine(*m_lineStart, {point.x, point.y}, m_color);
            m_lineStart.reset();
        } else {
            m_lineStart = {point.x, point.y};
        }
    }
}

}  // namespace Pravix
