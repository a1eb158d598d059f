// The system report of `D`.

#include "foundation/text/Strings.h"
#include "ui/core/animation/AnimationSystem.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

// One level is four spaces, so a value line at level 2 starts after eight.
constexpr size_t INDENT = 4;

using Values = std::initializer_list<std::pair<std::string_view, FormatArgument>>;

/// Indented values, and an empty line after them.
void WriteValues(std::string& text, size_t level, Values values) {
    // `FormatArgument` carries its value as finished text, which lets numbers, booleans and names
    // share one list. An empty list still adds the blank line.
    for (const auto& [label, value] : values) {
        text += fmt::format("{}{}: {}\n", std::string(level * INDENT, ' '), label, value.text);
    }
    text += '\n';
}

// The title stands one level in and its values two, so a section reads as a child of the core
// whose name is at the margin.
void WriteSection(std::string& text, const std::string& title, Values values) {
    text += std::string(INDENT, ' ') + title + '\n';
    WriteValues(text, 2, values);
}

// Counts the rect itself and then each subtree, so a rect with two childless children gives 1 + 1
// + 1 = 3. The calls nest as deep as the tree, however many siblings there are.
int CountElements(const UIRect& rect) {
    int count = 1;
    for (const UIRect* child = rect.FirstChild(); child; child = child->NextSibling()) count += CountElements(*child);
    return count;
}

int CountElements(const UIRoot& root) {
    int count = 0;
    // An element that tests false adds 0, and its `Data()` is not asked for.
    for (const UIElement element : root.RootElements()) count += element ? CountElements(element.Data()) : 0;
    return count;
}

void WriteIntegration(std::string& text, const PravixCore& core) {
    // The orientation's numeric value is the index, so the names must stay in the order of the
    // enumerators. A value past the fourth makes `at` throw, which ends the whole report and not
    // just this section.
    constexpr std::array ORIENTATIONS{"LANDSCAPE_LEFT", "LANDSCAPE_RIGHT", "PORTRAIT", "PORTRAIT_UPSIDE_DOWN"};
    const IDevice& device = core.Device();
    WriteSection(text, "Integration",
                 {{"Current time", core.CurrentTime()},
                  {"Delta time", core.DeltaTime()},
                  {"Unscaled delta time", core.DeltaTimeUnscaled()},
                  {"Color space", device.ColorSpace() == ColorSpace::GAMMA ? "GAMMA" : "LINEAR"},
                  {"Content scale", device.WindowContentScale()},
                  {"Screen orientation", ORIENTATIONS.at(static_cast<size_t>(device.ScreenOrientation()))},
                  {"Screen safe margins", device.ScreenSafeMargin()},
                  {"Window width", device.WindowWidth()},
                  {"Window height", device.WindowHeight()}});
}

void WriteAtlas(std::string& text, int position, const TextureAtlas& atlas) {
    WriteSection(text, fmt::format("Texture atlas {}", position),
                 {{"Id", atlas.Id().Name()},
                  {"GUID", atlas.GUID()},
                  {"Size", fmt::format("{}x{}", atlas.Width(), atlas.Height())},
                  {"Padding", atlas.Padding()},
                  {"Frame count", atlas.FrameCount()},
                  {"Last recover", atlas.LastRecover()}});
}

// The root element count is the size of the list, with empty entries in it. The total leaves those
// out, so it can be the smaller of the two.
void WriteRoot(std::string& text, int position, const UIRoot& root) {
    WriteSection(text, fmt::format("Root {}", position),
                 {{"Root element count", root.RootElements().size()},
                  {"Total element count", CountElements(root)},
                  {"Quad count", root.QuadCount()},
                  {"Quad capacity", root.QuadCapacity()},
                  {"Vertex buffer size", root.Mesh().VertexBufferSize()},
                  {"Index count", root.Mesh().IndexCount()},
                  {"Batch count", root.Batches().size()}});
}

void WriteCore(std::string& text, const PravixCore& core) {
    // The sum is needed before the sections of the single roots are written, because it belongs to
    // the core's own block. `WriteRoot` walks the same trees again for its own count.
    int elements = 0;
    for (const auto& root : core.UI().Roots()) elements += CountElements(*root);
    text += fmt::format("Core: {}\n", core.Name());
    WriteValues(text, 1,
                {{"GUID", core.GUID()},
                 {"Current core", core.IsCurrent()},
                 {"Update count", core.Cycle()},
                 {"Update state", NameOf(core.CycleState())},
                 {"Update slot", NameOf(core.UpdateSlot())},
                 {"FPS", core.FPS()},
                 {"Task count", core.TaskCount()},
                 {"Update loop count", core.UpdateLoopCount()},
                 {"Elements in hierarchy", elements}});
    WriteIntegration(text, core);
    // Positions count from 0 in list order and start over for each core, so a number identifies an
    // atlas only within its core.
    for (int position = 0; const auto& atlas : core.UI().TextureAtlases()) WriteAtlas(text, position++, *atlas);
    const AnimationSystem& animations = core.AnimationSystem();
    WriteSection(text, "Animation System",
                 {{"Default frame rate", animations.DefaultFrameRate()},
                  {"Player Count", animations.PlayerCount()},
                  {"Paused", animations.Paused()}});
    for (int position = 0; const auto& root : core.UI().Roots()) WriteRoot(text, position++, *root);
}

}  // namespace

// Appends to `text` without clearing it. An exception passes through to the caller and leaves what
// was written up to then.
void D::BuildReport(std::string& text) {
    text += "--- UI SYSTEM REPORT ---\n\n";
    // Two calls keep the version apart from the totals, as each call ends with an empty line.
    WriteValues(text, 0, {{"Core version", PravixCore::VERSION}});
    WriteValues(text, 0, {{"UI element count", UIRect::TotalCount()}, {"UI element pool size", UIRect::PoolSize()}});
    for (const Weak<PravixCore>& core : PravixCore::All()) {
        // The list holds weak references, so each is tested before it is dereferenced.
        if (core) WriteCore(text, *core);
    }
}

void D::Report() {
    try {
        // The text is complete before it is logged, so a failure halfway gives one error and no
        // partial report.
        std::string text;
        BuildReport(text);
        L(text);
    } catch (const std::exception& error) {
        E("Failed to build report", error);
    }
}

}  // namespace Pravix
