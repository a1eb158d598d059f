#pragma once

#include "engine/graphics/device/ResourceData.h"

namespace engine {

enum class GlKind { BUFFER, TEXTURE, RENDERBUFFER, FRAMEBUFFER, VERTEX_ARRAY, PROGRAM };

/// Owns the name of one OpenGL object.
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(GlKind kind);
    GlObject(GlObject&& other) noexcept : m_kind(other.m_kind), m_name(std::exchange(other.m_name, 0)) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return m_name; }

private:
    GlKind m_kind = GlKind::BUFFER;
    unsigned m_name = 0;
};

/// A texture on the device; for a render target, with its framebuffer.
class GlTexture {
public:
    explicit GlTexture(const TextureData& data);

    void Upload(const TextureData& data);
    /// Binds it to the active texture unit.
    void Bind(FilterMode filter, WrapMode wrap);
    unsigned Framebuffer() const { return m_framebuffer; }
    void MarkDrawnInto() { m_mipsAreStale = m_hasMips; }

private:
    GlObject m_texture{GlKind::TEXTURE};
    GlObject m_framebuffer;
    bool m_hasMips;
    bool m_mipsAreStale = false;
    std::optional<std::pair<FilterMode, WrapMode>> m_sampling;
};

/// A mesh on the device.
class GlMesh {
public:
    explicit GlMesh(const MeshData& data) { Upload(data); }

    void Upload(const MeshData& data);
    void Draw(SubMesh range, bool lines) const;

private:
    void UploadVertices(const MeshData& data);
    void UploadIndices(const MeshData& data);

    GlObject m_vertexArray{GlKind::VERTEX_ARRAY};
    GlObject m_vertices{GlKind::BUFFER};
    GlObject m_indices{GlKind::BUFFER};
    bool m_wideIndices = false;
    bool m_drawable = false;
};

/// Keeps the device's copy of each piece of data up to date, for as long as the data exists.
template <class Data, class Copy>
class GlCache {
public:
    Copy& Get(const std::shared_ptr<const Data>& data) {
        auto found = m_entries.find(data.get());
        if (found != m_entries.end() && found->second.data.expired()) {
            m_entries.erase(std::exchange(found, m_entries.end()));
        }
        if (found == m_entries.end())
            found = m_entries.emplace(data.get(), Entry{data, data->version, Copy(*data)}).first;

        Entry& entry = found->second;
        if (std::exchange(entry.version, data->version) != data->version) entry.copy.Upload(*data);
        return entry.copy;
    }

    void CollectGarbage() {
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.data.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Data> data;
        uint32_t version;
        Copy copy;
    };

    std::unordered_map<const Data*, Entry> m_entries;
};

}  // namespace engine
