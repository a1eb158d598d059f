#pragma once

#include "game/layouts/containers/Badges.h"
#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/menu/ZVTextMentorUIA.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

struct ZVButtonMentorContentParams {
    bool m_locked = false;
    bool m_claimed = false;
    bool m_titleVisible = false;
    std::string m_styleIcon = "images/style/fresh_icon_tiny";
    bool m_nameVisible = true;
};

/// The face of a mentor's button: picture, name, state and badge, under a row that names the style.
class ZVButtonMentorContentUIA : public ParameterizedAssembly<ZVButtonMentorContentParams> {
public:
    /// How far the style row stands above the card: past the 12 by which a button's frame reaches beyond its content.
    static constexpr float TITLE_LIFT = 12;

    explicit ZVButtonMentorContentUIA(UIElement parent = {}, Params params = {});

    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterTitleVisible(bool value) { Set(m_parameters.m_titleVisible, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterNameVisible(bool value) { Set(m_parameters.m_nameVisible, value); }

    Exposed<ZVContentMentorUIA> ZVContentMentor;
    Exposed<ZVTextMentorUIA> ZVTextMentor;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle1;
    Exposed<ZVContainerNotificationUIA> ZVContainerNotification;

private:
    void BuildTitle(ElementBuilder row);
};

}  // namespace Scrimlands
