/*
 * Compares a UI update after 300 images and 300 texts have changed with one in which nothing has,
 * in time and in allocations. Both cases share one context and its rows, so the order of the
 * measurements matters: the changed runs come first and leave a settled tree to the unchanged
 * ones.
 */
#include "harness/Bench.h"
#include "support/ui/TestResources.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/text/Text.h"

using namespace Pravix;

/// Rows like those of a leaderboard: a nine-sliced bar with a partial fill, under a wrapped text with tags.
SCRIMLANDS_BENCH(ImagesAndTexts) {
    constexpr int ROWS = 300;

    Testing::UITestContext ui(Testing::TestResources::Options());
    std::vector<std::pair<Ptr<Image>, Ptr<Text>>> rows;
    for (int i = 0; i < ROWS; ++i) {
        const UIElement row = UIElement::Create(ui.Screen(), FixedSize(200), FixedSize(60));
        auto& [bar, label] = rows.emplace_back(&row.CreateGraphics<Image>(), &row.CreateGraphics<Text>());
        bar->SetFrame("32x32");
        bar->SetMode(Image::Mode::STRETCH);
        bar->SetSeams(8);
        label->SetWrapping(Text::WrapMode::WRAP);
    }

    bool odd = false;
    const auto unchanged = [&] { ui.Root().Update(); };
    const auto changed = [&] {
        // Flips between two states, so that no run repeats the values of the one before. Both
        // texts have the same length, so storage that holds one also fits the other.
        odd = !odd;
        for (const auto& [bar, label] : rows) {
            bar->SetFillAmount(odd ? 0.4f : 0.6f);
            label->SetContent(odd ? "<b>Best</b> run 1,234" : "<b>Last</b> run 5,678");
        }
        ui.Root().Update();
    };

    const double changedSeconds = Bench::MedianSeconds(9, changed);
    report.AtMost("unchanged against changed", Bench::MedianSeconds(9, unchanged) / changedSeconds, 0.2, "x");
    report.AtMost("allocations, unchanged", static_cast<double>(Bench::CountAllocations(unchanged)), 0, "a frame");
    report.AtMost("allocations, all changed", static_cast<double>(Bench::CountAllocations(changed)), 0, "a frame");
}
