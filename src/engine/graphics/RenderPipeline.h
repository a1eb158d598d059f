#pragma once

namespace engine {

class Camera;
class CommandBuffer;

/// What a renderer feature draws through, after a camera has rendered its scene.
class RenderContext {
public:
    virtual const engine::Camera& Camera() const = 0;
    /// Draws over the camera's image. Viewports are in pixels of the screen × the render scale.
    virtual void Execute(const CommandBuffer& buffer) = 0;

protected:
    ~RenderContext() = default;
};

/// A step that the pipeline runs for each camera, after its scene.
class RendererFeature : public Object {
public:
    virtual std::string_view Name() const = 0;
    virtual void Render(RenderContext& context) = 0;
};

/// The settings that trade looks for speed, and the features that draw after the scene.
class RenderPipeline {
public:
    /// The built-in features, both active at the start.
    static constexpr std::string_view OUTLINE = "Outline";
    static constexpr std::string_view SHADOWS = "Shadows";

    /// The fraction of the screen's width and height at which the scene is rendered, in 0.1..2. What renderer features
    /// draw is always at full resolution.
    float RenderScale() const { return m_renderScale; }
    void SetRenderScale(float scale) { m_renderScale = std::clamp(scale, 0.1f, 2.0f); }

    /// Whether the scene's edges are smoothed. None: on a graphics card, but not in software.
    std::optional<bool> AntiAliasing() const { return m_antiAliasing; }
    void SetAntiAliasing(std::optional<bool> enabled) { m_antiAliasing = enabled; }

    bool VSync() const { return m_vSync; }
    void SetVSync(bool enabled) { m_vSync = enabled; }

    bool IsFeatureActive(std::string_view name) const { return !m_inactiveFeatures.contains(name); }
    void SetFeatureActive(std::string_view name, bool active);

    void AddFeature(Ptr<RendererFeature> feature) { m_features.push_back(std::move(feature)); }
    RendererFeature* FindFeature(std::string_view name) const;
    const std::vector<Ptr<RendererFeature>>& Features() const { return m_features; }

private:
    float m_renderScale = 1;
    std::optional<bool> m_antiAliasing;
    bool m_vSync = false;
    std::set<std::string, std::less<>> m_inactiveFeatures;
    std::vector<Ptr<RendererFeature>> m_features;
};

}  // namespace engine
