/*
 * Keeps a node's own switches, layer, colour, atlas and viewport, and hands what descendants
 * inherit down the tree. A node stores its own setting beside the inherited or combined result, so
 * a change goes down only as far as results differ. Setters that can end pointer input first
 * disable the receivers concerned, still under the old flags, and give up if that destroyed the
 * node. What bears on layout is only marked here, and a later read evaluates it.
 */
#include "ui/core/input/PointerReceiver.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

// Reads the flags as they stand, so it has to run before a setter writes the new ones.
void UIRect::CollectReceivers(Reach reach, std::vector<Ptr<PointerReceiver>>& receivers) const {
    if (Receiver() && IsInteractable()) receivers.emplace_back(Receiver());
    // Below, only a node that the change reaches can be interactable now.
    if (reach == Reach::SELF || !IsActiveInTree()) return;
    // With either flag off, the nodes below already inherit no interactability, so the change
    // takes nothing from them.
    if (reach == Reach::INTERACTABLE && !(m_interactableHierarchy && m_interactableInHierarchy)) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->CollectReceivers(reach, receivers);
}

// Gathers the receivers before disabling the first, so that no walk over child links is under way
// if a node is destroyed meanwhile. On false this node is gone, and the caller must return without
// touching a member.
bool UIRect::DisableReceivers(Reach reach) {
    // A local handle, since the member can't be read once this node is destroyed.
    const UIElement self = m_element;
    std::vector<Ptr<PointerReceiver>> receivers;
    CollectReceivers(reach, receivers);
    for (const auto& receiver : receivers) {
        if (!receiver->IsDestroyed()) receiver->Disable();
    }
    return !self.IsDestroyed();
}

void UIRect::SetActiveSelf(bool flag) {
    if (flag == m_activeSelf || !DisableReceivers(Reach::ACTIVE)) return;
    m_activeSelf = flag;
    // Inactive nodes are not marked, so nothing is known about one that wakes up; one that goes to sleep needs nothing.
    if (flag && m_activeInHierarchy) MarkAsNew();
    // Needed in both directions: a parent sized by its content, or one that places children by
    // their siblings, has to count anew when a node comes or goes.
    SetRelativeDirty();
    // Below an inactive ancestor the children already inherit false, and go on doing so.
    if (!m_activeInHierarchy) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->SetActivityInHierarchy(flag);
}

void UIRect::SetActivityInHierarchy(bool flag) {
    if (flag == m_activeInHierarchy) return;
    m_activeInHierarchy = flag;
    // The children of a node that is itself switched off inherit false either way. With A above B
    // above C and B off, switching A changes the inherited flag of B but not that of C.
    if (!m_activeSelf) return;
    if (flag) MarkAsNew();
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->SetActivityInHierarchy(flag);
}

// Sets no mark, so unlike Hide it leaves the layout as it is.
void UIRect::SetVisibleSelf(bool flag) {
    if (flag != m_visibleSelf && DisableReceivers(Reach::SELF)) m_visibleSelf = flag;
}

void UIRect::SetInteractableSelf(bool flag) {
    if (flag != m_interactableSelf && DisableReceivers(Reach::SELF)) m_interactableSelf = flag;
}

// This switch is what the node grants to its descendants, while m_interactableInHierarchy is what
// its ancestors grant to it. A child inherits true only if both are true, so with the second off
// nothing changes below.
void UIRect::SetHierarchyInteractability(bool flag) {
    if (flag == m_interactableHierarchy || !DisableReceivers(Reach::INTERACTABLE)) return;
    m_interactableHierarchy = flag;
    if (!m_interactableInHierarchy) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->SetInteractabilityInHierarchy(flag);
}

void UIRect::SetInteractabilityInHierarchy(bool flag) {
    if (flag == m_interactableInHierarchy) return;
    m_interactableInHierarchy = flag;
    if (!m_interactableHierarchy) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->SetInteractabilityInHierarchy(flag);
}

// Reads the parent's flags and doesn't go down, so a parent has to be derived before its children.
void UIRect::DeriveInheritedFlags() {
    m_activeInHierarchy = !m_parent || m_parent->IsActiveInTree();
    m_interactableInHierarchy = !m_parent || (m_parent->m_interactableInHierarchy && m_parent->m_interactableHierarchy);
}

// Locks are compared by address and held once each. After Hide(a), Hide(b) and Show(a) the node
// stays hidden until Show(b). A null lock hides without being recorded, so after Hide(nullptr) and
// Hide(a) a single Show(a) reveals the node.
void UIRect::Hide(const void* lock) {
    if (lock) {
        std::vector<const void*>& locks = MakeExtras().hideLocks;
        if (std::ranges::find(locks, lock) == locks.end()) locks.push_back(lock);
    }
    if (!std::exchange(m_hidden, true)) MarkDirty();
}

void UIRect::Show(const void* lock) {
    if (m_extras) std::erase(m_extras->hideLocks, lock);
    if ((!m_extras || m_extras->hideLocks.empty()) && std::exchange(m_hidden, false)) MarkDirty();
}

void UIRect::SetConsumesPointer(bool flag) {
    if (std::exchange(m_consumesPointer, flag) != flag) SetupReceiver();
}

void UIRect::SetLayoutPriority(int16_t priority) {
    if (std::exchange(m_layoutPriority, priority) != priority) SetRelativeDirty();
}

void UIRect::SetLayer(Pravix::LayerOrigin origin, int offset) {
    m_layerOrigin = origin;
    m_layerOffset = offset;
    UpdateLayer();
}

bool UIRect::DeriveLayer() {
    const bool fromParent = m_parent && m_layerOrigin == Pravix::LayerOrigin::PARENT;
    // Added in 64 bits, where the sum can't overflow, then wrapped to 16: a parent on layer 32767
    // and an offset of 1 give -32768.
    const int layer = fromParent ? static_cast<int16_t>(int64_t{m_parent->m_layer} + m_layerOffset) : m_layerOffset;
    if (std::exchange(m_layer, layer) == layer) return false;
    DepthHandler::Revise();
    return true;
}

void UIRect::UpdateLayer() {
    // Children derive from this layer alone, so an unchanged one ends the walk.
    if (!DeriveLayer()) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->UpdateLayer();
}

void UIRect::SetInheritColor(Pravix::InheritColor mode) {
    m_inheritsColor = mode;
    UpdateColor();
}

void UIRect::SetColor(const Kandrel::Color& color) {
    m_color = color;
    UpdateColor();
}

bool UIRect::DeriveColor() {
    // The parent's render colour already contains what its own ancestors contributed, so one level
    // is enough, provided that parents are derived first.
    const Kandrel::Color inherited = m_parent ? m_parent->m_renderColor : Color::White;
    Kandrel::Color color = m_color;
    if (m_inheritsColor == Pravix::InheritColor::MULTIPLY) color.Multiply(inherited);
    if (m_inheritsColor == Pravix::InheritColor::ADD) color.Add(inherited);
    if (color == m_renderColor) return false;
    m_renderColor = color;
    SetGraphicsDirty();
    return true;
}

void UIRect::UpdateColor() {
    if (!DeriveColor()) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->UpdateColor();
}

void UIRect::SetGraphicsDirty() {
    if (m_depthHandler) m_depthHandler->SetGraphicsDirty();
}

void UIRect::SetPreferredTextureAtlas(sID<Pravix::TextureAtlas> id) {
    if (std::exchange(m_preferredAtlasId, id) == id) return;
    m_textureAtlas.Reset();
    SetGraphicsDirty();
    PassAtlasDown();
}

bool UIRect::DeriveInheritedAtlas() {
    const auto id = m_parent ? m_parent->EffectiveAtlasPreference() : sID<Pravix::TextureAtlas>();
    if (std::exchange(m_preferredAtlasIdInHierarchy, id) == id) return false;
    m_textureAtlas.Reset();
    SetGraphicsDirty();
    return true;
}

void UIRect::PassAtlasDown() {
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) {
        // A child with a preference of its own still records the new inherited one, but its
        // effective preference stays the same, so the walk ends at its children.
        if (child->DeriveInheritedAtlas()) child->PassAtlasDown();
    }
}

sID<TextureAtlas> UIRect::EffectiveAtlasPreference() const {
    return m_preferredAtlasId.IsNone() ? m_preferredAtlasIdInHierarchy : m_preferredAtlasId;
}

sID<TextureAtlas> UIRect::TextureAtlasId() const {
    const auto id = EffectiveAtlasPreference();
    return id.IsNone() ? sID<Pravix::TextureAtlas>::DEFAULT : id;
}

TextureAtlas* UIRect::TextureAtlas() const {
    if (m_textureAtlas && !m_textureAtlas->IsDestroyed()) return m_textureAtlas.Get();
    const PravixCore* core = Core();
    if (!core) return nullptr;
    // Only the first choice is remembered: it may be created after a fallback has served.
    m_textureAtlas = core->UI().FindTextureAtlas(TextureAtlasId());
    // The inherited preference serves as fallback when the node's own atlas isn't found.
    return m_textureAtlas ? m_textureAtlas.Get() : &core->UI().GetTextureAtlas(m_preferredAtlasIdInHierarchy);
}

Viewport* UIRect::AffectiveViewport() const {
    // Starts at the parent, because a node with a viewport is itself drawn in the next one
    // outside.
    const UIRect* node = m_parent;
    while (node && !node->m_viewport) node = node->m_parent;
    return node ? node->Viewport() : nullptr;
}

void UIRect::SetViewportMode(ViewportMode mode) {
    if ((mode == ViewportMode::ON) == bool(m_viewport)) return;
    m_viewport = mode == ViewportMode::ON ? std::make_unique<Pravix::Viewport>(this) : nullptr;
    if (m_viewport) m_viewport->SetClip(m_viewportClipping);
    // Raised by hand, since the new layout may come out with the same numbers and then wouldn't
    // raise it.
    ++m_revision;
    MarkDirty();
}

void UIRect::SetViewportClipping(bool flag) {
    // The flag is kept even without a viewport, and SetViewportMode applies it to the next one.
    if (std::exchange(m_viewportClipping, flag) == flag || !m_viewport) return;
    m_viewport->SetClip(flag);
    ++m_revision;
    MarkDirty();
}

}  // namespace Pravix
