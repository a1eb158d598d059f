/*
 * Declares the slanted frame, the popup body that holds it next to the rewards, and the page with
 * a mentor's details. The popup body nests the frame but not the page, so ZVPopupContentMentorUIA
 * and ZVPopupMentorContentUIA are different things despite their names. Parts with a setter change
 * through the page's parameters; others, such as the name text or the first title word, are
 * reached through the exposed members.
 */
#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/mentors/ZVContainerMentorTipsUIA.h"
#include "game/layouts/menu/ZVTextMentorUIA.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

/// The slanted frame of a mentor's page.
class ZVPopupContentMentorUIA : public LayoutAssembly {
public:
    explicit ZVPopupContentMentorUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

/// The body of the mentors popup: a mentor's page beside a scrolling column of rewards.
class ZVContainerMentorProgressionUIA : public LayoutAssembly {
public:
    explicit ZVContainerMentorProgressionUIA(UIElement parent = {});

    // Empty after construction; rewards added here are stacked from the bottom up.
    Exposed<UIElement> ContentContainer;
    Exposed<ZVPopupContentMentorUIA> ZVPopupContentMentor;
};

struct ZVPopupMentorContentParams {
    Color m_backgroundColor = "D8D9DA";
    std::string m_styleImage = "images/style/flow_icon";
    std::string m_quoteTextLocaId =
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Suspendisse nulla est, elementum vitae finibus sed, "
        "egestas quis nisl.";
};

/// A mentor's page: picture, style, quote, name and links.
class ZVPopupMentorContentUIA : public ParameterizedAssembly<ZVPopupMentorContentParams> {
public:
    explicit ZVPopupMentorContentUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterStyleImage(const std::string& value) { Set(m_parameters.m_styleImage, value); }
    void SetParameterQuoteTextLocaId(const std::string& value) { Set(m_parameters.m_quoteTextLocaId, value); }

    Exposed<ZVContentMentorUIA> ZVContentMentor;
    // The title word in front of the icon; the word after it has no handle.
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;
    Exposed<UIElement> SpeechBubbleContainer;
    Exposed<Image> SpeechBubbleContainerGraphics;
    Exposed<UIElement> TipsContainer;
    Exposed<ZVContainerMentorTipsUIA> ZVContainerMentorTips;
    Exposed<UIElement> NameAndSocialMediaContainer;
    Exposed<ZVTextMentorUIA> ZVTextMentor;
    Exposed<UIElement> SocialMediaContainer;

private:
    // Adds new children at each call, so the constructor runs it once; a second call would build a
    // second title.
    void BuildTitle(ElementBuilder base);
    void BuildQuote(ElementBuilder base);
};

}  // namespace Scrimlands
