#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "game/shell/consent/CustomCmpContentViewController.h"
#include "game/shell/consent/SafeArea.h"
#include "support/common/TempFolder.h"
#include "support/engine/TestEngine.h"

namespace Scrimlands {
namespace {

class ConsentDialog : public testing::Test {
protected:
    // One SDK per category, so a test can see which category a choice reached. "core" is necessary
    // and therefore counts as consented before the player has chosen anything.
    ConsentDialog() {
        m_services.consent.asksForConsent = true;
        m_services.consent.sdks = {
            {"stats", "Stats", "analytics"}, {"ads", "Ads", "ads"}, {"core", "Core", "necessary"}};
    }

    // Runs six frames so that the service's start or failure has been reported on return; the
    // retry test reads m_errors directly afterwards.
    void Load() {
        m_dialog->ManuallyLoad(
            "host", "domain", "en-US", "1", [this] { ++m_successes; }, [this] { ++m_errors; });
        m_engine.Frames(6);
    }

    // Needs a view to exist already, as the pointer is not checked: call Load first.
    engine::LocalWebView& View() { return *m_services.webViews.Latest(); }

    /// The functions that the page was called with in answer.
    std::string Post(const std::string& command) {
        // Drops the scripts that were sent earlier, so that the result holds only the answers to
        // this command.
        View().TakeScripts();
        View().Post("https://cmsdk/" + command);
        // Some answers come with a delay, so a single frame would miss them.
        m_engine.RunFor(0.5);
        std::string functions;
        // Keeps the text before the first parenthesis and adds a space: "groupsChanged(...)"
        // becomes "groupsChanged ". No scripts give an empty string.
        for (const std::string& script : View().TakeScripts()) functions += script.substr(0, script.find('(')) + " ";
        return functions;
    }

    // One letter per id in the fixed order stats, ads, core, unknown: "nnyn" means that only core
    // is consented. The last id is not among the service's SDKs and has to stay "n".
    std::string Consents() const {
        std::string given;
        for (const char* id : {"stats", "ads", "core", "unknown"}) given += m_dialog->GetSDKConsent(id) ? "y" : "n";
        return given;
    }

    // The order of these members matters: m_services refers into m_engine, so the engine has to be
    // built first, and the dialog, declared after it, is destroyed before it.
    Testing::TestEngine m_engine{{.platform = "Android"}};
    engine::StandIns& m_services = m_engine.Outside().Local();
    Ptr<CustomCmpContentViewController> m_dialog = New<CustomCmpContentViewController>();
    int m_successes = 0;
    int m_errors = 0;
};

TEST_F(ConsentDialog, WaitsForTheBannerAndSlidesItInAndOut) {
    Load();
    m_engine.RunFor(2.1);
    EXPECT_TRUE(View().CurrentUrl().ends_with("banner.html"));
    EXPECT_EQ(View().Margins().top, 0);
    EXPECT_EQ(m_successes, 0);
    EXPECT_EQ(Consents(), "nnyn");

    // "%7C" is the encoded "|", and the words differ in case from "banner|accept" below: the
    // dialog has to decode the command and ignore case.
    Post("Banner%7CACCEPT");
    m_engine.RunFor(2);
    EXPECT_EQ(m_successes, 1);
    EXPECT_EQ(Consents(), "yyyn");
    // A top margin as large as the screen is high leaves the view no visible area, which is how
    // the dialog counts as slid out.
    EXPECT_EQ(View().Margins().top, m_engine.Screen().Height());
}

TEST_F(ConsentDialog, SavesOnlyWhatThePlayerChose) {
    Load();
    Post("preferencecenter|updateconsentvalueforcategory|analytics|1|true");
    // This change comes from another page and is not kept by the confirmation in the preference
    // center, hence the "n" for ads below.
    Post("purposedetails|updateconsentvalueforcategory|ads|1|true");
    // A command without its category and values must change nothing and must not keep the next
    // command from being handled.
    Post("preferencecenter|updateconsentvalueforcategory");
    Post("preferencecenter|confirmchoices");
    EXPECT_EQ(Consents(), "ynyn");
}

TEST_F(ConsentDialog, ClosingASubPageEndsTheWaitWithoutConsent) {
    Load();
    Post("sdklist|updateconsentvalueforsdk|ads|true");
    // The choice for ads was never confirmed, so closing drops it, yet the success callback still
    // runs: whoever waits for the dialog must be released.
    Post("sdklist|close");
    EXPECT_EQ(m_successes, 1);
    EXPECT_EQ(Consents(), "nnyn");
}

TEST_F(ConsentDialog, AnswersEachPageWithItsData) {
    Load();
    // Leaves a vendor choice unconfirmed, so that the vendor pages below have an unsaved change to
    // reflect.
    Post("vendorlist|updateconsentvalueforvendors|true|1,2");
    // The exchanges run in this order on one dialog, and the order of the calls within an answer
    // counts too. An empty answer means that no script may be sent, as for a page name without a
    // command.
    const std::pair<const char*, const char*> exchanges[] = {
        {"banner|readyfordata", "doDataBinding "},
        {"preferencecenter|didloaddata", "updateScrollPosition pcColorsChanged groupsChanged bannerColorsChanged "},
        {"purposedetails|didloaddata", "updateScrollPosition groupsChanged pcColorsChanged "},
        {"sdklist|didloaddata", "pcColorsChanged sdkListConsentsChanged "},
        {"sdklist|back", "groupsChanged pcColorsChanged "},
        {"vendorlist|didloaddata", "reflectUnsavedChanges vendorColorsChanged "},
        {"vendordetails|back", "reflectUnsavedChanges "},
        {"agegate|readyfordata", ""},
        {"banner", ""},
    };
    for (const auto& [command, calls] : exchanges) EXPECT_EQ(Post(command), calls) << command;
    // The literal is put into script text: the quote is escaped so that it does not end the
    // string, "<" so that "</script>" does not end the element, and U+2028 because it can count as
    // a line break.
    EXPECT_EQ(ToScriptLiteral("\");</script>\u2028"), R"("\");\u003c/script>\u2028")");
}

TEST_F(ConsentDialog, APageFromTheWebGivesTheDialogNoOrders) {
    Load();
    m_engine.RunFor(0.5);
    ASSERT_TRUE(View().CurrentUrl().ends_with("banner.html"));

    // A link followed in the dialog shows an outside page until the dialog goes back to its own.
    View().LoadUrl("https://vendor.invalid/privacy");
    View().Post("https://cmsdk/banner|accept");
    View().Post("https://cmsdk/preferencecenter|updateconsentvalueforcategory|ads|true|true");
    View().Post("https://elsewhere.invalid/offer");
    m_engine.RunFor(0.5);
    // The outside page itself is opened in the browser; what it asks to open is not.
    EXPECT_EQ(m_services.links.Calls(), std::vector<std::string>{R"(OpenUrl("https://vendor.invalid/privacy"))"});
    EXPECT_EQ(m_services.consent.CountCalls("Decide"), 0);
    EXPECT_EQ(m_services.consent.CountCalls("SetCategoryConsent"), 0);
    EXPECT_EQ(m_successes, 0);
    EXPECT_EQ(Consents(), "nnyn");

    // The dialog is back on its own page, and the same command now works: what was ignored above
    // depended on the page shown, not on the command.
    ASSERT_TRUE(View().CurrentUrl().ends_with("banner.html"));
    Post("banner|accept");
    EXPECT_EQ(m_successes, 1);
    EXPECT_EQ(Consents(), "yyyn");
}

TEST_F(ConsentDialog, APageThatIsNotTheDialogsIsToldNothing) {
    Load();
    m_engine.RunFor(0.5);
    // Posted directly, because Post would wait for the answer and take it away. Two frames let the
    // command be read while its answer is still pending.
    View().Post("https://cmsdk/purposedetails|back");  // answered with the groups after a while
    m_engine.Frames(2);
    View().LoadUrl("data:text/html,<p>elsewhere</p>");
    View().TakeScripts();
    m_engine.RunFor(0.5);
    // A script starting with postToGame('ua= is the only kind allowed here; sending none at all
    // passes too.
    for (const std::string& script : View().TakeScripts()) {
        EXPECT_TRUE(script.starts_with("postToGame('ua=")) << script << " reached a page not the dialog's";
    }
}

TEST_F(ConsentDialog, ARetryAfterAFailureLeavesOneDataFileThatThePagesName) {
    // The same dialog object goes through a failed start, a good one and a reload, so files left
    // by an earlier attempt would show up in the count below.
    m_services.consent.startError = "offline";
    Load();
    EXPECT_EQ(m_errors, 1);
    EXPECT_FALSE(m_dialog->DataLoaded());

    m_services.consent.startError.reset();
    Load();
    m_dialog->ReloadSDKWithNewKeys();
    m_engine.Frames(6);
    Post("banner|reject");
    EXPECT_EQ(m_successes, 1);

    const std::filesystem::path folder = m_engine.Application().PersistentDataPath() / "CMP";
    std::vector<std::string> files = engine::ListFiles(folder);
    std::erase_if(files, [](const std::string& file) { return !file.starts_with("BannerData"); });
    ASSERT_EQ(files.size(), 1u);
    // The page has to name the file that remains, or it would look for data that has been
    // replaced.
    EXPECT_TRUE(Contains(engine::ReadTextFile(folder / "banner.html"), files[0]));
}

TEST(ConsentPages, MissingPagesAreAnErrorAndNotAHang) {
    const Testing::TempFolder noContent;
    Testing::TestEngine engine({.contentFolder = noContent.Path()});
    const auto dialog = New<CustomCmpContentViewController>();
    bool failed = false;
    // No frame is run in this test, so the error has to be reported by the time LoadBanner
    // returns. The success callback is left empty on purpose, as it must not be needed.
    dialog->ManuallyLoad("", "", "", "", {}, [&] { failed = true; });
    dialog->LoadBanner();
    EXPECT_TRUE(failed);
}

TEST(SafeAreaBehaviour, TakesTheScreensSafeAreaAsFractions) {
    Testing::TestEngine engine({.size = {1000, 500}});
    // The rectangle is x, y, width, height: from 100 / 1000 = 0.1 to (100 + 800) / 1000 = 0.9
    // across, and from 0 to 250 / 500 = 0.5 along the other axis.
    engine.Screen().SetSafeArea(engine::ScreenRect{100, 0, 800, 250});
    const auto& area = engine.Scene().Create("area").AddBehaviour<SafeArea>();
    engine.Frames(1);
    EXPECT_EQ(area.MinAnchor(), float2(0.1f, 0));
    EXPECT_EQ(area.MaxAnchor(), float2(0.9f, 0.5f));
}

}  // namespace
}  // namespace Scrimlands
