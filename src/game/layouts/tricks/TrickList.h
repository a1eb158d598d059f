#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// An empty scrolling column over a fading backdrop.
class TrickList : public LayoutAssembly {
public:
    explicit TrickList(UIElement parent = {});

    Exposed<UIElement> Scroller;
    Exposed<Pravix::Scroller> ScrollerController;
};

/// Trick slots in two columns, built with one slot.
class TrickListUIA : public LayoutAssembly {
public:
    explicit TrickListUIA(UIElement parent = {});
};

/// Track pieces in a column, built with one piece.
class NewTrickListUIA : public LayoutAssembly {
public:
    explicit NewTrickListUIA(UIElement parent = {});
};

struct TrickListHeaderParams {
    std::string m_headerText = "-";
    std::string m_styleIcon = "dark_icon";
    Color m_lineColor = "8C5FFF";
    Color m_bannerColor = "622695";
    std::string m_tricksFound = "0/0";
};

/// The banner over a list of cards: a style icon, a heading and how many of the cards were found.
class TrickListHeaderUIA : public ParameterizedAssembly<TrickListHeaderParams> {
public:
    explicit TrickListHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterLineColor(Color value) { Set(m_parameters.m_lineColor, value); }
    void SetParameterBannerColor(Color value) { Set(m_parameters.m_bannerColor, value); }
    void SetParameterTricksFound(const std::string& value) { Set(m_parameters.m_tricksFound, value); }

    Exposed<Image> BaseElementGraphics;
};

struct SortingListingParams {
    std::string m_sorting = "Recommended";
    bool m_selected = false;
    Color m_selecedColor = "FFFFFF";  // stored only
};

/// One row of a sorting choice: its name, and a fill and a check mark while it is the chosen one.
class SortingListingUIA : public ParameterizedAssembly<SortingListingParams> {
public:
    explicit SortingListingUIA(UIElement parent = {}, Params params = {});

    void SetParameterSorting(const std::string& value) { Set(m_parameters.m_sorting, value); }
    void SetParameterSelected(bool value) { Set(m_parameters.m_selected, value); }
    void SetParameterSelecedColor(Color value) { Set(m_parameters.m_selecedColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
};

}  // namespace Scrimlands
