#include "ui/elements/graphics/Viewport.h"

#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void Viewport::SetViewRect(const Kandrel::Rect& viewRect) {
    constexpr float MIN_VISIBLE_SIZE = 0.5f;

    m_rect = viewRect;
    m_isVisible = viewRect.width >= MIN_VISIBLE_SIZE && viewRect.height >= MIN_VISIBLE_SIZE;
    m_rotation = {};
    // A rectangle of no width or height shows nothing, and keeps a finite scale.
    m_scale = {viewRect.width > 0 ? 2 / viewRect.width : 0, viewRect.height > 0 ? 2 / viewRect.height : 0, 1};
    m_position = {-1 - viewRect.x * m_scale.x, -1 - viewRect.y * m_scale.y, 0};
}

void Viewport::SetOffset(Float2 offset) {
    if (std::exchange(m_offset, offset) != offset && m_owner) m_owner->MarkDirtyMatrixAndViewport();
}

}  // namespace Pravix
