#pragma once

#include "framework/services/progression/ResourceResponseData.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class Mentor;
class MentorsTopBar;
class NotificationElementUIA;
class SeasonButtonUI;
class TimerUI;
class ZVButtonBackContentUIA;
class ZVButtonBackUIA;
class ZVButtonCustomizeCharacterUIA;
class ZVButtonMessagingUIA;
class ZVMenuTopBarUIA;
class ZVTokenUIA;
class ZVTutorialFingerUIA;

/// The texts that the back button can show.
enum class BackButtonText { BACK, MAIN_MENU, EDIT };

/// The bar across the top of every menu: the back (or settings) button, the season and mail buttons, the top-bar
/// mentors, five counters and the customise button. Screens show what they want when they gain focus. It also flies
/// the resources of a claim to their counters, and regenerates jam tickets between backend updates.
class ResourceOverlayUI : public Object {
public:
    static constexpr int FRONT_LAYER_OFFSET = 1000;

    /// Builds the bar in the UI's overlay layer and fills the counters.
    ResourceOverlayUI();
    ~ResourceOverlayUI() override;

    // Counters
    /// Refreshes the five counters and the jam-ticket countdown.
    void UpdateResources();
    /// Gems, street cred and skill points, without the tickets.
    void ShowBaseResourcesOnly();
    void ShowBaseAndTicketResources();
    void ShowBaseAndBuildResources();
    /// Hides everything but the tutorial fingers.
    void HideAll();

    // Back button
    /// "main_menu" under the main menu, "back" elsewhere.
    void ShowBackButton(Action action);
    void ShowBackButton(Action action, BackButtonText text, bool forceSkipFTUE);
    void SetBackButtonVisible(bool visible);
    /// Turns the back button into the settings button.
    void ShowSettingsButton();

    // Mail, season and customise buttons, mentors
    void ShowMessagingButton();
    void HideMessagingButton();
    void SetMessagingVisible(bool visible);
    void ShowSeasonProgression();
    void SetSeasonProgressionVisible(bool visible);
    /// Redraws the season button's bars.
    void UpdateSeasonButton();
    void ShowCustomizeButton(Action action);
    void HideCustomizeButton();
    void ShowMentors(bool show);
    void SetActiveMentor(Mentor& mentor);
    void ClearActiveMentor();

    /// Flies the granted resources to their counters, from the start of the next update.
    void GiveResources(const std::vector<AddedResourceGroupResponseData>& groups);
    void MoveFront() {}
    void MoveBack() {}
    bool IsFront() const { return m_isFront; }

    // The parts, for screens and tests
    UIElement BaseElement() const { return m_baseElement; }
    ZVButtonBackUIA& BackButton() const { return *m_backButton; }
    ZVButtonBackContentUIA& BackButtonContent() const { return *m_backButtonContent; }
    ZVButtonMessagingUIA& MessagingButton() const { return *m_messagingButton; }
    NotificationElementUIA& MailBadge() const { return *m_mailBadge; }
    ZVButtonCustomizeCharacterUIA& CustomizeButton() const { return *m_customizeButton; }
    SeasonButtonUI* SeasonButton() const { return m_seasonButton.Get(); }
    ZVTokenUIA& StreetCredCounter() const { return *m_streetCred; }
    ZVTokenUIA& SkillPointsCounter() const { return *m_skillPoints; }
    ZVTokenUIA& GemsCounter() const { return *m_gems; }
    ZVTokenUIA& JamPremiumTicketsCounter() const { return *m_jamPremiumTickets; }
    ZVTokenUIA& JamTicketsCounter() const { return *m_jamTickets; }
    TimerUI* JamTicketTimer() const { return m_jamTicketTimer.Get(); }
    ZVTutorialFingerUIA* BackButtonFinger() const { return m_backButtonFinger.Get(); }
    ZVTutorialFingerUIA* CustomizeTutorialFinger() const { return m_customizeTutorialFinger.Get(); }
    /// The localisation id of each back-button text.
    static std::string_view BackButtonTextId(BackButtonText text);

private:
    void Build();
    void UpdateJamTicketTimer();
    void OnJamTicketTimerChange(const std::string& text);
    void OnJamTicketTimerEnd();
    void SetJamTicketTimerText(const std::string& countdown);
    void FlyResources(std::vector<AddedResourceGroupResponseData> groups);
    void OnBackClicked(Action action, BackButtonText text);
    /// Gives the back button the purpose of the screen that shows it now.
    void SetBackAction(Action action);
    void DestroyBackFinger();
    void DestroyCustomizeFinger();

    std::map<BackButtonText, std::string> m_backButtonTexts;
    UIElement m_baseElement;
    Ptr<ZVMenuTopBarUIA> m_topBar;
    Ptr<ZVButtonBackUIA> m_backButton;
    Ptr<ZVButtonBackContentUIA> m_backButtonContent;
    Ptr<ZVButtonMessagingUIA> m_messagingButton;
    Ptr<NotificationElementUIA> m_mailBadge;
    Ptr<SeasonButtonUI> m_seasonButton;
    Ptr<ZVButtonCustomizeCharacterUIA> m_customizeButton;
    Ptr<MentorsTopBar> m_mentors;
    Ptr<ZVTokenUIA> m_streetCred;
    Ptr<ZVTokenUIA> m_skillPoints;
    Ptr<ZVTokenUIA> m_gems;
    Ptr<ZVTokenUIA> m_jamPremiumTickets;
    Ptr<ZVTokenUIA> m_jamTickets;
    Ptr<TimerUI> m_jamTicketTimer;
    bool m_isFront = false;
    Ptr<ZVTutorialFingerUIA> m_customizeTutorialFinger;
    Ptr<ZVTutorialFingerUIA> m_backButtonFinger;
};

}  // namespace Scrimlands
