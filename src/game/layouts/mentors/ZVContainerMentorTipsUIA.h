/*
 * Declares a strip of trick drawings that is steered by flags alone. The setters pass a flag to
 * Set, while the Exposed members hand out the three scene containers and the shear modifier that
 * the constructor fills in.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// The defaults show the BMX figure in the dash scene. To get the skater in the vert scene, a
// caller sets four flags: m_bmx and m_dash to false, m_skate and m_vert to true.
struct ZVContainerMentorTipsParams {
    bool m_reverseShearActive = true;
    bool m_bmx = true;
    bool m_skate = false;
    bool m_dash = true;
    bool m_vert = false;
    bool m_grind = false;
};

/// A drawing of a mentor's trick style: a dash, vert or grind scene with a skater or a BMX rider.
class ZVContainerMentorTipsUIA : public ParameterizedAssembly<ZVContainerMentorTipsParams> {
public:
    explicit ZVContainerMentorTipsUIA(UIElement parent = {}, Params params = {});

    void SetParameterReverseShearActive(bool value) { Set(m_parameters.m_reverseShearActive, value); }
    void SetParameterBmx(bool value) { Set(m_parameters.m_bmx, value); }
    void SetParameterSkate(bool value) { Set(m_parameters.m_skate, value); }
    void SetParameterDash(bool value) { Set(m_parameters.m_dash, value); }
    void SetParameterVert(bool value) { Set(m_parameters.m_vert, value); }
    void SetParameterGrind(bool value) { Set(m_parameters.m_grind, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<UIElement> DashContainer;
    Exposed<UIElement> VertContainer;
    Exposed<UIElement> GrindContainer;

private:
    void BuildDash(ElementBuilder scene);
    void BuildVert(ElementBuilder scene);
    void BuildGrind(ElementBuilder scene);
};

}  // namespace Scrimlands
