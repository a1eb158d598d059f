/*
 * Finds atlas frames by name through their ids, and wraps whole pages in new frames.
 */
#include "ui/core/resources/ITextureAtlas.h"

#include "ui/core/resources/Frame.h"

namespace Pravix {

Frame* ITextureAtlas::FindFrame(std::string_view name) const {
    const auto id = sID<Frame>::FromCode(sID<Frame>::GetCode(name));
    return id.IsNone() ? nullptr : FindFrame(id);
}

Ptr<Frame> ITextureAtlas::GetPageFrame(int page) {
    if (page < 0 || page >= PageCount()) return nullptr;
    // A fresh guid serves as the id, and the frame is not added to the atlas's own.
    return New<Frame>(sID<Frame>(Utils::NewGuid()), *this, page, static_cast<int>(Width()), static_cast<int>(Height()),
                      false);
}

}  // namespace Pravix
