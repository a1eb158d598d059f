/*
 * Declares the parameter records, setters and part handles of an offer card, a sheet of preset
 * cards and an offer window. A record is given to the constructor or starts from its defaults, and
 * later changes go through SetParameter methods, which hand the field and the new value to Set.
 * The card's setters sit in a base class apart from its parts, so a layout can take over the
 * parameters without the card's elements. The sheet holds whole cards, while the window gives a
 * plain element to put cards in and keeps its own record, separate from theirs.
 */
#pragma once

#include "game/layouts/effects/BackgroundGlowUIA.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/offers/DiscountNotificationUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"

// Shop offers: the offer card, a sheet of preset cards, and the offer window.

namespace Scrimlands {

// An aggregate with a default for each field, so {} describes a complete card. Initializer lists
// follow declaration order: moving a field would shift the values of a positional list and stop a
// designated one from compiling. The records in OfferContents.h repeat many of these fields with
// equal defaults but share no code with this one, so a default changed here stays as it was there.
struct OfferItemParams {
    // The small and the big header have a flag each, the small one on and the big one off by
    // default. Going over to the big header therefore takes two calls, one to lower this flag and
    // one to raise m_bigHeaderVisible.
    bool m_smallHeaderVisible = true;
    bool m_itemsReverseOrder = false;  // stored only
    bool m_contentGrid4 = false;       // stored only
    bool m_content04Horiz = false;     // stored only
    bool m_content04Vert = false;      // stored only
    bool m_contentFull1 = false;       // stored only
    bool m_infoVisible = false;
    // Flag and text are separate values: the text below is already filled in while the flag is
    // false, so a new text alone does not raise the flag.
    bool m_copyVisible = false;
    std::string m_copyText = "Unlimited Energy!";
    Color m_copyTextColor = "FFFFFF";
    bool m_copyTextUnderlay = true;
    bool m_content14Vert = false;  // stored only
    std::string m_offerImage = "shop_gems_1";
    // The picture's place is held as three flags, left, middle and right, not as one value. All
    // three start false, and no setter names more than its own flag, so moving a picture from left
    // to right means lowering one as well as raising the other.
    bool m_offerImageMiddle = false;
    bool m_offerImageRight = false;
    bool m_multiPurchaseVisible = false;
    // Finished text, not a pair of counts: after a purchase the caller has to format the new
    // string, such as "2/3", and set it.
    std::string m_multiPurchaseText = "3/3";
    bool m_backgroundGlow = false;
    Color m_bgGlowColor = "FFF69F99";
    bool m_specialBannerVisible = false;
    LinearGradient m_bgColor{"FFFFFF", "FFFFFF", Axle::VERTICAL};
    bool m_copyBgVisible = false;
    Color m_copyBgColor = "832D03C1";
    bool m_offerImageLeft = false;
    bool m_content14Horiz = false;     // stored only
    bool m_contentGrid6Vert = false;   // stored only
    bool m_contentGrid6Horiz = false;  // stored only
    bool m_bigHeaderVisible = false;
    std::string m_headerText = "Gem offer";
    Text::HorizontalAlignment m_headerAlignment = Text::HorizontalAlignment::CENTER;
    Color m_headerTextColor = "FFFFFF";
    bool m_headerBgVisible = true;
    Color m_headerBgColor = "576C77";
    bool m_subtitleVisible = false;
    std::string m_subtitleText = "Hello world";
    std::string m_bgImage = "default";
    bool m_bgFlash = false;
    bool m_discountVisible = false;
    bool m_outlineVisible = false;
    // Display text with the decimal comma and the currency sign already in it; the record keeps no
    // number or currency to format from. The sign is not ASCII, so keep the file's encoding when
    // editing.
    std::string m_price = "2,99 €";
    bool m_priceIconVisible = false;
    std::string m_priceIcon = "reward_gem";
    // Top and bottom are flags of their own beside m_specialBannerVisible. By default bottom is
    // chosen while the banner as a whole is off, so raising m_specialBannerVisible alone leaves
    // the choice at bottom. To choose the top instead, raise this flag and lower
    // m_specialBannerBottom.
    bool m_specialBannerTop = false;
    bool m_specialBannerBottom = true;
    Color m_specialBannerColor = "E8691A";
    std::string m_specialBannerText = "One time offer!";
    Color m_specialBannerTextColor = "FFFFFF";
    bool m_specialFlashVisible = true;
    bool m_contentList6Horiz = false;             // stored only
    Alignment m_itemsAlignment = Alignment::MIN;  // stored only
    bool m_contentDynamicHoriz = false;           // stored only
    bool m_contentDynamicVert = false;            // stored only
};

/// The parameters that describe an offer, with their operations; shared by the offer card and the content layouts
/// that an offer fills.
class OfferParametersAssembly : public ParameterizedAssembly<OfferItemParams> {
public:
    using ParameterizedAssembly::ParameterizedAssembly;

    // The setters pass the field and the new value to Set and do not assign to the record
    // themselves, which gives later writes a single path. A new parameter needs a field in
    // OfferItemParams and a setter here. No setter checks its value against another field, so
    // keeping related flags consistent is up to the caller.
    void SetParameterSmallHeaderVisible(bool value) { Set(m_parameters.m_smallHeaderVisible, value); }
    void SetParameterItemsReverseOrder(bool value) { Set(m_parameters.m_itemsReverseOrder, value); }
    void SetParameterContentGrid4(bool value) { Set(m_parameters.m_contentGrid4, value); }
    void SetParameterContent04Horiz(bool value) { Set(m_parameters.m_content04Horiz, value); }
    void SetParameterContent04Vert(bool value) { Set(m_parameters.m_content04Vert, value); }
    void SetParameterContentFull1(bool value) { Set(m_parameters.m_contentFull1, value); }
    void SetParameterInfoVisible(bool value) { Set(m_parameters.m_infoVisible, value); }
    void SetParameterCopyVisible(bool value) { Set(m_parameters.m_copyVisible, value); }
    void SetParameterCopyText(const std::string& value) { Set(m_parameters.m_copyText, value); }
    void SetParameterCopyTextColor(Color value) { Set(m_parameters.m_copyTextColor, value); }
    void SetParameterCopyTextUnderlay(bool value) { Set(m_parameters.m_copyTextUnderlay, value); }
    void SetParameterContent14Vert(bool value) { Set(m_parameters.m_content14Vert, value); }
    void SetParameterOfferImage(const std::string& value) { Set(m_parameters.m_offerImage, value); }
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
    void SetParameterOfferImageLeft(bool value) { Set(m_parameters.m_offerImageLeft, value); }
    void SetParameterContent14Horiz(bool value) { Set(m_parameters.m_content14Horiz, value); }
    void SetParameterContentGrid6Vert(bool value) { Set(m_parameters.m_contentGrid6Vert, value); }
    void SetParameterContentGrid6Horiz(bool value) { Set(m_parameters.m_contentGrid6Horiz, value); }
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
    // Takes the price as it should read, already localized; the icon beside it has its own flag
    // and name in the next two setters.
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
    void SetParameterContentDynamicHoriz(bool value) { Set(m_parameters.m_contentDynamicHoriz, value); }
    void SetParameterContentDynamicVert(bool value) { Set(m_parameters.m_contentDynamicVert, value); }
};

/// An offer card: header, optional banners, the offer's picture and copy, a purchase counter and the price row.
class OfferItemUIA : public OfferParametersAssembly {
public:
    // Both arguments have defaults, so a card can be made with no parent and the default record;
    // explicit keeps a bare UIElement from turning into a card by implicit conversion. The record
    // is taken by value, so later edits to the caller's copy do not reach the card and have to go
    // through the setters.
    explicit OfferItemUIA(UIElement parent = {}, Params params = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> ContentContainer;
    // This part and CostElement are layouts with a type of their own, so their contents are
    // changed through that type's interface and not through the card's record type.
    Exposed<DiscountNotificationUIA> DiscountNotification;
    Exposed<CostElementUIA> CostElement;
    Exposed<UIElement> PriceContainer;

private:
    // Header, content and price have a building step each. A step gets the builder by value, so
    // reassigning its parameter leaves the caller's builder pointing where it did.
    void BuildHeader(ElementBuilder base);
    void BuildContent(ElementBuilder base);
    void BuildPrice(ElementBuilder base);
};

/// Nine preset offer cards in a grid.
class OfferItemExport : public LayoutAssembly {
public:
    // The sheet derives from LayoutAssembly and not from ParameterizedAssembly, so it declares no
    // record and no setters, and its constructor takes just the parent. What differs between the
    // cards belongs to the record of the card concerned.
    explicit OfferItemExport(UIElement parent = {});

    Exposed<OfferItemUIA> OfferItemGems;
    Exposed<OfferItemUIA> OfferItemTricksBMX;
    Exposed<OfferItemUIA> OfferItemTricksSkate;
    Exposed<OfferItemUIA> OfferItemTricksFreerun;
    Exposed<OfferItemUIA> OfferItemTricksSeasonPass;
    Exposed<OfferItemUIA> OfferItemTrackPieceFreerun;
    Exposed<OfferItemUIA> OfferItemTrackPieceBMX;
    Exposed<OfferItemUIA> OfferItemTrackPieceSkate;
    Exposed<OfferItemUIA> OfferItemTickets;
};

// Separate from OfferItemParams although some names recur. m_headerText is "Gem offer" in both,
// yet these are two strings, and retitling the window leaves the title of a card inside it alone.
// Price and picture have no field here because they belong to the cards.
struct OfferPopupParams {
    bool m_iconVisible = false;
    std::string m_icon = "reward_gem";
    std::string m_headerText = "Gem offer";
    std::string m_subtitleText = "Best offer on this side of the Galaxy!";
    std::string m_headerBg = "default";
    // On by default, unlike m_outlineFlash; the two are switched separately.
    bool m_headerFlash = true;
    Color m_headerColor = "FFC637";
    std::string m_contentCopyText = "Take a look at these!";
    bool m_outlineFlash = false;
};

/// An offer window: a flashing header with title and subtitle, a copy line, a row for offer cards, a close button.
class OfferPopupUIA : public ParameterizedAssembly<OfferPopupParams> {
public:
    // As with the card, the record is copied or moved in, and later changes go through the setters
    // below.
    explicit OfferPopupUIA(UIElement parent = {}, Params params = {});

    // The flag starts false while m_icon already names an image, so SetParameterIcon alone does
    // not raise it; to turn the icon on, call this as well.
    void SetParameterIconVisible(bool value) { Set(m_parameters.m_iconVisible, value); }
    void SetParameterIcon(const std::string& value) { Set(m_parameters.m_icon, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterSubtitleText(const std::string& value) { Set(m_parameters.m_subtitleText, value); }
    void SetParameterHeaderBg(const std::string& value) { Set(m_parameters.m_headerBg, value); }
    void SetParameterHeaderFlash(bool value) { Set(m_parameters.m_headerFlash, value); }
    void SetParameterHeaderColor(Color value) { Set(m_parameters.m_headerColor, value); }
    void SetParameterContentCopyText(const std::string& value) { Set(m_parameters.m_contentCopyText, value); }
    void SetParameterOutlineFlash(bool value) { Set(m_parameters.m_outlineFlash, value); }

    /// The row that callers fill with offer cards.
    Exposed<UIElement> Content;
};

}  // namespace Scrimlands
