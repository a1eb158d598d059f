/*
 * Walks UI element trees through seeded random changes, so that a failing seed can be replayed.
 * One walk changes the structure, also from inside the callbacks that taps, drags and destructions
 * set off, and checks the links after each step. The other mixes layout changes with partial reads
 * and compares the result with a freshly built copy. Both share a base with the UI context, the
 * handles made so far and one dice stream, so an added or removed roll changes the rest of a run.
 */
#include <random>

#include "support/common/LeakCheck.h"
#include "support/ui/ElementTest.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/ElementIdentifier.h"
#include "ui/elements/controllers/PointerSensor.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Scalers.h"

namespace Pravix {
namespace {

using Testing::WrappingGraphics;

/// Seeded dice, and the elements to throw them at.
class RandomTree {
protected:
    explicit RandomTree(uint32_t seed) : m_random(seed) {}

    // Gives 0 to count - 1. A count of zero would divide by zero, which is why Pick tests for an
    // empty list first.
    int Roll(size_t count) { return static_cast<int>(m_random() % count); }
    float Between(int min, int max) { return static_cast<float>(min + Roll(max - min + 1)); }

    // Handles of destroyed elements stay in the list until this prunes them. Because it erases, it
    // must not run inside a loop over m_elements. With nothing left it gives an empty handle.
    UIElement Pick() {
        std::erase_if(m_elements, [](UIElement element) { return element.IsDestroyed(); });
        return m_elements.empty() ? UIElement() : m_elements[Roll(m_elements.size())];
    }

    Testing::UITestContext m_ui;
    std::vector<UIElement> m_elements;

private:
    std::mt19937 m_random;
};

/// Creates, attaches, destroys and taps, and does the same from inside the callbacks that this causes.
class Churn : RandomTree {
public:
    explicit Churn(uint32_t seed) : RandomTree(seed) {}
    // From here on Act returns at once, so a callback that still fires during teardown starts no
    // new changes.
    ~Churn() { m_depth = MAX_DEPTH; }

    void Run(int steps) {
        for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            if (const UIElement target = Pick(); target && Roll(4) == 0) {
                const Float2 at = target.ScreenCenter();
                Roll(4) ? m_ui.Tap(at) : m_ui.Drag(at, at + Float2(0, 90), 3);
            } else {
                Act({});
            }
            ExpectSoundTree(m_ui.Screen());
            for (const UIElement element : m_elements) {
                // A detached tree can't be reached from the screen, so a listed element without a
                // parent is checked as the top of its own tree.
                if (element && !element.Parent()) ExpectSoundTree(element);
            }
        }
    }

    int clicks = 0;
    int destroyed = 0;

private:
    // Act nests through callbacks: levels one to three run, and a fourth returns before it rolls.
    // Without this bound, destroy listeners could set each other off far deeper.
    static constexpr int MAX_DEPTH = 3;

    void Act(UIElement caller) {
        if (m_depth == MAX_DEPTH) return;
        ++m_depth;
        // The caller may have been destroyed before its callback runs; then, and in half of the
        // other cases, a fresh pick takes its place.
        const UIElement target = caller && Roll(2) ? caller : Pick();
        // Without a target the value is -1, which falls to default and creates, so an empty walk
        // refills itself. With one, the rolls 9 to 19 create as well.
        switch (target ? Roll(20) : -1) {
            case 0: target.Destroy(); break;
            case 1: target.Parent() && target.Parent() != m_ui.Screen() ? target.Parent().Destroy() : void(); break;
            case 2: target.DestroyChildren(); break;
            case 3: target.DestroyControllers(); break;
            // The pick can be the target itself or one of its ancestors, and the index can exceed
            // the child count; the links must agree afterwards all the same.
            case 4: target.AttachChild(Pick(), Roll(4)); break;
            case 5: target.DetachParent(); break;
            case 6:
            case 7: target.AttachParent(m_ui.Screen()); break;
            case 8: target.SetActivity(Roll(3) != 0); break;
            default: Create(Roll(2) ? target : Roll(6) ? m_ui.Screen() : UIElement());
        }
        --m_depth;
    }

    void Create(UIElement parent) {
        const auto ruler = [this] { return FixedSize(Between(20, 200)).Alignment(Between(1, 9) / 10); };
        const UIElement element = UIElement::Create(parent, ruler(), ruler());
        m_elements.push_back(element);
        // Bound weakly, so that the callbacks stop before this object's members go.
        const Action act = Bind(m_token, [this, element] { Act(element); });
        if (Roll(2)) element.CreateGraphics<Geometry>();
        if (Roll(3) == 0) element.AddDestroyListener(Bind(m_token, [this, act] { ++destroyed, act(); }));
        switch (Roll(6)) {
            case 0: element.CreateController<ElementTag>("tag"); break;
            case 1: element.CreateController<PointerSensor>().OnEnter.Add(m_token, act); break;
            case 2:
                element.SetViewportMode(ViewportMode::ON);
                element.CreateController<Scroller>().OnScrollEvent.Add(m_token, [this, act] {
                    if (Roll(40) == 0) act();
                });
                break;
            default:
                element.CreateController<Button>(Action([this, act] { ++clicks, act(); })).SetClickActionKey("key");
        }
    }

    /// The links agree with each other, and the draw chain is the tree in pre-order.
    static void ExpectSoundTree(UIElement top) {
        const DepthHandler* previous = nullptr;
        const std::function<void(UIElement)> visit = [&](UIElement element) {
            // `previous` is carried across the whole recursion, so it holds the last handler met
            // in pre-order. Elements without a handler are passed over and don't break the chain.
            if (const DepthHandler* handler = element.Data().Handler()) {
                ASSERT_EQ(handler->Previous(), previous);
                ASSERT_TRUE(!previous || previous->Next() == handler);
                previous = handler;
            }
            ASSERT_EQ(std::ssize(element.Children().ToVector()), element.ChildCount());
            for (const UIElement child : element.Children()) {
                ASSERT_TRUE(child.Parent() == element && child.Root() == element.Root());
                visit(child);
            }
        };
        visit(top);
        ASSERT_TRUE(top.Data().Handler() && !previous->Next());
    }

    // As a member of the derived class this goes before m_ui in the base, so bindings on it have
    // expired by the time the UI context is taken down.
    Ptr<Object> m_token = New<Object>();
    int m_depth = 0;
};

TEST(RandomTree, ChurnFromInsideCallbacksKeepsTheTreeSoundAndLeavesNothing) {
    const Testing::LogCapture log;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const Testing::LeakCheck leaks;
        {
            Churn churn(seed);
            churn.Run(500);
            EXPECT_GT(churn.clicks, 5);
            EXPECT_GT(churn.destroyed, 5);
        }
        // Compared after the block above has destroyed the tree: by then as many rects must be in
        // the pool as exist in total.
        EXPECT_EQ(UIRect::TotalCount(), UIRect::PoolSize());
    }
}

/// Changes rules at random between partial reads, and compares the result with a copy that is laid out afresh.
class Relayout : RandomTree {
public:
    // Widths that follow the content and widths that follow a height could close a circle, so a run has one kind.
    explicit Relayout(uint32_t seed) : RandomTree(seed), m_widthsFollowContent(seed % 3 != 0) {
        while (m_elements.size() < 25) Create();
    }

    // Each change is followed by a partial read, so the next change can meet a layout that is half
    // worked out. The copy hangs below the same screen without such a past, and is destroyed
    // before the next step.
    void Run(int steps) {
        for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE(step);
            for (int count = 1 + Roll(4); count > 0; --count) {
                Change(Pick());
                Read(Pick());
            }
            const UIElement copy = Copy(m_top, m_ui.Screen());
            Compare(m_top, copy);
            copy.Destroy();
        }
    }

private:
    std::unique_ptr<Ruler> RandomRuler(Axle axle, bool mayFollowContent) {
        // Heights may follow content in any run, widths only in runs of that kind; where it isn't
        // allowed, a content ruler becomes Fill.
        const bool followsContent = mayFollowContent && (axle == Axle::VERTICAL || m_widthsFollowContent);
        switch (Roll(8)) {
            case 0: return ContainerSize(Between(1, 4) / 4).Clone();
            case 1: return Fill(Between(0, 3)).MaxSize(Between(0, 1) * 64).Clone();
            case 2: return Anchored(0.25f, 1).Margins(2).Clone();
            case 3: return GraphicsSize().MaxSize(Between(0, 1) * 64).Clone();
            case 4: return axle == Axle::VERTICAL ? AspectRatio(0.5f).Clone() : Fill().Clone();
            case 5:
            case 6: return followsContent ? ContentSize().MinSize(Between(0, 1) * 32).Clone() : Fill().Clone();
            default: return FixedSize(Between(1, 30) * 8).Clone();
        }
    }

    std::unique_ptr<Layout> RandomLayout() {
        switch (Roll(8)) {
            case 0: return Grid().MaxCellSize(64, 0).CellAspectRatio(0.5f).Spacing(4).Clone();
            case 1: return VirtualResolution(256, 128).Clone();
            case 2: return PixelScaler(2).Clone();
            case 3:
            case 4:
            case 5: return List(BOTH_AXLES[Roll(2)], Alignment(Roll(3))).Spacing(4).Clone();
            default: return Layout().Padding(Between(0, 2) * 4).Clone();
        }
    }

    // The layout must be set before this is called, because a scaler in it rules out sizes that
    // follow content.
    void SetRulers(UIElement element) {
        const bool mayFollowContent = !element.GetLayout<Scaler>();
        const bool fitsContainer = !m_widthsFollowContent && Roll(6) == 0;
        element.SetRulerH(*(fitsContainer ? AspectRatio(2).Clone() : RandomRuler(Axle::HORIZONTAL, mayFollowContent)));
        element.SetRulerV(*(fitsContainer ? AspectRatio().Clone() : RandomRuler(Axle::VERTICAL, mayFollowContent)));
    }

    void Create() {
        const UIElement parent = Roll(5) && Pick() ? Pick() : m_top;
        const UIElement element = UIElement::Create(parent, Fill(), Fill(), *RandomLayout());
        // Each listed element gets this and the modifier below, which Change and Copy rely on when
        // they use the result of Find unchecked.
        element.CreateGraphics<WrappingGraphics>(Between(1, 200));
        element.CreateModifier<TransformModifier>();
        SetRulers(element);
        m_elements.push_back(element);
    }

    void Change(UIElement element) {
        Ruler& ruler = Roll(2) ? element.RulerH() : element.RulerV();
        switch (Roll(15)) {
            case 0: return SetRulers(element);
            case 1: element.SetLayout(*RandomLayout()); return SetRulers(element);
            case 2: return element.SetActivity(Roll(4) != 0);
            case 3: return Roll(4) ? element.Show() : element.Hide();
            case 4: return element.AttachParent(Roll(3) ? Pick() : m_top);
            // Only a leaf goes, and only while more than 20 elements exist, so Pick doesn't come
            // back empty during the walk.
            case 5: return element.ChildCount() == 0 && m_elements.size() > 20 ? element.Destroy() : Create();
            case 6: return element.SetLayoutPriority(Roll(3));
            case 7: return ruler.SetOffset(Between(0, 16));
            case 8: return ruler.SetLayoutIgnorance(Roll(4) == 0);
            case 9: return element.Layout().SetLeftPadding(Between(0, 8), Between(0, 1) / 8);
            case 10: return element.Graphics().Find<WrappingGraphics>()->SetLength(Between(1, 200));
            case 11: return element.SetViewportMode(ViewportMode(Roll(2)));
            case 12: return element.Modifiers().Find<TransformModifier>()->SetScale(Between(1, 2));
            // m_top isn't in m_elements, so SetRulers never replaces its FixedSize ruler. The
            // widths run from 400 to 800 in steps of 8.
            case 13: return m_top.RulerH<FixedSize>().SetSize(Between(50, 100) * 8);
            default:
                if (auto* clamped = dynamic_cast<ClampSize*>(&ruler))
                    clamped->SetSizeLimit(Between(0, 32), Between(0, 2) * 64);
        }
    }

    // One roll in four reads nothing, so several changes can pile up before a layout.
    void Read(UIElement element) {
        switch (Roll(4)) {
            case 0: element.Width(); break;
            case 1: element.Height(); break;
            case 2: element.Rect(); break;
        }
    }

    static UIElement Copy(UIElement source, UIElement parent) {
        const UIElement copy = UIElement::Create(parent, source.RulerH(), source.RulerV(), source.Layout());
        copy.SetActivity(source.Activity());
        if (source.Data().IsHidden()) copy.Hide();
        copy.SetLayoutPriority(source.LayoutPriority());
        copy.SetViewportMode(source.ViewportMode());
        // m_top is the one element made without graphics and modifier.
        if (source.GraphicCount() > 0) {
            copy.CreateGraphics<WrappingGraphics>(source.Graphics().Find<WrappingGraphics>()->Length());
            copy.CreateModifier<TransformModifier>().SetScale(source.Modifiers().Find<TransformModifier>()->Scale());
        }
        for (const UIElement child : source.Children()) Copy(child, copy);
        return copy;
    }

    // Pairs children by index, which works because Copy creates them in source order. An inactive
    // element is skipped with all that is below it.
    static void Compare(UIElement changed, UIElement fresh) {
        if (!changed.IsActive()) return;
        ASSERT_TRUE(Testing::HasRect(changed, fresh.Rect()));
        ASSERT_TRUE(Testing::IsNear(changed.ScreenCenter(), fresh.ScreenCenter()));
        ASSERT_TRUE(!changed.Viewport() || changed.Viewport()->Rect() == fresh.Viewport()->Rect());
        for (int index = 0; index < changed.ChildCount(); ++index) {
            Compare(changed.GetChildAt(index), fresh.GetChildAt(index));
        }
    }

    bool m_widthsFollowContent;
    // Built after the base and before the constructor body, whose Create calls need it as a
    // parent.
    UIElement m_top = UIElement::Create(m_ui.Screen(), FixedSize(512), FixedSize(512));
};

TEST(RandomTree, LazyLayoutAgreesWithAFreshOne) {
    const Testing::LogCapture log;
    for (uint32_t seed = 1; seed <= 24 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Relayout(seed).Run(100);
    }
}

}  // namespace
}  // namespace Pravix
