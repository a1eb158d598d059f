/*
 * Declares the pieces of the all-mentors button and the values they start from. A cell's look
 * comes from its parameter struct, whose defaults already describe a complete cell, so a caller
 * names just the fields that differ. The content assembly has setters for its headline alone: the
 * four cells are fixed in its constructor and not exposed.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The box of the lobbies' all-mentors button: a sheared, outlined standard button.
class ZVContainerAllMentorsButtonUIA : public LayoutAssembly {
public:
    explicit ZVContainerAllMentorsButtonUIA(UIElement parent = {});
};

// Callers fill this with designated initializers, which C++20 accepts only in declaration order.
// Moving m_overlayColor above m_styleIcon, for example, would break the cell that sets both.
struct ZVContainerAllMentorsButtonEntryParams {
    std::string m_mentorImage = "images/mentors/mentor_bmx_LenaMarwick_slanted";
    // The frame takes its colour from here, not from the three style colours below; a change of
    // style needs this and m_styleIcon set together.
    Color m_styleColor = "D8D9DA";
    Color m_wildColor = "FF4FFD";   // stored only
    Color m_freshColor = "0CD4FF";  // stored only
    Color m_flowColor = "9A7FFF";   // stored only
    std::string m_styleIcon = "images/style/wild_icon_small";
    bool m_styleIconVisible = true;
    Color m_overlayColor = "828282";
};

/// One mentor's slanted portrait in a style-coloured frame, with the style's icon in front.
class ZVContainerAllMentorsButtonEntryUIA : public ParameterizedAssembly<ZVContainerAllMentorsButtonEntryParams> {
public:
    explicit ZVContainerAllMentorsButtonEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterMentorImage(const std::string& value) { Set(m_parameters.m_mentorImage, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
    void SetParameterWildColor(Color value) { Set(m_parameters.m_wildColor, value); }
    void SetParameterFreshColor(Color value) { Set(m_parameters.m_freshColor, value); }
    void SetParameterFlowColor(Color value) { Set(m_parameters.m_flowColor, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterStyleIconVisible(bool value) { Set(m_parameters.m_styleIconVisible, value); }
    void SetParameterOverlayColor(Color value) { Set(m_parameters.m_overlayColor, value); }

    Exposed<Image> BaseElementGraphics;
};

struct ZVButtonContentAllMentorsParams {
    std::string m_headerText = "MENTORS";
    // Goes to TextId, while m_headerText goes to Text on the same element.
    std::string m_textLocaId;
};

/// Four mentor portraits side by side under a headline.
class ZVButtonContentAllMentorsUIA : public ParameterizedAssembly<ZVButtonContentAllMentorsParams> {
public:
    explicit ZVButtonContentAllMentorsUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
};

}  // namespace Scrimlands
