#include <sstream>

#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

TEST_F(Journey, TheDriverStopsAtACommandThatCannotBeCarriedOutAndSaysWhy) {
    m_host.Start();
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"fly away", "there is no command \"fly\""},
        {"tap no_such_button", "no button that can be pressed answers to \"no_such_button\""},
        {"key HYPER down", "there is no key \"HYPER\""},
        {"step many", "N must be a number"},
        {"shot picture.jpg", "ends in .png"},
        {"ride", "there is no run to ride"},
        {"ride fast", "ride takes only \"badly\""},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        Scrimlands::Driver driver(m_host, out);
        std::istringstream script(std::string("step 2\n# a comment\n\n") + c.line + "\nstep 1\n");
        EXPECT_FALSE(driver.Run(script)) << c.line;
        EXPECT_NE(out.str().find(fmt::format("line 4: {}: ", c.line)), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("state: "), std::string::npos) << "a dump follows: " << out.str();
    }
}

TEST_F(Journey, TheDriverPressesWhatTheDumpLists) {
    m_host.Start();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_consent").has_value(); }, 120))
        << Report();
    const std::string dump = m_driver.Dump();
    EXPECT_NE(dump.find("button: key=button_consent"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text: CONSENT"), std::string::npos) << dump;

    std::istringstream script("tap CONSENT\nstep 5\n");
    EXPECT_TRUE(m_driver.Run(script)) << Report();
    EXPECT_FALSE(m_driver.FindButton("button_consent").has_value()) << Report();
}

TEST_F(Journey, ATapOnAButtonThatAPopupCoversFailsAndNamesWhatTookIt) {
    m_host.Start();
    // A new player meets the welcome mail with the starter sport selection over it.
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SportSelectionPopup"); }, 60)) << Report();
    m_driver.Step(30);
    ASSERT_TRUE(m_driver.FindButton("claim").has_value()) << Report();

    std::ostringstream out;
    Scrimlands::Driver driver(m_host, out);
    std::istringstream script("tap claim\n");
    EXPECT_FALSE(driver.Run(script));
    EXPECT_NE(out.str().find("\"claim\" is covered: the press went to"), std::string::npos) << out.str();
    EXPECT_TRUE(m_driver.IsStateActive("SportSelectionPopup")) << Report();
}

}  // namespace
}  // namespace Journeys
