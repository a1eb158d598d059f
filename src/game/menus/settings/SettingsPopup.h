#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class PopupTitleUIA;
class ZVButtonBaseUIA;
class ZVButtonContentSettingsItemUIA;
class ZVButtonContentTextUIA;
class ZVButtonContentZelvaneSignInUIA;
class ZVContainerSettingsUIA;
class ZVContentSettingsUIA;
class ZVPopupGeneralInputUIA;

/// The full-screen settings: the name, the player id, the language, the frame rate, sounds and the tutorial, consent,
/// account deletion, the legal and support pages, the client account and the version. Left with the back button.
class SettingsPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "SettingsPopup";
    /// The options in the settings store; the game shell reads the same keys at start-up.
    static constexpr std::string_view m_perfKey = "PERFORMANCE_KEY";
    static constexpr std::string_view m_soundsKey = "SOUNDS_KEY";
    static constexpr std::string_view m_tutorialKey = "TUTORIAL_KEY";
    static constexpr std::string_view DELETE_COLOR = "#F72D45";
    static constexpr std::string_view DISABLED_COLOR = "888888";
    /// What the rows are tinted with while the deletion asks to be confirmed.
    static constexpr std::string_view DIMMED_COLOR = "5A5A5A";
    static constexpr std::string_view UNDIMMED_COLOR = "FFFFFF";

    SettingsPopup();

    // The row descriptions of the stored values; an unknown value reads as the default.
    static std::string getPerfLocale(int value);
    static std::string getSoundsLocale(int value);
    static std::string getTutorialLocale(int value);
    /// The value after a tap: auto, low, extra low, high and back to auto; an unknown value stays.
    static int NextPerformance(int value);
    /// Hides a row's description with its column, so that the header has the row to itself.
    static void HideDescription(ZVButtonContentSettingsItemUIA& row);
    /// Flips 1 and 0; an unknown value stays.
    static int NextToggle(int value);
    /// The simulation steps per frame that a performance value forces; 0 for auto.
    static int ForcedStepsOf(int performance);

    void changePerformance();
    void changeSounds();
    void changeTutorial();
    /// Shows the display name of the language in use in the language row.
    void updateLanguageName();
    void togglePlayerId();

    bool PlayerIdVisible() const { return m_playerIdVisible; }
    /// Null before entering.
    ZVContainerSettingsUIA* Container() const { return m_container.Get(); }
    PopupTitleUIA* Title() const { return m_title.Get(); }
    ZVButtonContentSettingsItemUIA* LanguageRow() const { return m_languageButton.Get(); }
    ZVButtonContentSettingsItemUIA* PerformanceRow() const { return m_performanceButtonContent.Get(); }
    ZVButtonContentSettingsItemUIA* SoundsRow() const { return m_soundsButtonContent.Get(); }
    ZVButtonContentSettingsItemUIA* TutorialRow() const { return m_tutorialButtonContent.Get(); }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    Ptr<ZVButtonContentSettingsItemUIA> buildRow(ZVButtonBaseUIA& button, const std::string& header,
                                                 const std::string& clickKey, Action click);
    Ptr<ZVButtonContentTextUIA> buildLinkRow(ZVButtonBaseUIA& button, const std::string& header,
                                             const std::string& clickKey, Action click);
    // The steps of entering: the rows of the language and the account, the options, the name and the sign-ins.
    void buildLanguageAndAccountRows(ZVContentSettingsUIA& content);
    void buildOptionRows(ZVContentSettingsUIA& content);
    void buildNameRow(ZVPopupGeneralInputUIA& nameRow);
    void buildSignInButtons(ZVContentSettingsUIA& content);
    /// Offers to sign out while tokens are held, and to sign in otherwise.
    void chooseSignInAction();
    static void setDescription(ZVButtonContentSettingsItemUIA& row, const std::string& id);
    int readOption(std::string_view key, int missing) const;
    void storeOption(std::string_view key, int value) const;

    void onLanguage();
    void onConsent();
    void onDeleteAccount();
    void onDeleteConfirmed();
    void hideConfirmation();
    void dimBehindConfirmation(bool dimmed);
    void onChangeName();
    void greyChangeButton();
    void enableChangeButton();

    Ptr<ZVContainerSettingsUIA> m_container;
    Ptr<ZVButtonContentSettingsItemUIA> m_languageButton;
    Ptr<ZVButtonContentSettingsItemUIA> m_performanceButtonContent;
    Ptr<ZVButtonContentSettingsItemUIA> m_soundsButtonContent;
    Ptr<ZVButtonContentSettingsItemUIA> m_tutorialButtonContent;
    Ptr<ZVButtonContentSettingsItemUIA> m_consentButton;
    Ptr<ZVButtonContentSettingsItemUIA> m_deleteMeButton;
    Ptr<ZVButtonContentTextUIA> m_changeNameContent;
    Ptr<ZVButtonContentZelvaneSignInUIA> m_signInContent;
    Ptr<PopupTitleUIA> m_title;
    bool m_playerIdVisible = false;
    bool m_signedIn = false;
    std::string m_analyticsStateId{ANALYTICS_ID};
};

}  // namespace Scrimlands
