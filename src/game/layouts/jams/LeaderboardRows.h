/*
 * Declares three leaderboard rows that differ in age and detail, each with a parameter struct and
 * a setter for every field. Placement, score and points are strings: the caller formats them, and
 * the rows show them as they are. A row can be created with its defaults, which are placeholders
 * or samples, and filled later through the setters. The two entry rows also expose their ground,
 * border and button, while the listing row exposes nothing and is controlled by its parameters
 * alone.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct LeaderboardEntryParams {
    std::string m_placement = "-";
    std::string m_playerName = "--";
    std::string m_score = "0";
    // The same default as m_placementColor, so the placement box does not stand out until one of
    // the two is changed.
    Color m_backgroundColor = "4E4E4E";
    // False hides the name and the score but leaves the placement box and the points. The row
    // keeps its height.
    bool m_expanded = true;
    Color m_placementColor = "4E4E4E";
    Color m_textColor = "FFFFFF";
    Color m_placementTextColor = "FFFFFF";
    std::string m_points = "--";
    // Off by default. When it is on, the button lies over the right end of the row and can cover
    // the points there.
    bool m_replayButton = false;
};

/// An older row of a jam's leaderboard: placement box, name and score, points and a replay button over its end.
class LeaderboardEntryUIA : public ParameterizedAssembly<LeaderboardEntryParams> {
public:
    explicit LeaderboardEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlacement(const std::string& value) { Set(m_parameters.m_placement, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterExpanded(bool value) { Set(m_parameters.m_expanded, value); }
    void SetParameterPlacementColor(Color value) { Set(m_parameters.m_placementColor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterPlacementTextColor(Color value) { Set(m_parameters.m_placementTextColor, value); }
    void SetParameterPoints(const std::string& value) { Set(m_parameters.m_points, value); }
    void SetParameterReplayButton(bool value) { Set(m_parameters.m_replayButton, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    // The button of the whole row, not the replay button, which is not exposed.
    Exposed<Button> BaseElementController;
};

struct OverallEntryParams {
    std::string m_placement = "-";
    std::string m_playerName = "-";
    std::string m_score = "0";
    Color m_backgroundColor = "4E4E4E";
    // Folds the name and the score only. The points, the arrow and the ghost marker do not depend
    // on it.
    bool m_expanded = true;
    Color m_placementColor = "4E4E4E";
    Color m_textColor = "FFFFFF";
    Color m_placementTextColor = "FFFFFF";
    std::string m_points = "0";
    // Equal to the height the layout starts with. The setter changes the height of this one row,
    // so rows that should match each need the call.
    float m_entryHeight = 52;
    // Meant to point up, because m_arrowDown turns it over: with the default triangle, false shows
    // it upwards and true downwards. An icon that already points down would come out reversed.
    std::string m_leaderboardProgressIcon = "pointer_triangle_up";
    // Independent of m_arrowDown. A caller that colours rises and falls differently sets the
    // colour along with the direction.
    Color m_leaderboardIconColor = "B3B3B3";
    bool m_arrowDown = false;
    bool m_ghostIndicator = false;
    // Seen only while m_ghostIndicator is true. Either of the two may be set first.
    Color m_ghostColor = "FFFFFF";
};

/// An older row of the overall leaderboard: placement box, name and score, points with a rank-change arrow, and a
/// ghost marker that sticks out at its left edge.
class OverallEntryUIA : public ParameterizedAssembly<OverallEntryParams> {
public:
    explicit OverallEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlacement(const std::string& value) { Set(m_parameters.m_placement, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterExpanded(bool value) { Set(m_parameters.m_expanded, value); }
    void SetParameterPlacementColor(Color value) { Set(m_parameters.m_placementColor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterPlacementTextColor(Color value) { Set(m_parameters.m_placementTextColor, value); }
    void SetParameterPoints(const std::string& value) { Set(m_parameters.m_points, value); }
    void SetParameterEntryHeight(float value) { Set(m_parameters.m_entryHeight, value); }
    void SetParameterLeaderboardProgressIcon(const std::string& value) {
        Set(m_parameters.m_leaderboardProgressIcon, value);
    }
    void SetParameterLeaderboardIconColor(Color value) { Set(m_parameters.m_leaderboardIconColor, value); }
    void SetParameterArrowDown(bool value) { Set(m_parameters.m_arrowDown, value); }
    void SetParameterGhostIndicator(bool value) { Set(m_parameters.m_ghostIndicator, value); }
    void SetParameterGhostColor(Color value) { Set(m_parameters.m_ghostColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    // Bound to the button that covers the row, with its ground and border in the two members
    // above.
    Exposed<Button> BaseElementController;
};

struct LeaderboardListingParams {
    // The full stop is part of the text. The row adds none, so the caller includes it in the
    // position it sets.
    std::string m_position = "1.";
    std::string m_listingText = "Ozzie Brannock";
    std::string m_score = "167 671";
    Color m_bannerColor = "555555";
    // Folding also makes the banner narrower, since its width follows its content down to a
    // minimum of 80.
    bool m_expanded = true;
};

/// The oldest leaderboard row, a coloured banner with the place, the name and the score.
class LeaderboardListingUIA : public ParameterizedAssembly<LeaderboardListingParams> {
public:
    // Passes an empty parent and default parameters to the other constructor, so both ways of
    // creating the row build the same layout.
    LeaderboardListingUIA() : LeaderboardListingUIA({}, {}) {}
    LeaderboardListingUIA(UIElement parent, Params params);

    void SetParameterPosition(const std::string& value) { Set(m_parameters.m_position, value); }
    void SetParameterListingText(const std::string& value) { Set(m_parameters.m_listingText, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterBannerColor(Color value) { Set(m_parameters.m_bannerColor, value); }
    void SetParameterExpanded(bool value) { Set(m_parameters.m_expanded, value); }
};

}  // namespace Scrimlands
