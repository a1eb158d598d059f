/*
 * Declares a badge that is built from one set of starting values and then changed a value at a
 * time, as each setter hands Set the stored parameter and its replacement.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct GhostBadgeParams {
    std::string m_placement = "8.";
    std::string m_name = "Player Name";
    Float2 m_scale{1, 1};
    std::string m_score = "0";
    bool m_showScore = true;
};

/// The place and name over a ghost rider, with its score hanging below.
class GhostBadgeUIA : public ParameterizedAssembly<GhostBadgeParams> {
public:
    explicit GhostBadgeUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlacement(const std::string& value) { Set(m_parameters.m_placement, value); }
    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }
    void SetParameterScale(Float2 value) { Set(m_parameters.m_scale, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    // Hides the score text alone: placement and name stay, and m_score keeps its value meanwhile.
    void SetParameterShowScore(bool value) { Set(m_parameters.m_showScore, value); }
};

}  // namespace Scrimlands
