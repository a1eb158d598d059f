#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class TimeSlotsUIA;

struct SpotParams {
    std::string m_name = "Spot 0";
    std::string m_styleIcon = "dark_icon";
    std::string m_styleBackground = "trick_card_bg_none";                                       // stored only
    std::string m_styleFrame = "";                                                              // stored only
    LinearGradient m_styleBackgoundColor = LinearGradient("EADFEE", "CED8E1", Axle::VERTICAL);  // stored only
    Color m_bannerColor = "622695";
    Color m_lineColor = "8C5FFF";
};

/// The marker that hangs over a trick spot: a banner with the style's icon, the spot's name and its clocks, above the
/// row of the spot's trick slots.
class SpotUIA : public ParameterizedAssembly<SpotParams> {
public:
    explicit SpotUIA(UIElement parent = {}, Params params = {});

    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterStyleBackground(const std::string& value) { Set(m_parameters.m_styleBackground, value); }
    void SetParameterStyleFrame(const std::string& value) { Set(m_parameters.m_styleFrame, value); }
    void SetParameterStyleBackgoundColor(LinearGradient value) { Set(m_parameters.m_styleBackgoundColor, value); }
    void SetParameterBannerColor(Color value) { Set(m_parameters.m_bannerColor, value); }
    void SetParameterLineColor(Color value) { Set(m_parameters.m_lineColor, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<UIElement> Banner;
    Exposed<Image> BannerGraphics;
    Exposed<TimeSlotsUIA> TimeSlots;
    Exposed<UIElement> Button;
    Exposed<Pravix::Button> ButtonController;
    Exposed<UIElement> List;
};

struct TrickSlotParams {
    std::string m_style = "empty_slot_dark";
    Color m_outlineColor = "BD50BB";
    std::string m_styleCorner = "card_corner_dark";
    std::string m_styleIcon = "dark_icon";
};

/// The face of an empty trick slot: a dark card with the style's empty picture, "EMPTY", a coloured outline and the
/// style's corner badge. Its button has no key; a controller gives it a click callback.
class TrickSlotUIA : public ParameterizedAssembly<TrickSlotParams> {
public:
    explicit TrickSlotUIA(UIElement parent = {}, Params params = {});

    void SetParameterStyle(const std::string& value) { Set(m_parameters.m_style, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterStyleCorner(const std::string& value) { Set(m_parameters.m_styleCorner, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Pravix::Button> BaseElementController;
};

}  // namespace Scrimlands
