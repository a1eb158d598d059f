#pragma once

#include "foundation/math/Rect.h"

namespace engine {
class Camera;
}

namespace Pravix {

class PravixCore;
class UIRoot;
class Viewport;

/// A camera whose image the UI is drawn over.
class ICamera : public Object {
public:
    virtual engine::Camera* EngineObject() const = 0;
    /// The part of the screen that it fills, in fractions.
    virtual Kandrel::Rect Rect() const = 0;
};

/// Draws the batches of one root: over a camera's image, into a render texture, or straight onto the screen.
class IRenderer : public Object {
public:
    /// Maps the root's pixels onto the target. Brought up to date by each call.
    virtual Pravix::Viewport& Viewport() = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    /// Null once destroyed.
    virtual PravixCore* Core() const = 0;

    /// A keyword that the shaders see while this renderer draws.
    virtual void EnableShaderFeature(std::string_view keyword) = 0;
    virtual void DisableShaderFeature(std::string_view keyword) = 0;

    /// The multiplier of all viewports, by which the UI follows the pipeline's resolution.
    virtual float GetRenderScale() const = 0;
    virtual void SetRenderScale(float scale) = 0;

    /// Records the root's batches, to be replayed by each draw until the next call.
    virtual void BuildDrawCalls(const UIRoot& root) = 0;
    virtual void Draw() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Pravix
