/*
 * Builds the settings screen on entering and handles the taps on its rows. An option row follows
 * one path: the stored number is read, the next one is worked out, applied to the game, shown as
 * the row's description and saved. The layouts are kept in members that are empty before OnEnter,
 * which is why many handlers check them first. Gaining focus refreshes what other popups may have
 * changed, namely the language, the name and the sign-in state. The sign-in listener and the tint
 * behind the deletion question reach beyond this popup, so OnExit undoes both.
 */
#include "game/menus/settings/SettingsPopup.h"

#include "engine/serialization/Json.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/SettingsButtonContents.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/popups/InputPopups.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/settings/ZVContainerSettingsUIA.h"
#include "game/menus/customisation/NameInputPopup.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/settings/LanguageSelectionPopup.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/sound/FMODManager.h"
#include "ui/elements/graphics/Graphics.h"

namespace Scrimlands {

namespace {

constexpr std::string_view LANGUAGE_FONT = "fonts/language_names";
constexpr std::string_view LINK_BACKGROUND = "787878";

}  // namespace

SettingsPopup::SettingsPopup() : ZvPopupState(std::string(ANALYTICS_ID)) {}

// Building

Ptr<ZVButtonContentSettingsItemUIA> SettingsPopup::buildRow(ZVButtonBaseUIA& button, const std::string& header,
                                                            const std::string& clickKey, Action click) {
    // The content goes into the button's container, while the tap belongs to the button itself.
    // The returned row is what callers keep to change its description or colour later.
    auto row = New<ZVButtonContentSettingsItemUIA>(button.ContentContainer());
    row->ZVTextHeaderAutosize().SetParameterTextLocaId(header);
    button.SetParameterButtonControllerEnabled(true);
    // The button is told which action to fire, and the handler is then bound under the same key. A
    // key that differed between the two calls would leave the tap without its handler.
    button.SetParameterButtonAction(clickKey);
    button.SetAction(clickKey, std::move(click));
    return row;
}

Ptr<ZVButtonContentTextUIA> SettingsPopup::buildLinkRow(ZVButtonBaseUIA& button, const std::string& header,
                                                        const std::string& clickKey, Action click) {
    // Unlike buildRow, this makes a plain text content without a description. OnEnter drops the
    // returned pointer, as the link rows do not change after they are built.
    auto content = New<ZVButtonContentTextUIA>(button.ContentContainer());
    content->SetParameterBackgroundColor(Color(LINK_BACKGROUND));
    content->SetParameterFlashVisible(false);
    content->ZVTextHeader().SetParameterTextLocaId(header);
    content->ZVTextHeader().SetParameterTextFontColor(Color("FFFFFF"));
    button.SetParameterButtonControllerEnabled(true);
    button.SetParameterButtonAction(clickKey);
    button.SetAction(clickKey, std::move(click));
    return content;
}

void SettingsPopup::setDescription(ZVButtonContentSettingsItemUIA& row, const std::string& id) {
    // Both the id and the text: an id without a translation shows as itself.
    row.ZVTextDescription().SetParameterTextLocaId(id);
    row.ZVTextDescription().SetParameterTextString(id);
}

void SettingsPopup::HideDescription(ZVButtonContentSettingsItemUIA& row) {
    // The whole column goes, not only its text: an empty one would squeeze the header of a half-width row.
    row.ZVTextDescription().BaseElement().Parent().Parent().SetActivity(false);
}

void SettingsPopup::OnEnter() {
    ZvPopupState::OnEnter();
    // The container has to exist before the build steps below: buildNameRow may call
    // greyChangeButton, which returns without doing anything while m_container is empty.
    m_container = New<ZVContainerSettingsUIA>(UIA()->BaseElement());
    ZVContainerSettingsConfirmationUIA& confirmation = m_container->ZVContainertSettingsConfirmat();
    // The deletion question is part of the container from the start and stays hidden until
    // onDeleteAccount shows it. Its cancel action never changes and is bound once here, whereas
    // the delete action is bound each time the question opens.
    confirmation.BaseElement().SetActivity(false);
    confirmation.CancelButtonController().SetClickAction(Bind(this, &SettingsPopup::hideConfirmation));
    confirmation.SetParameterErrorPopup(false);

    // The title is attached beside the container and not inside it, so tinting the settings
    // content does not reach it; dimBehindConfirmation tints it separately.
    m_title = New<PopupTitleUIA>(UIA()->BaseElement());
    m_title->SetParameterTextLocaId("settings");

    ZVContentSettingsUIA& content = m_container->ZVContentSettings();
    buildLanguageAndAccountRows(content);
    buildOptionRows(content);
    buildNameRow(content.NameInput());
    buildLinkRow(content.TosButton(), "tos", "settings_tos", [] { App::Instance().OpenTermsOfService(); });
    buildLinkRow(content.PrivacyPolicyButton(), "privacy_policy", "settings_privacy",
                 [] { App::Instance().OpenPrivacyPolicy(); });
    buildLinkRow(content.SupporButton(), "help_support", "settings_support", [] { App::Instance().OpenSupport(); });
    buildSignInButtons(content);

    content.VersionNumber().SetParameterTextString(App::Version());
    ZVContentSettingsPlayerIDUIA& playerId = content.PlayerId();
    playerId.SetAction("toggle_player_id", Bind(this, &SettingsPopup::togglePlayerId));
    // The row starts with the prompt and no id, in step with m_playerIdVisible, which starts as
    // false. The first tap therefore shows the id.
    playerId.PlayerIdText().SetParameterTextString("");
    playerId.PlayerIdText().SetParameterTextLocaId("tap_to_show");

    // Needs the language row, which buildLanguageAndAccountRows has made by now; before that it
    // would return at once.
    updateLanguageName();
}

void SettingsPopup::buildLanguageAndAccountRows(ZVContentSettingsUIA& content) {
    m_languageButton =
        buildRow(content.LanguageButton(), "language", "settings_language", Bind(this, &SettingsPopup::onLanguage));
    // This description holds a language's display name, which gets the same font as the names in
    // the language list, with the localized font turned off there too.
    m_languageButton->ZVTextDescription().SetParameterTextFont(std::string(LANGUAGE_FONT));
    m_languageButton->ZVTextDescription().SetParameterLocalizedFont(false);

    m_consentButton =
        buildRow(content.ChangeConsent(), "change_consent", "settings_consent", Bind(this, &SettingsPopup::onConsent));
    // This row opens something and has no current value to show, so its description column goes;
    // the same holds for the deletion row below.
    HideDescription(*m_consentButton);

    m_deleteMeButton = buildRow(content.DeleteAccount(), "delete_account", "settings_delete",
                                Bind(this, &SettingsPopup::onDeleteAccount));
    HideDescription(*m_deleteMeButton);
    m_deleteMeButton->SetParameterButtonColor(Color(DELETE_COLOR));
}

void SettingsPopup::buildOptionRows(ZVContentSettingsUIA& content) {
    m_performanceButtonContent = buildRow(content.PerformanceButton(), "frame_rate", "settings_performance",
                                          Bind(this, &SettingsPopup::changePerformance));
    // The fallback for a missing option, 0 here and 1 for sounds and the tutorial, must match the
    // one in the row's change method. With nothing stored, the sounds row shows the text for 1,
    // and the first tap also reads 1 and moves to 0. With differing fallbacks the first tap would
    // start from a value that the row never showed.
    setDescription(*m_performanceButtonContent, getPerfLocale(readOption(m_perfKey, 0)));
    m_soundsButtonContent = buildRow(content.SoundsButton(), "sounds_settings", "settings_sounds",
                                     Bind(this, &SettingsPopup::changeSounds));
    setDescription(*m_soundsButtonContent, getSoundsLocale(readOption(m_soundsKey, 1)));
    m_tutorialButtonContent = buildRow(content.SkipTutorialButton(), "tutorial_settings", "settings_tutorial",
                                       Bind(this, &SettingsPopup::changeTutorial));
    setDescription(*m_tutorialButtonContent, getTutorialLocale(readOption(m_tutorialKey, 1)));
}

void SettingsPopup::buildNameRow(ZVPopupGeneralInputUIA& nameRow) {
    ZVButtonBaseUIA& change = nameRow.ChangeButton();
    // Made before the check at the end of this method, because greyChangeButton tints this content
    // and skips it while the pointer is empty.
    m_changeNameContent = New<ZVButtonContentTextUIA>(change.ContentContainer());
    m_changeNameContent->SetParameterBackgroundColor(Color("FFFFFF"));
    m_changeNameContent->ZVTextHeader().SetParameterTextLocaId("change");
    nameRow.InputText().SetParameterTextString(Game::PlayerData().Name());
    change.SetParameterButtonAction("settings_change_name");
    change.SetAction("settings_change_name", Bind(this, &SettingsPopup::onChangeName));
    // The action is bound either way; the controller decides whether the button can be used. That
    // lets enableChangeButton turn it on later without binding anything again.
    if (Game::PlayerData().CanChangeName()) {
        change.SetParameterButtonControllerEnabled(true);
    } else {
        greyChangeButton();
    }
}

void SettingsPopup::buildSignInButtons(ZVContentSettingsUIA& content) {
    ZVButtonBaseUIA& signIn = content.ZvSignInButton();
    m_signInContent = New<ZVButtonContentZelvaneSignInUIA>(signIn.ContentContainer());
    ZVButtonBaseUIA& discord = content.DiscordButton();
    // The pointer is not kept, since this button looks and acts the same whether or not the player
    // is signed in.
    New<ZVButtonContentDiscordLoginUIA>(discord.ContentContainer());
    discord.SetParameterButtonControllerEnabled(true);
    discord.SetParameterButtonAction("settings_discord");
    discord.SetAction("settings_discord", [] { App::Instance().OpenDiscord(); });
    signIn.SetParameterButtonControllerEnabled(true);
    signIn.SetParameterButtonAction("settings_sign_in");
    signIn.SetAction("settings_sign_in", Bind(this, [this] {
                         // The flag is read at the moment of the tap, not when the button is
                         // built, so this one action serves both directions and needs no new
                         // binding when the state changes.
                         if (m_signedIn) {
                             Game::ZelvaneAuthManager().Logout();
                         } else {
                             Game::ZelvaneAuthManager().Login();
                         }
                     }));
    // Sets the first label and the flag that the action above relies on, before any token event
    // has come in.
    chooseSignInAction();
    // A sign-in started here ends while the settings are open: the row must not go on offering to sign in.
    Game::ZelvaneAuthManager().OnTokensReceived.Add(this, &SettingsPopup::chooseSignInAction);
}

void SettingsPopup::chooseSignInAction() {
    if (!m_signInContent) return;
    // The flag and the label are set together from one query. The tap acts on the flag, so
    // changing one without the other would make the button do the opposite of what it says.
    m_signedIn = Game::ZelvaneAuthManager().IsZVAuthInfoAvailable();
    m_signInContent->SetParameterTextLocaId(m_signedIn ? "zv_sign_out" : "zv_sign_in");
}

void SettingsPopup::OnFocus() {
    ZvPopupState::OnFocus();
    // The language popup binds this same back button to its own exit when it gains focus, so the
    // button has to be bound to this popup again on return.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->ShowBackButton(Bind(this, &SettingsPopup::Exit));
    // A language picked in the popup above this one reaches the row here; onLanguage itself does
    // not wait for a result.
    updateLanguageName();
    chooseSignInAction();
    // A name set in the name entry shows on return.
    if (m_container)
        m_container->ZVContentSettings().NameInput().InputText().SetParameterTextString(Game::PlayerData().Name());
}

void SettingsPopup::OnExit() {
    // The back button belongs to the top bar, which outlasts this popup: it must not stay dimmed.
    dimBehindConfirmation(false);
    // Pairs with the Add in buildSignInButtons, so that later token events no longer call into
    // this popup.
    Game::ZelvaneAuthManager().OnTokensReceived.Remove(this);
    ZvPopupState::OnExit();
}

// The rows

int SettingsPopup::readOption(std::string_view key, int missing) const {
    // The fallback stands in only for a missing setting. A stored number outside the known range
    // is returned as it is, and the callers have to cope with it.
    return App::SettingsManager().LoadSetting<int>(std::string(key)).value_or(missing);
}

void SettingsPopup::storeOption(std::string_view key, int value) const {
    Tolvex::SettingsManager& settings = App::SettingsManager();
    settings.SetSetting(std::string(key), value);
    // Each change is saved at once, so a choice does not depend on how the popup is left.
    settings.Save();
}

void SettingsPopup::changePerformance() {
    const int old = readOption(m_perfKey, 0);
    Log::Info(fmt::format("old saved performance value: {}", old));
    const int value = NextPerformance(old);
    // An unknown stored value is its own successor, so nothing is applied to the game for it; the
    // description and the stored value are simply written again.
    if (value != old) {
        const int steps = ForcedStepsOf(value);
        Game& game = Game::Instance();
        // The step count is handed over even when it is 0, the value for automatic, since that is
        // what ends an earlier forced rate. The frame rate below is set only for a real count.
        game.SetForcedFixedStepUpdatesPerFrame(steps);
        // Back to automatic: the automatic control goes on from the rate in use.
        if (steps != 0) game.SetFixedStepFrameRate(steps);
    }
    if (m_performanceButtonContent) setDescription(*m_performanceButtonContent, getPerfLocale(value));
    storeOption(m_perfKey, value);
    Log::Info(fmt::format("new saved performance value: {}", value));
}

void SettingsPopup::changeSounds() {
    const int old = readOption(m_soundsKey, 1);
    Log::Info(fmt::format("old saved sounds value: {}", old));
    const int value = NextToggle(old);
    if (m_soundsButtonContent) setDescription(*m_soundsButtonContent, getSoundsLocale(value));
    storeOption(m_soundsKey, value);
    // Only 0 silences the game; any other value gives full volume. A tap on a stored 1 makes it 0
    // and sets the volume to 0.0, and the next tap brings back 1.0.
    FMODManager::SetMasterVolume(value == 0 ? 0.0f : 1.0f);
    Log::Info(fmt::format("new saved sounds value: {}", value));
}

void SettingsPopup::changeTutorial() {
    const int old = readOption(m_tutorialKey, 1);
    Log::Info(fmt::format("old saved tutorial value: {}", old));
    const int value = NextToggle(old);
    // The stored value says whether the tutorial is on, while the manager is told whether it is
    // off, so the sense is reversed: going from 1 to 0 passes true. Both ends are compared, so an
    // unknown value such as 5, which NextToggle leaves at 5, does not touch the manager.
    if (old == 1 && value == 0) Game::FTUEManager().SetDisabled(true);
    if (old == 0 && value == 1) Game::FTUEManager().SetDisabled(false);
    if (m_tutorialButtonContent) setDescription(*m_tutorialButtonContent, getTutorialLocale(value));
    storeOption(m_tutorialKey, value);
    Log::Info(fmt::format("new saved tutorial value: {}", value));
}

void SettingsPopup::updateLanguageName() {
    // The row is empty until OnEnter has built it, and this method is public, so it may be called
    // earlier.
    if (!m_languageButton) return;
    const std::string locale = App::LocalizationManager().GetDesiredLocale();
    const std::string name = Tolvex::LocalizationManager::GetLocaleName(locale);
    // The name is a finished text and not an id, so the two are set apart here instead of through
    // setDescription, which writes one string into both.
    m_languageButton->ZVTextDescription().SetParameterTextLocaId("");
    m_languageButton->ZVTextDescription().SetParameterTextString(name);
}

void SettingsPopup::togglePlayerId() {
    if (!m_container) return;
    ZVTextHeaderAutosizeUIA& text = m_container->ZVContentSettings().PlayerId().PlayerIdText();
    m_playerIdVisible = !m_playerIdVisible;
    if (m_playerIdVisible) {
        // The text and its id are swapped as a pair: the one not in use is emptied, so that
        // nothing is left over from the other state. The tag is read anew each time it is shown.
        text.SetParameterTextLocaId("");
        text.SetParameterTextString(Game::PlayerData().Tag());
    } else {
        text.SetParameterTextString("");
        text.SetParameterTextLocaId("tap_to_show");
    }
}

void SettingsPopup::onLanguage() {
    Game::Popups().Open<LanguageSelectionPopup>();
}

void SettingsPopup::onConsent() {
    // The consent screen opens from the callback, after the notification status has come back. It
    // opens whichever answer arrives; the answer itself is only logged.
    Game::Notifications().UpdatePushNotificationStatus(Bind(this, [](bool allowed) {
        Log::Info(fmt::format("[SettingsPopup] Notification status {}", allowed ? "True" : "False"));
        Game::Cmp().ShowCmp();
    }));
}

// The name

void SettingsPopup::onChangeName() {
    const Ptr<NameInputPopup> popup = Game::Popups().OpenNameInput({});
    // Greyed as soon as the entry is asked for, so that a second tap cannot open another one.
    // After closing, the button comes back only if the player may still change the name; once the
    // change is used up it stays grey.
    greyChangeButton();
    // A player who cancelled may still choose a name.
    if (popup)
        popup->OnClose.Add(this, [this] {
            if (Game::PlayerData().CanChangeName()) enableChangeButton();
        });
}

void SettingsPopup::enableChangeButton() {
    if (!m_container) return;
    ZVButtonBaseUIA& change = m_container->ZVContentSettings().NameInput().ChangeButton();
    // The colour, the outline and the controller together make up the button's state. This method
    // and greyChangeButton set the same three to opposite values, so a property added to one
    // belongs in the other as well.
    if (m_changeNameContent) m_changeNameContent->SetParameterBackgroundColor(Color("FFFFFF"));
    change.SetParameterOuterOutlineVisible(true);
    change.SetParameterButtonControllerEnabled(true);
}

void SettingsPopup::greyChangeButton() {
    // Also reached from buildNameRow while the popup is being entered, when the container has just
    // been made.
    if (!m_container) return;
    ZVButtonBaseUIA& change = m_container->ZVContentSettings().NameInput().ChangeButton();
    if (m_changeNameContent) m_changeNameContent->SetParameterBackgroundColor(Color(DISABLED_COLOR));
    change.SetParameterOuterOutlineVisible(false);
    change.SetParameterButtonControllerEnabled(false);
}

// Account deletion

void SettingsPopup::onDeleteAccount() {
    if (!m_container) return;
    ZVContainerSettingsConfirmationUIA& confirmation = m_container->ZVContainertSettingsConfirmat();
    confirmation.BaseElement().SetActivity(true);
    dimBehindConfirmation(true);
    confirmation.ConfirmationHeaderText().SetActivity(true);
    // The panel is general, so its header, body, button text and colours are filled in each time
    // before the question can be answered.
    confirmation.SetParameterSettingsConfirmationHeader("delete_confimation_header");
    confirmation.SetParameterSettingsConfirmationText("delete_confirmation_body");
    confirmation.SetParameterSettingsConfirmationConfirmButtonText("delete_account");
    confirmation.SetParameterSettingsConfirmationButtonColor(Color(DELETE_COLOR));
    confirmation.SetParameterSettingsConfirmationButtonTextColor(Color("#FFFFFF"));
    // The delete action is bound last, when the panel already says what it will do. Deletion thus
    // takes two taps: one on the row, and one here.
    confirmation.DeleteButtonController().SetClickAction(Bind(this, &SettingsPopup::onDeleteConfirmed));
}

void SettingsPopup::onDeleteConfirmed() {
    // Only passes the request on. The question and the dimming are left as they are, and OnExit
    // clears the tint if the popup is then closed.
    Game::Cmp().GDPRDeleteMeRequest();
}

void SettingsPopup::hideConfirmation() {
    if (!m_container) return;
    // Undoes the two visible steps of onDeleteAccount. The texts and the delete action stay set on
    // the hidden panel and are written again the next time it opens.
    m_container->ZVContainertSettingsConfirmat().BaseElement().SetActivity(false);
    dimBehindConfirmation(false);
}

void SettingsPopup::dimBehindConfirmation(bool dimmed) {
    // All that lies behind the question is dimmed, the title and the top bar's back button as well as the rows, so
    // that it stands out as the one thing to answer.
    const Color color(dimmed ? DIMMED_COLOR : UNDIMMED_COLOR);
    // Only the settings content is tinted, not the whole container: the question lies in the same
    // container and would be dimmed along with it. Each part is checked by itself, since OnExit
    // calls this too and a missing part must not keep the others from getting their colour back.
    if (m_container) m_container->ZVContentSettings().BaseElement().SetColor(color);
    if (m_title) m_title->BaseElement().SetColor(color);
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->BackButton().BaseElement().SetColor(color);
    // The blurred picture of the screen that the popup covers; its colour alone, the popup's own layouts lie on it.
    if (HasBackground() && PopupHandle())
        if (Pravix::Graphics* picture = PopupHandle()->ContainerElement().GetGraphicAt(0)) picture->SetColor(color);
}

}  // namespace Scrimlands
