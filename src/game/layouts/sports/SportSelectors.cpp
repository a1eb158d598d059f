/*
 * Builds a sport tab and the row that holds three of them. A tab reads its texts, colours, height
 * and action from m_parameters through Use, and MarkSelected and MarkDelected later change two of
 * those parameters through the ordinary setters. Each tab knows only itself: moving the selection
 * takes a MarkDelected on the old tab as well as a MarkSelected on the new one.
 */
#include "game/layouts/sports/SportSelectors.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(SportSelectorButtonUIA);
REGISTER_LAYOUT(SportSelectorContainerUIA);

namespace {

// Adds the column with the three arrows above the level text, sharing its height 0.7 to 0.3. No
// arrow is derived from m_sportLevel: each has its own colour parameter, so whoever changes the
// level also has to set the colours. The arrows are added from 3 down to 1, which puts 1 next to
// the level text.
void Level(ElementBuilder content, const SportSelectorButtonParams& p) {
    auto level =
        content.Child("Sport Level", ContainerSize(0.13f).PivotAndAlignment(1),
                      ContainerSize().MaxSize(100).PivotAndAlignment(0), List(Axle::VERTICAL, Alignment::CENTER));
    auto scores =
        level.Child("Scores", Fill(), ContainerSize(0.7f).PivotAndAlignment(0), List(Axle::VERTICAL).Spacing(2));
    scores.Child("Element 3", Fill(), GraphicsSize()).Image("up_arrow_small").Color(Use(p.m_lvlUpColor3));
    scores.Child("Element 2", Fill(), GraphicsSize()).Image("up_arrow_rect").Color(Use(p.m_lvlUpColor2));
    scores.Child("Element 1", Fill(), GraphicsSize()).Image("up_arrow_rect").Color(Use(p.m_lvlUpColor1));
    level.Child("Level", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0))
        .Text(Use(p.m_sportLevel))
        .Color(Use(p.m_textColor))
        .Right()
        .Bottom();
}

}  // namespace

SportSelectorButtonUIA::SportSelectorButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), FixedSize().PivotAndAlignment(0), List().Padding(4))
                    .V(&FixedSize::SetSize, Use(p.m_tabHeight));
    base.Geometry().Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    // The border's 4 matches the padding of the base, which keeps the content inside the border.
    // Change the two together.
    FlatBorder(base, 4).Clipping().As(BaseElementGraphics1);
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);

    FlatFill(base.Child("Sport Color", FixedSize(12).PivotAndAlignment(0), ContainerSize()).Active(Use(p.m_activeTab)))
        .Color(Use(p.m_sportColor));
    auto content = base.Child("Content", Fill(), ContainerSize()).Padding(Lrtb(2, 0, 0, 0));
    // The name and the level column share the width without touching: 0.8 from one side and 0.13
    // from the other leave 0.07 free. In a content box 200 wide that is 160, 26 and a gap of 14.
    // The name and the placement each get half of the height.
    content
        .Child("Text", ContainerSize(0.8f).PivotAndAlignment(0), ContainerSize(0.5f).MaxSize(50).PivotAndAlignment(1))
        .Text(Use(p.m_buttonText))
        .Font("Arial")
        .Color(Use(p.m_textColor))
        .AutoSize()
        .Uppercase();
    content.Child("Placement", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0))
        .Text(Use(p.m_placement))
        .Color(Use(p.m_textColor))
        .AutoSize()
        .Bottom();
    Level(content, p);
    Initialized(base);
}

// Changes the height and the strip only. The text, button and arrow colours keep their values, so
// a tab that should also change colour needs those setters called separately.
void SportSelectorButtonUIA::MarkSelected() {
    SetParameterTabHeight(SELECTED_HEIGHT);
    SetParameterActiveTab(true);
}

void SportSelectorButtonUIA::MarkDelected() {
    SetParameterTabHeight(UNSELECTED_HEIGHT);
    SetParameterActiveTab(false);
}

SportSelectorContainerUIA::SportSelectorContainerUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(640).PivotAndAlignment(1).IgnoreLayout(), FixedSize(120).PivotAndAlignment(0),
                     List().Alignment(Alignment::CENTER));
    auto sports = base.Child("Sports", ContainerSize(), FixedSize(110).PivotAndAlignment(0), List()).As(Sports);
    // The tabs use Fill for their width, so they split the 640 evenly, about 213 each before any
    // spacing.
    sports
        .Nest<SportSelectorButtonUIA>("FreerunSelectorButton", {.m_buttonText = "Freerun",
                                                                .m_buttonAction = "select_freerun",
                                                                .m_sportColor = "6094CB",
                                                                .m_buttonColor = "6094CB"})
        .As(FreerunSelectorButton);
    // Starts with the height and strip that MarkSelected would give it, so the first state agrees
    // with later ones. Its button colour stays the default white, and since the default text
    // colour is white too, the text is set to black here.
    sports
        .Nest<SportSelectorButtonUIA>("BmxSelectorButton", {.m_buttonText = "Bmx",
                                                            .m_buttonAction = "select_bmx",
                                                            .m_tabHeight = SportSelectorButtonUIA::SELECTED_HEIGHT,
                                                            .m_sportColor = "ED7735",
                                                            .m_activeTab = true,
                                                            .m_textColor = "000000",
                                                            .m_lvlUpColor1 = "ED7735",
                                                            .m_lvlUpColor2 = "ED7735"})
        .As(BmxSelectorButton);
    sports
        .Nest<SportSelectorButtonUIA>(
            "SkateSelectorButton",
            {.m_buttonText = "Skate", .m_buttonAction = "select_skate", .m_buttonColor = "A96BC8"})
        .As(SkateSelectorButton);
    Initialized(base);
}

}  // namespace Scrimlands
