/*
 * Builds a score panel and, separately, a sheared button frame of fixed width. The panel binds its
 * colour, score and best score to parameters, while its label is found by text id. The frame takes
 * no parameters and does not create the panel itself.
 */
#include "game/layouts/run/IngameScoreCounterUIA.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentIngameScoreCounterUIA, "3zkKV5UVOUWS-m8");

ZVButtonContentIngameScoreCounterUIA::ZVButtonContentIngameScoreCounterUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch(7).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);

    // Pivot 1 on alignment 0 hangs this line from the panel's bottom edge, 2 units lower, so it
    // lies outside the coloured background.
    base.Child("best_score", ContainerSize(), GraphicsSize().Pivot(1).Alignment(0).Offset(-2))
        .Text(Use(p.m_bestScore))
        .Font(FontPaths::BOLD)
        .Size(24)
        .Right()
        .Bottom()
        .LineSpace(0.2f)
        .UnderlayWeight(0.5f)
        .Wrap();
    base.Child("score_text", ContainerSize(), GraphicsSize().PivotAndAlignment(1))
        .Text("SCORE:")
        .TextId("score")
        .Font(FontPaths::BOLD)
        .Size(24)
        .Bottom()
        .LineSpace(0.2f)
        .UnderlayWeight(0.3f)
        .Wrap();
    // The number's box fills the height up to 110, which leaves room for its size of 80.
    auto points =
        base.Child("points 1", ContentSize().PivotAndAlignment(1), Fill().MaxSize(110).Offset(3), List(Axle::VERTICAL));
    points.Child("icon_and_number", ContentSize(), Fill(), List().Alignment(Alignment::CENTER).Spacing(4))
        .Child("score", GraphicsSize().PivotAndAlignment(1), GraphicsSize().PivotAndAlignment(1).IgnoreLayout())
        .Text(Use(p.m_score))
        .Color("FFCC00")
        .Font(FontPaths::COND_BOLD)
        .Size(80)
        .Right()
        .Middle()
        .UnderlayWeight(0.12f);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerIngameScoreCountUIA);

ZVContainerIngameScoreCountUIA::ZVContainerIngameScoreCountUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(450), FixedSize().PivotAndAlignment(0));
    // Only the shear is set here; the button's other parameters keep their own defaults.
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_shearEnabled = true});
    Initialized(base);
}

}  // namespace Scrimlands
