/*
 * Declares two catalogue menus, for tricks and for track pieces, and the button class that each
 * uses in its header. The second button and the second menu borrow the parameter structs of the
 * first through aliases, yet they are classes of their own. An owner fills a menu through its
 * exposed List and changes captions, colours and keys through the setters of the exposed buttons.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Shared by both button classes through the alias below, so a new field or a changed default
// reaches the theme buttons too.
struct TrickCatalogSortButtonParams {
    std::string m_buttonText = "Button";
    Color m_buttonColor = "FFFFFF";
    std::string m_buttonAction = "action";
};

/// One of the buttons that sort the catalogue of tricks.
class TrickCatalogSortButtonUIA : public ParameterizedAssembly<TrickCatalogSortButtonParams> {
public:
    explicit TrickCatalogSortButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Text> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

using NewTrickCatalogSortButtonParams = TrickCatalogSortButtonParams;

/// The same button, choosing a theme of track pieces.
class NewTrickCatalogSortButtonUIA : public ParameterizedAssembly<NewTrickCatalogSortButtonParams> {
public:
    explicit NewTrickCatalogSortButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    // These three names match those in TrickCatalogSortButtonUIA because one template builds both
    // faces and assigns to them by name.
    Exposed<Geometry> BaseElementGraphics;
    Exposed<Text> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

// TrackPieceMenuParams is an alias of this struct, so both menus start with the same indicator
// colour.
struct TricksMenuParams {
    Color m_sortSelectionColor = "FFFFFF";
};

/// The catalogue of tricks at the lobby's left edge. Its owner adds the rows to `List`.
class TricksMenuUIA : public ParameterizedAssembly<TricksMenuParams> {
public:
    explicit TricksMenuUIA(UIElement parent = {}, Params params = {});

    void SetParameterSortSelectionColor(Color value) { Set(m_parameters.m_sortSelectionColor, value); }

    Exposed<TrickCatalogSortButtonUIA> TrickCatalogSortButton;
    Exposed<TrickCatalogSortButtonUIA> TrickCatalogSortButton1;
    Exposed<TrickCatalogSortButtonUIA> TrickCatalogSortButton2;
    Exposed<TrickCatalogSortButtonUIA> TrickCatalogSortButton3;
    // The indicator is exposed apart from its graphics: the element is for placing it, while its
    // colour follows m_sortSelectionColor.
    Exposed<UIElement> SelectionIndicator;
    Exposed<Geometry> SelectionIndicatorGraphics;
    Exposed<UIElement> Scroller;
    // The type needs its namespace here, because the member Scroller declared just above hides the
    // class of that name inside this class.
    Exposed<Pravix::Scroller> ScrollerController;
    Exposed<UIElement> List;
};

using TrackPieceMenuParams = TricksMenuParams;

/// The catalogue of track pieces, in the same place and shape.
class TrackPieceMenuUIA : public ParameterizedAssembly<TrackPieceMenuParams> {
public:
    explicit TrackPieceMenuUIA(UIElement parent = {}, Params params = {});

    void SetParameterSortSelectionColor(Color value) { Set(m_parameters.m_sortSelectionColor, value); }

    Exposed<NewTrickCatalogSortButtonUIA> TrackPieceThemeButton;
    Exposed<NewTrickCatalogSortButtonUIA> TrackPieceThemeButton1;
    Exposed<UIElement> SelectionIndicator;
    Exposed<Geometry> SelectionIndicatorGraphics;
    Exposed<UIElement> Scroller;
    Exposed<Pravix::Scroller> ScrollerController;
    // Starts empty: the constructor creates the list but no rows, and its height grows with what
    // is added.
    Exposed<UIElement> List;
};

}  // namespace Scrimlands
