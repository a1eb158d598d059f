#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVButtonContentIngameScoreCounterParams {
    Color m_backgroundColor = "173587";
    std::string m_bestScore = "BEST: 61 654";
    std::string m_score = "42 550";
};

/// The score of a run as a large yellow number on a blue panel, with its label above and the best score below.
class ZVButtonContentIngameScoreCounterUIA : public ParameterizedAssembly<ZVButtonContentIngameScoreCounterParams> {
public:
    explicit ZVButtonContentIngameScoreCounterUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterBestScore(const std::string& value) { Set(m_parameters.m_bestScore, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }

    Exposed<Image> BaseElementGraphics;
};

/// The place of an in-run score counter: a sheared framed button 450 wide.
class ZVContainerIngameScoreCountUIA : public LayoutAssembly {
public:
    explicit ZVContainerIngameScoreCountUIA(UIElement parent = {});
};

}  // namespace Scrimlands
