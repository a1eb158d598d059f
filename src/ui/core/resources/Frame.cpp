/*
 * Computes where a frame lies on its atlas page and counts the graphics that show it.
 * FrameReference moves that count from one frame to the next, while TempFrame copies a frame's
 * values out and can build a new frame from them.
 */
#include "ui/core/resources/Frame.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/resources/FrameReference.h"
#include "ui/core/resources/ITextureAtlas.h"

namespace Pravix {

Frame::Frame(sID<Frame> id, ITextureAtlas& atlas, int page, int width, int height, bool rotated)
    : Frame(id, atlas, page, width, height, {0, 0, width, height}, rotated) {
    m_uv = Bounds::UV01;
}

// The texture coordinates are fixed here, so the atlas must know its size by now. On a page 1024
// pixels wide, edges at 256 and 384 become 0.25 and 0.375.
Frame::Frame(sID<Frame> id, ITextureAtlas& atlas, int page, int width, int height, IntRect rect, bool rotated)
    : m_id(id),
      m_width(static_cast<float>(width)),
      m_height(static_cast<float>(height)),
      m_rect(rect),
      m_uv(Bounds::GetBounds(Int2(rect.Left(), rect.Bottom()).ToFloat2(), Int2(rect.Right(), rect.Top()).ToFloat2()) *
           atlas.UVMultiplier()),
      m_rotated(rotated),
      m_page(page),
      m_atlas(&atlas) {}

std::string Frame::Name() const {
    return std::string(m_id.Name());
}

ITexture* Frame::Texture() const {
    const ITextureAtlas* atlas = m_atlas.Get();
    return atlas ? atlas->GetTexture(m_page) : nullptr;
}

void Frame::RemoveReference() {
    // The count is signed, so without this test a surplus release would take it below zero.
    if (m_referenceCount == 0) return D::W("Frame reference count is already 0: " + Name());
    --m_referenceCount;
}

void FrameReference::Set(Frame* frame) {
    // The new frame is counted before the old one is released. Setting the same frame again thus
    // goes from 1 to 2 and back, without touching zero or raising the warning.
    if (frame) frame->AddReference();
    if (m_frame) m_frame->RemoveReference();
    m_frame = frame;
}

TempFrame::TempFrame(const Frame& frame)
    : name(frame.Name()),
      rect(frame.Rect()),
      width(frame.Width()),
      height(frame.Height()),
      rotated(frame.Rotated()),
      atlas(frame.Atlas()),
      page(frame.Page()) {}

// The atlas is held weakly and must still exist here. The new frame starts with no references.
Ptr<Frame> TempFrame::ToFrame() const {
    return New<Frame>(sID<Frame>(name), *atlas, page, static_cast<int>(width), static_cast<int>(height), rect, rotated);
}

}  // namespace Pravix
