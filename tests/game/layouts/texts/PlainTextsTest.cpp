#include "gallery/stage/LayoutStage.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {
namespace {

TEST(PlainTexts, AProgressLabelAlwaysShowsItsOwnString) {
    Gallery::LayoutStage stage;
    const auto shown = stage.Show(LayoutRegistry::Classes().at("ZVTextProgressUIA"));
    auto& label = dynamic_cast<ZVTextProgressUIA&>(*shown);
    auto& text = dynamic_cast<Text&>(*label.BaseElement().GetChildAt(0).GetGraphicAt(0));

    label.SetParameterTextString("4/6");
    EXPECT_EQ(text.ContentString(), "4/6");
    // The text id is only kept: a known id must not replace the figure.
    label.SetParameterTextLocaId("yes");
    EXPECT_EQ(label.Parameters().m_textLocaId, "yes");
    EXPECT_EQ(text.ContentString(), "4/6");
    label.SetParameterTextString("5/6");
    EXPECT_EQ(text.ContentString(), "5/6");
}

}  // namespace
}  // namespace Scrimlands
