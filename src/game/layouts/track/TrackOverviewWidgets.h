/*
 * Declares five layouts for the track overview: the screen's main area, the middle of the bottom
 * bar, two buttons and the column for one block. Two of them take a struct of parameters, which
 * the constructor stores and the setters change through Set, while the others are fixed once
 * built. The Exposed members are filled during construction and give the owner the elements,
 * graphics and buttons to work with, such as the containers that are built empty for spots.
 */
#pragma once

#include "game/layouts/tricks/TrickList.h"

namespace Scrimlands {

/// A list of tricks under a strip for the track's spots.
class TrackOverviewUIA : public LayoutAssembly {
public:
    explicit TrackOverviewUIA(UIElement parent = {});

    // The member has the name of its type, so the type must stay qualified. Unqualified, the name
    // would change its meaning within the class.
    Exposed<Scrimlands::TrickList> TrickList;
    Exposed<UIElement> SpotContainer;
    Exposed<UIElement> SpotList;
    Exposed<Image> SpotListGraphics;
};

/// The empty middle of the lobby's bottom bar.
class TrackOverviewBottomUIA : public LayoutAssembly {
public:
    explicit TrackOverviewBottomUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
};

struct AutoFillButtonParams {
    std::string m_actionKey = "auto_fill";
    std::string m_text = "PLACE BEST TRICKS";
    bool m_timer = false;  // stored only
    Color m_sportColor = "6094CB";
    // Switches the colour strip on. Until it is true, a change to m_sportColor can't be seen.
    bool m_sportColorVisible = false;
};

/// Puts the player's best tricks on the track.
class AutoFillButtonUIA : public ParameterizedAssembly<AutoFillButtonParams> {
public:
    explicit AutoFillButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterTimer(bool value) { Set(m_parameters.m_timer, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterSportColorVisible(bool value) { Set(m_parameters.m_sportColorVisible, value); }

    Exposed<Button> BaseElementController;
};

/// Opens the home track for editing.
class EditHomeTrackButtonUIA : public LayoutAssembly {
public:
    explicit EditHomeTrackButtonUIA(UIElement parent = {});

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

struct TrackOverviewBlockParams {
    // The column's share of its container's width: at 0.3 three blocks take 0.9 of it and leave a
    // tenth free.
    float m_widthRatio = 0.3f;
    std::string m_blockName = "Block";
    std::string m_setName = "California Beach";
    Color m_setColor = "AAAAAA";
    std::string m_buttonAction = "action_select_block";
};

/// One block of the track as a column: its name between arrows that move it, and its spots.
class TrackOverviewBlockUIA : public ParameterizedAssembly<TrackOverviewBlockParams> {
public:
    explicit TrackOverviewBlockUIA(UIElement parent = {}, Params params = {});

    void SetParameterWidthRatio(float value) { Set(m_parameters.m_widthRatio, value); }
    void SetParameterBlockName(const std::string& value) { Set(m_parameters.m_blockName, value); }
    void SetParameterSetName(const std::string& value) { Set(m_parameters.m_setName, value); }
    void SetParameterSetColor(Color value) { Set(m_parameters.m_setColor, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<UIElement> HeaderButton;
    Exposed<Geometry> HeaderButtonGraphics;
    Exposed<Button> HeaderButtonController;
    Exposed<UIElement> Selection;
    Exposed<Image> SelectionGraphics;
    Exposed<UIElement> OrderRight;
    Exposed<Image> OrderRightGraphics;
    Exposed<Button> OrderRightController;
    Exposed<UIElement> OrderLeft;
    Exposed<Image> OrderLeftGraphics;
    // Holds the mirroring of the left arrow. Code that scales the arrow through it must keep x
    // negative, or the arrow will point right.
    Exposed<TransformModifier> OrderLeftModifier;
    Exposed<Button> OrderLeftController;
    Exposed<UIElement> Spots;
    Exposed<Geometry> SpotsGraphics;

private:
    // Part of the constructor, which calls it once. It fills the Selection and Order members, so
    // it has to run before Initialized.
    void BuildArrows(ElementBuilder header);
};

}  // namespace Scrimlands
