#pragma once

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

/// Effects that change a render texture in place.
namespace Tolvex::TextureUtils {

void BlurRenderTexture(engine::RenderTexture& texture, float blurSize, int iterations);
void GrayscaleRenderTexture(engine::RenderTexture& texture);

/// Reads the pixels back into a new RGBA texture without a mip chain.
Ptr<engine::Texture2D> RenderTextureToTexture2D(engine::RenderTexture& texture);

}  // namespace Tolvex::TextureUtils
