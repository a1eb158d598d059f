#pragma once

#include "ui/core/resources/ITextureAtlas.h"

namespace Pravix {

/// An atlas over existing textures, whose frames are defined by their rectangles.
class StaticTextureAtlas final : public ITextureAtlas {
public:
    class Page {
    public:
        Page(StaticTextureAtlas& atlas, int index, Ptr<ITexture> texture)
            : m_atlas(atlas), m_index(index), m_texture(std::move(texture)) {}

        int Index() const { return m_index; }
        StaticTextureAtlas& Atlas() const { return m_atlas; }
        ITexture* Texture() const { return m_texture.Get(); }
        const std::vector<Ptr<Frame>>& Frames() const { return m_frames; }

        /// Null, with an error, when the atlas has a frame of that id already.
        Frame* DefineFrame(sID<Frame> id, int x, int y, int width, int height, bool rotated);

        /// Defines a frame with the id, size and rectangle of another.
        Frame* DefineFrame(const Frame& frame);

    private:
        Frame* Add(Ptr<Frame> frame);

        StaticTextureAtlas& m_atlas;
        int m_index;
        Ptr<ITexture> m_texture;
        std::vector<Ptr<Frame>> m_frames;
    };

    explicit StaticTextureAtlas(std::string name) : m_name(std::move(name)) {}
    ~StaticTextureAtlas() override;

    /// The first page gives the atlas its size.
    Page& CreatePage(Ptr<ITexture> texture);
    Page& GetPage(int index) { return *m_pages.at(index); }
    const std::unordered_map<sID<Frame>, Ptr<Frame>>& Frames() const { return m_frames; }

    std::string Name() const override { return m_name; }
    float Width() const override { return m_width; }
    float Height() const override { return m_height; }
    float SizeMultiplier() const override { return 1; }
    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    using ITextureAtlas::FindFrame;
    Frame* FindFrame(sID<Frame> id) const override;
    ITexture* GetTexture(int page) const override;
    void Destroy() override { Destroy(true); }
    void Destroy(bool unloadTextures);

private:
    std::string m_name;
    float m_width = 0;
    float m_height = 0;
    std::vector<std::unique_ptr<Page>> m_pages;
    std::unordered_map<sID<Frame>, Ptr<Frame>> m_frames;
};

}  // namespace Pravix
