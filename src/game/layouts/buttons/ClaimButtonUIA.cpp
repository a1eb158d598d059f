/*
 * Builds a yellow button whose action key, caption and countdown follow the parameters. The flash
 * and the caption lie inside the plate, while the countdown is placed apart from the layout.
 */
#include "game/layouts/buttons/ClaimButtonUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ClaimButtonUIA);

ClaimButtonUIA::ClaimButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(340), ContainerSize().MaxSize(220)).Padding(10).Layer(1).ConsumePointer();
    FlatFill(base).Color("FFCC00").As(BaseElementGraphics);
    FlatBorder(base, 10).Clipping().As(BaseElementGraphics1);
    base.Button(Use(p.m_actionKey)).As(BaseElementController);
    // The flash is switched on with a constant, so no parameter of this button turns it off.
    base.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    // IgnoreLayout keeps the countdown from taking room from the caption.
    auto timer = base.Child("Timer Container", ContainerSize().PivotAndAlignment(1).IgnoreLayout(),
                            FixedSize(50).PivotAndAlignment(0, 1).IgnoreLayout())
                     .Padding(Lrtb(0, 0, 4, 0));
    // The parameter switches the container, while the member Timer holds the nested countdown,
    // whose text the owner can replace.
    timer.Active(Use(p.m_timer)).Nest<TimerUIA>("Timer", {.m_text = "Jam has ended"}).As(Timer);

    auto text = base.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL))
                    .Child("Claim Text")
                    .Padding(10)
                    .DebugDraw()
                    .As(ClaimText);
    HeadingText(text, Use(p.m_text))
        .Color("000000")
        .Size(70)
        .Center()
        .Middle()
        .LineSpace(-0.2f)
        .Wrap()
        .As(ClaimTextGraphics);
    Initialized(base);
}

}  // namespace Scrimlands
