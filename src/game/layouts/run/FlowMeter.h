#pragma once

#include "game/layouts/common/Design.h"

// The flow meter of the earlier in-run score presentation, and its icons.

namespace Scrimlands {

struct FlowMeterParams {
    std::string m_flowText = "x1.0";
    float m_flow = 0.75f;
};

/// A sheared bar whose fill shows the flow, with the flow multiplier at its left end.
class FlowMeterUIA : public ParameterizedAssembly<FlowMeterParams> {
public:
    explicit FlowMeterUIA(UIElement parent = {}, Params params = {});

    void SetParameterFlowText(const std::string& value) { Set(m_parameters.m_flowText, value); }
    /// The image clamps the fill to -1..1.
    void SetParameterFlow(float value) { Set(m_parameters.m_flow, value); }

    Exposed<UIElement> Multiplier1;
    Exposed<Text> Multiplier1graphics;
};

struct FlowStarParams {
    Color m_flowStarColor = "34E4EB";
};

/// A star for the flow meter.
class FlowStar : public ParameterizedAssembly<FlowStarParams> {
public:
    FlowStar() : FlowStar({}, {}) {}
    FlowStar(UIElement parent, Params params);

    void SetParameterFlowStarColor(Color value) { Set(m_parameters.m_flowStarColor, value); }

    Exposed<Image> BaseElementGraphics;
};

/// An icon for a change of flow. Its one parameter is a field of its own.
class FlowChangeIcon : public LayoutAssembly {
public:
    explicit FlowChangeIcon(UIElement parent = {}, std::string flowChangeIcon = "flow_change_minus");

    const std::string& ParameterFlowChangeIcon() const { return m_parameterFlowChangeIcon; }
    void SetParameterFlowChangeIcon(const std::string& value) { Set(m_parameterFlowChangeIcon, value); }

    Exposed<Image> BaseElementGraphics;

private:
    std::string m_parameterFlowChangeIcon;
};

}  // namespace Scrimlands
