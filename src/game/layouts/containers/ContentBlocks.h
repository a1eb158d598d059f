/*
 * Declares three content blocks with their parameter records. Each record is bound once, in the
 * constructor, and changed later through the setters. The counter slant is off by default for the
 * mentor and the reward, so an owner that is sheared has to ask for it.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContentMentorParams {
    bool m_reverseShearActive = false;
    // White leaves the colours as they are.
    Color m_colorTint = "FFFFFF";
    // Used by the portrait and by the action picture alike, so a change reaches whichever of them
    // is on.
    std::string m_mentorImage = "images/mentors/mentor_bmx_RioVantel_slanted";
    Color m_backgroundColor = "D8D9DA";
    Color m_backgroundColorFresh = "0CD4FF";  // stored only
    Color m_backgroundColorWild = "FF4FFD";   // stored only
    Color m_backgroundColorFlow = "9A7FFF";   // stored only
    // Independent of m_mentorActionImage: with both on, two pictures lie over each other, and with
    // both off the plate is empty.
    bool m_mentorPortraitImage = true;
    bool m_mentorActionImage = false;
};

/// A mentor's picture on a tinted plate, reaching above its top edge.
class ZVContentMentorUIA : public ParameterizedAssembly<ZVContentMentorParams> {
public:
    explicit ZVContentMentorUIA(UIElement parent = {}, Params params = {});

    void SetParameterReverseShearActive(bool value) { Set(m_parameters.m_reverseShearActive, value); }
    void SetParameterColorTint(Color value) { Set(m_parameters.m_colorTint, value); }
    void SetParameterMentorImage(const std::string& value) { Set(m_parameters.m_mentorImage, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    // Changes the stored value alone, as do the two setters below. The plate follows
    // m_backgroundColor, so an owner that wants one of these colours shown passes it to
    // SetParameterBackgroundColor.
    void SetParameterBackgroundColorFresh(Color value) { Set(m_parameters.m_backgroundColorFresh, value); }
    void SetParameterBackgroundColorWild(Color value) { Set(m_parameters.m_backgroundColorWild, value); }
    void SetParameterBackgroundColorFlow(Color value) { Set(m_parameters.m_backgroundColorFlow, value); }
    void SetParameterMentorPortraitImage(bool value) { Set(m_parameters.m_mentorPortraitImage, value); }
    void SetParameterMentorActionImage(bool value) { Set(m_parameters.m_mentorActionImage, value); }

    // The plate, not the mentor's picture.
    Exposed<Image> BaseElementGraphics;
};

struct ZVContentRewardParams {
    bool m_reverseShearActive = false;
    Color m_colorTint = "FFFFFF";
    Color m_backgroundImageColor = "D8D9DA";
    std::string m_backgroundImage = Solids::RECT;
    // Hides the plate and leaves the reward's picture standing.
    bool m_backgroundVisible = true;
    std::string m_rewardImage = "images/rewards/lootbox_bmx";
};

/// A reward's picture on an optional plate.
class ZVContentRewardUIA : public ParameterizedAssembly<ZVContentRewardParams> {
public:
    explicit ZVContentRewardUIA(UIElement parent = {}, Params params = {});

    void SetParameterReverseShearActive(bool value) { Set(m_parameters.m_reverseShearActive, value); }
    void SetParameterColorTint(Color value) { Set(m_parameters.m_colorTint, value); }
    void SetParameterBackgroundImageColor(Color value) { Set(m_parameters.m_backgroundImageColor, value); }
    void SetParameterBackgroundImage(const std::string& value) { Set(m_parameters.m_backgroundImage, value); }
    // The plate keeps its image and colour while hidden, so showing it again needs no other call.
    void SetParameterBackgroundVisible(bool value) { Set(m_parameters.m_backgroundVisible, value); }
    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }

    Exposed<Image> BaseElementGraphics;
};

struct ZVContentProgressBarParams {
    // The gold share of the width, from 0 to 1. It is passed on as it comes, so callers keep it in
    // that range.
    float m_progressAmount = 0.618f;
    // Not tied to the progress: the flash shows at any amount while this is on, and the owner
    // decides when a claim is due.
    bool m_claimFlashEnabled = true;
};

/// A gold and grey progress bar.
class ZVContentProgressBarUIA : public ParameterizedAssembly<ZVContentProgressBarParams> {
public:
    explicit ZVContentProgressBarUIA(UIElement parent = {}, Params params = {});

    void SetParameterProgressAmount(float value) { Set(m_parameters.m_progressAmount, value); }
    void SetParameterClaimFlashEnabled(bool value) { Set(m_parameters.m_claimFlashEnabled, value); }

    // The picture behind the gold and grey parts.
    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
