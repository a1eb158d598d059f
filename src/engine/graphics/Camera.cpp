/*
 * Turns a camera's placement and lens settings into matrices, and converts points between the
 * world and the pixels of its target. Both directions go through `PixelRect` and `Aspect`, so they
 * follow the target texture, or the screen when there is none. Rendering itself is handed to
 * `Graphics`.
 */
#include "engine/graphics/Camera.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Screen.h"

namespace engine {

Camera::Camera() : Camera(Engine::Current().Graphics()) {}

Camera::Camera(Graphics& graphics) {
    graphics.Register(*this);
}

int2 Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : Engine::Current().Screen().Size();
}

float Camera::Aspect() const {
    const ScreenRect pixels = PixelRect();
    // An empty rectangle gives 1, which keeps the projection free of a division by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float4x4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement: the point is moved first, then turned back. The
    // conjugate is the inverse only of a unit quaternion, hence the normalizing.
    return glm::translate(glm::mat4_cast(glm::conjugate(glm::normalize(rotation))), -position);
}

float4x4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const float2 half = float2(Aspect(), 1) * orthographicSize;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

uint32_t Camera::VisibleLayers() const {
    const uint32_t rewarding = LayerBit(LAYER_REWARDING);
    return cullingMask & (renderer == CameraRenderer::OFF_SCREEN ? rewarding : ~rewarding);
}

float3 Camera::WorldToScreenPoint(float3 point) const {
    const float3 seen = TransformPoint(ViewMatrix(), point);
    const float4 clip = ProjectionMatrix() * float4(seen, 1);
    // A point with a w of zero has no projection and lands in the middle of the view.
    const float2 fraction = (clip.w != 0 ? float2(clip) / clip.w : float2()) * 0.5f + 0.5f;
    const ScreenRect pixels = PixelRect();
    return {pixels.x + fraction.x * pixels.width, pixels.y + fraction.y * pixels.height, seen.z};
}

float3 Camera::ScreenToWorldPoint(float3 point) const {
    const ScreenRect pixels = PixelRect();
    const float2 fraction = (float2(point) - float2(pixels.x, pixels.y)) / float2(pixels.width, pixels.height);
    // With a field of view of 90 degrees, half the height at distance 10 is 10 * tan(45°) = 10.
    const float halfHeight = orthographic ? orthographicSize : point.z * std::tan(glm::radians(fieldOfView) / 2);
    return position + rotation * float3((fraction * 2.0f - 1.0f) * float2(Aspect(), 1) * halfHeight, point.z);
}

Ray Camera::ScreenPointToRay(float2 pixel) const {
    const float3 origin = ScreenToWorldPoint({pixel, nearClip});
    // Falls back to the view direction when the two points are too close to give one.
    return {origin, NormalizeSafe(ScreenToWorldPoint({pixel, farClip}) - origin, Forward())};
}

void Camera::Render() {
    Engine::Current().Graphics().Render(*this);
}

void Camera::AddCommandBuffer(Weak<CommandBuffer> buffer) {
    // Clears out entries that have become null, so that repeated adds do not pile them up.
    std::erase(m_commandBuffers, nullptr);
    m_commandBuffers.push_back(std::move(buffer));
}

}  // namespace engine
