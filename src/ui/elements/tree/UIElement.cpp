/*
 * Turns calls on an element handle into calls on the UIRect that the handle names. Data looks the
 * node up anew on each call and throws once the element is destroyed, while TryData gives null to
 * code that can go on without a node. Graphics, modifiers, controllers, animations and children
 * can be read through Collection, which acts as empty after its element is destroyed instead of
 * throwing. Pointer listeners sit in a receiver that a node may lack, so reading or removing them
 * starts with a null check.
 */
#include "ui/elements/tree/UIElement.h"

#include "foundation/text/Utf.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/input/PointerReceiver.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/controllers/Controller.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

// Lets a missing node, such as the parent of a base element, become an empty handle instead of a
// null access.
UIElement HandleOf(const UIRect* node) {
    return node ? node->Element() : UIElement();
}

template <class T>
T* At(const std::vector<Ptr<T>>& components, int index) {
    // std::ssize is signed, so the comparison with an int index stays correct. Any index outside
    // the list, -1 included, gives null.
    return index >= 0 && index < std::ssize(components) ? components[index].Get() : nullptr;
}

// Picks the node's list by component type at compile time. The result refers to the node's own
// vector, so it follows later changes and must not be kept beyond the node.
template <class T>
const std::vector<Ptr<T>>& ComponentsOf(const UIRect& node) {
    if constexpr (std::is_same_v<T, Graphics>) return node.Graphics();
    if constexpr (std::is_same_v<T, Modifier>) return node.Modifiers();
    if constexpr (std::is_same_v<T, Controller>) return node.Controllers();
    if constexpr (std::is_same_v<T, ElementAnimation>) return node.Animations();
}

// Takes the question to ask as a pointer to member, so that touch and mouse share one loop. Empty
// entries in the list are skipped, and a node without a receiver counts as 0.
int CountListeners(const UIRect& node, bool (PointerListener::*listens)() const) {
    if (!node.Receiver()) return 0;
    return static_cast<int>(std::ranges::count_if(node.Receiver()->Listeners(), [&](const auto& listener) {
        return listener && std::invoke(listens, *listener);
    }));
}

// A component that sits on another element, or on none, is left alone without an error.
void DestroyIfOn(const UIRect& node, ElementComponent& component) {
    if (component.Element() == node.Element()) component.Destroy();
}

}  // namespace

UIElement UIElement::Create(UIElement parent, const Ruler& horizontal, const Ruler& vertical) {
    // The namespace is spelled out because inside the class the plain name Layout means the member
    // function. The same holds for the other types that share a name with a member.
    return Create(parent, horizontal, vertical, Pravix::Layout());
}

UIElement UIElement::Create(UIElement parent, const Ruler& horizontal, const Ruler& vertical,
                            const Pravix::Layout& layout) {
    // TryData is used on purpose: an empty or destroyed parent gives null, and the element is then
    // made without a parent instead of throwing.
    return UIRect::FromPool(parent.TryData(), horizontal, vertical, layout).Element();
}

UIElement UIElement::Create(UIRoot& root, const Ruler& horizontal, const Ruler& vertical) {
    return Create(root, horizontal, vertical, Pravix::Layout());
}

UIElement UIElement::Create(UIRoot& root, const Ruler& horizontal, const Ruler& vertical,
                            const Pravix::Layout& layout) {
    // The element is first made without a parent and only then handed to the root, which takes it
    // as one of its root elements.
    const UIElement element = Create(UIElement(), horizontal, vertical, layout);
    root.AddRootElement(element);
    return element;
}

void UIElement::ThrowWrongKind() {
    throw InvalidOperationError("The element's ruler or layout is of another kind.");
}

UIRect* UIElement::TryData() const {
    return UIRect::Find(*this);
}

UIRect& UIElement::Data() const {
    if (UIRect* node = TryData()) return *node;
    throw InvalidOperationError("UI element has been already destroyed!");
}

// Differs from Data only in the message of the error.
UIRect& UIElement::DataForChange() const {
    if (UIRect* node = TryData()) return *node;
    throw InvalidOperationError("UI element has been destroyed!");
}

uint64_t UIElement::Id() const {
    return Data().Id();
}

const std::string& UIElement::Name() const {
    return Data().Name();
}

void UIElement::SetName(std::string_view name) const {
    const std::string_view kept = TruncateUtf16(name, MAX_NAME_LENGTH);
    // The shortened name is set before the error is logged, so a name that is too long still takes
    // effect in its cut form.
    Data().SetName(std::string(kept));
    // Both sizes are in bytes, although the limit counts UTF-16 units. That is enough here, since
    // they differ only when something was cut.
    if (kept.size() == name.size()) return;
    D::E(fmt::format(
        "Element name can not be longer than {} characters. Given element name is {} and it will be truncated.",
        MAX_NAME_LENGTH, name));
}

void UIElement::Destroy() const {
    Data().Destroy();
}

void UIElement::DestroyChildren() const {
    Data().DestroyChildren();
}

Event<>& UIElement::DestroyEvent() const {
    return Data().OnDestroying;
}

void UIElement::AddDestroyListener(Action listener) const {
    // The element owns what Subscribe returns, so the caller has no subscription to keep.
    Own(DestroyEvent().Subscribe(std::move(listener)));
}

void UIElement::RemoveDestroyListener(const Object* owner) const {
    DestroyEvent().Remove(owner);
}

void UIElement::Own(Ptr<Object> object) const {
    Data().Own(std::move(object));
}

void UIElement::Disown(const Object* object) const {
    Data().Disown(object);
}

void UIElement::AttachAssembly(UIAssembly& assembly) const {
    Data().AttachAssembly(assembly);
}

UIAssembly* UIElement::Assembly() const {
    return Data().Assembly();
}

bool UIElement::IsBaseElement() const {
    return Data().IsBaseElement();
}

UIElement UIElement::Parent() const {
    return HandleOf(Data().Parent());
}

UIElement UIElement::RootElement() const {
    return Data().RootElement().Element();
}

UIRoot* UIElement::Root() const {
    return Data().Root();
}

int UIElement::Index() const {
    return Data().Index();
}

int UIElement::ChildCount() const {
    return Data().ChildCount();
}

int UIElement::ActiveChildCount() const {
    int count = 0;
    // Adds 1 for each child whose own flag is on. Flags of on, off and on give 2, even while this
    // element itself is inactive.
    for (const UIRect* child = Data().FirstChild(); child; child = child->NextSibling()) count += child->ActiveSelf();
    return count;
}

ChildList UIElement::Children() const {
    // Goes through Data, so asking a destroyed element for its list throws. A list obtained
    // earlier just becomes empty.
    return ChildList(Data().Element());
}

UIElement UIElement::GetChildAt(int index) const {
    return HandleOf(Data().GetChildAt(index));
}

int UIElement::ChildIndex(UIElement child) const {
    // The parent is checked first because Index counts among the child's own siblings, which may
    // belong to another element.
    return IsParentOf(child) ? child.Index() : -1;
}

bool UIElement::IsChildOf(UIElement parent) const {
    const UIRect* own = Data().Parent();
    // The test for null matters: a base element has no parent and a destroyed handle has no node,
    // and the two nulls would otherwise compare equal.
    return own && own == parent.TryData();
}

bool UIElement::IsParentOf(UIElement child) const {
    // Looked up before the child is tested, so a destroyed element throws even when the child is
    // empty.
    const UIRect& self = Data();
    return child && child.Data().Parent() == &self;
}

void UIElement::AttachChild(UIElement child) const {
    // The current child count serves as the index, which asks for the place after the last child.
    // An empty child passes through without effect and is reported on the next line.
    AttachChild(child, ChildCount());
    if (!child) D::E("Attach child failed!");
}

void UIElement::AttachChild(UIElement child, int index) const {
    UIRect& self = Data();
    // An empty child is ignored without a message here; only the overload without an index logs
    // it.
    if (child) self.AttachChild(child.Data(), index);
}

void UIElement::DetachChild(UIElement child) const {
    UIRect& self = Data();
    if (!child) return D::E("Detaching child failed!");
    self.DetachChild(child.Data());
}

void UIElement::AttachParent(UIElement parent) const {
    // An empty parent means detaching, so callers can pass on whatever handle they have.
    if (!parent) return DetachParent();
    // A child that is already there keeps its place among its siblings. Attaching it again would
    // move it to the end.
    if (!IsChildOf(parent)) parent.AttachChild(*this);
}

void UIElement::DetachParent() const {
    // An element without a parent is left as it is, so a second call does nothing.
    if (UIRect* parent = Data().Parent()) parent->DetachChild(Data());
}

void UIElement::MoveTo(int index) const {
    // Moving is attaching to the same parent again at another index. Without a parent there is no
    // order to change, and the call does nothing.
    if (UIRect* parent = Data().Parent()) parent->AttachChild(Data(), index);
}

Ruler& UIElement::RulerH() const {
    return Data().Ruler(Axle::HORIZONTAL);
}

Ruler& UIElement::RulerV() const {
    return Data().Ruler(Axle::VERTICAL);
}

Layout& UIElement::Layout() const {
    return Data().Layout();
}

void UIElement::SetRulerH(const Ruler& ruler) const {
    // The ruler gives both the kind and the values. ChangeRulerH takes only the kind from its
    // argument.
    DataForChange().SetRuler(Axle::HORIZONTAL, ruler, ruler.Data());
}

void UIElement::SetRulerV(const Ruler& ruler) const {
    DataForChange().SetRuler(Axle::VERTICAL, ruler, ruler.Data());
}

void UIElement::SetLayout(const Pravix::Layout& layout) const {
    DataForChange().SetLayout(layout, layout.Data());
}

void UIElement::ChangeRulerH(const Ruler& kind) const {
    // Passes the values of the current ruler along with the new kind, so that they carry over the
    // switch.
    DataForChange().SetRuler(Axle::HORIZONTAL, kind, RulerH().Data());
}

void UIElement::ChangeRulerV(const Ruler& kind) const {
    DataForChange().SetRuler(Axle::VERTICAL, kind, RulerV().Data());
}

void UIElement::ChangeLayout(const Pravix::Layout& kind) const {
    // As with the rulers, the new kind comes with the values of the layout in use.
    DataForChange().SetLayout(kind, Layout().Data());
}

Float2 UIElement::Offset() const {
    return {RulerH().Offset(), RulerV().Offset()};
}

void UIElement::SetOffset(float horizontal, float vertical) const {
    RulerH().SetOffset(horizontal);
    RulerV().SetOffset(vertical);
}

void UIElement::SetLayoutIgnorance(bool flag) const {
    RulerH().SetLayoutIgnorance(flag);
    RulerV().SetLayoutIgnorance(flag);
}

int UIElement::LayoutPriority() const {
    return Data().LayoutPriority();
}

void UIElement::SetLayoutPriority(int priority) const {
    // The priority is kept in 16 bits, so callers should stay within -32768 to 32767. Beyond that
    // it wraps: 40000 would become -25536.
    Data().SetLayoutPriority(static_cast<int16_t>(priority));
}

bool UIElement::IsActive() const {
    return Data().IsActive();
}

bool UIElement::IsVisible() const {
    return Data().IsVisible();
}

bool UIElement::IsInteractable() const {
    return Data().IsInteractable();
}

bool UIElement::IsCulled() const {
    return Data().IsCulled();
}

bool UIElement::Activity() const {
    return Data().ActiveSelf();
}

void UIElement::SetActivity(bool flag) const {
    Data().SetActiveSelf(flag);
}

bool UIElement::Visibility() const {
    return Data().VisibleSelf();
}

void UIElement::SetVisibility(bool flag) const {
    Data().SetVisibleSelf(flag);
}

bool UIElement::Interactability() const {
    return Data().InteractableSelf();
}

void UIElement::SetInteractability(bool flag) const {
    Data().SetInteractableSelf(flag);
}

void UIElement::SetInteractability(bool own, bool descendants) const {
    SetInteractability(own);
    // Code that reacts to the first change may destroy the element. The check then ends the call
    // quietly, where Data would throw.
    if (!IsDestroyed()) SetHierarchyInteractability(descendants);
}

void UIElement::SetHierarchyInteractability(bool descendants) const {
    Data().SetHierarchyInteractability(descendants);
}

bool UIElement::ConsumePointer() const {
    return Data().ConsumesPointer();
}

void UIElement::SetConsumePointer(bool flag) const {
    Data().SetConsumesPointer(flag);
}

void UIElement::Hide(const void* lock) const {
    Data().Hide(lock);
}

void UIElement::Show(const void* lock) const {
    Data().Show(lock);
}

bool UIElement::DebugDraw() const {
    return Data().DebugDraw();
}

void UIElement::SetDebugDraw(bool flag) const {
    Data().SetDebugDraw(flag);
}

int UIElement::Layer() const {
    return Data().Layer();
}

LayerOrigin UIElement::LayerOrigin() const {
    return Data().LayerOrigin();
}

int UIElement::LayerOffset() const {
    return Data().LayerOffset();
}

void UIElement::SetLayerOrigin(Pravix::LayerOrigin origin) const {
    // The node takes origin and offset together, so the current offset is read back to keep it.
    Data().SetLayer(origin, LayerOffset());
}

void UIElement::SetLayerOffset(int offset) const {
    Data().SetLayer(LayerOrigin(), offset);
}

void UIElement::SetLayer(Pravix::LayerOrigin origin, int16_t offset) const {
    Data().SetLayer(origin, offset);
}

InheritColor UIElement::InheritColor() const {
    return Data().InheritColor();
}

void UIElement::SetInheritColor(Pravix::InheritColor mode) const {
    Data().SetInheritColor(mode);
}

Color UIElement::Color() const {
    return Data().Color();
}

void UIElement::SetColor(Kandrel::Color color) const {
    Data().SetColor(color);
}

void UIElement::SetOpacity(float alpha) const {
    // Starts from the element's own colour, not from RenderColor, which would mix the parent's
    // colour into it.
    SetColor(Color().ModifyA(alpha));
}

Color UIElement::RenderColor() const {
    return Data().RenderColor();
}

sID<TextureAtlas> UIElement::PreferredTextureAtlasId() const {
    return Data().PreferredAtlasId();
}

std::string UIElement::PreferredTextureAtlasName() const {
    return std::string(PreferredTextureAtlasId().Name());
}

void UIElement::SetPreferredTextureAtlas(sID<TextureAtlas> id) const {
    Data().SetPreferredTextureAtlas(id);
}

void UIElement::SetPreferredTextureAtlas(std::string_view name) const {
    SetPreferredTextureAtlas(sID<TextureAtlas>(name));
}

void UIElement::SetPreferredTextureAtlas(const TextureAtlas* atlas) const {
    // Null becomes a default id, so passing no atlas takes the preference back.
    SetPreferredTextureAtlas(atlas ? atlas->Id() : sID<TextureAtlas>());
}

sID<TextureAtlas> UIElement::TextureAtlasId() const {
    return Data().TextureAtlasId();
}

ViewportMode UIElement::ViewportMode() const {
    // The mode is not read from a field: an element is in mode ON exactly while it has a viewport.
    return Viewport() ? Pravix::ViewportMode::ON : Pravix::ViewportMode::OFF;
}

void UIElement::SetViewportMode(Pravix::ViewportMode mode) const {
    Data().SetViewportMode(mode);
}

Viewport* UIElement::Viewport() const {
    return Data().Viewport();
}

Viewport* UIElement::AffectiveViewport() const {
    return Data().AffectiveViewport();
}

Matrix2x3 UIElement::MatrixViewToLayout() const {
    return Data().MatrixScreenToLayout();
}

Matrix2x3 UIElement::MatrixLayoutToView() const {
    return Data().MatrixLayoutToScreen();
}

float UIElement::Width() const {
    return Data().Width();
}

float UIElement::Height() const {
    return Data().Height();
}

Float2 UIElement::Position() const {
    return Data().Position();
}

Float2 UIElement::Size() const {
    return Data().Size();
}

Float2 UIElement::Center() const {
    return Data().Center();
}

Rect UIElement::Rect() const {
    return Data().Rect();
}

Bounds UIElement::Bounds() const {
    return Data().Bounds();
}

Bounds UIElement::InnerBounds() const {
    return Data().InnerBounds();
}

float UIElement::InnerWidth() const {
    return Data().InnerWidth();
}

float UIElement::InnerHeight() const {
    return Data().InnerHeight();
}

Float2 UIElement::ScreenPosition() const {
    return Data().ScreenPosition();
}

Float2 UIElement::ScreenCenter() const {
    return Data().ScreenCenter();
}

Float2 UIElement::ScreenSize() const {
    return Data().ScreenSize();
}

Float2 UIElement::ToScreenPosition(Float2 elementPoint) const {
    return Data().ToScreenPosition(elementPoint);
}

Float2 UIElement::ToScreenScale(Float2 layoutVector) const {
    return Data().ToScreenScale(layoutVector);
}

Float2 UIElement::ToLayoutPosition(Float2 screenPoint) const {
    return Data().ToLayoutPosition(screenPoint);
}

Float2 UIElement::ToLayoutScale(Float2 screenVector) const {
    return Data().ToLayoutScale(screenVector);
}

Float2 UIElement::ToElementPosition(Float2 screenPoint) const {
    // Position is in layout units, so the point must be converted before the subtraction. A screen
    // point that lands on (130, 80) in the layout gives (30, 30) for an element at (100, 50).
    return ToLayoutPosition(screenPoint) - Position();
}

void UIElement::AttachGraphics(Pravix::Graphics& graphics) const {
    Data().AttachGraphics(graphics);
}

int UIElement::GraphicCount() const {
    return Graphics().Count();
}

GraphicsList UIElement::Graphics() const {
    return GraphicsList(Data().Element());
}

Graphics* UIElement::GetGraphicAt(int index) const {
    // An index outside the list gives null, since the collection checks it.
    return Graphics()[index];
}

void UIElement::DestroyGraphics(Pravix::Graphics& graphics) const {
    DestroyIfOn(Data(), graphics);
}

void UIElement::AttachModifier(Modifier& modifier) const {
    Data().InitModifier(modifier);
}

int UIElement::ModifierCount() const {
    return Modifiers().Count();
}

ModifierList UIElement::Modifiers() const {
    return ModifierList(Data().Element());
}

Modifier* UIElement::GetModifierAt(int index) const {
    return Modifiers()[index];
}

void UIElement::DestroyModifier(Modifier& modifier) const {
    Data();  // Throws once this element is destroyed, as every member does.
    modifier.Destroy();
}

void UIElement::DestroyModifiers() const {
    Data().DestroyModifiers();
}

void UIElement::AttachController(Controller& controller) const {
    Data().InitController(controller);
}

int UIElement::ControllerCount() const {
    return Controllers().Count();
}

ControllerList UIElement::Controllers() const {
    return ControllerList(Data().Element());
}

Controller* UIElement::GetControllerAt(int index) const {
    return Controllers()[index];
}

void UIElement::DestroyController(Controller& controller) const {
    DestroyIfOn(Data(), controller);
}

void UIElement::DestroyControllers() const {
    Data().DestroyControllers();
}

ElementAnimation& UIElement::CreateAnimation(sID<ElementAnimation> id) const {
    auto animation = New<ElementAnimation>();
    // The id is set before the animation is attached, so that code running on attachment already
    // finds it.
    animation->SetId(id);
    Data().InitAnimation(*animation);
    // The local pointer ends here, and the reference stays valid because the element owns the
    // animation from now on.
    return *animation;
}

ElementAnimation& UIElement::CreateAnimation(std::string_view id) const {
    return CreateAnimation(sID<ElementAnimation>(id));
}

int UIElement::AnimationCount() const {
    return Animations().Count();
}

AnimationList UIElement::Animations() const {
    return AnimationList(Data().Element());
}

ElementAnimation* UIElement::GetAnimationAt(int index) const {
    return Animations()[index];
}

ElementAnimation* UIElement::FindAnimation(sID<ElementAnimation> id) const {
    for (const auto& animation : Data().Animations()) {
        // Nothing in CreateAnimation keeps ids unique. When several animations share one, the
        // first in the element's list is returned.
        if (animation->Id() == id) return animation.Get();
    }
    return nullptr;
}

ElementAnimation* UIElement::FindAnimation(std::string_view id) const {
    return FindAnimation(sID<ElementAnimation>(id));
}

void UIElement::DestroyAnimation(ElementAnimation& animation) const {
    Data();  // Throws once this element is destroyed, as every member does.
    animation.Destroy();
}

void UIElement::DestroyAnimations() const {
    Data().DestroyAnimations();
}

void UIElement::AddPointerListener(const Ptr<PointerListener>& listener) const {
    UIRect& self = Data();
    // SetupReceiver is reached only with a real listener, so an empty one leaves the element
    // without the receiver it does not need.
    if (listener) self.SetupReceiver().AddListener(listener);
}

void UIElement::RemovePointerListener(const Ptr<PointerListener>& listener) const {
    // Uses Receiver and not SetupReceiver, since an element that never had a listener has nothing
    // to remove.
    if (PointerReceiver* receiver = Data().Receiver(); receiver && listener) receiver->RemoveListener(listener);
}

void UIElement::RemovePointerListeners() const {
    if (PointerReceiver* receiver = Data().Receiver()) receiver->RemoveListeners();
}

std::vector<Ptr<PointerListener>> UIElement::PointerListeners() const {
    const PointerReceiver* receiver = Data().Receiver();
    if (!receiver) return {};
    // Returns a copy, so the caller can add or remove listeners while walking through it.
    return {receiver->Listeners().begin(), receiver->Listeners().end()};
}

int UIElement::TouchListenerCount() const {
    return CountListeners(Data(), &PointerListener::ListeningTouch);
}

int UIElement::MouseListenerCount() const {
    return CountListeners(Data(), &PointerListener::ListeningMouse);
}

// Moves to the next item that still exists, so a loop may destroy items ahead of it. If items 1
// and 2 are destroyed while item 0 is handled, the index goes from 0 to 3.
template <class Item>
auto Collection<Item>::Iterator::operator++() -> Iterator& {
    const auto isDestroyed = [](Item item) {
        if constexpr (std::is_pointer_v<Item>) {
            return item->IsDestroyed();
        } else {
            return item.IsDestroyed();
        }
    };
    ++m_index;
    while (m_index < m_items.size() && isDestroyed(m_items[m_index])) ++m_index;
    return *this;
}

template <class Item>
int Collection<Item>::Count() const {
    // Asked first because Data would throw for a destroyed element, while a collection is meant to
    // be empty then.
    if (IsDestroyed()) return 0;
    if constexpr (std::is_pointer_v<Item>) {
        return static_cast<int>(ComponentsOf<std::remove_pointer_t<Item>>(m_element.Data()).size());
    } else {
        return m_element.ChildCount();
    }
}

template <class Item>
Item Collection<Item>::operator[](int index) const {
    // The empty braces give null for a component type and an empty handle for an element.
    if (IsDestroyed()) return {};
    if constexpr (std::is_pointer_v<Item>) {
        return At(ComponentsOf<std::remove_pointer_t<Item>>(m_element.Data()), index);
    } else {
        return m_element.GetChildAt(index);
    }
}

template <class Item>
std::vector<Item> Collection<Item>::ToVector() const {
    std::vector<Item> items;
    if (IsDestroyed()) return items;
    items.reserve(Count());
    if constexpr (std::is_pointer_v<Item>) {
        // Count is asked again on each pass, and operator[] checks the index as well.
        for (int index = 0; index < Count(); ++index) items.push_back((*this)[index]);
    } else {
        // Follows the sibling links, which visits each child once without a lookup by index.
        for (UIRect* child = m_element.Data().FirstChild(); child; child = child->NextSibling()) {
            items.push_back(child->Element());
        }
    }
    return items;
}

// The members of Collection are defined in this file, so every item type must be listed here. A
// new component type also needs its branch in ComponentsOf.
template class Collection<UIElement>;
template class Collection<Graphics*>;
template class Collection<Modifier*>;
template class Collection<Controller*>;
template class Collection<ElementAnimation*>;

}  // namespace Pravix
