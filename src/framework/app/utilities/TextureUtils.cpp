/*
 * Runs an effect material over a render texture, or copies such a texture's pixels into an
 * ordinary one, through the current engine's graphics. Both effects share one helper, which
 * repeats the material for a number of passes.
 */
#include "framework/app/utilities/TextureUtils.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

namespace Tolvex::TextureUtils {

namespace {

/// Draws back and forth between the texture and a temporary one, and ends in the texture.
void ApplyEffect(engine::RenderTexture& texture, const engine::Material& effect, int passes) {
    engine::Graphics& graphics = engine::Engine::Current().Graphics();
    const auto temporary = New<engine::RenderTexture>(texture.Description());
    engine::RenderTexture* source = &texture;
    engine::RenderTexture* destination = temporary.Get();
    // Each pass reads what the one before wrote, so `source` ends as the newest picture. With no
    // passes the texture stays as it was.
    for (int pass = 0; pass < passes; ++pass) {
        graphics.Blit(*source, *destination, &effect);
        std::swap(source, destination);
    }
    // An odd number of passes ends in the temporary: 3 go there, back and there again, so a plain
    // copy brings the result home.
    if (source != &texture) graphics.Blit(*source, texture);
    // Released last, as the copy above may still read from it.
    temporary->Release();
}

}  // namespace

void BlurRenderTexture(engine::RenderTexture& texture, float blurSize, int iterations) {
    const auto blur = New<engine::Material>(engine::shaders::GAUSSIAN_BLUR);
    blur->SetFloat("_BlurSize", blurSize);
    ApplyEffect(texture, *blur, iterations);
}

void GrayscaleRenderTexture(engine::RenderTexture& texture) {
    ApplyEffect(texture, *New<engine::Material>(engine::shaders::GRAYSCALE), 1);
}

Ptr<engine::Texture2D> RenderTextureToTexture2D(engine::RenderTexture& texture) {
    engine::Picture picture = engine::Engine::Current().Graphics().ReadPixels(texture);
    return New<engine::Texture2D>(engine::TextureDescription{picture.size}, std::move(picture.pixels));
}

}  // namespace Tolvex::TextureUtils
