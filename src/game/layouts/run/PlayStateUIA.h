#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// A debug overlay that steps through the trick spots of a track: arrows at the sides, the spot in a header.
class PlayStateUIA : public LayoutAssembly {
public:
    explicit PlayStateUIA(UIElement parent = {}, std::string spotNumber = "0/0", std::string spotAffinity = "-");

    const std::string& ParameterSpotNumber() const { return m_parameterSpotNumber; }
    const std::string& ParameterSpotAffinity() const { return m_parameterSpotAffinity; }
    void SetParameterSpotNumber(const std::string& value);
    void SetParameterSpotAffinity(const std::string& value);

private:
    std::string m_parameterSpotNumber;
    std::string m_parameterSpotAffinity;
    Exposed<UIElement> m_trickSlots;
    Exposed<Pravix::Text> p_spotAffinityGraphics;
    Exposed<Pravix::Text> p_spotNumberGraphics;
};

}  // namespace Scrimlands
