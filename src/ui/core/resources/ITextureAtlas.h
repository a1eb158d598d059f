#pragma once

#include "foundation/math/Float2.h"
#include "ui/core/values/Ids.h"

namespace Pravix {

class Frame;
class ITexture;

/// Textures, called pages, with named frames on them.
class ITextureAtlas : public Object {
public:
    virtual std::string Name() const = 0;

    /// The size of a page in pixels.
    virtual float Width() const = 0;
    virtual float Height() const = 0;

    /// The factor from page pixels to texture coordinates.
    Float2 UVMultiplier() const { return {1 / Width(), 1 / Height()}; }

    /// The scale at which pictures are packed.
    virtual float SizeMultiplier() const = 0;
    virtual int PageCount() const = 0;

    /// A frame that the atlas holds already, or null. A name must be given in lower case.
    virtual Frame* FindFrame(sID<Frame> id) const = 0;
    Frame* FindFrame(std::string_view name) const;
    bool HasFrame(sID<Frame> id) const { return FindFrame(id) != nullptr; }
    bool HasFrame(std::string_view name) const { return FindFrame(name) != nullptr; }

    /// As `FindFrame`, except that a runtime atlas loads what it lacks and never answers null.
    virtual Frame* GetFrame(sID<Frame> id) { return FindFrame(id); }

    /// A new frame that covers a whole page; null when there is no such page.
    Ptr<Frame> GetPageFrame(int page);

    /// Null when there is no such page.
    virtual ITexture* GetTexture(int page) const = 0;

    virtual void Destroy() = 0;
};

}  // namespace Pravix
