/*
 * Declares the three reveal cards and the struct of parts they have in common. Each card owns a
 * copy of its parameters, whose defaults are sample content, so a card can be built with no
 * arguments. A parameter reaches the screen only where the constructor binds it; the fields marked
 * as stored only keep their value without changing the picture. Other content is changed through
 * the exposed members, which are bound while the constructor runs.
 */
#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/timers/TimeIndicators.h"

namespace Scrimlands {

/// What every card that reveals a new item exposes. The whole card is a button.
struct RevealCardParts {
    // The image on the card's root element. It starts hidden on every card.
    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
    // Starts empty and inactive on every card, at the bottom of the details column.
    Exposed<UIElement> ModifierList;
};

struct ZVContainerRewardNewCosmeticParams {
    std::string m_itemImage = "images/customize_items/shirts/shirt_t_GrimvaleOwlMock";
    std::string m_brandLogo = "images/customize_items/brand_logos/logo_grimvale";
    // Switches the logo only; the rest of the panel does not depend on it.
    bool m_brandLogoVisible = true;
};

/// Reveals a new cosmetic item and its brand.
class ZVContainerRewardNewCosmeticUIA : public ParameterizedAssembly<ZVContainerRewardNewCosmeticParams>,
                                        public RevealCardParts {
public:
    // Explicit, because with the defaulted second argument a bare UIElement could otherwise turn
    // into a card by implicit conversion.
    explicit ZVContainerRewardNewCosmeticUIA(UIElement parent = {}, Params params = {});

    // Like the other setters, this one goes through Set instead of assigning the field directly.
    // Keep to that when adding a parameter.
    void SetParameterItemImage(const std::string& value) { Set(m_parameters.m_itemImage, value); }
    void SetParameterBrandLogo(const std::string& value) { Set(m_parameters.m_brandLogo, value); }
    void SetParameterBrandLogoVisible(bool value) { Set(m_parameters.m_brandLogoVisible, value); }

    // The element that holds the picture, while ItemImageGraphics is the image on it. Move or
    // resize the first, and recolour the second.
    Exposed<UIElement> ItemImage;
    Exposed<Image> ItemImageGraphics;
    Exposed<ZVTextFloatingHeaderUIA> ZVTextFloatingHeader;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

struct ZVContainerRewardNewTrackParams {
    std::string m_trackName = "Track Name";  // stored only
    float m_trackPoints = 1200;              // stored only
    float m_level = 1;                       // stored only
    Color m_styleColor = "8EE4D7";           // stored only
    // Off by default, so the track card starts without the hint that the trick card always builds
    // as active.
    bool m_subtitleVisible = false;
    // Switches the area exposed as Right, not a number: the constructor puts nothing into that
    // area, and m_trackPoints is not shown.
    bool m_pointsVisible = true;
    std::string m_sportImage = "images/sportselection/sport_skate_small";
    std::string m_pointsSubtitle = "Track Piece Power";  // stored only
};

/// Reveals a new track piece and its trick slots.
class ZVContainerRewardNewTrackUIA : public ParameterizedAssembly<ZVContainerRewardNewTrackParams>,
                                     public RevealCardParts {
public:
    explicit ZVContainerRewardNewTrackUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrackName(const std::string& value) { Set(m_parameters.m_trackName, value); }
    void SetParameterTrackPoints(float value) { Set(m_parameters.m_trackPoints, value); }
    void SetParameterLevel(float value) { Set(m_parameters.m_level, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterSubtitleVisible(bool value) { Set(m_parameters.m_subtitleVisible, value); }
    void SetParameterPointsVisible(bool value) { Set(m_parameters.m_pointsVisible, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterPointsSubtitle(const std::string& value) { Set(m_parameters.m_pointsSubtitle, value); }

    // Holds the nested track card, which is created with its set name hidden.
    Exposed<UIElement> TrackPieceContainer;
    // The category line above the item's name. No parameter sets its text, so a caller replaces
    // the sample through this member; the same holds for ZVTextHeader below.
    Exposed<ZVTextFloatingHeaderUIA> ZVTextFloatingHeader;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    Exposed<UIElement> Right;
};

struct ZVContainerRewardNewTrickParams {
    std::string m_trickIcon = "images/trick_images/bmx/trick_crankarm";
    std::string m_styleIcon = "wild_icon";   // stored only
    std::string m_trickName = "Trick Name";  // stored only
    // Shown as text in the points panel, whereas the caption under it is fixed and does not follow
    // m_level.
    float m_trickPoints = 1200;
    float m_level = 1;  // stored only
    // Applied to the trick's image.
    Color m_trickIconColor = "FFFFFF";
    std::string m_styleCardBackground = "trick_card_bg_wild";
    std::string m_styleCorner = "card_corner_wild";    // stored only
    Color m_styleColor = "8EE4D7";                     // stored only
    std::string m_trickType = "Common BMX Air Trick";  // stored only
    // Supplies the icon in the points panel. The similarly named m_styleIcon is not the one to set
    // for that.
    std::string m_styleCard = "images/style/flow_icon";
    std::string m_style = "Wild";  // stored only
    // Shown in capitals above the time indicator, so the default appears as "TRICK LENGTH".
    std::string m_timeCopy = "Trick Length";
};

/// Reveals a new trick with its style, points and length.
class ZVContainerRewardNewTrickUIA : public ParameterizedAssembly<ZVContainerRewardNewTrickParams>,
                                     public RevealCardParts {
public:
    explicit ZVContainerRewardNewTrickUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterLevel(float value) { Set(m_parameters.m_level, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterStyleCardBackground(const std::string& value) { Set(m_parameters.m_styleCardBackground, value); }
    void SetParameterStyleCorner(const std::string& value) { Set(m_parameters.m_styleCorner, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterTrickType(const std::string& value) { Set(m_parameters.m_trickType, value); }
    void SetParameterStyleCard(const std::string& value) { Set(m_parameters.m_styleCard, value); }
    void SetParameterStyle(const std::string& value) { Set(m_parameters.m_style, value); }
    void SetParameterTimeCopy(const std::string& value) { Set(m_parameters.m_timeCopy, value); }

    // The only part this card exposes beyond those in RevealCardParts.
    Exposed<TimeIndicatorUIA> TimeIndicator;

private:
    // Both steps read m_parameters and are called once, from the constructor. Each expects a
    // parent that already exists: the left half here, the details column for BuildPoints.
    void BuildPicture(ElementBuilder left);
    void BuildPoints(ElementBuilder column);
};

}  // namespace Scrimlands
