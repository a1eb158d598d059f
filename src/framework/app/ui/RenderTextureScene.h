#pragma once

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Pravix {
class EngineRenderTexture;
}

namespace Tolvex {

/// 3D objects on a layer of their own, drawn into a texture that the UI shows.
class RenderTextureScene : public Object {
public:
    RenderTextureScene(std::string_view layerName, Ptr<engine::Camera> camera, Ptr<EngineRenderTexture> renderTexture);

    EngineRenderTexture& RenderTexture() const { return *m_renderTexture; }
    engine::Camera& Camera() const { return *m_camera; }

    /// Instantiates a template of the asset catalog into the scene. Null when it cannot be loaded.
    engine::SceneObject* AddPrefab(const std::string& resourcePath);

    /// Ends the camera, the texture and the objects.
    void Destroy();
    bool IsDestroyed() const override { return !m_camera; }

private:
    Ptr<EngineRenderTexture> m_renderTexture;
    Ptr<engine::Camera> m_camera;
    std::vector<Weak<engine::SceneObject>> m_prefabs;
    int m_layer;
};

}  // namespace Tolvex
