/*
 * Wraps an engine camera so that the UI's renderers can reach it and its rectangle.
 */
#pragma once

#include "engine/graphics/Camera.h"
#include "ui/core/engine/IRenderer.h"

namespace Pravix {

/// A camera of the engine.
class EngineCamera : public ICamera {
public:
    explicit EngineCamera(Ptr<engine::Camera> camera) : m_camera(std::move(camera)) {}

    engine::Camera* EngineObject() const override { return m_camera.Get(); }

    Kandrel::Rect Rect() const override {
        // Read anew on each call, so changes to the engine's camera show at once.
        const engine::ScreenRect& rect = m_camera->rect;
        return {rect.x, rect.y, rect.width, rect.height};
    }

private:
    Ptr<engine::Camera> m_camera;
};

}  // namespace Pravix
