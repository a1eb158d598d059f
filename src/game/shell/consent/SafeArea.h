#pragma once

#include "engine/scene/Behaviour.h"

namespace Scrimlands {

/// Takes the screen's safe area, when it starts, as the anchors of a rectangle that keeps clear of notches.
class SafeArea : public engine::Behaviour {
public:
    /// In fractions of the screen.
    float2 MinAnchor() const { return m_minAnchor; }
    float2 MaxAnchor() const { return m_maxAnchor; }

protected:
    void OnStart() override;

private:
    float2 m_minAnchor{0, 0};
    float2 m_maxAnchor{1, 1};
};

}  // namespace Scrimlands
