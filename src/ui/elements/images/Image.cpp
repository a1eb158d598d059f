#include "ui/elements/images/Image.h"

#include "foundation/math/M.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/StaticTextureAtlas.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

/// Stores a value, and answers whether that changed anything.
template <class T>
bool Store(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

}  // namespace

void Image::SetFrame(std::string_view frame) {
    if (!Store(m_frameId, sID<Frame>(frame))) return;
    m_dirtyFrame = true;
    MarkDirty();
}

void Image::SetFrame(Frame* frame) {
    const sID<Frame> id = frame ? frame->Id() : sID<Frame>::NONE;
    // The wanted id counts too: after a name was set, handing the held frame back must still bring it back.
    if (frame == m_frame.Get() && id == m_frameId) return;
    m_frame.Set(frame);
    m_frameId = id;
    m_dirtyFrame = true;
    MarkDirty();
}

Frame* Image::GetFrame() {
    UpdateFrame();
    return m_frame.Get();
}

std::string Image::GetFrameName() const {
    return std::string(m_frameId.Name());
}

float Image::FrameWidth() {
    return GetFrame() ? m_frame->Width() : 0;
}

float Image::FrameHeight() {
    return GetFrame() ? m_frame->Height() : 0;
}

float Image::HeightWidthRatio() {
    const Float2 size = GetFrame() ? DisplaySize() * m_pixelScale : Float2::Zero;
    return size.x == 0 ? 0 : size.y / size.x;
}

float Image::WidthHeightRatio() {
    const Float2 size = GetFrame() ? DisplaySize() * AbsolutePixelScale() : Float2::Zero;
    return size.y == 0 ? 0 : size.x / size.y;
}

ITexture* Image::Texture() {
    return GetFrame() ? m_frame->Texture() : nullptr;
}

void Image::SetUseTextureAtlas(bool useTextureAtlas) {
    if (!Store(m_useTextureAtlas, useTextureAtlas)) return;
    m_dirtyFrame = true;
    MarkDirty();
}

void Image::SetMode(Mode mode) {
    if (Store(m_mode, mode)) MarkDirty();
}

void Image::SetFrameRotation(Rotation rotation) {
    if (Store(m_frameRotation, rotation)) MarkDirty();
}

void Image::SetClipping(bool clip) {
    if (Store(m_clip, clip)) MarkDirty();
}

void Image::SetSeams(const Bounds& seams) {
    SetSeams(seams.left, seams.right, seams.top, seams.bottom);
}

void Image::SetSeams(float left, float right, float top, float bottom) {
    // The raw values are compared, so that repeating a clamped one marks the image again.
    if (Lrtb(left, right, top, bottom) == m_seams) return;
    m_seams = Lrtb(std::max(left, 0.f), std::max(right, 0.f), std::max(top, 0.f), std::max(bottom, 0.f));
    MarkDirty();
}

void Image::SetOnlyEdges(bool onlyEdges) {
    if (Store(m_onlyEdges, onlyEdges)) MarkVerticesDirty();
}

void Image::SetPixelScale(Float2 scale) {
    if (Store(m_pixelScale, scale)) MarkDirty();
}

void Image::SetPivot(Float2 pivot) {
    if (Store(m_pivot, pivot)) MarkVerticesDirty();
}

void Image::SetAlignment(Float2 alignment) {
    if (Store(m_alignment, alignment)) MarkVerticesDirty();
}

// The fill changes the picture but never the natural size, so the rulers are left alone. Like the seams, the fill's
// setters compare the raw value.

void Image::SetFillMode(FillMode mode) {
    if (Store(m_fillMode, mode)) Graphics::MarkDirty();
}

void Image::SetFillAngle(float angle) {
    if (angle == m_fillAngle) return;
    // A NaN has no direction; it fills from the start as the default angle does, and the mask stays buildable.
    m_fillAngle = std::isnan(angle) ? 0 : std::clamp(angle, 0.f, 360.f);
    Graphics::MarkDirty();
}

void Image::SetFillAmount(float amount) {
    if (amount == m_fillAmount) return;
    // Progress is often a quotient, and nothing out of nothing is an empty bar.
    m_fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, -1.f, 1.f);
    Graphics::MarkDirty();
}

void Image::MarkDirty() {
    Graphics::MarkDirty();
    MarkRulersDirty();
}

void Image::UpdateFrame() {
    if ((!m_dirtyFrame && !IsDirty()) || !Core()) return;
    m_dirtyFrame = false;

    if (m_frame && m_frame->Id() != m_frameId) m_frame.Set(nullptr);
    if (!m_frame) DestroyPrivateAtlas();
    if (m_frameId.IsNone()) return;

    if (m_useTextureAtlas || m_frameId.IsDefault()) {
        ResolveSharedFrame();
    } else if (!m_frame) {
        ResolvePrivateFrame();
    }
}

void Image::ResolveSharedFrame() {
    TextureAtlas& atlas = *m_uiRect->TextureAtlas();
    m_frame.Set(m_frame && m_frame->Texture() ? &atlas.GetFrame(*m_frame.Get()) : atlas.GetFrame(m_frameId));
    m_frameId = m_frame->Id();
}

void Image::ResolvePrivateFrame() {
    ResourceManager& resources = Core()->Resources();
    const Ptr<ITexture> texture = resources.LoadTexture(m_frameId.Name());
    if (!texture) return resources.ReportMissing(MissingResource::Kind::PICTURE, GetFrameName());

    m_privateTextureAtlas = New<StaticTextureAtlas>(texture->GetName());
    StaticTextureAtlas::Page& page = m_privateTextureAtlas->CreatePage(texture);
    m_frame.Set(page.DefineFrame(m_frameId, 0, 0, texture->Width(), texture->Height(), false));
}

void Image::DestroyPrivateAtlas() {
    // A copy of its frame in a shared atlas may still need the texture, which goes with its last user anyway.
    if (const auto atlas = std::exchange(m_privateTextureAtlas, nullptr)) atlas->Destroy(false);
}

void Image::OnDestroy() {
    m_frame.Set(nullptr);
    DestroyPrivateAtlas();
    Graphics::OnDestroy();
}

bool Image::IsSideways() const {
    return m_frameRotation == Rotation::CLOCKWISE_90 || m_frameRotation == Rotation::CLOCKWISE_270;
}

Float2 Image::DisplaySize() const {
    return IsSideways() ? Float2(m_frame->Height(), m_frame->Width()) : Float2(m_frame->Width(), m_frame->Height());
}

Float2 Image::AbsolutePixelScale() const {
    return M::Abs(m_pixelScale);
}

float Image::GraphicsSize(Axle axle, bool otherAxleRelativeToGraphics, float otherAxleMinSize, float otherAxleMaxSize) {
    if (!GetFrame()) return 0;

    const bool horizontal = axle == Axle::HORIZONTAL;
    const float extent = horizontal ? DisplaySize().x : DisplaySize().y;
    if (m_mode == Mode::STRETCH) {
        const Bounds seams = DisplaySeams();
        return std::min(horizontal ? seams.left + seams.right : seams.bottom + seams.top, extent);
    }

    const Float2 scale = AbsolutePixelScale();
    const float natural = extent * (horizontal ? scale.x : scale.y);
    // Mirroring takes the sign off the ratio here, since a mirrored picture is no shorter than the plain one.
    const float perOtherUnit = horizontal ? scale.y * WidthHeightRatio() : scale.x * std::abs(HeightWidthRatio());
    const float low = std::max(otherAxleMinSize, 0.f) * perOtherUnit;
    const float high = std::max(otherAxleMaxSize, 0.f) * perOtherUnit;

    float wanted = otherAxleRelativeToGraphics ? natural : 0;
    if (m_mode == Mode::FILL) {
        wanted = std::max(wanted, low);
    } else if (!otherAxleRelativeToGraphics) {
        return high;
    }
    return high > 0 ? std::min(wanted, high) : wanted;
}

}  // namespace Pravix
