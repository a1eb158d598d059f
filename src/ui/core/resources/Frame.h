#pragma once

#include "foundation/math/Bounds.h"
#include "ui/core/values/Ids.h"
#include "ui/core/values/IntRect.h"

namespace Pravix {

class IFrameSource;
class ITexture;
class ITextureAtlas;

/// A named picture: a rectangle on one page of an atlas.
class Frame : public Object {
public:
    /// Covers a whole page.
    Frame(sID<Frame> id, ITextureAtlas& atlas, int page, int width, int height, bool rotated);
    Frame(sID<Frame> id, ITextureAtlas& atlas, int page, int width, int height, IntRect rect, bool rotated);

    sID<Frame> Id() const { return m_id; }
    std::string Name() const;

    /// The size of the upright picture.
    float Width() const { return m_width; }
    float Height() const { return m_height; }

    /// Its pixels on the page, without padding.
    IntRect Rect() const { return m_rect; }
    const Bounds& UV() const { return m_uv; }

    /// The pixels are stored turned a quarter turn counter-clockwise.
    bool Rotated() const { return m_rotated; }

    /// How to draw its pixels again; may be null.
    const std::shared_ptr<const IFrameSource>& Source() const { return m_source; }
    void SetSource(std::shared_ptr<const IFrameSource> source) { m_source = std::move(source); }

    ITextureAtlas* Atlas() const { return m_atlas.Get(); }
    void RemoveAtlas() { m_atlas.Reset(); }
    int Page() const { return m_page; }

    /// The texture of its page; null once the atlas is gone.
    ITexture* Texture() const;

    /// How many graphics show it. Nothing is freed at zero.
    int ReferenceCount() const { return m_referenceCount; }
    void AddReference() { ++m_referenceCount; }
    void RemoveReference();

private:
    sID<Frame> m_id;
    float m_width;
    float m_height;
    IntRect m_rect;
    Bounds m_uv;
    bool m_rotated;
    int m_page;
    int m_referenceCount = 0;
    Weak<ITextureAtlas> m_atlas;
    std::shared_ptr<const IFrameSource> m_source;
};

/// A frame as plain data, without its source.
struct TempFrame {
    explicit TempFrame(const Frame& frame);
    Ptr<Frame> ToFrame() const;

    std::string name;
    IntRect rect;
    float width;
    float height;
    bool rotated;
    Weak<ITextureAtlas> atlas;
    int page;
};

/// Describes one frame of a sheet.
struct FrameDefiner {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool rotated = false;
};

}  // namespace Pravix
