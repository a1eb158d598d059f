/*
 * Keeps the roots, texture atlases and material reference counts of one core, and finds elements
 * by identifier or tag. The default atlas is made on construction and must stay first in its list,
 * because lookups with an unknown id fall back to position 0. A root enters the list of roots from
 * its own constructor and leaves it from its own `Destroy`, which also hands back its materials,
 * so teardown here has to leave those registers usable until the roots are gone. Updates and draws
 * are passed to the roots in list order.
 */
#include "ui/elements/graphics/UISystem.h"

#include <numbers>

#include "foundation/text/Strings.h"
#include "ui/core/config/ConfigManager.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/IRenderer.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

// The core's integration, configs and device must be reachable through `core` by now, since
// `UpdateConfigs` reads the last two at once. The default atlas settings are initialised before
// the body runs, as the first atlas is built from them.
UISystem::UISystem(PravixCore& core, const PravixBuilder& builder)
    : m_core(&core),
      m_defaultTextureAtlasSettings(builder.defaultTextureAtlasSettings),
      m_debugDraw(builder.debugDraw),
      m_pointerRadius(builder.pointerRadius) {
    CreateTextureAtlas(sID<TextureAtlas>::DEFAULT);
    UpdateConfigs();
}

// The flag is set before any work, so a nested or second call returns at once and `MarkDirty` does
// nothing from then on.
void UISystem::Destroy() {
    if (std::exchange(m_destroyed, true)) return;
    UIRect::DestroyAll(*m_core);
    // Each root removes itself from `m_roots` through `RemoveRoot` while it is destroyed; looping
    // over a copy keeps the iteration valid.
    for (const auto& root : std::vector(m_roots)) root->Destroy();
    for (const auto& atlas : std::exchange(m_textureAtlases, {})) atlas->InternalDestroy();
    // Cleared after the roots, which release their default materials through `ReleaseMaterial`.
    m_materials.clear();
    UIRect::ClearPool();
}

Ptr<UIRoot> UISystem::CreateRoot() {
    return CreateRootWith(m_core->Integration().CreateRenderer(*m_core));
}

Ptr<UIRoot> UISystem::CreateRoot(Ptr<ICamera> renderTarget) {
    return CreateRootWith(m_core->Integration().CreateRenderer(*m_core, std::move(renderTarget)));
}

Ptr<UIRoot> UISystem::CreateRoot(Ptr<IRenderTexture> renderTarget) {
    return CreateRootWith(m_core->Integration().CreateRenderer(*m_core, std::move(renderTarget)));
}

// The `UIRoot` constructor calls `AddRoot` itself, so adding the root here as well would update
// and draw it twice.
Ptr<UIRoot> UISystem::CreateRootWith(Ptr<IRenderer> renderer) {
    auto root = New<UIRoot>(*m_core);
    root->SetRenderer(std::move(renderer));
    return root;
}

// Only drops the list's pointer. Destroying the root is the work of `UIRoot::Destroy`, which calls
// this as its last step.
void UISystem::RemoveRoot(const UIRoot& root) {
    std::erase(m_roots, &root);
}

// Reaches the renderers that exist at the time of the call. The feature is not recorded here, and
// roots without a renderer are passed over.
void UISystem::EnableShaderFeature(const std::string& shaderFeature) {
    for (const auto& root : m_roots) {
        if (root->Renderer()) root->Renderer()->EnableShaderFeature(shaderFeature);
    }
}

void UISystem::DisableShaderFeature(const std::string& shaderFeature) {
    for (const auto& root : m_roots) {
        if (root->Renderer()) root->Renderer()->DisableShaderFeature(shaderFeature);
    }
}

// The caller owes one `ReleaseMaterial` for the reference counted here, as `UIRoot::Destroy` pays
// for its two default materials.
Ptr<IMaterial> UISystem::CreateMaterial(const std::string& shader) {
    Ptr<IMaterial> material = m_core->Integration().CreateMaterial(shader);
    ReferenseMaterial(material.Get());
    return material;
}

void UISystem::ReferenseMaterial(IMaterial* material) {
    if (material) ++m_materials[material];
}

// With two references the first release leaves a count of 1, and the second reaches 0 and erases
// the entry along with the pointer that the map holds. A material that is not in the map is
// ignored.
void UISystem::ReleaseMaterial(IMaterial* material) {
    const auto found = m_materials.find(material);
    if (found != m_materials.end() && --found->second == 0) m_materials.erase(found);
}

int UISystem::MaterialReferenceCount(IMaterial* material) const {
    const auto found = m_materials.find(material);
    return found == m_materials.end() ? 0 : found->second;
}

Ptr<TextureAtlas> UISystem::CreateTextureAtlas(sID<TextureAtlas> id, std::optional<TextureAtlasSettings> settings) {
    if (HasTextureAtlas(id)) {
        D::E("Texture atlas with same ID already exists", id.Name());
        return nullptr;
    }
    // The size before insertion is the position the atlas will take, so the one made by the
    // constructor gets 0.
    const int index = static_cast<int>(m_textureAtlases.size());
    return m_textureAtlases.emplace_back(
        New<TextureAtlas>(id, index, *m_core, settings.value_or(m_defaultTextureAtlasSettings)));
}

Ptr<TextureAtlas> UISystem::CreateTextureAtlas(std::string_view name, std::optional<TextureAtlasSettings> settings) {
    return CreateTextureAtlas(sID<TextureAtlas>(name), settings);
}

void UISystem::DestroyTextureAtlas(TextureAtlas& atlas) {
    const auto found = std::find(m_textureAtlases.begin(), m_textureAtlases.end(), &atlas);
    if (found == m_textureAtlases.end()) return D::E("Texture Atlas missing!");
    // `DefaultTextureAtlas` and the fallback in `GetTextureAtlas` both rely on position 0 being
    // filled.
    if (found == m_textureAtlases.begin()) return D::E("Default Texture Atlas cannot bee destroyed!");
    m_textureAtlases.erase(found);
    atlas.InternalDestroy();

    // Whatever drew from it must find its frames in another atlas.
    for (const auto& root : m_roots) root->ReleaseMeshData();
}

TextureAtlas* UISystem::FindTextureAtlas(sID<TextureAtlas> id) const {
    for (const auto& atlas : m_textureAtlases) {
        if (atlas->Id() == id) return atlas.Get();
    }
    return nullptr;
}

TextureAtlas& UISystem::GetTextureAtlas(sID<TextureAtlas> id) const {
    TextureAtlas* atlas = FindTextureAtlas(id);
    return atlas ? *atlas : DefaultTextureAtlas();
}

std::vector<sID<TextureAtlas>> UISystem::TextureAtlasIds() const {
    std::vector<sID<TextureAtlas>> ids;
    for (const auto& atlas : m_textureAtlases) ids.push_back(atlas->Id());
    return ids;
}

Frame& UISystem::GetFrame(TextureAtlas& atlas, sID<Frame> frameId) {
    Frame& frame = *atlas.GetFrame(frameId);
    // An id that differs from the requested one is how a failed lookup shows; the error is
    // reported and the frame returned all the same.
    if (frame.Id() != frameId) D::E("Failed to get frame. Frame not found", frameId.Name());
    return frame;
}

Frame& UISystem::GetFrame(sID<TextureAtlas> atlasId, std::string_view path) {
    // Reports the unknown atlas but carries on, so the path is then looked up in the default
    // atlas.
    if (!HasTextureAtlas(atlasId)) D::E("Failed to get frame. Texture atlas does not exist", atlasId.Name());
    return GetFrame(GetTextureAtlas(atlasId), sID<Frame>(path));
}

Frame& UISystem::GetFrame(std::string_view path) {
    return GetFrame(DefaultTextureAtlas(), sID<Frame>(path));
}

void UISystem::PackFrames(std::span<const std::string> paths) {
    for (const std::string& path : paths) PackFrame(path);
}

// The first holder of an identifier keeps it: after "Menu" is registered, "MENU" gives the same
// key "menu", and the call returns false without replacing the element.
bool UISystem::RegisterElementIdentifier(std::string_view identifier, UIElement element) {
    const auto [entry, added] = m_identifierRegister.emplace(ToLower(identifier), element);
    if (!added)
        D::E("Failed to register Element Identifier. Element with same identifier already exists", entry->first);
    return added;
}

// The element must match as well as the key. One whose registration was refused therefore cannot
// remove the entry of the element that holds the identifier.
void UISystem::UnregisterElementIdentifier(std::string_view identifier, UIElement element) {
    const std::string key = ToLower(identifier);
    const auto found = m_identifierRegister.find(key);
    if (found == m_identifierRegister.end() || found->second != element) {
        return D::E("Failed to unregister Element Identifier", key);
    }
    m_identifierRegister.erase(found);
}

// Registering the same element again under a tag changes nothing, and the list keeps the order of
// registration.
void UISystem::RegisterElementTag(std::string_view tag, UIElement element) {
    auto& elements = m_tagRegister[ToLower(tag)];
    if (std::ranges::find(elements, element) == elements.end()) elements.push_back(element);
}

// A list that becomes empty stays in the map; `FindElements` gives an empty result either way.
void UISystem::UnregisterElementTag(std::string_view tag, UIElement element) {
    const auto found = m_tagRegister.find(ToLower(tag));
    if (found != m_tagRegister.end()) std::erase(found->second, element);
}

UIElement UISystem::FindElement(std::string_view identifier) const {
    const auto found = m_identifierRegister.find(ToLower(identifier));
    return found == m_identifierRegister.end() ? UIElement() : found->second;
}

std::vector<UIElement> UISystem::FindElements(std::string_view tag) const {
    const auto found = m_tagRegister.find(ToLower(tag));
    return found == m_tagRegister.end() ? std::vector<UIElement>() : found->second;
}

void UISystem::RecoverTextureAtlases() {
    for (const auto& atlas : m_textureAtlases) atlas->Recover();
}

// Publishes the margins before the roots are marked, so what is recalculated afterwards can read
// the new values.
void UISystem::MarkDirty() {
    if (m_destroyed) return;
    UpdateConfigs();
    for (const auto& root : m_roots) root->MarkDirty();
}

// Loops over `m_roots` itself, so no root may be created or destroyed while this runs.
void UISystem::Update() {
    for (const auto& root : m_roots) root->Update();
}

void UISystem::Draw() {
    for (const auto& root : m_roots) root->Draw();
}

// Each margin is published twice, as the device gives it and multiplied by the window size. The
// unit is a suffix of the key: "_px" turns the left margin's key into
// "device.screen.safe_margin_left_px". Listeners are told only after both sets are in place.
void UISystem::UpdateConfigs() {
    ConfigManager& configs = m_core->Configs();
    const auto publish = [&](const Bounds& margins, std::string_view unit) {
        configs.SetBounds(fmt::format("device.screen.safe_margins{}", unit), margins);
        configs.SetFloat(fmt::format("device.screen.safe_margin_left{}", unit), margins.left);
        configs.SetFloat(fmt::format("device.screen.safe_margin_top{}", unit), margins.top);
        configs.SetFloat(fmt::format("device.screen.safe_margin_right{}", unit), margins.right);
        configs.SetFloat(fmt::format("device.screen.safe_margin_bottom{}", unit), margins.bottom);
    };
    const IDevice& device = m_core->Device();
    publish(device.ScreenSafeMargin(), "");
    publish(device.ScreenSafeMargin() * Float2(device.WindowWidth(), device.WindowHeight()), "_px");
    OnConfigsUpdated.Raise();
}

void UISystem::DrawDebug() {
    if (!m_debugDraw || !m_enableDebugDraw) return;
    m_debugDraw->Begin();
    if (m_enablePointerDebugDraw) DrawPointer();
    m_debugDraw->End();
}

// Touch takes precedence over the mouse where both are supported. With no finger down the last
// touch position is kept, so the circles stay there and turn from yellow to gray.
void UISystem::DrawPointer() {
    constexpr float FINGER_RADIUS_INCHES = 0.2f;

    const InputSystem& input = m_core->Inputs();
    bool pressed = false;
    if (input.IsTouchSupported()) {
        pressed = input.TouchCount() > 0;
        if (pressed) m_pointerPosition = input.Touches().front().position;
    } else if (input.IsMouseSupported()) {
        pressed = input.GetMouseButtonRetain(0);
        m_pointerPosition = input.GetMousePosition();
    }

    const Color color = pressed ? Color::Yellow : Color::Gray;
    m_debugDraw->SetColor(color.r, color.g, color.b, color.a);
    // The first radius follows the screen's density, for example 0.2 * 160 = 32 at 160 DPI; the
    // second is used as the builder gave it.
    for (const float radius : {FINGER_RADIUS_INCHES * m_core->Device().ScreenDPI(), m_pointerRadius}) {
        std::array<Float2, 2 * DEBUG_POINTER_RESOLUTION> lines;
        CircleLines(lines, m_pointerPosition, radius, DEBUG_POINTER_RESOLUTION);
        m_debugDraw->AddLines(lines);
    }
    // Sets the colour back to white, so that the pointer's colour does not carry over to later
    // lines.
    m_debugDraw->SetColor(1, 1, 1, 1);
}

// Points come in pairs, one pair to a segment. With a resolution of 4 and 8 points, indices 0 and
// 7 hold angle 0, and the loop fills 1 and 2, 3 and 4, then 5 and 6.
void UISystem::CircleLines(std::span<Float2> points, Float2 center, float radius, int resolution) {
    // Checked before the first write, as `front` and `back` need a span that is not empty.
    if (resolution < 1 || std::ssize(points) < 2 * resolution) throw std::invalid_argument("No room for the circle");
    const auto step = static_cast<float>(2 * std::numbers::pi / resolution);
    // The first and last points share one value instead of computing the full turn, so rounding
    // cannot leave a gap where the circle closes.
    points.front() = points.back() = center + Float2(radius, 0);
    for (int i = 1; i < resolution; ++i) {
        // Each corner is written twice, as the end of one segment and the start of the next.
        const float angle = static_cast<float>(i) * step;
        points[2 * i - 1] = points[2 * i] = center + Float2(std::cos(angle), std::sin(angle)) * radius;
    }
}

}  // namespace Pravix
