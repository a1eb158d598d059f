#include "gallery/stage/LayoutStage.h"
#include "support/engine/LogCapture.h"

namespace Scrimlands {
namespace {

void ExpectFiniteGeometry(UIElement element) {
    const Rect rect = element.Rect();
    EXPECT_TRUE(std::isfinite(rect.x + rect.y + rect.width + rect.height)) << "element " << element.Name();
    for (UIElement child : element.Children()) ExpectFiniteGeometry(child);
}

/// What is left of a layout's objects after it was shown with all its parts and then destroyed.
size_t ShowAndDestroy(Gallery::LayoutStage& stage, const LayoutClass& layoutClass) {
    const Weak<UIAssembly> layout = stage.Show(layoutClass);
    ExpectFiniteGeometry(layout->BaseElement());
    stage.RevealEverything();
    ExpectFiniteGeometry(layout->BaseElement());
    stage.Clear();
    EXPECT_FALSE(layout);
    Object::ReleaseDead();
    return Object::LiveCount();
}

TEST(EveryLayout, BuildsFindsItsAssetsAndLeavesNothingBehind) {
    Testing::LogCapture log;
    Gallery::LayoutStage stage;
    ASSERT_FALSE(LayoutRegistry::Classes().empty());

    for (const auto& [name, layoutClass] : LayoutRegistry::Classes()) {
        SCOPED_TRACE(name);
        // The first showing fills the caches of frames and fonts, which stay.
        const size_t afterFirst = ShowAndDestroy(stage, layoutClass);
        EXPECT_LE(ShowAndDestroy(stage, layoutClass), afterFirst);
        EXPECT_EQ(stage.TakeMissing(), std::vector<std::string>());
        EXPECT_EQ(log.Text(engine::LogLevel::ERROR), "");
        log.Clear();
    }
}

}  // namespace
}  // namespace Scrimlands
