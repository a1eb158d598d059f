/*
 * Draws one texture on a single quad that fills the element. The setters mostly just mark what is
 * out of date: a path is loaded when the size is asked for or before a recalculation, and the
 * material is made in the latter step. `OnRecalculate` relies on both being ready, and binds them
 * together.
 */
#include "ui/elements/graphics/RawImage.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void RawImage::SetTexture(std::string texturePath) {
    m_texturePath = std::move(texturePath);
    m_dirtyTexturePath = true;
    MarkDirty();
    MarkRulersDirty();
}

void RawImage::SetTexture(Ptr<ITexture> texture) {
    // The texture given last is shown: a path still waiting to be loaded would otherwise replace it.
    m_dirtyTexturePath = false;
    if (texture == m_texture) return;
    m_texture = std::move(texture);
    MarkDirty();
    MarkRulersDirty();
}

void RawImage::SetUseAlpha(bool useAlpha) {
    if (std::exchange(m_useAlpha, useAlpha) == useAlpha) return;
    // The next `UpdateMaterial` makes the replacement.
    m_dirtyMaterial = true;
    ReleaseMaterial();
    MarkDirty();
}

void RawImage::SetColor(Color color) {
    if (std::exchange(m_color, color) != color) MarkVertexDataDirty();
}

float RawImage::GraphicsSize(Axle axle, bool otherAxleRelativeToGraphics, float, float otherAxleMaxSize) {
    // Measuring can come before the first build, and needs the texture's real size.
    UpdateTexture();
    if (otherAxleRelativeToGraphics) {
        D::Todo(axle == Axle::HORIZONTAL ? "GraphicsSize 1" : "GraphicsSize 2");
        return 0;
    }
    if (!m_texture) return 0;

    Float2 size = Int2(m_texture->Width(), m_texture->Height()).ToFloat2();
    if (axle == Axle::VERTICAL) size.Flip();
    // Keeps the proportions: 200 by 100 with a limit of 50 gives a width of 100, or a height of
    // 25.
    return size.y == 0 ? 0 : size.x / size.y * otherAxleMaxSize;
}

void RawImage::OnPreRecalculate() {
    UpdateMaterial();
    UpdateTexture();
}

void RawImage::OnRecalculate() {
    // Asked for even without a texture, so that a quad held from before is dropped.
    if (!CreateQuads(m_texture ? 1 : 0) || !m_texture) return;
    if (IMaterial* material = GetCustomMaterial()) material->SetTexture("_Texture", m_texture.Get());

    Quad& quad = MutableQuads().front();
    quad.SetPositions(m_uiRect->Bounds(), m_uiRect->MatrixLayoutToMesh());
    quad.SetUVs(Bounds::UV01, 0);
    quad.SetColors(FinalColor());
}

void RawImage::OnDestroy() {
    ReleaseMaterial();
    Graphics::OnDestroy();
}

void RawImage::ReleaseMaterial() {
    // Goes back to the UI system while the reference is still held; without a core it is just let
    // go.
    if (PravixCore* core = Core(); core && GetCustomMaterial()) core->UI().ReleaseMaterial(GetCustomMaterial());
    SetCustomMaterial(nullptr);
}

void RawImage::UpdateMaterial() {
    if (!std::exchange(m_dirtyMaterial, false)) return;
    ReleaseMaterial();
    SetCustomMaterial(Core()->UI().CreateMaterial(m_useAlpha ? "Pravix/UI-Texture" : "Pravix/UI-TextureRGB"));
}

void RawImage::UpdateTexture() {
    // Without a core the flag stays set, so a later call loads the path.
    if (!m_dirtyTexturePath || !Core()) return;
    // Cleared before loading, so a missing picture is reported once and not in every build.
    m_dirtyTexturePath = false;
    m_texture.Reset();
    if (m_texturePath.empty()) return;

    ResourceManager& resources = Core()->Resources();
    m_texture = resources.LoadTexture(m_texturePath);
    if (!m_texture) resources.ReportMissing(MissingResource::Kind::PICTURE, m_texturePath);
}

}  // namespace Pravix
