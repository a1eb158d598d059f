#pragma once

#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/layout/Layout.h"
#include "ui/elements/layout/Ruler.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class PointerReceiver;
class PravixCore;

/// The node behind a `UIElement`, on which the framework's own layouts, graphics and controllers work.
///
/// Nodes are pooled, and a destroyed one may serve another element at once. Whoever runs a callback and then needs
/// the node again keeps its handle, not its address.
class UIRect {
public:
    static constexpr std::string_view DEBUG_DEFAULT_BODY_COLOR = "#0066FF66";

    explicit UIRect(UIElement element);
    UIRect(const UIRect&) = delete;
    UIRect& operator=(const UIRect&) = delete;
    ~UIRect();

    // Pool and life (UIRect.cpp)

    static UIRect& FromPool(UIRect* parent, const Pravix::Ruler& horizontal, const Pravix::Ruler& vertical,
                            const Pravix::Layout& layout);
    /// The node that a handle stands for; null once its element is destroyed.
    static UIRect* Find(UIElement element);
    static void ResizePool(int size);
    static void ClearPool() { ResizePool(0); }
    /// The free nodes; and those together with the ones in use.
    static int PoolSize();
    static int TotalCount();
    /// Destroys every tree that belongs to a core or to none, attached to a root or not.
    static void DestroyAll(const PravixCore& core);

    void Destroy();
    bool IsDestroyed() const { return m_life == Life::FREE; }

    UIElement Element() const { return m_element; }
    uint64_t Id() const { return m_id; }
    const std::string& Name() const;
    void SetName(std::string name);
    /// The core of the root; without a root, the core that was current when the element was made.
    PravixCore* Core() const;

    void Own(Ptr<Object> object);
    void Disown(const Object* object);
    void AttachAssembly(UIAssembly& assembly);
    UIAssembly* Assembly() const;
    bool IsBaseElement() const { return m_extras && m_extras->uiAssembly; }

    // Tree (UIRect.cpp)

    UIRect* Parent() const { return m_parent; }
    UIRect* FirstChild() const { return m_childFirst; }
    UIRect* NextSibling() const { return m_siblingNext; }
    UIRect& RootElement();
    int HierarchyLevel() const { return m_hierarchyLevel; }
    int Index() const;
    int ChildCount() const { return m_childCount; }
    UIRect* GetChildAt(int index) const;
    void AttachChild(UIRect& child, int index);
    void DetachChild(UIRect& child);
    void DestroyChildren();

    UIRoot* Root() const { return m_root.Get(); }
    bool IsRootElement() const { return m_isRootElement; }
    /// For a root to call when it adopts a root element, or with null when it releases one.
    void SetRoot(UIRoot* root, bool isRootElement);
    void ReleaseMeshData();

    /// The node's link in its tree's draw chain; null until it has something to draw or to hit.
    DepthHandler* Handler() const { return m_depthHandler ? &*m_depthHandler : nullptr; }
    /// True when it made one.
    bool SetupDepthHandler();

    // Components (UIRectComponents.cpp). Each takes itself off its list when it is destroyed.

    const std::vector<Ptr<Pravix::Graphics>>& Graphics() const { return m_graphics; }
    void AttachGraphics(Pravix::Graphics& graphics);
    void MoveGraphics(Pravix::Graphics& graphics, int index);
    void RemoveGraphics(Pravix::Graphics& graphics);
    void DestroyGraphics();

    const std::vector<Ptr<Modifier>>& Modifiers() const { return m_modifiers; }
    void InitModifier(Modifier& modifier);
    void RemoveModifier(Modifier& modifier);
    void DestroyModifiers();

    const std::vector<Ptr<Controller>>& Controllers() const;
    void InitController(Controller& controller);
    void RemoveController(Controller& controller);
    void DestroyControllers();

    const std::vector<Ptr<ElementAnimation>>& Animations() const;
    void InitAnimation(ElementAnimation& animation);
    void RemoveAnimation(ElementAnimation& animation);
    void DestroyAnimations();

    PointerReceiver* Receiver() const;
    PointerReceiver& SetupReceiver();

    // State (UIRectState.cpp)

    bool ActiveSelf() const { return m_activeSelf; }
    bool VisibleSelf() const { return m_visibleSelf; }
    bool InteractableSelf() const { return m_interactableSelf; }
    /// The element and all its ancestors are active. It may still be hidden.
    bool IsActiveInTree() const { return m_activeSelf && m_activeInHierarchy; }
    bool IsActive() const { return IsActiveInTree() && !m_hidden; }
    /// True when the element is drawn.
    bool IsVisible() const { return m_visibleSelf && IsActive() && !m_culled; }
    bool IsInteractable() const { return m_interactableSelf && m_interactableInHierarchy && IsVisible(); }
    bool IsInteractableHierarchy() const { return m_interactableHierarchy; }
    bool IsHidden() const { return m_hidden; }
    bool IsCulled() const { return m_culled; }
    /// True when the parent's layout makes room for the element on an axis.
    bool TakesPartInLayout(Axle axle) const { return IsActive() && !Ruler(axle).LayoutIgnorance(); }

    void SetActiveSelf(bool flag);
    void SetVisibleSelf(bool flag);
    void SetInteractableSelf(bool flag);
    void SetHierarchyInteractability(bool flag);
    void SetCulled(bool flag) { m_culled = flag; }
    void Hide(const void* lock);
    void Show(const void* lock);
    bool ConsumesPointer() const { return m_consumesPointer; }
    void SetConsumesPointer(bool flag);
    int LayoutPriority() const { return m_layoutPriority; }
    void SetLayoutPriority(int16_t priority);

    int Layer() const { return m_layer; }
    Pravix::LayerOrigin LayerOrigin() const { return m_layerOrigin; }
    int LayerOffset() const { return m_layerOffset; }
    void SetLayer(Pravix::LayerOrigin origin, int offset);

    Pravix::InheritColor InheritColor() const { return m_inheritsColor; }
    void SetInheritColor(Pravix::InheritColor mode);
    const Kandrel::Color& Color() const { return m_color; }
    void SetColor(const Kandrel::Color& color);
    const Kandrel::Color& RenderColor() const { return m_renderColor; }

    sID<Pravix::TextureAtlas> PreferredAtlasId() const { return m_preferredAtlasId; }
    void SetPreferredTextureAtlas(sID<Pravix::TextureAtlas> id);
    sID<Pravix::TextureAtlas> TextureAtlasId() const;
    /// The first that exists of the own preference, the inherited one and the default; null without a core.
    Pravix::TextureAtlas* TextureAtlas() const;

    Pravix::Viewport* Viewport() const { return m_viewport.get(); }
    /// That of the nearest ancestor that has one.
    Pravix::Viewport* AffectiveViewport() const;
    /// The same, as it was at the last `Update`, and without a walk up the tree.
    Pravix::Viewport* UpdatedAffectiveViewport() const { return m_affectiveViewport; }
    void SetViewportMode(ViewportMode mode);
    bool ViewportClipping() const { return m_viewportClipping; }
    void SetViewportClipping(bool flag);

    bool DebugDraw() const;
    void SetDebugDraw(bool flag);

    // Rules, and marking what they must evaluate anew (UIRectLayout.cpp)

    Pravix::Ruler& Ruler(Axle axle) const { return *m_rulers[static_cast<size_t>(axle)]; }
    Pravix::Layout& Layout() const { return *m_layout; }
    /// Each keeps a copy of the rule, with the given settings.
    void SetRuler(Axle axle, const Pravix::Ruler& kind, RulerData settings);
    void SetLayout(const Pravix::Layout& kind, LayoutData settings);

    void MarkDirty();
    /// For the layout to call when one of its settings has changed.
    void MarkLayoutDirty();
    /// The element's size or position on an axis may have changed.
    void MarkDirty(Axle axle);
    /// Only the position may have changed.
    void MarkDirtyPosition(Axle axle);
    /// For graphics to call when their natural size, or their visibility, changes.
    void MarkGraphicsSizeDirty();
    void MarkDirtyMatrixAndViewport();
    /// Tells the parent that the room which this element takes has changed.
    void SetRelativeDirty();
    bool IsDirty(Axle axle) const { return On(axle).sizeMarked || On(axle).positionMarked; }

    /// Asks the memory for the first `bytes` of the node, which a walk is about to read.
    void Prefetch(size_t bytes) const {
        const auto* start = reinterpret_cast<const char*>(this);
        for (size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(start + offset);
    }

    /// The distance between two nodes that were made one after the other: the pool gives each its own cache lines.
    static constexpr size_t NodeStride() { return (sizeof(UIRect) + 63) / 64 * 64; }
    /// The start of a node: what the draw and hit walks read, the handler's links, the flags, the layer, the list of
    /// graphics and the handle.
    static constexpr size_t HANDLER_BYTES = 128;
    /// The first line of a node, which holds its handler; the flags, the layer, the list of graphics and the handle
    /// follow in the next.
    static constexpr size_t LINK_BYTES = 64;
    /// The node without its last line, which holds only what its life and its rare parts need: all that laying out
    /// and drawing it reads.
    static constexpr size_t LIVE_BYTES = 768;

    /// How far ahead of the child that it measures a layout asks for the next ones.
    static constexpr int MEASURE_AHEAD = 4;
    /// While a layout measures its children on an axis one after another, this one the current and `ahead` the one
    /// `MEASURE_AHEAD` places on: asks the memory for what measuring reads of `ahead` and of the nodes of its subtree,
    /// and for the links of the child twice as far, so that the walk finds `ahead`'s successor at hand. A child's
    /// subtree is taken to be the nodes that lie between it and its next sibling, where the pool puts a tree that is
    /// built in one go, and the child twice as far to lie as far apart as the next; reading ahead never faults, even
    /// where a guess is wrong.
    void PrefetchMeasuredAhead(const UIRect* ahead, Axle axle) const;

    /// Asks the memory for bytes `[from, to)` of the nodes that lie `count` places after this one in its block. The
    /// pool hands out nodes in the order they are made, so a walk in tree order finds those next. Reading ahead never
    /// faults, even past the block.
    void PrefetchFollowing(int count, size_t from, size_t to) const {
        const auto start = reinterpret_cast<uintptr_t>(this) + static_cast<uintptr_t>(count) * NodeStride();
        for (size_t offset = from; offset < to; offset += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
    }

    // Evaluation (UIRectLayout.cpp)

    bool CanUpdate() const { return IsActiveInTree() && m_root; }
    /// Brings the geometry, the matrices and the view rectangle up to date, the ancestors' first.
    void Update();
    /// Goes up whenever the geometry or a matrix has changed. Read it after `Update`.
    uint16_t Revision() const { return m_revision; }

    /// The size on one axis. These evaluate only what that takes: no position, no matrix.
    float Size(Axle axle);
    float InnerSize(Axle axle);
    /// Where the padded area starts, measured from the element's origin.
    float InnerMin(Axle axle);
    /// The room that the parent has for this element; infinite where the parent follows its content without limit.
    Float2 ContainerSize();
    /// What the layout's `ContentSize` gives on an axis with the node's own padding. Within one request for geometry it
    /// is measured once: a list sized by its content measures its children, and then evaluates each of them, which
    /// would measure each child's children once more.
    float MeasureContent(Axle axle);

    /// For the parent's layout: lets the element's ruler size or place it in a container.
    void EvaluateSize(Axle axle, float container);
    void EvaluatePosition(Axle axle, float offset, float container);
    /// For the parent's layout: dictates the size, or the position measured from the parent's origin.
    void ApplySize(Axle axle, float size);
    void ApplyPosition(Axle axle, float position);
    /// The geometry as it was last evaluated.
    Kandrel::Rect LastRect() const { return {m_axes[0].position, m_axes[1].position, m_axes[0].size, m_axes[1].size}; }
    float LastSize(Axle axle) const { return On(axle).size; }

    // Read-outs, each of which brings the node up to date (UIRectLayout.cpp)

    float X() { return Position().x; }
    float Y() { return Position().y; }
    float Width() { return Size(Axle::HORIZONTAL); }
    float Height() { return Size(Axle::VERTICAL); }
    float InnerWidth() { return InnerSize(Axle::HORIZONTAL); }
    float InnerHeight() { return InnerSize(Axle::VERTICAL); }
    Float2 Position() { return Rect().Position(); }
    Float2 Size() { return Rect().Size(); }
    Float2 Center() { return Rect().Center(); }
    Kandrel::Rect Rect();
    Kandrel::Bounds Bounds();
    Kandrel::Bounds InnerBounds();
    Float2 ScreenPosition() { return ToScreenPosition({0, 0}); }
    Float2 ScreenCenter() { return ToScreenPosition(Size() * 0.5f); }
    Float2 ScreenSize() { return ToScreenScale(Size()); }
    Float2 ToScreenPosition(Float2 elementPoint);
    Float2 ToScreenScale(Float2 layoutVector);
    Float2 ToLayoutPosition(Float2 screenPoint);
    Float2 ToLayoutScale(Float2 screenVector);
    /// To the coordinates that vertices are written in: the root's, or those of the nearest viewport.
    const Matrix2x3& MatrixLayoutToMesh();
    const Matrix2x3& MatrixLayoutToScreen();
    const Matrix2x3& MatrixScreenToLayout();

private:
    enum class Life : uint8_t { ALIVE, DYING, FREE };

    // Room for the usual kinds of ruler and layout within the node.
    static constexpr size_t RULER_BYTES = 80;
    static constexpr size_t LAYOUT_BYTES = 128;
    // The start of a node, up to the marks of its axes: what marking reads.
    static constexpr size_t MARKING_BYTES = 192;
    // What a layout reads of a child that it measures, beside its rule: the flags, the links and the marks.
    static constexpr size_t MEASURED_FROM = 64;
    static constexpr size_t MEASURED_TO = 192;

    /// The rule of one axis, its last results, and what of them is in doubt.
    struct Axis {
        // The marks come first: with the links, those of both axes share one cache line, which is all that marking
        // reads of a node beside its flags.
        bool sizeMarked = true;
        bool positionMarked = true;
        bool ruleChanged = true;      ///< The ruler may answer differently even for the same container.
        bool childrenMarked = false;  ///< No child has been evaluated since all were marked.
        bool evaluating = false;
        bool readEarly = false;  ///< The size was read while it was being evaluated.
        // What the ruler's size depends on, which is fixed for its kind; marking asks it of many nodes.
        bool contentSized = false;
        bool otherAxleSized = false;
        /// The layout places each child on this axis by its siblings, which marking asks of every parent it passes.
        bool childrenBySiblings = false;
        float position = 0;
        float size = 0;
        float innerMin = 0;
        float innerSize = 0;
        float container = 0;  ///< What the ruler was last given.
    };

    struct Matrices {
        Matrix2x3 layoutToMesh = Matrix2x3::Identity;
        Matrix2x3 layoutToScreen = Matrix2x3::Identity;
        Matrix2x3 screenToLayout = Matrix2x3::Identity;

        bool operator==(const Matrices&) const = default;
    };

    class Evaluation;

    /// What few nodes have, in a block of its own that is made when first needed: the walks over the tree then read
    /// less memory.
    struct Extras {
        std::string name;
        Ptr<UIAssembly> uiAssembly;
        std::vector<Ptr<Controller>> controllers;
        std::vector<Ptr<ElementAnimation>> animations;
        std::vector<Ptr<Object>> owned;
        std::vector<const void*> hideLocks;
    };

    Extras& MakeExtras();
    /// Makes every node measure its content anew.
    static void ForgetMeasures();

    Axis& On(Axle axle) { return m_axes[static_cast<size_t>(axle)]; }
    const Axis& On(Axle axle) const { return m_axes[static_cast<size_t>(axle)]; }

    void Deconstruct();
    void LeaveRoot();
    bool IsInSubtreeOf(const UIRect& top) const;
    void Link(UIRect& child, UIRect* predecessor);
    void Unlink(UIRect& child);
    /// Derives all that the subtree inherits, and marks it.
    void FetchParentData();
    void ApplyRoot(UIRoot* root);
    UIRect& LastDescendant();
    /// In tree order.
    UIRect* FindPrevious() const;
    DepthHandler* FindPreviousDepthHandler() const;
    /// The first and the last handler of the subtree; null when it has none.
    std::pair<DepthHandler*, DepthHandler*> DepthHandlerRange();

    template <class T>
    void InitComponent(std::vector<Ptr<T>>& components, T& component);
    template <class T>
    void DestroyComponents(std::vector<Ptr<T>>& components);
    bool HasComponents() const;

    /// How far down a change of state reaches.
    enum class Reach { SELF, ACTIVE, INTERACTABLE };
    void CollectReceivers(Reach reach, std::vector<Ptr<PointerReceiver>>& receivers) const;
    /// Tells the pointer listeners, while they still take input. False when one of them destroyed this element.
    bool DisableReceivers(Reach reach);
    // Each Derive works out the value of this one node from its parent, and says whether it changed.
    void DeriveInheritedFlags();
    bool DeriveLayer();
    bool DeriveColor();
    bool DeriveInheritedAtlas();
    void SetActivityInHierarchy(bool flag);
    void SetInteractabilityInHierarchy(bool flag);
    void PassAtlasDown();
    void UpdateLayer();
    void UpdateColor();
    sID<Pravix::TextureAtlas> EffectiveAtlasPreference() const;
    void SetGraphicsDirty();

    void BindRuler(Axle axle, const Pravix::Ruler& kind);
    void BindLayout(const Pravix::Layout& kind);
    /// Copies what marking asks of the layout into the node.
    void ReadLayoutTraits();
    void MarkAsNew();
    void MarkWithDependents(Axle axle);
    void MarkParent(Axle axle);
    void MarkSubtree(Axle axle);
    void MarkChildren(Axle axle);
    void MarkOtherAxle(Axle axle);
    void ClearMark(Axle axle, bool Axis::*mark);
    void FollowRenderTarget();
    /// The container of an element that no layout serves.
    float UnmanagedContainer(Axle axle) const;
    /// False when an update of this node, or of one above it, is in progress.
    bool Resolve();
    void ResolveSize(Axle axle);
    void ResolvePosition(Axle axle);
    /// Stores the size and the padded area, and says whether either changed.
    bool StoreSize(Axle axle, float size);
    Matrices MatricesOfChildren() const;
    void UpdateMatrices();
    void UpdateViewport();

    // The draw and hit walks read the handler's links together with the flags and the layer after it.
    mutable std::optional<DepthHandler> m_depthHandler;
    Life m_life = Life::ALIVE;
    bool m_isRootElement = false;
    bool m_outdated = true;  ///< `Update` has work to do. It then has for every active descendant too.
    bool m_updating = false;
    bool m_readContainer = false;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_visibleSelf = true;
    bool m_interactableSelf = true;
    bool m_interactableHierarchy = true;
    bool m_interactableInHierarchy = true;
    bool m_hidden = false;
    bool m_culled = false;
    bool m_consumesPointer = false;
    bool m_viewportClipping = true;
    bool m_layoutShapesChildren = false;  ///< What the layout's `RelativeToAspectRatio` says, for marking.
    uint16_t m_revision = 0;
    int16_t m_layoutPriority = 0;
    int m_layer = 0;
    std::vector<Ptr<Pravix::Graphics>> m_graphics;
    UIElement m_element;  ///< Gathered with the flags by the draw walk.

    // Marking reads the links that lead down and along together with the state of both axes.
    UIRect* m_parent = nullptr;
    UIRect* m_siblingNext = nullptr;
    UIRect* m_childFirst = nullptr;
    std::array<Axis, 2> m_axes;
    UIRect* m_siblingPrevious = nullptr;
    UIRect* m_childLast = nullptr;
    // Then what an update of the matrices reads.
    Matrices m_matrices;
    std::unique_ptr<Pravix::Viewport> m_viewport;
    std::vector<Ptr<Modifier>> m_modifiers;
    int m_childCount = 0;
    int m_hierarchyLevel = 0;
    Weak<UIRoot> m_root;
    Pravix::LayerOrigin m_layerOrigin = Pravix::LayerOrigin::PARENT;
    int m_layerOffset = 0;
    Pravix::Viewport* m_affectiveViewport = nullptr;

    std::array<RuleRecord<Pravix::Ruler, RULER_BYTES>, 2> m_rulers;
    RuleRecord<Pravix::Layout, LAYOUT_BYTES> m_layout;
    /// What `MeasureContent` gave on each axis, and in which round of a request.
    std::array<float, 2> m_content{};
    std::array<uint32_t, 2> m_contentRound{};

    Pravix::InheritColor m_inheritsColor = Pravix::InheritColor::MULTIPLY;
    Kandrel::Color m_color{1, 1, 1, 1};
    Kandrel::Color m_renderColor{1, 1, 1, 1};
    sID<Pravix::TextureAtlas> m_preferredAtlasId;
    sID<Pravix::TextureAtlas> m_preferredAtlasIdInHierarchy;
    /// Every graphic asks for its atlas when it is laid out.
    mutable Weak<Pravix::TextureAtlas> m_textureAtlas;

    uint64_t m_id = 0;
    Weak<PravixCore> m_creationCore;
    std::unique_ptr<Extras> m_extras;

public:
    /// Raised as `Destroy` begins. Declared last, so that a node starts with what its walks read.
    Event<> OnDestroying;
};

}  // namespace Pravix
