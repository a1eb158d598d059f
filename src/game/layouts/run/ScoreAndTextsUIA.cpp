/*
 * Stacks the headline, the remark, the score and a statistics column in one vertical list that is
 * as high as its content and hangs from the top. Headline and remark are tied to parameters; the
 * score is a nested layout with parameters of its own.
 */
#include "game/layouts/run/ScoreAndTextsUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ScoreAndTextsUIA);

ScoreAndTextsUIA::ScoreAndTextsUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Lbrt runs left, bottom, right, top: 80 free on the left, none below, 190 on the right and 80
    // above.
    auto base = Base(parent, ContainerSize(), ContentSize().PivotAndAlignment(1),
                     List(Axle::VERTICAL, Alignment::CENTER).Spacing(30).Padding(Lbrt(80, 0, 190, 80)));
    auto texts = base.Child("Title & Copy", ContainerSize(), ContentSize(), List(Axle::VERTICAL).Spacing(20));
    auto title = HeadingText(texts.Child("Title", ContainerSize(), GraphicsSize()).As(Title), Use(p.m_debriefText))
                     .AutoSize()
                     .Center()
                     .Middle()
                     .Uppercase();
    // Title was bound to the element before the text was made; this second binding gives the text
    // on that same element.
    title.Underlay().UnderlayOffset(0, -0.02f).UnderlayColor("13151C").UnderlayWeight(0.2f).As(TitleGraphics);
    auto copy =
        BodyText(texts.Child("Copy", ContainerSize(), GraphicsSize()).Interactable(false).As(Copy), Use(p.m_bailText));
    copy.Size(35).Center().Wrap().Underlay().UnderlayWeight(1).As(CopyGraphics);

    base.Nest<ScoreUIA>("Score").As(Score);
    // Starts without rows, and its height follows its content, so it grows as rows are put in
    // through the handle.
    base.Child("MissionStats", ContainerSize(), ContentSize(),
               List(Axle::VERTICAL).Spacing(10).Padding(Lbrt(0, 0, 0, 20)))
        .As(MissionStats);
    Initialized(base);
}

}  // namespace Scrimlands
