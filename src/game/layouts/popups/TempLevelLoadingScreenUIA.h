#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct TempLevelLoadingScreenParams {
    std::string m_loadingText = "Loading...";
};

/// A full screen with the logo and a line of text, for while a level loads.
class TempLevelLoadingScreenUIA : public ParameterizedAssembly<TempLevelLoadingScreenParams> {
public:
    explicit TempLevelLoadingScreenUIA(UIElement parent = {}, Params params = {});

    void SetParameterLoadingText(const std::string& value) { Set(m_parameters.m_loadingText, value); }

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
