#pragma once

// The current engine's screen, clock, log and debug lines, as the UI asks for them.

#include "ui/core/runtime/Integration.h"

namespace Pravix {

class EngineDevice : public Object, public IDevice {
public:
    float ScreenDPI() const override;
    /// Each side's margin as a fraction of the screen.
    Bounds ScreenSafeMargin() const override;
    /// On a display that does not turn, the one that its shape suggests.
    Pravix::ScreenOrientation ScreenOrientation() const override;
    float WindowWidth() const override;
    float WindowHeight() const override;
    float WindowX() const override { return 0; }
    float WindowY() const override { return 0; }
    float WindowContentScale() const override { return 1; }
    /// The engine stores and blends colours as the screen shows them.
    Pravix::ColorSpace ColorSpace() const override { return Pravix::ColorSpace::GAMMA; }
    std::string CopyBuffer() const override;
    void SetCopyBuffer(const std::string& text) override;
};

class EngineTime : public Object, public ITime {
public:
    float DeltaTimeUnscaled() const override;
    float DeltaTime() const override;
    double CurrentTime() const override;
};

class EngineLogging : public Object, public ILogging {
public:
    void LogInfo(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
};

/// Lines in screen pixels: each two points between `Begin` and `End` make one.
class EngineDebugDraw : public Object, public IDebugDraw {
public:
    void Begin() override { m_lineStart.reset(); }
    void SetColor(float r, float g, float b, float a) override { m_color = {r, g, b, a}; }
    void AddLines(std::span<const Float2> points) override;
    void End() override { m_lineStart.reset(); }

private:
    engine::float4 m_color{1};
    std::optional<engine::float2> m_lineStart;
};

}  // namespace Pravix
