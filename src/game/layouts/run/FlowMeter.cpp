/*
 * Builds three pieces of the flow display: a slanted bar with its multiplier, a tinted star and an
 * icon picked by image name. Each constructor takes its values into fields, binds elements to
 * those fields through Use, keeps handles with As and finishes with Initialized. The setters write
 * to the same fields that the bindings name.
 */
#include "game/layouts/run/FlowMeter.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

constexpr float METER_SHEAR = 15;

}  // namespace

REGISTER_LAYOUT(FlowMeterUIA);

FlowMeterUIA::FlowMeterUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().MaxSize(600), FixedSize(40).PivotAndAlignment(1));
    // The left padding of 92 keeps the fill clear of the multiplier, which starts at 6 and is 80
    // wide: it ends at 86, leaving 6 units, as much as the padding on the other sides.
    auto background = base.Child("Flow Meter Background").Padding(Lbrt(92, 6, 6, 6));
    background.Image("default").Stretch(4).Color("1B2230CC");
    background.Shear(METER_SHEAR, 0);
    FlatFill(background.Child("Flow Fill", ContainerSize().PivotAndAlignment(0), ContainerSize()))
        .Gradient("1FA8E0", "7FF3FF", Axle::HORIZONTAL)
        .UseGradient()
        .FillAmount(Use(p.m_flow));

    base.Child("Multiplier 1", FixedSize(80).PivotAndAlignment(0).Offset(6), ContainerSize(1.1f))
        .As(Multiplier1)
        .Text(Use(p.m_flowText))
        .Font(FontPaths::INPUT)
        .Center()
        .Middle()
        .Gradient("FFFFFF", "9FEFFF", Axle::VERTICAL)
        .UseGradient()
        .OutlineWidth(0.15f)
        .OutlineColor("0B3A4E")
        .As(Multiplier1graphics);
    Initialized(base);
}

REGISTER_LAYOUT(FlowStar);

FlowStar::FlowStar(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, Fill().MaxSize(60), ContainerSize());
    base.Image("flow_star_icon").Color(Use(m_parameters.m_flowStarColor)).As(BaseElementGraphics);
    Initialized(base);
}

REGISTER_LAYOUT(FlowChangeIcon);

FlowChangeIcon::FlowChangeIcon(UIElement parent, std::string flowChangeIcon)
    : m_parameterFlowChangeIcon(std::move(flowChangeIcon)) {
    auto base = Base(parent, Fill().MaxSize(50), ContainerSize());
    base.Image(Use(m_parameterFlowChangeIcon)).As(BaseElementGraphics);
    Initialized(base);
}

}  // namespace Scrimlands
