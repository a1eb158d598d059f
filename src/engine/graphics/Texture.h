#pragma once

namespace engine {

struct TextureData;

/// A8 is sampled as white with that alpha.
enum class TextureFormat { RGBA32, RGB24, RG16, R8, A8 };
enum class FilterMode { POINT, BILINEAR, TRILINEAR };
enum class WrapMode { CLAMP, REPEAT };

int BytesPerPixel(TextureFormat format);

struct TextureDescription {
    int2 size{1, 1};
    TextureFormat format = TextureFormat::RGBA32;
    bool mipChain = false;
};

/// Anything that a shader can sample. Texture coordinate (0, 0) is the lower left corner.
class Texture : public Object {
public:
    static constexpr int MAX_SIZE = 16384;

    ~Texture() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const TextureDescription& Description() const { return m_description; }
    int2 Size() const { return m_description.size; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    TextureFormat Format() const { return m_description.format; }

    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode filter) { m_filter = filter; }
    WrapMode Wrap() const { return m_wrap; }
    void SetWrap(WrapMode wrap) { m_wrap = wrap; }

    /// What the renderer keeps of it. Null for a released render texture.
    const std::shared_ptr<TextureData>& Data() const { return m_data; }

protected:
    /// Throws `std::invalid_argument` for a side below 1 or above `MAX_SIZE`.
    explicit Texture(const TextureDescription& description);

    std::shared_ptr<TextureData> m_data;

private:
    TextureDescription m_description;
    std::string m_name;
    FilterMode m_filter = FilterMode::BILINEAR;
    WrapMode m_wrap = WrapMode::CLAMP;
};

/// A texture whose pixels are given by the program: the bottom row first, with no padding between rows.
class Texture2D : public Texture {
public:
    /// Without pixels, all bytes are zero.
    explicit Texture2D(const TextureDescription& description);
    Texture2D(const TextureDescription& description, Bytes pixels);

    ByteSpan Pixels() const;
    /// The pixels, to be changed in place and then applied.
    std::span<uint8_t> EditPixels();
    /// Has the changed pixels uploaded before the texture is next drawn.
    void Apply();
    /// Replaces all pixels and applies them. Throws `std::invalid_argument` when there are too few.
    void SetPixels(ByteSpan pixels);
};

/// A texture that is drawn into, by a camera, a command buffer or a blit. It starts as transparent black.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(const TextureDescription& description);
    explicit RenderTexture(int2 size) : RenderTexture(TextureDescription{size}) {}
    ~RenderTexture() override;

    bool IsCreated() const { return m_data != nullptr; }
    /// Makes a released one again, empty. Drawing into it does so too.
    void Create();
    /// Gives up its memory and its content.
    void Release();
};

}  // namespace engine
