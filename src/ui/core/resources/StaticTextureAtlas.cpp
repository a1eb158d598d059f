/*
 * Builds an atlas over textures that are already loaded: CreatePage adds a page, and the page then
 * defines frames on it. An accepted frame is held both by the atlas, for lookup across pages, and
 * by its page. Destroy must empty an atlas that has pages before it is destructed, or the
 * destructor logs an error.
 */
#include "ui/core/resources/StaticTextureAtlas.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/FrameSources.h"

namespace Pravix {

Frame* StaticTextureAtlas::Page::DefineFrame(sID<Frame> id, int x, int y, int width, int height, bool rotated) {
    return Add(New<Frame>(id, m_atlas, m_index, width, height, IntRect(x, y, width, height), rotated));
}

// Id, size, rectangle and rotation carry over, while the atlas, page, texture coordinates and
// source are those of this page.
Frame* StaticTextureAtlas::Page::DefineFrame(const Frame& frame) {
    return Add(New<Frame>(frame.Id(), m_atlas, m_index, static_cast<int>(frame.Width()),
                          static_cast<int>(frame.Height()), frame.Rect(), frame.Rotated()));
}

Frame* StaticTextureAtlas::Page::Add(Ptr<Frame> frame) {
    // Ids are unique across the whole atlas, not just the page. Inserting first means that a
    // refused frame never reaches the page's list.
    if (!m_atlas.m_frames.emplace(frame->Id(), frame).second) {
        D::E(fmt::format(R"(Texture atlas "{}" already contains frame named "{}".)", m_atlas.m_name, frame->Name()));
        return nullptr;
    }
    frame->SetSource(std::make_shared<SourceFrame>(m_texture, frame->Rect(), frame->Rotated()));
    return m_frames.emplace_back(std::move(frame)).Get();
}

StaticTextureAtlas::~StaticTextureAtlas() {
    if (!m_pages.empty()) D::E("Possible memory leak. StaticTextureAtlas", m_name);
}

StaticTextureAtlas::Page& StaticTextureAtlas::CreatePage(Ptr<ITexture> texture) {
    // Frames compute their texture coordinates from this size when they are defined, so it is set
    // before the page exists. Frames on later pages use it too, so those pages need the same size.
    if (m_pages.empty()) {
        m_width = static_cast<float>(texture->Width());
        m_height = static_cast<float>(texture->Height());
    }
    // The count is read before the page is appended, so the first index is 0. Pages are held by
    // pointer, which keeps the returned reference valid as the vector grows.
    return *m_pages.emplace_back(std::make_unique<Page>(*this, PageCount(), std::move(texture)));
}

Frame* StaticTextureAtlas::FindFrame(sID<Frame> id) const {
    const auto found = m_frames.find(id);
    return found == m_frames.end() ? nullptr : found->second.Get();
}

ITexture* StaticTextureAtlas::GetTexture(int page) const {
    return page >= 0 && page < PageCount() ? m_pages[page]->Texture() : nullptr;
}

void StaticTextureAtlas::Destroy(bool unloadTextures) {
    if (unloadTextures) {
        // The textures are reached through the pages, so this has to come before the pages are
        // cleared.
        for (const auto& page : m_pages) page->Texture()->Release();
    }
    m_pages.clear();
    m_frames.clear();
}

}  // namespace Pravix
