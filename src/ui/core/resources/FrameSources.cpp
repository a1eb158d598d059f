/*
 * Draws a frame's pixels into a render texture from a colour, a texture, a part of one, or a
 * material. Each source hands on the frame's rectangle and the padding, and all but the colour add
 * a rotation that reconciles their own orientation with the frame's.
 */
#include "ui/core/resources/FrameSources.h"

#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"

namespace Pravix {

namespace {

/// The rotation argument of `IRenderTexture::Draw` that stores a source the way the frame lies.
int RotationInto(const Frame& frame, bool sourceRotated = false) {
    // An upright source gives -1 for a rotated frame, a rotated source gives 1 for an upright
    // frame, and two that agree give 0.
    return int{sourceRotated} - int{frame.Rotated()};
}

}  // namespace

void SourceColor::Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const {
    const IntRect rect = frame.Rect();
    // Padding is added on both sides: a 10 by 20 frame at (5, 5) with padding 2 fills 14 by 24
    // from (3, 3).
    renderTexture.Fill(m_color, {rect.width + 2 * padding, rect.height + 2 * padding},
                       {rect.x - padding, rect.y - padding});
}

void SourceTexture::Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const {
    if (!m_texture) return;
    renderTexture.Draw(m_texture.Get(), {0, 0, m_texture->Width(), m_texture->Height()}, frame.Rect(), padding,
                       RotationInto(frame));
}

void SourceFrame::Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const {
    renderTexture.Draw(m_texture.Get(), m_rect, frame.Rect(), padding, RotationInto(frame, m_rotated));
}

void SourceMaterial::Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const {
    if (m_material) renderTexture.Draw(m_material.Get(), frame.Rect(), padding, RotationInto(frame));
}

}  // namespace Pravix
