/*
 * Declares two text-only widgets for a statistics list, a heading and a line, each with one string
 * that can be replaced after construction.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct MissionStatHeaderParams {
    std::string m_text = "Mission Progress:";
};

/// The heading of a run's statistics.
class MissionStatHeaderUIA : public ParameterizedAssembly<MissionStatHeaderParams> {
public:
    explicit MissionStatHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }

    // Filled by the constructor, for changes to the text's look; the wording itself belongs to
    // `SetParameterText`, which updates the bound field.
    Exposed<Text> BaseElementGraphics;
};

struct MissionStatParams {
    std::string m_text = "2x backflip";
};

/// One line of a run's statistics.
class MissionStatUIA : public ParameterizedAssembly<MissionStatParams> {
public:
    explicit MissionStatUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }

    Exposed<Text> BaseElementGraphics;
};

}  // namespace Scrimlands
