#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContentRankParams {
    std::string m_rankImage = "images/ranks/icon_rank_12";
    bool m_rankTextVisible = true;
};

/// The badge of a rank: its number on a ribbon, above an optional label.
class ZVContentRankUIA : public ParameterizedAssembly<ZVContentRankParams> {
public:
    explicit ZVContentRankUIA(UIElement parent = {}, Params params = {});

    void SetParameterRankImage(const std::string& value) { Set(m_parameters.m_rankImage, value); }
    void SetParameterRankTextVisible(bool value) { Set(m_parameters.m_rankTextVisible, value); }

    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

}  // namespace Scrimlands
