#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct EmojiParams {
    std::string m_emoji = "emoji_temp";
};

/// One emoji to send.
class EmojiUIA : public ParameterizedAssembly<EmojiParams> {
public:
    explicit EmojiUIA(UIElement parent = {}, Params params = {});

    void SetParameterEmoji(const std::string& value) { Set(m_parameters.m_emoji, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
};

struct CommunicatorParams {
    bool m_listVisible = false;
};

/// The reactions bubble, which folds out a row of four emojis.
class CommunicatorUIA : public ParameterizedAssembly<CommunicatorParams> {
public:
    explicit CommunicatorUIA(UIElement parent = {}, Params params = {});

    /// Shows the emojis and turns the arrow round.
    void SetParameterListVisible(bool value) { Set(m_parameters.m_listVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Image> BaseElementGraphics2;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> EmojiList;
};

}  // namespace Scrimlands
