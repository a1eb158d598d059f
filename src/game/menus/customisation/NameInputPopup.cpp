#include "game/menus/customisation/NameInputPopup.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "foundation/text/Utf.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/utilities/NameGenerator.h"
#include "game/layouts/popups/InputPopups.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/ZVAdjustManager.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

/// The rule stands out from the grey panel, in place of the remark under the question.
const Color RULE_COLOR = "000000";

}  // namespace

NameInputPopup::NameInputPopup() : ZvPopupState(std::string(ANALYTICS_ID)) {}

void NameInputPopup::OnEnter() {
    ZvPopupState::OnEnter();
    const PlayerDataManager& player = Game::PlayerData();
    const std::string name = player.CanChangeName() ? Tolvex::NameGenerator::Generate() : player.Name();

    m_content = New<NameChangePopupUIA>(UIA()->BaseElement());
    m_content->SetParameterRandomizeName(Localized("randomize_name"));
    m_content->SetParameterConfirmName(Localized("confirm_name"));
    offerName(name);
    m_content->SetAction("confirm_name", Bind(this, &NameInputPopup::Confirm));
    m_content->SetAction("randomize_name", Bind(this, &NameInputPopup::Randomize));
    // A tap on the dark backdrop cancels; one on the panel, between its buttons, does not.
    for (const UIElement child : m_content->BaseElement().Children()) {
        if (child.Name() == "Popup") child.SetConsumePointer(true);
    }
    SetTapToExit(true);
}

void NameInputPopup::offerName(const std::string& name) {
    // The field has the keyboard from the start, its name selected, so that typing replaces the name offered.
    Pravix::InputField& field = m_content->InputTextController();
    field.SetText(name);
    field.SelectAll();
    m_offeredName = name;
}

void NameInputPopup::OnExecute() {
    ZvPopupState::OnExecute();
    KeepToLimit();
    // While the field holds what was typed, Escape puts its old text back instead.
    const Pravix::InputField* field = m_content ? &m_content->InputTextController() : nullptr;
    const bool isTyping = field && field->IsEditing() && field->GetValue() != m_offeredName;
    if (!isTyping && engine::Engine::Current().Input().GetKey(engine::Key::ESCAPE).pressed) Cancel();
}

void NameInputPopup::KeepToLimit() {
    if (!m_content || m_confirmed || !m_content->InputTextController().IsEditing()) return;
    const std::string name = CleanName(m_content->InputTextController().GetValue());
    if (Kandrel::Utf16Length(name) <= MAX_NAME_LENGTH) return;
    m_content->InputTextController().SetText(std::string(Kandrel::TruncateUtf16(name, MAX_NAME_LENGTH)));
    ShowRule(LimitText());
}

std::string NameInputPopup::LimitText() {
    const std::optional<std::string> limit =
        App::LocalizationManager().GetFormattedString("name_length_limit", MAX_NAME_LENGTH);
    if (limit && !limit->empty()) return *limit;
    return fmt::format("That's the longest a name can be: {0} characters.", MAX_NAME_LENGTH);
}

std::string NameInputPopup::CharactersText() {
    const std::optional<std::string> rule = App::LocalizationManager().GetFormattedString("name_characters_rule");
    if (rule && !rule->empty()) return *rule;
    return "A name can't have < or > in it.";
}

std::string NameInputPopup::RuleText() {
    const std::optional<std::string> rule =
        App::LocalizationManager().GetFormattedString("name_length_rule", MIN_NAME_LENGTH, MAX_NAME_LENGTH);
    if (rule && !rule->empty()) return *rule;
    return fmt::format("A name has {0} to {1} characters.", MIN_NAME_LENGTH, MAX_NAME_LENGTH);
}

void NameInputPopup::ShowRule(const std::string& rule) {
    Text& remark = m_content->Label2graphics();
    remark.SetLocalizationId("");
    remark.SetContent(rule);
    remark.SetUseGradient(false);
    remark.SetColor(RULE_COLOR);
}

void NameInputPopup::Cancel() {
    if (!m_confirmed) Exit();
}

void NameInputPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
}

void NameInputPopup::Randomize() {
    if (m_content) offerName(Tolvex::NameGenerator::Generate());
}

void NameInputPopup::Confirm() {
    if (!m_content || m_confirmed) return;
    const std::string name = CleanName(m_content->InputTextController().GetValue());
    if (!validateName(name)) {
        Log::Error("TODO: Name is not valid, communicate to player that its not okay");
        ShowRule(RuleText());
        return;
    }
    // The server keeps a name only once and would store these characters as "_" without a word; the player
    // chooses again instead.
    if (HoldsRefusedCharacter(name)) {
        ShowRule(CharactersText());
        return;
    }
    // One request at a time: the field is gone until the server has answered.
    m_confirmed = true;
    SetTapToExit(false);
    m_content->BaseElement().SetActivity(false);
    ZVAdjustManager::SendAdjustEvent(ZVAdjustManager::AdjustEvent::NAME_CONFIRMED);
    Game::PlayerData().ChangeName(name, Bind(this, &NameInputPopup::Exit));
}

}  // namespace Scrimlands
