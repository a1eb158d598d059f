/*
 * Declares the two parts of a loading display: a splash picture with sport and rank, and a
 * progress bar with a tip. Each keeps its values in a parameter struct, which the constructor
 * takes whole and the setters change one field at a time through Set. The two classes share no
 * state, so an owner that shows both updates each on its own.
 */
#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"

namespace Scrimlands {

struct ZVContentLoadingScreenParams {
    std::string m_sportImage = "images/trick_images/skate/trick_benihana";
    // The rank starts hidden while the sport starts shown; the two flags are independent.
    bool m_rankVisible = false;
    bool m_sportContainerVisible = true;
};

/// The splash that shows while a track loads: a trick picture, and the sport and rank of the track.
class ZVContentLoadingScreenUIA : public ParameterizedAssembly<ZVContentLoadingScreenParams> {
public:
    explicit ZVContentLoadingScreenUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterRankVisible(bool value) { Set(m_parameters.m_rankVisible, value); }
    void SetParameterSportContainerVisible(bool value) { Set(m_parameters.m_sportContainerVisible, value); }

    Exposed<UIElement> SportContainer;
    Exposed<ZVElementSportHeaderUIA> ZVElementSportHeader;
    Exposed<ZVContentRankUIA> ZVContentRank;

private:
    void BuildHeader(ElementBuilder base);
};

struct ZVContentLoadingBarParams {
    // Separate from m_subtitleLocaId: giving the subtitle a text id leaves this flag as it was.
    bool m_subtitleVisible = false;
    std::string m_textLocaId;
    std::string m_subtitleLocaId;
    std::string m_loadingText = "25.6 / 38.7 Mb";
    // Nothing here derives the fill from the text. The defaults show it: 25.6 of 38.7 is about
    // 0.66, while the fill is 0.35, so progress needs both setters.
    float m_loadingFill = 0.35f;
    bool m_barVisible = true;
};

/// A tip above the progress bar.
class ZVContentLoadingBarUIA : public ParameterizedAssembly<ZVContentLoadingBarParams> {
public:
    explicit ZVContentLoadingBarUIA(UIElement parent = {}, Params params = {});

    void SetParameterSubtitleVisible(bool value) { Set(m_parameters.m_subtitleVisible, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterSubtitleLocaId(const std::string& value) { Set(m_parameters.m_subtitleLocaId, value); }
    void SetParameterLoadingText(const std::string& value) { Set(m_parameters.m_loadingText, value); }
    void SetParameterLoadingFill(float value) { Set(m_parameters.m_loadingFill, value); }
    void SetParameterBarVisible(bool value) { Set(m_parameters.m_barVisible, value); }
};

}  // namespace Scrimlands
