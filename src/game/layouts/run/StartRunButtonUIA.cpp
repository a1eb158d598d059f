/*
 * Builds the start button: the base is the clickable element, a timer stands on its top edge, and
 * the content holds the plate, the sport colour bar and the label. Key, label, colour and the two
 * visibility flags are tied to parameters with Use.
 */
#include "game/layouts/run/StartRunButtonUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(StartRunButtonUIA);

StartRunButtonUIA::StartRunButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width is fixed at 340; the height follows the container and stops at 220.
    auto base = Base(parent, FixedSize(340), ContainerSize().MaxSize(220), List(Axle::VERTICAL));
    base.Layer(1).ConsumePointer().Button(Use(p.m_actionKey)).As(BaseElementController);

    // Pivot 0 at alignment 1 puts the timer's lower edge on the button's upper edge. It ignores
    // the layout, so it takes no height from the content.
    auto timer = base.Child("Timer Container", ContainerSize(), FixedSize(50).PivotAndAlignment(0, 1).IgnoreLayout());
    timer.Padding(Lrtb(0, 0, 4, 0)).Active(Use(p.m_timer)).As(TimerContainer);
    timer.Nest<TimerUIA>("Timer").As(Timer);

    // The words keep clear of the black edge and of the sport bar, even one that is shrunk to fit the button.
    auto content = base.Child("Button Content", ContainerSize().PivotAndAlignment(1), ContainerSize(),
                              List().Padding(Lrtb(10, 18, 10, 10)).Spacing(8));
    content.Image("default").Stretch();
    // A second image over the white one, drawn as edges alone, makes the black rim.
    content.Image("default").Stretch(10).OnlyEdges().Clipping().Color("000000");

    auto bar = content.Child("Sport Color", ContainerSize().MaxSize(30).PivotAndAlignment(0), ContainerSize());
    bar.Active(Use(p.m_sportColorVisible)).Image("default").Stretch().Color(Use(p.m_sportColor));

    auto text = content.Child("Text", Fill(), ContainerSize()).DebugDraw().Text(Use(p.m_text)).Color("000000");
    // The label fits itself to the space it has, so longer texts come out smaller.
    text.Font(FontPaths::BOLD).Size(60).AutoSize().Center().Middle().LineSpace(-0.2f).Uppercase();
    Initialized(base);
}

}  // namespace Scrimlands
