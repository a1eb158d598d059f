#pragma once

#include "engine/platform/Consent.h"
#include "engine/platform/WebView.h"

namespace Scrimlands {

/// The web view of the consent dialog, and the talk with its pages: they post commands of the form
/// "HTTPS://CMSDK/page|command|arguments", and are answered by script calls.
class CmpPageBridge : public Object {
public:
    /// Creates the view, hidden and below the screen. Only pages whose address begins with `ownPages` give orders
    /// or have links opened.
    CmpPageBridge(engine::IConsent& sdk, std::string ownPages);

    engine::WebView& View() const { return *m_view; }

    // The service's news, which the current page is told.
    void BannerDataChanged();
    void VendorListDataChanged();
    void GroupsDataChanged();

    void ReflectUnsavedChanges() { SendChoices("reflectUnsavedChanges", engine::ConsentSubject::VENDOR); }
    void ReflectUnsavedChangesPurposeDetails() { Send("groupsChanged", m_groupsData); }

    Event<> CMUI_OnClose;
    Event<> CMUI_OnShowingBanner;
    Event<> CMUI_OnShowingOther;
    /// For a link in a page that the game should follow; the pages open theirs themselves, so nothing raises it.
    Event<> CMUI_ClickedOnURL;

private:
    class Command;

    void OnMessage(const std::string& message);
    void OnStarted(const std::string& address);
    void OnLoaded(const std::string& address);
    void Dispatch(std::string_view commandText);

    void OnBanner(const Command& command);
    void OnPreferenceCenter(const Command& command);
    void OnPurposeDetails(const Command& command);
    void OnCustomIllustration(const Command& command);
    void OnSdkList(const Command& command);
    void OnVendorList(const Command& command);
    void OnVendorDetails(const Command& command);

    void Decide(engine::ConsentDecision decision);
    void CloseWithoutDecision();
    void SendGroupsAndColors();
    void SendVendorChoices();
    /// Queues a script call for the next frame, made only if one of the dialog's own pages is shown then. There is
    /// none for a value that has not arrived.
    void Send(std::string_view function, const engine::Json& argument);
    void SendChoices(std::string_view function, engine::ConsentSubject subject);
    void After(float seconds, void (CmpPageBridge::*method)());

    engine::IConsent& m_sdk;
    Ptr<engine::WebView> m_view;
    const std::string m_ownPages;
    /// The page shown is one of the dialog's own, not one that a link led to.
    bool m_ownPageShown = false;
    std::string m_currentWebPath;
    engine::Json m_groupsData;
    engine::Json m_bannerColors;
    engine::Json m_pcColors;
    engine::Json m_vendorColors;
    double m_lastKnownScrollPosition = 0;
    double m_lastKnownScrollPositionPCDetails = 0;
};

}  // namespace Scrimlands
