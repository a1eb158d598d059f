/*
 * Turns render passes into OpenGL ES calls. `Run` binds and clears the target, then hands a scene
 * to the scene renderer or draws each call flat in its own viewport. `Draw` and `DrawFullScreen`
 * both go through `UseShader`, which chooses the program and sets the blending. Textures and
 * meshes come from caches that are asked with the shared data blocks. A context must be current
 * before the device is constructed.
 */
#include "engine/graphics/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/graphics/device/GlSceneRenderer.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

bool IsSoftwareRenderer() {
    // Null here means that no context is current.
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!text) throw IOError("There is no OpenGL ES context to draw with");
    const std::string_view renderer = text;
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

/// Every mode leaves an opaque target opaque.
void SetBlending(BlendMode mode) {
    if (mode == BlendMode::OPAQUE) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const auto blend = [](GLenum source, GLenum target) {
        // Alpha has its own factors: a fragment of 0.25 over a target of 1 gives 0.25 + 1 * 0.75 =
        // 1.
        glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    switch (mode) {
        case BlendMode::ADDITIVE: return blend(GL_SRC_ALPHA, GL_ONE);
        // With colour c already multiplied by alpha a, the target is scaled by c * a + 1 - a, so a
        // fragment with alpha 0 changes nothing.
        case BlendMode::MULTIPLY: return blend(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        // Gives s + t * (1 - s): 0.5 over 0.5 becomes 0.75.
        case BlendMode::SCREEN: return blend(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        default: return blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

GlDevice::GlDevice()
    : m_isSoftware(IsSoftwareRenderer()), m_white(std::make_shared<TextureData>(TextureData{.pixels = Bytes(4, 255)})) {
    // Pixel rows are packed. With the default alignment of 4, a row of 15 bytes would be read as
    // 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() = default;

void GlDevice::Run(const RenderPass& pass) {
    GlTexture* target = pass.target ? &m_textures.Get(pass.target) : nullptr;
    const GLuint framebuffer = target ? target->Framebuffer() : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (pass.clear) {
        glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    if (pass.scene) {
        // Made at the first scene, so a device that only draws flat never needs one.
        if (!m_sceneRenderer) m_sceneRenderer = std::make_unique<GlSceneRenderer>(*this);
        m_sceneRenderer->Render(*pass.scene, pass.draws, framebuffer);
    } else {
        for (const DrawCall& call : pass.draws) DrawFlat(call, pass.size);
    }

    if (target) target->MarkDrawnInto();
    // OpenGL keeps an error until it is asked, so this one may stem from a call before the pass.
    if (const GLenum error = glGetError()) {
        LogError(fmt::format("OpenGL error {:#x} in a pass of {} x {} pixels", error, pass.size.x, pass.size.y));
    }
}

void GlDevice::DrawFlat(const DrawCall& call, int2 targetSize) {
    const ScreenRect rect = call.viewport.value_or(ScreenRect{0, 0, 1, 1}.Scaled(targetSize));
    const float2 origin{rect.x, rect.y};
    const float2 size{rect.width, rect.height};
    const float2 low = glm::max(glm::round(origin), 0.0f);
    const float2 pixels = glm::min(glm::round(origin + size), float2(targetSize)) - low;
    // Written as a negation so that NaN is rejected too, along with viewports wholly outside the
    // target.
    if (!(pixels.x > 0 && pixels.y > 0)) return;

    // The device's viewport has whole pixels. Making up for the rounding keeps what is drawn exactly in its place.
    const float2 shift = (2.0f * (origin - low) + size - pixels) / pixels;
    // A viewport at x = 10.25 with width 4 becomes pixels 10 to 14 and a shift of 2 * 0.25 / 4 =
    // 0.125, which is a quarter of a pixel. One from -10 to 30 is cut to 0 to 30 and scaled by 40
    // / 30, so the visible part keeps its place.
    const float4x4 correction = TRS(float3(shift, 0), {}, float3(size / pixels, 1));
    glViewport(static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(pixels.x),
               static_cast<int>(pixels.y));
    Draw(call, correction * call.matrix, call.defines);
}

bool GlDevice::UseShader(const Shader& shader, const std::string& defines, const float4x4& matrix,
                         std::span<const float4> values) {
    // A program is built once for each shader address and set of macros. A failed one stays in the
    // map, so it is not built again at each draw. The shader must therefore keep its address, as
    // registered ones do.
    const GlProgram& program = m_programs[&shader].try_emplace(defines, shader, defines).first->second;
    if (!program.IsValid()) return false;
    program.Use(matrix, values);
    SetBlending(shader.blend);
    return true;
}

void GlDevice::Draw(const DrawCall& call, const float4x4& matrix, const std::string& defines) {
    if (call.range.indexCount <= 0 || !UseShader(*call.shader, defines, matrix, call.values)) return;
    for (size_t unit = 0; unit < call.shader->textures.size(); ++unit) {
        const BoundTexture& texture = call.textures[unit];
        glActiveTexture(GL_TEXTURE0 + unit);
        // A slot without data gets the single white pixel, which leaves a product unchanged.
        m_textures.Get(texture.data ? texture.data : m_white).Bind(texture.filter, texture.wrap);
    }
    m_meshes.Get(call.mesh).Draw(call.range, call.lines);
}

void GlDevice::DrawFullScreen(const Shader& shader, const float4x4& matrix, std::span<const float4> values) {
    if (!UseShader(shader, {}, matrix, values)) return;
    // This vertex array has no attributes of a mesh, since the shader makes its corners from the
    // vertex number.
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Picture GlDevice::ReadPixels(const std::shared_ptr<const TextureData>& target) {
    const int2 size = target->description.size;
    Picture picture{size, Bytes(size_t{4} * size.x * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, m_textures.Get(target).Framebuffer());
    // Reads four channels whatever the target's format. OpenGL starts at the bottom row, as
    // `Picture` expects. The framebuffer stays bound, and `Run` binds its own.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void GlDevice::CollectGarbage() {
    m_textures.CollectGarbage();
    m_meshes.CollectGarbage();
}

}  // namespace engine
