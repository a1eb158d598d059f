#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class NameChangePopupUIA;

/// Lets the player choose the name that the server keeps for the account: a field prefilled with a name, a button that
/// draws a random one and a button that confirms it. It closes once the server has stored the name, or without a name
/// at a tap outside its panel or at Escape. The field has the keyboard from the start with its name selected, so that
/// typing replaces it. It takes no more than a name may have: typing past that says so under the question, and a name
/// refused shows the rule there.
class NameInputPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "NameInputPopup";
    static constexpr size_t MIN_NAME_LENGTH = 3;
    static constexpr size_t MAX_NAME_LENGTH = 16;

    NameInputPopup();

    /// Whether a name has 3 to 16 UTF-16 code units.
    static bool validateName(std::string_view _name);
    /// A typed or pasted name as it is sent: trimmed, and without line breaks or tabs inside.
    static std::string CleanName(std::string_view _name);
    /// Whether the name holds a character that the server would not keep as typed (it writes "_" for the brackets
    /// of text markup and for control characters).
    static bool HoldsRefusedCharacter(std::string_view _name);

    /// Puts a new random name into the field.
    void Randomize();
    /// Sends the name in the field when it is valid; a refused name leaves the field as it is and shows the rule.
    void Confirm();
    /// Leaves without a name, unless one is being sent.
    void Cancel();
    /// Null before entering.
    NameChangePopupUIA* Content() const { return m_content.Get(); }
    /// The rule of a name's length, as the player reads it.
    static std::string RuleText();
    /// What the player reads when typing has reached the longest name there may be.
    static std::string LimitText();
    /// What the player reads when the name holds a character that cannot be kept.
    static std::string CharactersText();

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExecute() override;

private:
    /// Cuts what is being typed to the longest name there may be.
    void KeepToLimit();
    void ShowRule(const std::string& rule);
    /// Puts a name into the field, selected.
    void offerName(const std::string& name);

    Ptr<NameChangePopupUIA> m_content;
    /// The name that the popup put into the field, before anything was typed.
    std::string m_offeredName;
    bool m_confirmed = false;
};

}  // namespace Scrimlands
