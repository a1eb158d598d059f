/*
 * Declares two content grids for an offer, which differ in direction and in the values they keep.
 * A class template gives both the same parts and builds them in its protected constructor; each
 * concrete class supplies an axle and a record, and adds the setters for that record's fields. The
 * parts are built inactive and without offer items, so whoever uses a grid fills and activates
 * them through the public handles. The template's constructor is defined in OfferContents.cpp and
 * instantiated there for these two records.
 */
#pragma once

#include "game/layouts/offers/OfferCards.h"

// Empty grids that an offer's items would fill: a hero row and three rows or columns of items. Of the values that
// describe the offer, only the order flag reaches the grid; the others are stored.

namespace Scrimlands {

// Nearly the same fields as OfferItemParams, with equal defaults but in another order, so a
// positional initializer list written for one does not fit the other. The two types do not convert
// into each other: handing a card's values to this grid means copying them field by field or
// calling the setters.
struct ContentDynamicHorizParams {
    bool m_smallHeaderVisible = true;
    Alignment m_itemsAlignment = Alignment::MIN;
    // Goes to the outer list, which holds the hero items and the grid. When true, the grid comes
    // before the hero items; "items 1" to "items 3" keep their order inside the grid, and so do
    // the items within a line.
    bool m_itemsReverseOrder = false;
    bool m_copyVisible = false;
    std::string m_copyText = "Unlimited Energy!";
    Color m_copyTextColor = "FFFFFF";
    bool m_copyTextUnderlay = true;
    std::string m_offerImage = "shop_gems_1";
    bool m_offerImageLeft = false;
    bool m_contentList6Horiz = false;
    bool m_offerImageMiddle = false;
    bool m_multiPurchaseVisible = false;
    std::string m_multiPurchaseText = "3/3";
    bool m_backgroundGlow = false;
    Color m_bgGlowColor = "FFF69F99";
    bool m_specialBannerVisible = false;
    LinearGradient m_bgColor{"FFFFFF", "FFFFFF", Axle::VERTICAL};
    bool m_copyBgVisible = false;
    Color m_copyBgColor = "832D03C1";
    bool m_offerImageRight = false;
    // Starts false even in the horizontal grid, whose constructor passes the record on unchanged.
    // The direction comes from the axle argument, so neither this flag nor m_contentDynamicVert
    // turns the grid.
    bool m_contentDynamicHoriz = false;
    bool m_specialFlashVisible = true;
    std::string m_specialBannerText = "One time offer!";
    bool m_bigHeaderVisible = false;
    std::string m_headerText = "Gem offer";
    Text::HorizontalAlignment m_headerAlignment = Text::HorizontalAlignment::CENTER;
    Color m_headerTextColor = "FFFFFF";
    bool m_headerBgVisible = true;
    Color m_headerBgColor = "576C77";
    bool m_subtitleVisible = false;
    std::string m_subtitleText = "Hello world";
    Color m_specialBannerTextColor = "FFFFFF";
    std::string m_bgImage = "default";
    bool m_discountVisible = false;
    bool m_outlineVisible = false;
    std::string m_price = "2,99 €";
    bool m_priceIconVisible = false;
    std::string m_priceIcon = "reward_gem";
    bool m_specialBannerTop = false;
    bool m_specialBannerBottom = true;
    Color m_specialBannerColor = "E8691A";
    bool m_bgFlash = false;
    bool m_contentDynamicVert = false;
};

// A subset of the horizontal record: order, alignment, copy and picture, with no header, banner,
// price or background fields. m_itemsReverseOrder has to stay, under this very name, because the
// shared constructor reads it from whichever record it is instantiated with.
struct ContentDynamicVertParams {
    Alignment m_itemsAlignment = Alignment::MIN;
    bool m_itemsReverseOrder = false;
    bool m_copyVisible = false;
    std::string m_copyText = "Unlimited Energy!";
    Color m_copyTextColor = "FFFFFF";
    bool m_copyTextUnderlay = true;
    std::string m_offerImage = "shop_gems_1";
    bool m_offerImageLeft = false;
    bool m_offerImageMiddle = false;
    bool m_offerImageRight = false;
    bool m_copyBgVisible = false;
    Color m_copyBgColor = "832D03C1";
};

/// The grid's parts, in both directions.
template <class Record>
class OfferContentGrid : public ParameterizedAssembly<Record> {
public:
    // Made inactive, like the other four parts. Adding elements to a part does not activate it, so
    // a caller that fills one also has to switch it on.
    Exposed<UIElement> HeroItems;
    Exposed<UIElement> GridItems;
    // The three lines are children of GridItems, which is itself inactive at first. To show the
    // second line, for example, activate both GridItems and Items2. Which offer item goes into
    // which line is not decided here; the caller shares them out.
    Exposed<UIElement> Items1;
    Exposed<UIElement> Items2;
    Exposed<UIElement> Items3;

protected:
    /// `axle` is the direction in which the hero row and the grid follow one another.
    OfferContentGrid(UIElement parent, Record params, Axle axle);
};

/// The hero items beside a grid of three item columns.
class Content_dynamic_horizUIA : public OfferContentGrid<ContentDynamicHorizParams> {
public:
    // Fixes the axle, so a caller cannot build this type in the other direction. HORIZONTAL puts
    // the hero items and the grid next to each other, with the three lines stacked vertically
    // inside the grid. The record is moved on to the base, which spares a second copy of its
    // strings.
    explicit Content_dynamic_horizUIA(UIElement parent = {}, Params params = {})
        : OfferContentGrid(parent, std::move(params), Axle::HORIZONTAL) {}

    // Set and m_parameters need no this-> here, unlike in the template's constructor: the base is
    // a concrete specialization, so the compiler can look names up in it.
    void SetParameterSmallHeaderVisible(bool value) { Set(m_parameters.m_smallHeaderVisible, value); }
    void SetParameterBigHeaderVisible(bool value) { Set(m_parameters.m_bigHeaderVisible, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterHeaderAlignment(Text::HorizontalAlignment value) { Set(m_parameters.m_headerAlignment, value); }
    void SetParameterHeaderTextColor(Color value) { Set(m_parameters.m_headerTextColor, value); }
    void SetParameterHeaderBgVisible(bool value) { Set(m_parameters.m_headerBgVisible, value); }
    void SetParameterHeaderBgColor(Color value) { Set(m_parameters.m_headerBgColor, value); }
    void SetParameterSubtitleVisible(bool value) { Set(m_parameters.m_subtitleVisible, value); }
    void SetParameterSubtitleText(const std::string& value) { Set(m_parameters.m_subtitleText, value); }
    void SetParameterBgImage(const std::string& value) { Set(m_parameters.m_bgImage, value); }
    void SetParameterBgFlash(bool value) { Set(m_parameters.m_bgFlash, value); }
    void SetParameterDiscountVisible(bool value) { Set(m_parameters.m_discountVisible, value); }
    void SetParameterOutlineVisible(bool value) { Set(m_parameters.m_outlineVisible, value); }
    void SetParameterPrice(const std::string& value) { Set(m_parameters.m_price, value); }
    void SetParameterPriceIconVisible(bool value) { Set(m_parameters.m_priceIconVisible, value); }
    void SetParameterPriceIcon(const std::string& value) { Set(m_parameters.m_priceIcon, value); }
    void SetParameterSpecialBannerTop(bool value) { Set(m_parameters.m_specialBannerTop, value); }
    void SetParameterSpecialBannerBottom(bool value) { Set(m_parameters.m_specialBannerBottom, value); }
    void SetParameterSpecialBannerColor(Color value) { Set(m_parameters.m_specialBannerColor, value); }
    void SetParameterSpecialBannerText(const std::string& value) { Set(m_parameters.m_specialBannerText, value); }
    void SetParameterSpecialBannerTextColor(Color value) { Set(m_parameters.m_specialBannerTextColor, value); }
    void SetParameterSpecialFlashVisible(bool value) { Set(m_parameters.m_specialFlashVisible, value); }
    void SetParameterContentList6Horiz(bool value) { Set(m_parameters.m_contentList6Horiz, value); }
    void SetParameterItemsAlignment(Alignment value) { Set(m_parameters.m_itemsAlignment, value); }
    // Of these setters, this is the one whose field the grid's constructor uses; it swaps the
    // places of the hero items and the grid.
    void SetParameterItemsReverseOrder(bool value) { Set(m_parameters.m_itemsReverseOrder, value); }
    void SetParameterCopyVisible(bool value) { Set(m_parameters.m_copyVisible, value); }
    void SetParameterCopyText(const std::string& value) { Set(m_parameters.m_copyText, value); }
    void SetParameterCopyTextColor(Color value) { Set(m_parameters.m_copyTextColor, value); }
    void SetParameterCopyTextUnderlay(bool value) { Set(m_parameters.m_copyTextUnderlay, value); }
    void SetParameterOfferImage(const std::string& value) { Set(m_parameters.m_offerImage, value); }
    void SetParameterOfferImageLeft(bool value) { Set(m_parameters.m_offerImageLeft, value); }
    void SetParameterOfferImageMiddle(bool value) { Set(m_parameters.m_offerImageMiddle, value); }
    void SetParameterOfferImageRight(bool value) { Set(m_parameters.m_offerImageRight, value); }
    void SetParameterMultiPurchaseVisible(bool value) { Set(m_parameters.m_multiPurchaseVisible, value); }
    void SetParameterMultiPurchaseText(const std::string& value) { Set(m_parameters.m_multiPurchaseText, value); }
    void SetParameterBackgroundGlow(bool value) { Set(m_parameters.m_backgroundGlow, value); }
    void SetParameterBgGlowColor(Color value) { Set(m_parameters.m_bgGlowColor, value); }
    void SetParameterSpecialBannerVisible(bool value) { Set(m_parameters.m_specialBannerVisible, value); }
    void SetParameterBgColor(const LinearGradient& value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterCopyBgVisible(bool value) { Set(m_parameters.m_copyBgVisible, value); }
    void SetParameterCopyBgColor(Color value) { Set(m_parameters.m_copyBgColor, value); }
    void SetParameterContentDynamicHoriz(bool value) { Set(m_parameters.m_contentDynamicHoriz, value); }
    void SetParameterContentDynamicVert(bool value) { Set(m_parameters.m_contentDynamicVert, value); }
};

/// The hero items above a grid of three item rows.
class Content_dynamic_vertUIA : public OfferContentGrid<ContentDynamicVertParams> {
public:
    // The same construction with VERTICAL: hero items and grid are stacked, and the grid sets its
    // three lines side by side, each running its items downwards. Both share the vertical room by
    // weight, the grid with 0.85.
    explicit Content_dynamic_vertUIA(UIElement parent = {}, Params params = {})
        : OfferContentGrid(parent, std::move(params), Axle::VERTICAL) {}

    // One setter for each field of the smaller record. The names match those of the horizontal
    // grid, but the two classes have no common base that declares them, so code that serves both
    // has to be a template or handle each type by itself.
    void SetParameterItemsAlignment(Alignment value) { Set(m_parameters.m_itemsAlignment, value); }
    void SetParameterItemsReverseOrder(bool value) { Set(m_parameters.m_itemsReverseOrder, value); }
    void SetParameterCopyVisible(bool value) { Set(m_parameters.m_copyVisible, value); }
    void SetParameterCopyText(const std::string& value) { Set(m_parameters.m_copyText, value); }
    void SetParameterCopyTextColor(Color value) { Set(m_parameters.m_copyTextColor, value); }
    void SetParameterCopyTextUnderlay(bool value) { Set(m_parameters.m_copyTextUnderlay, value); }
    void SetParameterOfferImage(const std::string& value) { Set(m_parameters.m_offerImage, value); }
    void SetParameterOfferImageLeft(bool value) { Set(m_parameters.m_offerImageLeft, value); }
    void SetParameterOfferImageMiddle(bool value) { Set(m_parameters.m_offerImageMiddle, value); }
    void SetParameterOfferImageRight(bool value) { Set(m_parameters.m_offerImageRight, value); }
    void SetParameterCopyBgVisible(bool value) { Set(m_parameters.m_copyBgVisible, value); }
    void SetParameterCopyBgColor(Color value) { Set(m_parameters.m_copyBgColor, value); }
};

}  // namespace Scrimlands
