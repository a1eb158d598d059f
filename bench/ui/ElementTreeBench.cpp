/*
 * Measures what a UI tree costs per frame, once when nothing has changed and once when the whole
 * list must be laid out again. Screen owns the engine, the UI core and the rows, and the benches
 * time its Frame and Relayout. Times are judged as ratios, so the limits do not depend on how fast
 * the machine is.
 */
#include "engine/Engine.h"
#include "harness/Bench.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {
namespace {

constexpr int REPETITIONS = 41;

/// One long list of rows. A row is ten elements: a button that holds three cells, each with an icon and a bar.
class Screen {
public:
    // Rows are added until the count is reached: 2,000 makes 200 rows, and 2,005 would make 201.
    // The root and the list itself come on top.
    explicit Screen(int elementCount) {
        m_list = UIElement::Create(*m_core->UI().CreateRoot(), FixedSize(1200), ContentSize(), List(Axle::VERTICAL));
        for (int count = 0; count < elementCount; count += 10) AddRow();
    }
    ~Screen() { m_core->Destroy(); }

    void Frame() {
        m_core->Update();
        m_core->UpdateAnimations();
        m_core->UpdateUI();
    }

    /// A frame in which the list's width has changed, and with it the place or size of every element.
    void Relayout() {
        FixedSize& width = m_list.RulerH<FixedSize>();
        // Swaps between 1200 and 1100, so that each call finds a width other than the one it sets.
        width.SetSize(width.Size() == 1200 ? 1100 : 1200);
        m_core->ForceUpdateUI();
        Frame();
    }

private:
    void AddRow() {
        const auto row = UIElement::Create(m_list, Fill(), ContentSize(), List().Spacing(8).Padding(4));
        row.CreateController<Button>();
        row.CreateGraphics<Geometry>();
        for (int column = 0; column < 3; ++column) {
            const auto cell = UIElement::Create(row, Fill(), FixedSize(40), List());
            UIElement::Create(cell, AspectRatio(), ContainerSize()).CreateGraphics<Geometry>();
            UIElement::Create(cell, Fill(), FixedSize(20)).CreateGraphics<Geometry>();
        }
    }

    // Declared before the core, so that it exists when the core is built and is destroyed after
    // it.
    engine::Engine m_engine;
    Ptr<PravixCore> m_core = PravixBuilder::ForEngine().Build();
    UIElement m_list;
};

double RelayoutSeconds(int elementCount) {
    Screen screen(elementCount);
    return Bench::MedianSeconds(REPETITIONS, [&] { screen.Relayout(); });
}

SCRIMLANDS_BENCH(UnchangedScreen) {
    const double relayout = RelayoutSeconds(2000);
    Screen screen(2000);
    const double unchanged = Bench::MedianSeconds(REPETITIONS, [&] { screen.Frame(); });
    // Counted after the timed frames, so that what a new screen allocates in its first frames is
    // left out.
    const size_t allocations = Bench::CountAllocations([&] { screen.Frame(); });
    report.AtMost("UI: unchanged frame of 2,000 elements, allocations", static_cast<double>(allocations), 0, "");
    report.AtMost("UI: unchanged frame of 2,000 elements / full relayout", unchanged / relayout, 0.2, "x");
}

SCRIMLANDS_BENCH(RelayoutScaling) {
    // Ten times the elements may take at most 12 times as long. Linear work gives about 10,
    // quadratic work about 100.
    report.AtMost("UI: full relayout of 20,000 elements / of 2,000", RelayoutSeconds(20000) / RelayoutSeconds(2000), 12,
                  "x");
}

}  // namespace
}  // namespace Pravix
