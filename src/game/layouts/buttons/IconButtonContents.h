/*
 * Declares simple faces to be placed inside a button frame: a tinted picture, a media icon and a
 * close mark. Each exposes its root image, so an owner can alter it directly where no parameter is
 * tied to it. None of them makes a button of its own, so presses are left to the holder.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Both fields are tied to the root image, so picture and tint can be changed separately after
// construction.
struct ZVButtonContentImageParams {
    std::string m_image = "images/messaging/letter";
    Color m_imageColor = "FFFFFF";
};

/// A button's face that is one stretched picture.
class ZVButtonContentImageUIA : public ParameterizedAssembly<ZVButtonContentImageParams> {
public:
    // Both arguments have defaults, so a face can also be made without a parent or parameters.
    explicit ZVButtonContentImageUIA(UIElement parent = {}, Params params = {});

    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }
    void SetParameterImageColor(Color value) { Set(m_parameters.m_imageColor, value); }

    Exposed<Image> BaseElementGraphics;
};

struct ZVButtonContentSocialMediaParams {
    // The path of the picture to show; an owner normally replaces it for each link.
    std::string m_socialMediaImage = "images/socialmedia/social_icon_zelvane";
};

/// The icon of a media link.
class ZVButtonContentSocialMediaUIA : public ParameterizedAssembly<ZVButtonContentSocialMediaParams> {
public:
    explicit ZVButtonContentSocialMediaUIA(UIElement parent = {}, Params params = {});

    void SetParameterSocialMediaImage(const std::string& value) { Set(m_parameters.m_socialMediaImage, value); }

    Exposed<Image> BaseElementGraphics;
};

// These fields describe a frame's outline, margins, shadow and slant, but the face draws none of
// that. Adding a use for one means reading it in the constructor through Use, as the other faces
// do; until then a new value changes the stored field and not the look.
struct ZVButtonContentXButtonParams {
    Color m_outlineInnerColor = "000000";    // stored only
    Color m_outlineOuterColor = "FFFFFF";    // stored only
    bool m_outerOutlineVisible = false;      // stored only
    // No button is created from this key, so the holder must wire the press itself.
    std::string m_buttonAction = "not_set";  // stored only
    Color m_shadowColor = "000000";          // stored only
    // One number fills the whole Bounds. The sign matters between these fields: 6 and -6 point in
    // opposite directions from the edge.
    Bounds m_contentMargin{6};               // stored only
    Bounds m_outlineOuterMargin{-6};         // stored only
    Bounds m_outlineSeams{8};                // stored only
    float m_outlineMargin = -5;              // stored only
    bool m_shearEnabled = false;             // stored only
    bool m_buttonControllerEnabled = false;  // stored only
    Color m_tintColor = "FFFFFF";            // stored only
    // The shear is 6 along x and 0 along y.
    Float2 m_shearAmount{6, 0};              // stored only
};

/// The face of a close button.
class ZVButtonContentXButtonUIA : public ParameterizedAssembly<ZVButtonContentXButtonParams> {
public:
    explicit ZVButtonContentXButtonUIA(UIElement parent = {}, Params params = {});

    // This setter and those below it store their value without a visible effect on this face.
    void SetParameterOutlineInnerColor(Color value) { Set(m_parameters.m_outlineInnerColor, value); }
    void SetParameterOutlineOuterColor(Color value) { Set(m_parameters.m_outlineOuterColor, value); }
    void SetParameterOuterOutlineVisible(bool value) { Set(m_parameters.m_outerOutlineVisible, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterShadowColor(Color value) { Set(m_parameters.m_shadowColor, value); }
    void SetParameterContentMargin(Bounds value) { Set(m_parameters.m_contentMargin, value); }
    void SetParameterOutlineOuterMargin(Bounds value) { Set(m_parameters.m_outlineOuterMargin, value); }
    void SetParameterOutlineSeams(Bounds value) { Set(m_parameters.m_outlineSeams, value); }
    void SetParameterOutlineMargin(float value) { Set(m_parameters.m_outlineMargin, value); }
    void SetParameterShearEnabled(bool value) { Set(m_parameters.m_shearEnabled, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    // Does not recolour the plate; for that the owner goes through BaseElementGraphics.
    void SetParameterTintColor(Color value) { Set(m_parameters.m_tintColor, value); }
    void SetParameterShearAmount(Float2 value) { Set(m_parameters.m_shearAmount, value); }

    // The red plate behind the X. The letter is a separate child and is not exposed, so changing
    // this image leaves it as it is.
    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
