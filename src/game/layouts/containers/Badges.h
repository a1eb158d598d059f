/*
 * Declares two count badges, each with a record of parameters whose defaults give a complete
 * badge. The constructors bind their pieces to the record, and the setters change it afterwards
 * through Set.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerNotificationParams {
    bool m_notificationVisible = true;
    Color m_notificationColor = "FF0000";
    Color m_notificationOutlineColor = "880000";
    // A number, turned into text when it is bound, unlike the ready string of
    // ZVNotificationParams.
    float m_notificationAmount = 3;
    // A fraction of the padded area's width: 0 is the left, 0.5 the middle, 1 the right.
    float m_alignHorizontal = 0;
    // The same for the height, where 0 is the bottom and 1 the top.
    float m_alignVertical = 0;
    // Keeps the badge's area clear of the parent's edges, so it also shifts where the alignments
    // put the badge.
    Bounds m_padding{10};
};

/// A red badge with a count, laid over its parent.
class ZVContainerNotificationUIA : public ParameterizedAssembly<ZVContainerNotificationParams> {
public:
    explicit ZVContainerNotificationUIA(UIElement parent = {}, Params params = {});

    // Switches the badge itself. The padded base around it stays.
    void SetParameterNotificationVisible(bool value) { Set(m_parameters.m_notificationVisible, value); }
    void SetParameterNotificationColor(Color value) { Set(m_parameters.m_notificationColor, value); }
    void SetParameterNotificationOutlineColor(Color value) { Set(m_parameters.m_notificationOutlineColor, value); }
    void SetParameterNotificationAmount(float value) { Set(m_parameters.m_notificationAmount, value); }
    void SetParameterAlignHorizontal(float value) { Set(m_parameters.m_alignHorizontal, value); }
    void SetParameterAlignVertical(float value) { Set(m_parameters.m_alignVertical, value); }
    void SetParameterPadding(Bounds value) { Set(m_parameters.m_padding, value); }
};

struct ZVNotificationParams {
    std::string m_text = "1";
    Color m_backgroundColor = "FFC632";
    // On by default, for use inside a slanted container. Turn it off where the parent stands
    // upright, or the badge leans the other way.
    bool m_reverseShearActive = true;
    Color m_outlineColor = "000000";
    Color m_textColor = "000000";
};

/// A round count with an outline.
class ZVNotificationUIA : public ParameterizedAssembly<ZVNotificationParams> {
public:
    explicit ZVNotificationUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterReverseShearActive(bool value) { Set(m_parameters.m_reverseShearActive, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }

    // Filled by As in the constructor, as is the modifier below it.
    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
};

}  // namespace Scrimlands
