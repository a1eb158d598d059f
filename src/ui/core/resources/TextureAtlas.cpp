/*
 * Gathers pictures on square render-texture pages and keeps enough about each one to draw it again
 * after a page loses its pixels. The Pack overloads lead to Allocate, which reserves room and
 * records the frame both in its page's list and in the map by id; the pixels are drawn after that.
 * Lookups go through the map, while recovery and the static copy go through the page lists, so the
 * two must stay in step. An empty page list is what marks an atlas as destroyed.
 */
#include "ui/core/resources/TextureAtlas.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/FrameSources.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/StaticTextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/graphics/UISystem.h"

namespace Pravix {

namespace {

constexpr float MIN_SIZE_MULTIPLIER = 0.1f;

Int2 Scaled(Float2 size, float multiplier) {
    return {size.x * multiplier, size.y * multiplier};
}

/// Scaled down in proportion where a side is longer than `limit`.
Int2 Limited(Int2 size, int limit) {
    const int64_t longSide = std::max(size.x, size.y);
    if (longSide <= limit) return size;
    // The product is taken in 64 bits so that large sides can't overflow. With a limit of 2044,
    // 4088 x 100 becomes 2044 x 50, and 8176 x 2 becomes 2044 x 1, because a side that would round
    // down to 0 is kept at 1.
    const auto shrink = [&](int64_t side) { return std::max(1, static_cast<int>(side * limit / longSide)); };
    return {shrink(size.x), shrink(size.y)};
}

}  // namespace

TextureAtlas::TextureAtlas(sID<TextureAtlas> id, int index, PravixCore& core, const Settings& settings)
    : m_id(id), m_index(index), m_core(&core), m_settings(settings) {
    // At least one pixel must remain inside the borders, or Limited would have no usable limit to
    // scale to.
    if (settings.padding < 0 || settings.size <= 2 * settings.padding) {
        throw std::invalid_argument("An atlas page must be larger than its padding");
    }
    SetSizeMultiplier(settings.sizeMultiplier);
    // The first page is made at once: Allocate starts its search at page 0, and IsDestroyed would
    // report true for an atlas without pages.
    CreatePage();
}

std::string TextureAtlas::Name() const {
    return fmt::format("{}/{}", m_core ? m_core->Name() : "", m_id.Name());
}

void TextureAtlas::SetSizeMultiplier(float multiplier) {
    m_settings.sizeMultiplier = std::clamp(multiplier, MIN_SIZE_MULTIPLIER, 1.f);
}

void TextureAtlas::CreatePage() {
    const int size = m_settings.size;
    auto texture = m_core->Integration().CreateRenderTexture(size, size, m_settings.filterMode, m_settings.mipChain);
    // This count is the baseline. TextureAtlas::Recover redraws the page only once the texture
    // answers with a different one.
    const int recoverCount = texture->Recover();
    m_pages.push_back({std::move(texture), RectanglePacker(size, 2 * Padding()), recoverCount, {}});
}

Frame* TextureAtlas::FindFrame(sID<Frame> id) const {
    const auto found = m_frames.find(id);
    return found == m_frames.end() ? nullptr : found->second.Get();
}

Frame& TextureAtlas::DefaultFrame() {
    Frame* frame = FindFrame(sID<Frame>::DEFAULT);
    return frame ? *frame : Pack(sID<Frame>::DEFAULT, Color::White, Int2(DEFAULT_TEXTURE_SIZE));
}

Frame* TextureAtlas::GetFrame(sID<Frame> id) {
    // Neither id names a picture to load, so both skip the resource manager.
    if (id.IsNone() || id.IsDefault()) return &DefaultFrame();
    if (Frame* frame = FindFrame(id)) return frame;

    ResourceManager& resources = m_core->Resources();
    if (Ptr<ITexture> texture = resources.LoadTexture(id.Name())) return &Pack(id, std::move(texture));
    resources.ReportMissing(MissingResource::Kind::PICTURE, std::string(id.Name()));
    // Nothing is stored under the missing id, so the next request for it goes to the resource
    // manager again.
    return &DefaultFrame();
}

Frame& TextureAtlas::GetFrame(Frame& frame) {
    if (frame.Atlas() == this) return frame;
    // A copy is recognised by id alone; only when the id is new here are the pixels packed.
    Frame* copy = FindFrame(frame.Id());
    return copy ? *copy : Pack(frame);
}

Frame& TextureAtlas::Pack(sID<Frame> id, Color color, Int2 size) {
    return Pack(id, std::make_shared<SourceColor>(color), size);
}

Frame& TextureAtlas::Pack(sID<Frame> id, Ptr<ITexture> texture, std::optional<float> sizeMultiplier) {
    // The size is read before the texture is moved into its source, which leaves the pointer
    // empty.
    const Float2 size = Int2(texture->Width(), texture->Height()).ToFloat2();
    return Pack(id, std::make_shared<SourceTexture>(std::move(texture)),
                Scaled(size, sizeMultiplier.value_or(SizeMultiplier())));
}

Frame& TextureAtlas::Pack(sID<Frame> id, std::shared_ptr<const IFrameSource> source, Int2 size) {
    Frame& frame = Allocate(id, size, size);
    // The source is set before Apply, which reads it from the frame, and it stays there for later
    // recovery.
    frame.SetSource(std::move(source));
    Apply(frame);
    return frame;
}

Frame& TextureAtlas::Pack(const Frame& frame, std::optional<float> sizeMultiplier) {
    if (!frame.Atlas()) {
        D::E("Atlas missing! Frame", frame.Name());
        return *GetFrame(frame.Id());
    }
    if (!frame.Texture()) {
        D::E(fmt::format("Atlas texture missing! Frame: {}  Atlas: {}", frame.Name(), frame.Atlas()->Name()));
        return *GetFrame(frame.Id());
    }

    const Float2 size(frame.Width(), frame.Height());
    // The copy keeps the full size as its own and shrinks only the stored pixels: 200 x 100 at 0.5
    // still measures 200 x 100 but takes 100 x 50 on the page. The texture overload passes the
    // scaled size for both.
    Frame& copy = Allocate(frame.Id(), Scaled(size, 1), Scaled(size, sizeMultiplier.value_or(SizeMultiplier())));
    SourceFrame(frame.Texture(), frame.Rect(), frame.Rotated()).Apply(copy, *GetRenderTexture(copy.Page()), Padding());
    // The pixels came from the other atlas's page, but recovery will draw from the original
    // source, so it doesn't depend on that page.
    copy.SetSource(frame.Source());
    return copy;
}

Frame& TextureAtlas::Allocate(sID<Frame> id, Int2 size, Int2 storedSize) {
    if (IsDestroyed()) throw InvalidOperationError("The texture atlas has been destroyed");
    if (HasFrame(id)) throw std::invalid_argument(fmt::format("The atlas has a frame named {} already", id.Name()));

    const int padding = Padding();
    // Room for the border is left on both sides, so each picture fits an empty page; otherwise the
    // search below would add pages without end. A 2048 page with padding 2 gives a limit of 2044.
    storedSize = Limited(storedSize, m_settings.size - 2 * padding);
    const Int2 padded = storedSize + Int2(2 * padding);

    int page = 0;
    std::optional<RectanglePacker::Placement> placement;
    // Pages are tried from the first one each time, so small frames can still fill gaps in older
    // pages. After CreatePage, the index already points at the new page.
    while (!(placement = m_pages[page].packer.Place(padded, AllowRotate()))) {
        if (++page < PageCount()) continue;
        CreatePage();
        D::W(fmt::format("New page created! Texture atlas: {}  Frame: {}  Size: {}", m_id.Name(), id.Name(),
                         size.ToString()));
    }

    // The rectangle describes pixels as they lie on the page: a 300 x 100 picture that was turned
    // occupies 100 x 300, while the frame's own size stays unturned.
    if (placement->rotated) std::swap(storedSize.x, storedSize.y);
    const IntRect rect(placement->corner + Int2(padding), storedSize);
    auto frame = New<Frame>(id, *this, page, size.x, size.y, rect, placement->rotated);
    m_pages[page].frames.push_back(frame);
    m_frames.emplace(id, frame);
    return *frame;
}

void TextureAtlas::RemoveFrame(Frame& frame) {
    if (frame.Atlas() != this) return D::E("Can't remove frame. Frame is from other atlas. Frame", frame.Name());
    frame.RemoveAtlas();
    // Another frame may be registered under this id, and its entries must not be dropped.
    if (FindFrame(frame.Id()) != &frame) return;
    std::erase(m_pages[frame.Page()].frames, &frame);
    m_frames.erase(frame.Id());
}

ITexture* TextureAtlas::GetTexture(int page) const {
    return GetRenderTexture(page);
}

IRenderTexture* TextureAtlas::GetRenderTexture(int page) const {
    return page >= 0 && page < PageCount() ? m_pages[page].texture.Get() : nullptr;
}

bool TextureAtlas::Apply(const Frame& frame) {
    auto* page = dynamic_cast<IRenderTexture*>(frame.Texture());
    if (!page || !frame.Source()) return false;
    frame.Source()->Apply(frame, *page, Padding());
    return true;
}

void TextureAtlas::Recover() {
    for (int index = 0; index < PageCount(); ++index) {
        Page& page = m_pages[index];
        const int recoverCount = page.texture->Recover();
        // The new count is stored before the redraw, so one loss leads to one recovery.
        if (std::exchange(page.recoverCount, recoverCount) != recoverCount) RecoverPage(index);
    }
}

void TextureAtlas::RecoverPage(int index) {
    D::E(fmt::format("### RECOVERING TEXTURE ATLAS: {} / {} ###", m_id.Name(), index));
    const int64_t clock = D::StartClock();
    for (const auto& frame : m_pages[index].frames) {
        if (!Apply(*frame)) D::E("Failed to recover frame", frame->Name());
    }
    m_recoverCount = m_pages[index].recoverCount;
    m_lastRecover = m_core->Cycle();
    D::StopAndLogClock("Recovered", clock);
}

void TextureAtlas::DESTROY_TEXTURE(float wait) {
    const auto destroy = [this] {
        constexpr float REPEAT_SECONDS = 10;
        D::L("Destroy Atlas Texture", Name());
        m_pages.front().texture->Release();
        DESTROY_TEXTURE(REPEAT_SECONDS);
    };
    New<Task>(wait, Bind(this, destroy), UpdateSlot::BEFORE_INPUTS_1);
}

Ptr<StaticTextureAtlas> TextureAtlas::ToStatic(bool compress) const {
    auto atlas = New<StaticTextureAtlas>(std::string(m_id.Name()));
    for (const Page& page : m_pages) {
        StaticTextureAtlas::Page& copy = atlas->CreatePage(page.texture->ToTexture(compress));
        for (const auto& frame : page.frames) copy.DefineFrame(*frame);
    }
    return atlas;
}

void TextureAtlas::Destroy() {
    m_core->UI().DestroyTextureAtlas(*this);
}

void TextureAtlas::InternalDestroy() {
    // The list is emptied before the textures are released, so the atlas already counts as
    // destroyed, and a second call finds nothing to release.
    for (const Page& page : std::exchange(m_pages, {})) page.texture->Release();
    m_frames.clear();
}

}  // namespace Pravix
