/*
 * Turns texture and mesh data into OpenGL ES objects that are ready to be drawn with. GlObject
 * makes and deletes a name by its kind, and the textures and meshes here own their storage through
 * it. Writing to a texture only marks its smaller levels as stale, and Bind rebuilds them when the
 * texture is next needed. Uploading a mesh records its layout and index buffer in a vertex array,
 * so that Draw has just that one object to bind. All of this needs a current context, and the
 * texture and vertex array bindings it makes stay in place afterwards.
 */
#include "engine/graphics/device/GlObjects.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// `storage` is the sized format that allocates the texture and `channels` is the layout of the
// pixels handed over later. The two must be a pair that OpenGL ES accepts together with
// GL_UNSIGNED_BYTE.
struct GlFormat {
    GLenum storage;
    GLenum channels;
};

GlFormat FormatOf(const TextureData& data) {
    switch (data.description.format) {
        case TextureFormat::RGB24: return {GL_RGB8, GL_RGB};
        case TextureFormat::RG16: return {GL_RG8, GL_RG};
        case TextureFormat::R8: return {GL_R8, GL_RED};
        case TextureFormat::A8:
            // Uploaded alpha is kept in the red channel and swizzled when sampled. A swizzle has
            // no effect on what is drawn into a texture, so a target needs a real alpha channel
            // and gets RGBA8 below.
            if (!data.isRenderTarget) return {GL_R8, GL_RED};
            break;
        case TextureFormat::RGBA32: break;
    }
    return {GL_RGBA8, GL_RGBA};
}

// With mips, BILINEAR reads the one nearest level, while the remaining mode blends two levels.
GLint MinifyFilter(FilterMode filter, bool hasMips) {
    if (filter == FilterMode::POINT) return hasMips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!hasMips) return GL_LINEAR;
    return filter == FilterMode::BILINEAR ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

// While a buffer is bound, OpenGL takes the pointer arguments of its draw and attribute calls as
// byte offsets into that buffer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlObject::GlObject(GlKind kind) : m_kind(kind) {
    switch (kind) {
        case GlKind::BUFFER: glGenBuffers(1, &m_name); break;
        case GlKind::TEXTURE: glGenTextures(1, &m_name); break;
        case GlKind::RENDERBUFFER: glGenRenderbuffers(1, &m_name); break;
        case GlKind::FRAMEBUFFER: glGenFramebuffers(1, &m_name); break;
        case GlKind::VERTEX_ARRAY: glGenVertexArrays(1, &m_name); break;
        case GlKind::PROGRAM: m_name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A default-constructed or moved-from object has the name 0 and makes no OpenGL call here.
    if (m_name == 0) return;
    switch (m_kind) {
        case GlKind::BUFFER: glDeleteBuffers(1, &m_name); break;
        case GlKind::TEXTURE: glDeleteTextures(1, &m_name); break;
        case GlKind::RENDERBUFFER: glDeleteRenderbuffers(1, &m_name); break;
        case GlKind::FRAMEBUFFER: glDeleteFramebuffers(1, &m_name); break;
        case GlKind::VERTEX_ARRAY: glDeleteVertexArrays(1, &m_name); break;
        case GlKind::PROGRAM: glDeleteProgram(m_name); break;
    }
}

GlTexture::GlTexture(const TextureData& data) : m_hasMips(data.description.mipChain) {
    const int2 size = data.description.size;
    // Counts the levels down to 1×1 from the longer side: 256×64 gives bit_width(256) = 9, and
    // 100×30 gives 7 (100, 50, 25, 12, 6, 3, 1).
    const int levels =
        m_hasMips ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) : 1;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // This storage is immutable: its size and format hold for the texture's whole life, so data
    // passed to Upload later has to fit them.
    glTexStorage2D(GL_TEXTURE_2D, levels, FormatOf(data).storage, size.x, size.y);

    // An A8 texture samples as white with its alpha. An uploaded one takes alpha from red, where
    // FormatOf put it; a target has an alpha channel of its own.
    if (data.description.format == TextureFormat::A8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        if (!data.isRenderTarget) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    // Uploaded textures get no framebuffer, so Framebuffer() answers 0 for them.
    if (!data.isRenderTarget) {
        Upload(data);
        return;
    }

    // A target can first be met as the source of a draw, so the pass's own bindings must survive its clearing.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool scissoring = glIsEnabled(GL_SCISSOR_TEST);
    m_framebuffer = GlObject(GlKind::FRAMEBUFFER);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    // glClear obeys the scissor test, which would leave the texels outside the rectangle
    // undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissoring) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    // Only level 0 was cleared; this makes the first Bind fill the others.
    MarkDrawnInto();
}

void GlTexture::Upload(const TextureData& data) {
    const int2 size = data.description.size;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, FormatOf(data).channels, GL_UNSIGNED_BYTE,
                    data.pixels.data());
    MarkDrawnInto();
}

// Filter and wrap belong to the texture object, so they are sent only when they differ from the
// last ones. `m_sampling` starts empty, which makes the first Bind set them all.
void GlTexture::Bind(FilterMode filter, WrapMode wrap) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Several uploads or passes between two binds cost a single rebuild, since the flag is cleared
    // here.
    if (std::exchange(m_mipsAreStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
    if (m_sampling == std::pair(filter, wrap)) return;

    m_sampling = {filter, wrap};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyFilter(filter, m_hasMips));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::POINT ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == WrapMode::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// Faulty data is logged and leaves the buffers as they were, but Draw then does nothing until a
// later Upload brings data without a fault.
void GlMesh::Upload(const MeshData& data) {
    const std::string_view fault = data.Fault();
    m_drawable = fault.empty();
    if (!m_drawable) return LogError(fmt::format("A mesh of {} vertices cannot be drawn: {}", data.vertexCount, fault));

    // Must come first: the attribute pointers and the index buffer binding set below are recorded
    // in the bound vertex array.
    glBindVertexArray(m_vertexArray);
    UploadVertices(data);
    UploadIndices(data);
}

void GlMesh::UploadVertices(const MeshData& data) {
    // The streams lie one after another in a single buffer. If there were three, of 120, 0 and 40
    // bytes, they would start at 0, 120 and 120, and the last entry would hold the total, 160.
    std::array<size_t, MeshData::STREAM_COUNT + 1> starts{};
    for (int stream = 0; stream < MeshData::STREAM_COUNT; ++stream) {
        starts[stream + 1] = starts[stream] + data.streams[stream].size();
    }

    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, starts.back(), nullptr, GL_DYNAMIC_DRAW);
    for (int stream = 0; stream < MeshData::STREAM_COUNT; ++stream) {
        const std::vector<std::byte>& bytes = data.streams[stream];
        if (!bytes.empty()) glBufferSubData(GL_ARRAY_BUFFER, starts[stream], bytes.size(), bytes.data());
    }

    // An earlier upload may have enabled inputs that this layout lacks. The loop relies on
    // BONE_WEIGHTS having the highest value.
    for (int input = 0; input <= static_cast<int>(VertexInput::BONE_WEIGHTS); ++input)
        glDisableVertexAttribArray(input);
    for (const VertexAttribute& attribute : data.layout) {
        const auto location = static_cast<GLuint>(attribute.input);
        // Whatever is not a float is read as normalized bytes, so 255 reaches the shader as 1.0.
        const bool isFloat = attribute.format == VertexFormat::FLOAT32;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                              data.Stride(attribute.stream), BufferOffset(starts[attribute.stream]));
        // From here on `starts` is a running offset: after a 12-byte attribute at 0, the next one
        // of the same stream begins at 12. The order of the layout is therefore the order within a
        // vertex.
        starts[attribute.stream] += SizeInBytes(attribute);
    }
}

void GlMesh::UploadIndices(const MeshData& data) {
    const auto upload = [](const auto& indices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
    };
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    // 65535 vertices have 65534 as their highest index and still fit 16 bits; 65536 vertices
    // switch to 32.
    m_wideIndices = data.vertexCount > std::numeric_limits<uint16_t>::max();
    if (m_wideIndices) {
        upload(data.indices);
    } else {
        upload(std::vector<uint16_t>(data.indices.begin(), data.indices.end()));
    }
}

void GlMesh::Draw(SubMesh range, bool lines) const {
    if (!m_drawable) return;
    glBindVertexArray(m_vertexArray);
    // A mesh without colors has this input disabled, and the shader then reads this constant white
    // instead.
    glVertexAttrib4f(static_cast<GLuint>(VertexInput::COLOR), 1, 1, 1, 1);
    const size_t indexSize = m_wideIndices ? sizeof(uint32_t) : sizeof(uint16_t);
    // The offset is in bytes: a range that starts at index 300 begins at byte 600 with 16-bit
    // indices and at 1200 with 32-bit ones.
    glDrawElements(lines ? GL_LINES : GL_TRIANGLES, range.indexCount,
                   m_wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, BufferOffset(range.firstIndex * indexSize));
}

}  // namespace engine
