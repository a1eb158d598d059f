#pragma once

#include "foundation/math/Bounds.h"
#include "foundation/math/Color.h"
#include "foundation/math/Float2.h"
#include "foundation/math/Matrix2x3.h"
#include "foundation/math/Rect.h"
#include "ui/core/values/Ids.h"
#include "ui/elements/tree/ElementEnums.h"

namespace Pravix {

class Controller;
class ElementAnimation;
class Graphics;
class Layout;
class Modifier;
class PointerListener;
class Ruler;
class TextureAtlas;
class UIAssembly;
class UIElement;
class UIRect;
class UIRoot;
class Viewport;

template <class Item>
class Collection;
using ChildList = Collection<UIElement>;
using GraphicsList = Collection<Graphics*>;
using ControllerList = Collection<Controller*>;
using ModifierList = Collection<Modifier*>;
using AnimationList = Collection<ElementAnimation*>;

/// The handle of one element of the UI tree: a small value that is copied freely and, like a pointer, does not pass
/// its constness on. A default one is none, and counts as destroyed. Using a destroyed element throws.
///
/// An element lives until it, or one above it, is destroyed. It owns its children and all that is attached to it.
class UIElement {
public:
    static constexpr size_t MAX_NAME_LENGTH = 32;

    UIElement() = default;

    /// Appends a new element to `parent`. Without a live parent it is the top of a tree of its own.
    static UIElement Create(UIElement parent, const Ruler& horizontal, const Ruler& vertical);
    static UIElement Create(UIElement parent, const Ruler& horizontal, const Ruler& vertical,
                            const Pravix::Layout& layout);
    /// Makes a root element, which covers or lies within the root's render target.
    static UIElement Create(UIRoot& root, const Ruler& horizontal, const Ruler& vertical);
    static UIElement Create(UIRoot& root, const Ruler& horizontal, const Ruler& vertical, const Pravix::Layout& layout);

    bool IsDestroyed() const { return !TryData(); }
    /// True while the element lives.
    explicit operator bool() const { return TryData(); }
    bool operator==(const UIElement&) const = default;

    /// The node behind the handle, for the framework's own use. Nodes are recycled: never keep one.
    UIRect& Data() const;
    UIRect* TryData() const;
    uint64_t Id() const;
    const std::string& Name() const;
    void SetName(std::string_view name) const;

    // Life

    void Destroy() const;
    void DestroyChildren() const;
    /// The listener runs once, while the element and its children are still whole.
    template <class Owner, class Function>
    void AddDestroyListener(Owner* owner, Function function) const {
        DestroyEvent().Add(owner, std::move(function));
    }
    void AddDestroyListener(Action listener) const;
    void RemoveDestroyListener(const Object* owner) const;
    /// Keeps an object alive until the element is destroyed, or until `Disown`.
    void Own(Ptr<Object> object) const;
    void Disown(const Object* object) const;

    /// Makes this the base element of a layout, which it then owns.
    void AttachAssembly(UIAssembly& assembly) const;
    /// The layout of this element or of its nearest ancestor that has one.
    UIAssembly* Assembly() const;
    bool IsBaseElement() const;

    // Tree

    UIElement Parent() const;
    /// The topmost ancestor, or the element itself.
    UIElement RootElement() const;
    UIRoot* Root() const;
    int Index() const;
    int ChildCount() const;
    int ActiveChildCount() const;
    ChildList Children() const;
    UIElement GetChildAt(int index) const;
    /// -1 for an element that is not a child.
    int ChildIndex(UIElement child) const;
    bool IsChildOf(UIElement parent) const;
    bool IsParentOf(UIElement child) const;
    void AttachChild(UIElement child) const;
    void AttachChild(UIElement child, int index) const;
    /// A detached element lives on: whoever detaches it attaches it again or destroys it.
    void DetachChild(UIElement child) const;
    /// With none, detaches.
    void AttachParent(UIElement parent) const;
    void DetachParent() const;
    void MoveTo(int index) const;

    // Rules. The references are for use at once: they end with the element, or when the rule is replaced.

    Ruler& RulerH() const;
    Ruler& RulerV() const;
    Pravix::Layout& Layout() const;
    /// Each throws when the rule is of another kind.
    template <class T>
    T& RulerH() const {
        return Expect(GetRulerH<T>());
    }
    template <class T>
    T& RulerV() const {
        return Expect(GetRulerV<T>());
    }
    template <class T>
    T& Layout() const {
        return Expect(GetLayout<T>());
    }
    /// Each is null when the rule is of another kind.
    template <class T>
    T* GetRulerH() const {
        return dynamic_cast<T*>(&Dependent<T>(RulerH()));
    }
    template <class T>
    T* GetRulerV() const {
        return dynamic_cast<T*>(&Dependent<T>(RulerV()));
    }
    template <class T>
    T* GetLayout() const {
        return dynamic_cast<T*>(&Dependent<T>(Layout()));
    }
    /// Each replaces a rule, settings and all.
    void SetRulerH(const Ruler& ruler) const;
    void SetRulerV(const Ruler& ruler) const;
    void SetLayout(const Pravix::Layout& layout) const;
    /// Each changes a rule to the kind of the given one, and keeps the settings that the element has.
    void ChangeRulerH(const Ruler& kind) const;
    void ChangeRulerV(const Ruler& kind) const;
    void ChangeLayout(const Pravix::Layout& kind) const;

    /// The offsets of the two rulers.
    Float2 Offset() const;
    void SetOffset(Float2 offset) const { SetOffset(offset.x, offset.y); }
    void SetOffset(float horizontal, float vertical) const;
    void SetLayoutIgnorance(bool flag) const;
    /// Lists and grids place higher priorities first.
    int LayoutPriority() const;
    void SetLayoutPriority(int priority) const;

    // State. The `Is` forms take the ancestors and the other flags into account; the rest are the element's own.

    bool IsActive() const;
    bool IsVisible() const;
    bool IsInteractable() const;
    bool IsCulled() const;
    /// An inactive element and its subtree are not laid out, drawn or hit.
    bool Activity() const;
    void SetActivity(bool flag) const;
    /// An invisible element keeps its room, and its children are still drawn and hit.
    bool Visibility() const;
    void SetVisibility(bool flag) const;
    bool Interactability() const;
    void SetInteractability(bool flag) const;
    void SetInteractability(bool own, bool descendants) const;
    void SetHierarchyInteractability(bool descendants) const;
    /// Whether the element keeps pointers from what lies behind it.
    bool ConsumePointer() const;
    void SetConsumePointer(bool flag) const;
    /// A hidden element is invisible and gives up its room, until every lock that it was hidden with is released.
    void Hide(const void* lock = nullptr) const;
    void Show(const void* lock = nullptr) const;
    bool DebugDraw() const;
    void SetDebugDraw(bool flag) const;
    void TurnDebugDrawOn() const { SetDebugDraw(true); }

    // Layer and colour

    /// Lower layers are drawn first; within a layer, the order is that of the tree.
    int Layer() const;
    Pravix::LayerOrigin LayerOrigin() const;
    void SetLayerOrigin(Pravix::LayerOrigin origin) const;
    int LayerOffset() const;
    void SetLayerOffset(int offset) const;
    /// Both at once, with a 16-bit offset.
    void SetLayer(Pravix::LayerOrigin origin, int16_t offset) const;
    Pravix::InheritColor InheritColor() const;
    void SetInheritColor(Pravix::InheritColor mode) const;
    Kandrel::Color Color() const;
    void SetColor(Kandrel::Color color) const;
    void SetOpacity(float alpha) const;
    /// The colour after inheritance, which tints the element's graphics.
    Kandrel::Color RenderColor() const;

    // Texture atlas

    sID<TextureAtlas> PreferredTextureAtlasId() const;
    std::string PreferredTextureAtlasName() const;
    void SetPreferredTextureAtlas(sID<TextureAtlas> id) const;
    void SetPreferredTextureAtlas(std::string_view name) const;
    void SetPreferredTextureAtlas(const TextureAtlas* atlas) const;
    /// The element's own preference, else the inherited one, else the default atlas.
    sID<TextureAtlas> TextureAtlasId() const;

    // Viewport

    Pravix::ViewportMode ViewportMode() const;
    void SetViewportMode(Pravix::ViewportMode mode) const;
    /// The element's own; null while the mode is off.
    Pravix::Viewport* Viewport() const;
    /// That of the nearest ancestor that has one.
    Pravix::Viewport* AffectiveViewport() const;
    Matrix2x3 MatrixViewToLayout() const;
    Matrix2x3 MatrixLayoutToView() const;

    // Geometry, in layout units with y upward. It is evaluated on demand, so it is always current for an element
    // that is active and in a root; any other answers its last values.

    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    float Width() const;
    float Height() const;
    Float2 Position() const;
    Float2 Size() const;
    Float2 Center() const;
    Kandrel::Rect Rect() const;
    Kandrel::Bounds Bounds() const;
    /// The area within the padding, measured from the element's origin.
    Kandrel::Bounds InnerBounds() const;
    float InnerWidth() const;
    float InnerHeight() const;
    Float2 ScreenPosition() const;
    Float2 ScreenCenter() const;
    Float2 ScreenSize() const;
    /// From a point measured from the element's origin.
    Float2 ToScreenPosition(Float2 elementPoint) const;
    Float2 ToScreenScale(Float2 layoutVector) const;
    /// To the coordinates that `Position` is in.
    Float2 ToLayoutPosition(Float2 screenPoint) const;
    Float2 ToLayoutScale(Float2 screenVector) const;
    /// To a point measured from the element's origin.
    Float2 ToElementPosition(Float2 screenPoint) const;

    // Components. The element owns them; a `Get...At` answers null out of range.

    template <class T, class... Args>
    T& CreateGraphics(Args&&... args) const {
        return Attach<T>(&UIElement::AttachGraphics, std::forward<Args>(args)...);
    }
    void AttachGraphics(Pravix::Graphics& graphics) const;
    int GraphicCount() const;
    GraphicsList Graphics() const;
    Pravix::Graphics* GetGraphicAt(int index) const;
    /// Does nothing to graphics of another element.
    void DestroyGraphics(Pravix::Graphics& graphics) const;

    template <class T, class... Args>
    T& CreateModifier(Args&&... args) const {
        return Attach<T>(&UIElement::AttachModifier, std::forward<Args>(args)...);
    }
    void AttachModifier(Modifier& modifier) const;
    int ModifierCount() const;
    ModifierList Modifiers() const;
    Modifier* GetModifierAt(int index) const;
    /// Destroys the modifier, on whichever element it is.
    void DestroyModifier(Modifier& modifier) const;
    void DestroyModifiers() const;

    template <class T, class... Args>
    T& CreateController(Args&&... args) const {
        return Attach<T>(&UIElement::AttachController, std::forward<Args>(args)...);
    }
    void AttachController(Controller& controller) const;
    int ControllerCount() const;
    ControllerList Controllers() const;
    Controller* GetControllerAt(int index) const;
    /// Does nothing to a controller of another element.
    void DestroyController(Controller& controller) const;
    void DestroyControllers() const;

    ElementAnimation& CreateAnimation(sID<ElementAnimation> id = {}) const;
    ElementAnimation& CreateAnimation(std::string_view id) const;
    int AnimationCount() const;
    AnimationList Animations() const;
    ElementAnimation* GetAnimationAt(int index) const;
    ElementAnimation* FindAnimation(sID<ElementAnimation> id) const;
    ElementAnimation* FindAnimation(std::string_view id) const;
    /// Destroys the animation, on whichever element it is.
    void DestroyAnimation(ElementAnimation& animation) const;
    void DestroyAnimations() const;

    template <class T, class... Args>
    T& CreatePointerListener(Args&&... args) const {
        auto listener = New<T>(std::forward<Args>(args)...);
        AddPointerListener(listener);
        return *listener;
    }
    void AddPointerListener(const Ptr<PointerListener>& listener) const;
    void RemovePointerListener(const Ptr<PointerListener>& listener) const;
    void RemovePointerListeners() const;
    std::vector<Ptr<PointerListener>> PointerListeners() const;
    int TouchListenerCount() const;
    int MouseListenerCount() const;

private:
    friend class UIRect;
    friend struct std::hash<UIElement>;

    UIElement(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}

    Event<>& DestroyEvent() const;
    UIRect& DataForChange() const;
    [[noreturn]] static void ThrowWrongKind();

    template <class T>
    static T& Expect(T* rule) {
        if (!rule) ThrowWrongKind();
        return *rule;
    }

    /// Puts off the need for a complete type until the calling template is used.
    template <class, class Rule>
    static Rule& Dependent(Rule& rule) {
        return rule;
    }

    template <class T, class Base, class... Args>
    T& Attach(void (UIElement::*attach)(Base&) const, Args&&... args) const {
        auto component = New<T>(std::forward<Args>(args)...);
        (this->*attach)(*component);
        return *component;
    }

    uint32_t m_slot = 0;
    uint32_t m_generation = 0;  // No live element has generation 0.
};

/// A live, read-only view of an element's children or of one kind of its components. It is empty once the element is
/// destroyed. A loop over it sees the items that it began with, less those destroyed on the way.
template <class Item>
class Collection {
public:
    class Iterator {
    public:
        explicit Iterator(std::vector<Item> items) : m_items(std::move(items)) {}
        Item operator*() const { return m_items[m_index]; }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return m_index == m_items.size(); }

    private:
        std::vector<Item> m_items;
        size_t m_index = 0;
    };

    explicit Collection(UIElement element) : m_element(element) {}

    UIElement Element() const { return m_element ? m_element : UIElement(); }
    bool IsDestroyed() const { return m_element.IsDestroyed(); }
    int Count() const;
    /// None or null out of range.
    Item operator[](int index) const;
    std::vector<Item> ToVector() const;
    Iterator begin() const { return Iterator(ToVector()); }
    std::default_sentinel_t end() const { return {}; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (Item item : *this) {
            if (auto* found = dynamic_cast<T*>(item)) return found;
        }
        return nullptr;
    }

private:
    UIElement m_element;
};

}  // namespace Pravix

template <>
struct std::hash<Pravix::UIElement> {
    size_t operator()(const Pravix::UIElement& element) const noexcept {
        return std::hash<uint64_t>()(uint64_t{element.m_generation} << 32 | element.m_slot);
    }
};
