/*
 * Draws one camera's view into offscreen buffers and copies the result to a rectangle of the
 * target. Render leads the way: shadow map, opaque surfaces, sky, outlines, see-through surfaces,
 * then the resolve and the copy. The order matters, since later steps test or read the depth that
 * earlier ones left. The steps also share OpenGL state such as the depth mask and the bound
 * framebuffer, so a step that changes it has to leave what the next one expects. The scene's
 * uniform block is filled once for the shadow map and again for the camera.
 */
#include "engine/graphics/device/GlSceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/graphics/BuiltInShaders.h"
#include "engine/graphics/device/GlDevice.h"

namespace engine {
namespace {

constexpr int SAMPLES = 4;
// The limit of `m_buffers`, where each combination of size and multisampling takes one place.
constexpr size_t KEPT_BUFFER_SIZES = 3;
/// Outlines are a pixel wider for each this many rows of the picture.
constexpr float ROWS_PER_OUTLINE_PIXEL = 600;

/// The uniform block "Scene" of the shaders.
struct SceneBlock {
    // The block holds only 4×4 matrices and four-component vectors, which std140 packs without
    // padding just as C++ does. The order must match the block in the shaders.
    float4x4 viewProjection;
    float4x4 shadowView;
    float4 cameraPosition;
    float4 toSun;
    float4 sunColor;
    float4 skyAmbient;
    float4 groundAmbient;
    float4 fogColor;
    // FogRange in x and y, the size of a shadow map texel in the world in z, and 0 in w.
    float4 fogAndShadow;
};

// Leaves the texture bound to the active unit, where the caller can set more parameters. OpenGL ES
// filters depth linearly only with a compare mode, so a caller that passes GL_LINEAR has to set
// one.
GlObject MakeDepthTexture(int2 size, GLint filter) {
    GlObject texture(GlKind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlObject MakeRenderbuffer(GLenum format, int2 size, int samples) {
    GlObject buffer(GlKind::RENDERBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is ordinary storage, which is how the resolved color is made.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}

/// Leaves it bound. An attachment may be 0.
GlObject MakeFramebuffer(GLuint colorBuffer, GLuint depthTexture, GLuint depthBuffer = 0) {
    GlObject framebuffer(GlKind::FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (colorBuffer) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    if (depthTexture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    if (depthBuffer) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    return framebuffer;
}

// Resolving samples needs equal rectangles, and depth can only be copied with GL_NEAREST, so both
// kinds of copy have to keep the size. Linear filtering is for color that is stretched. Both
// framebuffer bindings are changed.
void Copy(GLuint from, int2 size, GLuint to, int2 low, int2 high, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, high.x, high.y, what,
                      size == high - low ? GL_NEAREST : GL_LINEAR);
}

void SetClearColor(float4 color) {
    glClearColor(color.r, color.g, color.b, color.a);
}

/// How much light is lost to fog at a distance d is (d - x) × y.
float2 FogRange(const SceneView& view) {
    const Environment& environment = view.environment;
    // Fog from 10 to 60 gives (10, 0.02), so at a distance of 35 half the light is lost. Without
    // fog the factor is 0. The minimum of 0.001 keeps the division finite when the end does not
    // lie beyond the start.
    return {environment.fogStart, view.fog ? 1 / std::max(environment.fogEnd - environment.fogStart, 0.001f) : 0};
}

}  // namespace

// Members are initialized in the order of their declaration, so `size`, `color` and `depthTexture`
// must stay declared before what is made from them.
GlSceneRenderer::Buffers::Buffers(int2 pixels, bool withSamples)
    : size(pixels),
      multisampled(withSamples),
      color(MakeRenderbuffer(GL_RGBA8, size, 0)),
      depthTexture(MakeDepthTexture(size, GL_NEAREST)),
      resolved(MakeFramebuffer(color, depthTexture)) {
    if (multisampled) {
        multisampledColor = MakeRenderbuffer(GL_RGBA8, size, SAMPLES);
        multisampledDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, size, SAMPLES);
        surfaces = MakeFramebuffer(multisampledColor, 0, multisampledDepth);
    } else {
        // Without multisampling the surfaces go straight into the attachments of `resolved`, so
        // there is nothing to resolve later.
        surfaces = MakeFramebuffer(color, depthTexture);
    }
    // The outline pass samples the depth texture, and sampling a texture that is attached to the
    // framebuffer being drawn into is undefined. This framebuffer has no depth for that reason.
    overlay = MakeFramebuffer(multisampled ? multisampledColor : color, 0);
}

GlSceneRenderer::GlSceneRenderer(GlDevice& device)
    : m_device(device), m_shadowMapSize(device.IsSoftware() ? SHADOW_GRID : 2 * SHADOW_GRID) {
    // The binding points refer to the buffers by name, so refilling the buffers later does not
    // need another binding.
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::SCENE_BLOCK, m_sceneBlock);
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::BONES_BLOCK, m_bonesBlock);

    // The shadow map is bound to a unit of its own. Going back to unit 0 afterwards keeps later
    // texture binds from displacing it.
    glActiveTexture(GL_TEXTURE0 + GlProgram::SHADOW_UNIT);
    m_shadowMap = MakeDepthTexture(int2(m_shadowMapSize), GL_LINEAR);
    // Sampling now yields the result of a depth comparison instead of the depth, and GL_LINEAR
    // blends neighboring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    m_shadowFramebuffer = MakeFramebuffer(0, m_shadowMap);
}

void GlSceneRenderer::Render(const SceneView& view, std::span<const DrawCall> draws, unsigned targetFramebuffer) {
    // Edges are rounded rather than the width, so that neighbors meet: a rectangle from 0.4 to
    // 10.7 covers pixels 0 to 11, and one that starts at 10.7 starts at 11.
    const int2 low = glm::round(float2(view.rect.x, view.rect.y));
    const int2 high = glm::round(float2(view.rect.x + view.rect.width, view.rect.y + view.rect.height));
    if (high.x <= low.x || high.y <= low.y) return;

    // A plain background with nothing on it needs no buffers; the scissor test confines the clear
    // to the rectangle.
    if (draws.empty() && view.background) {
        glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        SetClearColor(*view.background);
        glClear(GL_COLOR_BUFFER_BIT);
        return glDisable(GL_SCISSOR_TEST);
    }

    // An 800×600 rectangle at a scale of 0.5 is drawn at 400×300. The size never falls below 1×1,
    // however small the scale.
    const int2 size = glm::max(int2(glm::round(float2(high - low) * view.renderScale)), 1);
    const Buffers& buffers = BuffersFor(size, view.antiAliasing.value_or(!m_device.IsSoftware()));
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass, because DrawSeeThrough draws some surfaces a second time over their
    // own depth.
    glDepthFunc(GL_LEQUAL);
    const bool shadowed = view.shadowView && std::ranges::any_of(draws, &DrawCall::castsShadows);
    // Must precede the UploadScene below, as it fills the same block with the matrix of the shadow
    // view.
    if (shadowed) DrawShadowMap(view, draws);

    UploadScene(view, view.projection * view.view);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.surfaces);
    glViewport(0, 0, size.x, size.y);
    SetClearColor(view.background.value_or(float4()));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Everything from the first see-through draw on is treated as see-through, so the opaque draws
    // must all come first.
    const auto firstSeeThrough = std::ranges::find_if_not(draws, &DrawCall::IsOpaque);
    for (const DrawCall& call : std::span(draws.begin(), firstSeeThrough)) {
        if (call.visible) DrawSurface(call, false, shadowed);
    }
    // What follows still tests depth but no longer writes it. Culling goes off because the last
    // surface may have left either winding as the front.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The sky has to be there before the see-through surfaces, which blend over it.
    if (!view.background) DrawSky(view);
    // Outlines come from the depth of the opaque surfaces alone, so without such a draw there is
    // nothing to outline.
    if (view.outlines && firstSeeThrough != draws.begin()) DrawOutlines(view, buffers);
    DrawSeeThrough({firstSeeThrough, draws.end()}, shadowed);

    // Clearing depth obeys the depth mask, so the next frame's clears need it back on.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Samples can only be resolved at the same size, so stretching to the target is left to a
    // second copy.
    if (buffers.multisampled) Copy(buffers.surfaces, size, buffers.resolved, {}, size, GL_COLOR_BUFFER_BIT);
    Copy(buffers.resolved, size, targetFramebuffer, low, high, GL_COLOR_BUFFER_BIT);
}

// The reference stays good only until the next call, which may reorder, erase or grow the list.
GlSceneRenderer::Buffers& GlSceneRenderer::BuffersFor(int2 size, bool multisampled) {
    const auto found = std::ranges::find_if(m_buffers, [&](const Buffers& buffers) {
        return buffers.size == size && buffers.multisampled == multisampled;
    });
    if (found != m_buffers.end()) {
        // Moves the entry to the end and keeps the order of the rest: using the first of 1, 2, 3
        // leaves 2, 3, 1. The front is thus the least recently used, which is dropped when the
        // list is full.
        std::rotate(found, found + 1, m_buffers.end());
        return m_buffers.back();
    }
    if (m_buffers.size() == KEPT_BUFFER_SIZES) m_buffers.erase(m_buffers.begin());
    return m_buffers.emplace_back(size, multisampled);
}

void GlSceneRenderer::UploadScene(const SceneView& view, const float4x4& viewProjection) {
    const Environment& environment = view.environment;
    const float4x4 shadowView = view.shadowView.value_or(float4x4());
    // The first row's length is how far a step of one world unit moves in clip space, which is 2
    // wide. An orthographic view 40 units wide gives 0.05, and with a map of 2048 texels the
    // result is 2 / (0.05 × 2048), or 40 / 2048 of a unit.
    const float shadowTexel = 2 / (glm::length(float3(glm::transpose(shadowView)[0])) * m_shadowMapSize);
    // The last column of the inverted view matrix is the camera's position in the world. The sun's
    // direction is negated to point towards it.
    const SceneBlock block{viewProjection,
                           shadowView,
                           glm::inverse(view.view)[3],
                           float4(-NormalizeSafe(environment.sunDirection), 0),
                           float4(environment.sunColor, 1),
                           float4(environment.skyAmbient, 1),
                           float4(environment.groundAmbient, 1),
                           float4(environment.fogColor, 1),
                           float4(FogRange(view), shadowTexel, 0)};
    glBindBuffer(GL_UNIFORM_BUFFER, m_sceneBlock);
    // Replacing the whole store lets the driver provide fresh memory instead of waiting for draws
    // that still read the old contents.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void GlSceneRenderer::DrawShadowMap(const SceneView& view, std::span<const DrawCall> draws) {
    UploadScene(view, *view.shadowView);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, m_shadowMapSize, m_shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 4);
    for (const DrawCall& call : draws) {
        // Visibility is not asked for, since something out of view can still cast a shadow into
        // it. The surfaces are drawn unshadowed because the map cannot be read while it is being
        // drawn.
        if (call.castsShadows) DrawSurface(call, true, false);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Gathers the macros that choose the variant of the shader, sets the state that depends on the
// draw, and leaves the drawing to the device.
void GlSceneRenderer::DrawSurface(const DrawCall& call, bool depthOnly, bool shadowed) {
    m_defines.clear();
    if (depthOnly) m_defines += "#define DEPTH_ONLY\n";
    if (shadowed && call.receivesShadows) m_defines += "#define SHADOWED\n";
    if (call.mesh->Has(VertexInput::NORMAL)) m_defines += "#define HAS_NORMALS\n";
    if (call.textures[0].data) m_defines += "#define HAS_MAIN_TEXTURE\n";
    if (!call.IsOpaque()) m_defines += "#define SEE_THROUGH\n";
    if (!call.bones.empty()) {
        m_defines += "#define SKINNED\n";
        glBindBuffer(GL_UNIFORM_BUFFER, m_bonesBlock);
        // The store always has room for MAX_BONES, because a buffer smaller than the block that
        // the shader declares is undefined to draw with. 20 bones fill just the first 1280 bytes,
        // and a draw must not bring more than MAX_BONES.
        glBufferData(GL_UNIFORM_BUFFER, Mesh::MAX_BONES * sizeof(float4x4), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, std::span(call.bones).size_bytes(), call.bones.data());
    }

    (call.shader->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // A skinned mesh is mirrored by its bones as well as by its matrix.
    const float4x4 placement = call.bones.empty() ? call.matrix : call.matrix * call.bones.front();
    // A negative determinant means mirroring, which reverses the winding: a scale of (-1, 1, 1)
    // turns clockwise fronts counterclockwise.
    glFrontFace(glm::determinant(float3x3(placement)) < 0 ? GL_CCW : GL_CW);
    m_device.Draw(call, call.matrix, m_defines);
}

void GlSceneRenderer::DrawSky(const SceneView& view) {
    const Environment& environment = view.environment;
    // Cutting the view matrix down to 3×3 drops its translation, so the inverse leads from clip
    // space to directions and the sky does not shift as the camera moves.
    const float4x4 clipToDirection = glm::inverse(view.projection * float4x4(float3x3(view.view)));
    const float4 colors[] = {{environment.skyZenith, 1}, {environment.skyHorizon, 1}, {environment.skyNadir, 1}};
    m_device.DrawFullScreen(SkyShader(), clipToDirection, colors);
}

void GlSceneRenderer::DrawOutlines(const SceneView& view, const Buffers& buffers) {
    // The outline shader reads single-sample depth, which the multisampled surfaces have not
    // written yet. Otherwise they drew into that texture directly.
    if (buffers.multisampled) {
        glDepthMask(GL_TRUE);
        Copy(buffers.surfaces, buffers.size, buffers.resolved, {}, buffers.size, GL_DEPTH_BUFFER_BIT);
        glDepthMask(GL_FALSE);
    }

    // Dividing by x + y × depth and multiplying by z turns a step in depth into a fraction of the distance from the
    // camera; without perspective, into a fraction of the height that it sees.
    const float4x4& projection = view.projection;
    // This element carries the view's z into clip w; it is 0 when there is no division by
    // distance.
    const bool perspective = projection[2][3] != 0;
    const float slope = 2 / projection[3][2];
    // For a perspective from 1 to 3 this is (1, -2/3, 2/3). At depth 0.75 the divisor is 0.5, one
    // over the distance 2, and a step of 0.01 becomes about 0.013 of that distance. An
    // orthographic view 10 high and 100 deep gives (10, 0, 100), so the same step becomes 0.1 of
    // the height.
    const float3 depthScale = perspective ? float3((-1 - projection[2][2]) / projection[3][2], slope, -slope)
                                          : float3(2 / projection[1][1], 0, 2 / projection[2][2]);
    // The rows are those of the scaled buffers: 1080 give 1.8, rounded to 2 pixels, while 720 and
    // anything smaller give 1.
    const float width = std::max(1.0f, std::round(static_cast<float>(buffers.size.y) / ROWS_PER_OUTLINE_PIXEL));
    const float4 values[] = {view.environment.outlineColor, float4(depthScale, width), float4(FogRange(view), 0, 0)};

    glBindFramebuffer(GL_FRAMEBUFFER, buffers.overlay);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, buffers.depthTexture);
    m_device.DrawFullScreen(OutlineShader(), {}, values);
    // Without multisampling this texture is also the depth attachment of `surfaces`, which is
    // bound next, so it must not stay on a texture unit.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.surfaces);
}

void GlSceneRenderer::DrawSeeThrough(std::span<const DrawCall> draws, bool shadowed) {
    // One figure is many meshes, so all of them lay down their depth before any is blended. That comes after the
    // ordinary see-through surfaces, which it would otherwise hide.
    for (const DrawCall& call : draws) {
        if (call.visible && !call.shader->nearestSurfaceOnly) DrawSurface(call, false, shadowed);
    }
    // The first round writes depth without color and the second color without depth, so only the
    // nearest fragments pass the test and blend. The second round also leaves the color mask fully
    // on, even when there are no draws.
    for (const bool depthOnly : {true, false}) {
        glDepthMask(depthOnly);
        glColorMask(!depthOnly, !depthOnly, !depthOnly, !depthOnly);
        for (const DrawCall& call : draws) {
            if (call.visible && call.shader->nearestSurfaceOnly) DrawSurface(call, depthOnly, shadowed);
        }
    }
}

}  // namespace engine
