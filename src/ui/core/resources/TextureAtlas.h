#pragma once

#include "foundation/math/Color.h"
#include "ui/core/resources/ITextureAtlas.h"
#include "ui/core/resources/RectanglePacker.h"
#include "ui/core/resources/TextureAtlasSettings.h"

namespace Pravix {

class IFrameSource;
class IRenderTexture;
class PravixCore;
class StaticTextureAtlas;

/// Gathers pictures, as they are asked for, on a few large render textures, so that one draw call shows many of them.
class TextureAtlas final : public ITextureAtlas {
public:
    using Settings = TextureAtlasSettings;
    static constexpr int DEFAULT_TEXTURE_SIZE = 64;

    /// Refers to an atlas without keeping it.
    class Handle {
    public:
        Handle() = default;
        Handle(TextureAtlas* atlas) : m_id(atlas ? atlas->Id() : sID<TextureAtlas>()), m_atlas(atlas) {}

        sID<TextureAtlas> Id() const { return m_id; }
        bool IsNone() const { return m_id.IsNone(); }

        /// Null once the atlas is destroyed.
        TextureAtlas* Get() const { return m_atlas && !m_atlas->IsDestroyed() ? m_atlas.Get() : nullptr; }

    private:
        sID<TextureAtlas> m_id;
        Weak<TextureAtlas> m_atlas;
    };

    /// For `UISystem::CreateTextureAtlas`.
    TextureAtlas(sID<TextureAtlas> id, int index, PravixCore& core, const Settings& settings);

    const std::string& GUID() const { return m_guid; }
    sID<TextureAtlas> Id() const { return m_id; }
    int Index() const { return m_index; }
    std::string Name() const override;
    float Width() const override { return static_cast<float>(m_settings.size); }
    float Height() const override { return Width(); }
    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    bool AllowRotate() const { return m_settings.allowRotation; }
    TextureFilterMode FilterMode() const { return m_settings.filterMode; }
    int Padding() const { return m_settings.padding; }
    bool MipChain() const { return m_settings.mipChain; }
    float SizeMultiplier() const override { return m_settings.sizeMultiplier; }

    /// Kept within 0.1..1. Affects later packing only.
    void SetSizeMultiplier(float multiplier);

    const std::unordered_map<sID<Frame>, Ptr<Frame>>& Frames() const { return m_frames; }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    using ITextureAtlas::FindFrame;
    Frame* FindFrame(sID<Frame> id) const override;

    /// Plain white.
    Frame& DefaultFrame();

    /// Loads and packs the picture that the id names. The default frame stands in for one that is missing.
    Frame* GetFrame(sID<Frame> id) override;

    /// The same picture in this atlas.
    Frame& GetFrame(Frame& frame);

    /// These throw for an id that the atlas holds already. A picture larger than a page is stored scaled down.
    Frame& Pack(sID<Frame> id, Color color, Int2 size);
    Frame& Pack(sID<Frame> id, Ptr<ITexture> texture, std::optional<float> sizeMultiplier = {});
    Frame& Pack(sID<Frame> id, std::shared_ptr<const IFrameSource> source, Int2 size);
    Frame& Pack(const Frame& frame, std::optional<float> sizeMultiplier = {});

    /// Forgets a frame. Its room on the page is not used again.
    void RemoveFrame(Frame& frame);

    ITexture* GetTexture(int page) const override;
    IRenderTexture* GetRenderTexture(int page) const;

    /// Redraws the pages that the device has lost.
    void Recover();

    /// The core's cycle at the last recovery, and how often that page has been lost.
    int64_t LastRecover() const { return m_lastRecover; }
    int RecoverCount() const { return m_recoverCount; }

    /// Draws a frame's pixels again. False when it has no source or no page.
    bool Apply(const Frame& frame);

    /// Tries recovery out: drops the first page's texture after `wait` seconds, and every ten seconds from then on.
    void DESTROY_TEXTURE(float wait);

    Ptr<StaticTextureAtlas> ToStatic(bool compress) const;

    bool IsDestroyed() const override { return m_pages.empty(); }
    void Destroy() override;

    /// For the UI system.
    void InternalDestroy();

private:
    struct Page {
        Ptr<IRenderTexture> texture;
        RectanglePacker packer;
        int recoverCount;
        std::vector<Ptr<Frame>> frames;
    };

    void CreatePage();
    Frame& Allocate(sID<Frame> id, Int2 size, Int2 storedSize);
    void RecoverPage(int index);

    std::string m_guid = Utils::NewGuid();
    sID<TextureAtlas> m_id;
    int m_index;
    Weak<PravixCore> m_core;
    Settings m_settings;
    std::vector<Page> m_pages;
    std::unordered_map<sID<Frame>, Ptr<Frame>> m_frames;
    int64_t m_lastRecover = 0;
    int m_recoverCount = 0;
};

}  // namespace Pravix
