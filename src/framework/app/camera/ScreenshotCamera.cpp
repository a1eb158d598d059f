/*
 * Keeps a camera of its own switched off and renders it by hand on each call, then scales the
 * picture down and copies it into a Texture2D.
 */
#include "framework/app/camera/ScreenshotCamera.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "framework/app/utilities/TextureUtils.h"

namespace Tolvex {

namespace {

constexpr int SUPERSAMPLING = 2;

}  // namespace

ScreenshotCamera::ScreenshotCamera(float3 position, float3 target) : CameraControls(New<engine::Camera>()) {
    Camera().enabled = false;
    Camera().renderer = engine::CameraRenderer::SCREENSHOT;
    // Alpha 0 leaves the background transparent.
    SetBackgroundColor(Color(Color::Black, 0));
    SetTransform(position, target);
}

Ptr<engine::Texture2D> ScreenshotCamera::TakeScreenshot(int width, int height) {
    // For a 512 by 256 picture this is 1024 by 512, four rendered pixels for each final one.
    const auto large = New<engine::RenderTexture>(int2(width, height) * SUPERSAMPLING);
    Camera().targetTexture = large;
    Camera().Render();
    // Otherwise the camera would hold on to the large texture after the call.
    Camera().targetTexture.Reset();

    const auto reduced = New<engine::RenderTexture>(int2(width, height));
    engine::Engine::Current().Graphics().Blit(*large, *reduced);
    return TextureUtils::RenderTextureToTexture2D(*reduced);
}

}  // namespace Tolvex
