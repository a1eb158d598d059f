/*
 * Exercises the element tree: linking, destruction, activity, inherited values and the components
 * an element carries. Elements are light handles on pooled nodes, so the tests compare what a
 * handle reports with the state of the node behind it. Asking for a rect lays the tree out and
 * clears the dirty marks, and several tests do so first to see which marks a later change sets.
 * Impossible requests are expected to be logged, to throw or to return nothing, depending on the
 * call.
 */
#include <gmock/gmock.h>

#include "support/ui/ElementTest.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Modifiers.h"

namespace Pravix {
namespace {

using testing::ElementsAre;
using Testing::HasRect;
using Testing::WrappingGraphics;
using ElementTree = Testing::ElementTest;

TEST_F(ElementTree, ChildrenAreInsertedAndMovedAtClampedIndices) {
    const auto parent = Box(10, 10), a = Box(parent, 1, 1), b = Box(parent, 1, 1), c = Box({}, 1, 1);
    // An index below 0 means the front and one past the end means the back. The order goes from c,
    // a, b to a, b, c and then to b, a, c.
    parent.AttachChild(c, -4);
    EXPECT_THAT(parent.Children().ToVector(), ElementsAre(c, a, b));
    c.MoveTo(99);
    b.MoveTo(0);
    EXPECT_THAT(parent.Children().ToVector(), ElementsAre(b, a, c));
    // Reading the rect clears the marks left by the moves; without it the check below would see
    // those instead of the effect of the attach.
    b.Rect();
    parent.AttachChild(b, 0);  // where it is already: nothing to lay out again
    EXPECT_FALSE(parent.Data().IsDirty(Axle::HORIZONTAL) || b.Data().IsDirty(Axle::HORIZONTAL));
    EXPECT_EQ(parent.ChildIndex(c), 2);
    EXPECT_EQ(parent.ChildIndex(parent), -1);
    EXPECT_FALSE(parent.GetChildAt(-1) || parent.GetChildAt(3));
    // Attaching to an empty parent detaches the element, which then is its own root.
    a.AttachParent({});
    EXPECT_EQ(a.RootElement(), a);
    EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(ElementTree, ImpossibleLinksAreLoggedAndChangeNothing) {
    const auto top = Box(10, 10), child = Box(top, 1, 1);
    // The three attaches fail for different reasons: the first would close a cycle, the second
    // links an element to itself, and the third has no child to attach. The detach fails because
    // top is the parent, not the child.
    child.AttachChild(top);
    top.AttachChild(top);
    top.AttachChild({});
    child.DetachChild(top);
    EXPECT_EQ(log.Count("Attach child failed!"), 3);
    EXPECT_EQ(log.Count("Detaching child failed!"), 1);
    EXPECT_TRUE(child.IsChildOf(top) && top.IsChildOf(ui.Screen()));
}

TEST_F(ElementTree, AStaleHandleNeverReachesTheRecycledNode) {
    const auto old = Box(10, 10);
    old.SetName("old");
    old.SetActivity(false);
    const ChildList children = old.Children();
    // The raw address is kept to prove that the next element gets the very same node, without
    // which the checks on the old handle would show nothing.
    const UIRect* node = &old.Data();
    old.Destroy();

    const int free = UIRect::PoolSize(), total = UIRect::TotalCount();
    const auto fresh = Box(10, 10);
    EXPECT_EQ(&fresh.Data(), node);
    EXPECT_EQ(UIRect::PoolSize(), free - 1);
    // The total counts idle nodes as well as those in use, so taking one from the pool lowers the
    // pool size but not the total.
    EXPECT_EQ(UIRect::TotalCount(), total);
    // The recycled node now has a child, yet the old child list must still count none.
    Box(ui.Screen(), 1, 1).AttachParent(fresh);
    EXPECT_TRUE(fresh.Name().empty() && fresh.Activity());
    EXPECT_TRUE(old.IsDestroyed());
    EXPECT_EQ(children.Count(), 0);
    // A stale handle can be asked whether it is destroyed, but changing anything through it
    // throws.
    EXPECT_THROW(old.SetActivity(true), InvalidOperationError);
    EXPECT_THROW(old.ChangeLayout(List()), InvalidOperationError);

    fresh.Destroy();
    const int inUse = UIRect::TotalCount() - UIRect::PoolSize();
    UIRect::ResizePool(5);
    EXPECT_EQ(UIRect::PoolSize(), 5);
    EXPECT_EQ(UIRect::TotalCount(), inUse + 5);
    UIRect::ClearPool();
    EXPECT_EQ(UIRect::PoolSize(), 0);
    EXPECT_EQ(UIRect::TotalCount(), inUse);
    // With the pool emptied, this element needs a new node, and even then the old handle must
    // neither equal it nor come back to life.
    EXPECT_TRUE(Box(1, 1) != fresh && fresh.IsDestroyed());
}

TEST_F(ElementTree, DestroyListenersRunOnceFromTheTopAndMayDestroyAgain) {
    const auto top = Box(10, 10), middle = Box(top, 1, 1), leaf = Box(middle, 1, 1);
    std::vector<int> order;
    // Records 1, because middle is still attached to top while its own listener runs.
    top.AddDestroyListener([&] { order.push_back(top.ChildCount()); });
    middle.AddDestroyListener([&] {
        order.push_back(0);
        // Destroying middle again from its own listener does not run the listener a second time.
        // Destroying top runs its listener at once, inside this one, and leaf follows after both,
        // hence 0, 1, 2.
        middle.Destroy();
        top.Destroy();
    });
    leaf.AddDestroyListener([&] { order.push_back(2); });
    auto owned = New<Object>();
    const Weak<Object> watch = owned;
    // The exchange empties the local pointer, so leaf holds the only strong reference and the
    // object ends with it.
    leaf.Own(std::exchange(owned, nullptr));
    EXPECT_TRUE(watch);
    const int free = UIRect::PoolSize();

    middle.Destroy();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    EXPECT_EQ(UIRect::PoolSize(), free + 3);
    EXPECT_FALSE(watch);
}

TEST_F(ElementTree, TheDrawChainIsFoundPastAnyNumberOfPlainElements) {
    const auto top = Box({}, 10, 10);
    // These elements have no depth handler, so the search from top has to pass 1500 siblings to
    // reach the last one.
    for (int i = 0; i < 1500; ++i) Box(top, 1, 1);
    const auto last = Box(top, 1, 1);
    last.SetConsumePointer(true);
    EXPECT_EQ(top.Data().Handler()->Next(), last.Data().Handler());
}

TEST_F(ElementTree, ATreeBuiltApartWorksOnceAttached) {
    const auto top = Box({}, 200, 100, List().Spacing(10));
    Box(top, 50, 50);
    const auto button = Box(top, 50, 50);
    button.CreateController<Button>("go");
    // Apart from a root nothing is laid out, so the width is still 0. Once attached, the button
    // starts after the first box and the spacing, at 50 + 10 = 60.
    EXPECT_EQ(button.Width(), 0);

    top.AttachParent(ui.Screen());
    EXPECT_TRUE(HasRect(button, {60, 0, 50, 50}));
    ui.Tap(button);
    EXPECT_THAT(Actions(), ElementsAre("go"));
}

TEST_F(ElementTree, ARootElementLeavesItsRootWhenItIsAttachedOrDestroyed) {
    const auto off = Box(1, 1), panel = UIElement::Create(ui.Root(), Fill(), Fill());
    off.SetActivity(false);
    // Joining a parent takes the panel off the list of root elements, even when that parent is
    // inactive. Adding it to the root again undoes the link, and it fills the screen instead of
    // the small box.
    panel.AttachParent(off);
    EXPECT_THAT(ui.Root().RootElements(), ElementsAre(ui.Screen()));
    ui.Root().AddRootElement(panel);
    EXPECT_TRUE(HasRect(panel, {0, 0, 1920, 1080}));
    panel.Destroy();
    EXPECT_THAT(ui.Root().RootElements(), ElementsAre(ui.Screen()));
}

TEST_F(ElementTree, LongNamesAreCutWithAnError) {
    const auto element = Box(1, 1);
    element.SetName(std::string(32, 'a'));
    EXPECT_FALSE(log.Contains("Element name"));
    element.SetName(std::string(33, 'b'));
    EXPECT_EQ(element.Name(), std::string(32, 'b'));
    EXPECT_TRUE(log.Contains("Element name can not be longer than 32 characters."));
}

TEST_F(ElementTree, RulesAreReachedByKindAndKeepTheirSettingsThroughAChange) {
    const auto element = UIElement::Create(ui.Screen(), FixedSize(80).Offset(5), Fill(), List().Padding(3));
    // The two ways to reach a rule differ on a wrong kind: GetRulerH returns null, RulerV throws.
    EXPECT_EQ(element.GetRulerH<ContentSize>(), nullptr);
    EXPECT_THROW(element.RulerV<FixedSize>(), InvalidOperationError);
    element.ChangeRulerH(Anchored());
    EXPECT_TRUE(HasRect(element, {5, 0, 1920, 1080}));
    // No size is given here, so the 80 from the start has survived the time as Anchored, as the
    // offset of 5 did. The padding outlives the change of layout too: 80 - 2 * 3 = 74.
    element.ChangeRulerH(FixedSize());
    element.ChangeLayout(Layout());
    EXPECT_EQ(element.InnerWidth(), 74);
}

TEST_F(ElementTree, OnlyActivityAndHierarchyInteractabilityReachDescendants) {
    const auto top = Box(9, 9), middle = Box(top, 9, 9), leaf = Box(middle, 9, 9);
    middle.SetVisibility(false);
    middle.SetInteractability(false);
    middle.Hide();
    EXPECT_TRUE(leaf.IsInteractable());
    top.SetHierarchyInteractability(false);
    // Hierarchy interactability affects the elements below top but not top itself.
    EXPECT_TRUE(top.IsInteractable() && leaf.IsVisible() && !leaf.IsInteractable());

    top.SetActivity(false);
    middle.SetActivity(false);
    top.SetActivity(true);
    // Activity() is the element's own flag, while IsActive() also needs its ancestors to be
    // active. Here middle is still off, so leaf stays inactive although its flag never changed.
    EXPECT_TRUE(leaf.Activity() && !leaf.IsActive());
    middle.SetActivity(true);
    EXPECT_TRUE(leaf.IsActive());
}

TEST_F(ElementTree, ActivityMarksOnlyTheNodesThatWakeUp) {
    const auto top = Box(9, 9), middle = Box(top, 9, 9), leaf = Box(middle, 9, 9);
    const auto marked = [](UIElement element) { return element.Data().IsDirty(Axle::HORIZONTAL); };
    leaf.Rect();
    ASSERT_FALSE(marked(middle) || marked(leaf));
    top.SetActivity(false);
    EXPECT_FALSE(marked(middle) || marked(leaf));

    // With middle switched off while top is off, waking top must leave this branch unmarked. The
    // marks come when middle itself is switched on, and then reach leaf as well.
    middle.SetActivity(false);
    top.SetActivity(true);
    EXPECT_FALSE(marked(middle) || marked(leaf));
    EXPECT_FALSE(leaf.Data().IsActiveInTree());
    middle.SetActivity(true);
    EXPECT_TRUE(marked(middle) && marked(leaf));
    EXPECT_TRUE(leaf.IsActive());
}

TEST_F(ElementTree, ViewportClippingRevisesTheViewOnlyWhenItChanges) {
    const auto element = Box(9, 9);
    UIRect& node = element.Data();
    // Set before there is a viewport, the value stays on the node and is handed to the viewport
    // when it is created.
    node.SetViewportClipping(false);
    element.Rect();
    const uint16_t revision = node.Revision();
    EXPECT_FALSE(node.IsDirty(Axle::VERTICAL));

    element.SetViewportMode(ViewportMode::ON);
    EXPECT_FALSE(element.Viewport()->Clip());
    element.Rect();
    node.SetViewportClipping(false);
    // The one new revision comes from turning the viewport on; repeating the same clipping value
    // adds none. The real change further down adds the second and marks the node for layout.
    EXPECT_EQ(node.Revision(), revision + 1);
    EXPECT_FALSE(node.IsDirty(Axle::VERTICAL));
    node.SetViewportClipping(true);
    EXPECT_TRUE(element.Viewport()->Clip());
    EXPECT_EQ(node.Revision(), revision + 2);
    EXPECT_TRUE(node.IsDirty(Axle::VERTICAL));
}

TEST_F(ElementTree, AHiddenElementGivesUpItsRoomUntilEveryLockIsReleased) {
    const auto list = Box(100, 10, List()), first = Box(list, 30, 10), second = Box(list, 30, 10);
    first.SetVisibility(false);
    // Being invisible alone does not free the room, so second still starts at 30.
    EXPECT_EQ(second.X(), 30);
    // Locks are told apart by address, so it does not matter that both hold 0.
    const int lockA = 0, lockB = 0;
    for (const int* lock : {&lockA, &lockA, &lockB}) first.Hide(lock);
    // Hiding twice with one lock counts once, so a single Show releases it. Show without a lock
    // does not release lockB, which keeps first hidden and second at 0.
    first.Show(&lockA);
    first.Show();
    EXPECT_EQ(second.X(), 0);
    first.Show(&lockB);
    EXPECT_EQ(second.X(), 30);
}

TEST_F(ElementTree, ColourLayerAndAtlasAreInherited) {
    const auto top = Box(9, 9), middle = Box(top, 9, 9), leaf = Box({}, 9, 9);
    top.SetColor({0.5f, 1, 1});
    top.SetLayerOffset(3);
    top.SetPreferredTextureAtlas("menus");
    leaf.SetColor({1, 0.5f, 1});
    leaf.SetLayerOffset(2);
    leaf.AttachParent(middle);

    // Colours multiply down the tree, giving 0.5 * 1 and 1 * 0.5. Added instead, each channel
    // reaches at least 1 and is capped there, which is white.
    EXPECT_EQ(leaf.RenderColor(), Color(0.5f, 0.5f, 1));
    leaf.SetInheritColor(InheritColor::ADD);
    EXPECT_EQ(leaf.RenderColor(), Color::White);
    leaf.SetInheritColor(InheritColor::OFF);
    EXPECT_EQ(leaf.RenderColor(), Color(1, 0.5f, 1));

    EXPECT_EQ(leaf.Layer(), 5);
    top.SetLayerOffset(32766);
    // The sum is kept as a signed 16-bit number: 32766 + 2 is one above the maximum and wraps to
    // the minimum.
    EXPECT_EQ(leaf.Layer(), -32768);
    leaf.SetLayerOrigin(LayerOrigin::ZERO);
    EXPECT_EQ(leaf.Layer(), 2);
    // The offset of a node is 32 bits wide; the handle's two-value form takes a 16-bit one.
    leaf.SetLayerOffset(40000);
    EXPECT_EQ(leaf.Layer(), 40000);
    // Fixes the handle's signature at compile time, so widening its offset stops the build here.
    static_assert(std::is_same_v<decltype(&UIElement::SetLayer), void (UIElement::*)(LayerOrigin, int16_t) const>);

    // The preferred atlas does not exist yet, so the default one stands in. Creating it is enough
    // for the stored name to take effect.
    EXPECT_EQ(leaf.Data().TextureAtlas(), &ui.Core().UI().DefaultTextureAtlas());
    const auto menus = ui.Core().UI().CreateTextureAtlas("menus");
    EXPECT_EQ(leaf.Data().TextureAtlas(), menus.Get());
    top.SetPreferredTextureAtlas("");
    EXPECT_TRUE(leaf.TextureAtlasId().IsDefault());
    EXPECT_EQ(leaf.Data().TextureAtlas(), &ui.Core().UI().DefaultTextureAtlas());
}

TEST_F(ElementTree, ComponentsKeepTheirOrderAndGoWithTheElement) {
    const auto element = Box(9, 9), other = Box(9, 9);
    auto& first = element.CreateGraphics<WrappingGraphics>(1.0f);
    auto& second = element.CreateGraphics<WrappingGraphics>(2.0f);
    first.MoveLast();
    // The graphics belong to another element, so this call must leave them alone, as the list
    // below shows.
    other.DestroyGraphics(first);
    EXPECT_THAT(element.Graphics().ToVector(), ElementsAre(&second, &first));
    EXPECT_TRUE(first.Previous() == &second && !first.Next());

    auto& fade = element.CreateAnimation("fade");
    element.CreateAnimation("fade");
    // Of two animations with the same name, the one created first is found.
    EXPECT_EQ(element.FindAnimation("fade"), &fade);
    // Modifiers and animations are destroyed through any element, graphics and controllers only through their own.
    auto& elsewhere = other.CreateAnimation("fade");
    auto& shear = other.CreateModifier<TransformModifier>();
    element.DestroyAnimation(elsewhere);
    element.DestroyModifier(shear);
    EXPECT_TRUE(elsewhere.IsDestroyed() && shear.IsDestroyed());
    EXPECT_EQ(other.AnimationCount() + other.ModifierCount(), 0);
    // Asking for what an element lacks, or adding no listener, makes it no depth handler.
    other.AddPointerListener(nullptr);
    EXPECT_FALSE(other.GetModifierAt(0) || other.GetControllerAt(0) || other.GetAnimationAt(0));
    EXPECT_FALSE(other.GraphicCount() || other.GetGraphicAt(0) || other.Data().Handler());

    element.SetDebugDraw(true);
    auto& button = element.CreateController<Button>();
    EXPECT_EQ(element.Controllers().Find<Button>(), &button);
    // The button brings listeners and a modifier of its own, three together, and must take them
    // along when it is destroyed.
    EXPECT_EQ(element.TouchListenerCount() + element.MouseListenerCount() + element.ModifierCount(), 3);
    element.DestroyController(button);
    EXPECT_EQ(element.TouchListenerCount() + element.MouseListenerCount() + element.ModifierCount(), 0);
    // Only the two graphics created above are counted; debug drawing, switched on earlier, adds
    // none.
    EXPECT_EQ(element.GraphicCount(), 2);

    const Weak<Graphics> watch = &first;
    element.Destroy();
    // Destroying the element destroys its components too: they lose their core, and weak pointers
    // to them turn empty.
    EXPECT_TRUE(first.IsDestroyed() && fade.IsDestroyed() && !first.Core() && !watch);
}

}  // namespace
}  // namespace Pravix
