/*
 * Declares the blocks of a mail's body, each as a struct of parameters and a layout that keeps a
 * copy of them. The struct's initial values are what a block shows when it is made without
 * parameters. After construction the setters are the way to change a block: they write the kept
 * field through Set, and the elements bound to that field follow. The sample body takes no
 * parameters.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct MailBodyHeaderParams {
    std::string m_mailHeaderText = "New Season has started!";
};

/// A mail's headline. Like each block's text, it is an id, or else is shown as it is.
class MailBodyHeaderUIA : public ParameterizedAssembly<MailBodyHeaderParams> {
public:
    // Params is taken by value and moved into the base class, so a caller can pass a temporary or
    // keep its own copy.
    explicit MailBodyHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterMailHeaderText(const std::string& value) { Set(m_parameters.m_mailHeaderText, value); }
};

struct MailBodySubheaderParams {
    std::string m_mailSubheaderText =
        "Go get your Season Pass soon before the offer runs out, fastest 100 get a free bucket!";
};

/// A smaller headline.
class MailBodySubheaderUIA : public ParameterizedAssembly<MailBodySubheaderParams> {
public:
    explicit MailBodySubheaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterMailSubheaderText(const std::string& value) { Set(m_parameters.m_mailSubheaderText, value); }
};

struct MailBodyCopyParams {
    // The <s=...> tag puts a picture into the line of text, and the two line breaks leave an empty
    // line before the closing sentence.
    std::string m_mailCopyText =
        "A new season is here, with new boxes and <s=reward_gem> to win.\n\nSee you on the track!";
};

/// A paragraph.
class MailBodyCopyUIA : public ParameterizedAssembly<MailBodyCopyParams> {
public:
    explicit MailBodyCopyUIA(UIElement parent = {}, Params params = {});

    void SetParameterMailCopyText(const std::string& value) { Set(m_parameters.m_mailCopyText, value); }

    // The text is the block's base element itself, so this also gives access to what determines
    // the block's height.
    Exposed<Text> BaseElementGraphics;
};

struct MailBodyImageParams {
    std::string m_image = "sport_image_freerun";
};

/// A picture.
class MailBodyImageUIA : public ParameterizedAssembly<MailBodyImageParams> {
public:
    explicit MailBodyImageUIA(UIElement parent = {}, Params params = {});

    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }
};

struct MailBodySpritesParams {
    // Also serves as the text's default content, whatever row a block is made with, so changing it
    // here affects both.
    std::string m_mailSpritesText = "<s=reward_gacha_1> <s=reward_gacha_2> <s=reward_gacha> <s=reward_gacha_3>";
};

/// A row of large inline pictures.
class MailBodySpritesUIA : public ParameterizedAssembly<MailBodySpritesParams> {
public:
    explicit MailBodySpritesUIA(UIElement parent = {}, Params params = {});

    void SetParameterMailSpritesText(const std::string& value) { Set(m_parameters.m_mailSpritesText, value); }
};

struct MailBodyButtonParams {
    // Off by default, so a plain button does not flash.
    bool m_flashVisible = false;
    // Colours the fill; the border and the black label keep theirs.
    Color m_buttonColor = "A1EEFA";
    std::string m_mailButtonText = "Get Season Pass!";
    // The key that a tap sends until SetParameterButtonAction or the constructor's parameters give
    // another.
    std::string m_buttonAction = "asdasdasd";
};

/// A button.
class MailBodyButtonUIA : public ParameterizedAssembly<MailBodyButtonParams> {
public:
    explicit MailBodyButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    // The button is as wide as its label, so a longer text also widens the button.
    void SetParameterMailButtonText(const std::string& value) { Set(m_parameters.m_mailButtonText, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
};

/// A sample body.
class NewSeasonMailUIA : public LayoutAssembly {
public:
    explicit NewSeasonMailUIA(UIElement parent = {});
};

}  // namespace Scrimlands
