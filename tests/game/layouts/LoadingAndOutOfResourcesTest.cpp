#include <limits>
#include <type_traits>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/popups/DefaultOutOfResourcesPopupUIA.h"
#include "game/layouts/popups/TempLevelLoadingScreenUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::TextPart;

// The popup is always built with its texts.
static_assert(!std::is_constructible_v<DefaultOutOfResourcesPopupUIA, UIElement>);
static_assert(std::is_default_constructible_v<DefaultOutOfResourcesPopupUIA>);

struct BoundlessText {
    const char* what;
    std::initializer_list<std::string_view> path;
    float size;
};

/// The texts of the level loading screen and of the out-of-resources popup keep their size, and would shrink or
/// grow without limit if sizing to fit were switched on.
void ExpectBoundless(UIElement base, const BoundlessText& row) {
    SCOPED_TRACE(row.what);
    const Text& text = TextPart(Descend(base, row.path));
    EXPECT_FALSE(text.GetAutoSizeEnabled());
    EXPECT_EQ(text.GetMinSize(), 0);
    EXPECT_EQ(text.GetMaxSize(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(text.GetSize(), row.size);
}

TEST(LoadingAndOutOfResources, TheirTextsHaveNoSizeBounds) {
    Testing::UITestContext ui;
    const UIElement holder = Holder(ui, 1920, 1080);
    const auto loading = New<TempLevelLoadingScreenUIA>(holder);
    ExpectBoundless(loading->BaseElement(),
                    {"loading bar", {"Element 1", "Loading Status 1", "Loading Bar", "Text"}, 64});

    const auto popup = New<DefaultOutOfResourcesPopupUIA>(holder, DefaultOutOfResourcesPopupParams{});
    const BoundlessText rows[] = {
        {"header", {"Background Edges", "Header Text"}, 64},
        {"body", {"Background Edges", "Body Text"}, 48},
        {"first button", {"Background Edges", "Button1", "Text"}, 48},
        {"second button", {"Background Edges", "Button2", "Text"}, 48},
    };
    for (const BoundlessText& row : rows) ExpectBoundless(popup->BaseElement(), row);
}

}  // namespace
}  // namespace Scrimlands
