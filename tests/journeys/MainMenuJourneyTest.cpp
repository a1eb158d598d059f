#include "backend/LocalBackend.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Tolvex::App;

/// A player whose account is changed on the backend, then who starts the game again.
class MainMenuJourney : public Journey {
protected:
    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
    }

    void EditAndRestart(const std::function<void(Scrimlands::Backend::Account&)>& edit) {
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), edit);
        ASSERT_TRUE(RestartToMainMenu(300)) << Report();
    }

    template <class T>
    static std::vector<T*> Open() {
        std::vector<T*> found;
        for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
            if (auto* match = dynamic_cast<T*>(state)) found.push_back(match);
        return found;
    }
};

TEST_F(MainMenuJourney, TheMentorUnlockOpensOnceHoweverOftenItIsAskedFor) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    EditAndRestart([sport](Scrimlands::Backend::Account& account) {
        account.careers[sport].level = 10;
        account.inventory.mentorTokens[sport] = 100;
    });
    ASSERT_TRUE(Game::MentorsManager().IsUnlockAvailable(sport));
    ASSERT_TRUE(m_driver.RunUntil([] { return !Open<Scrimlands::MentorUnlockPopup>().empty(); }, 30)) << Report();

    // Asked again while it waits to open and while it is open, as a focus or a change of sport does.
    const Kandrel::Ptr<Scrimlands::MentorUnlockPopup> first = Game::Popups().OpenMentorUnlock(sport);
    EXPECT_EQ(first.Get(), Open<Scrimlands::MentorUnlockPopup>().front());
    m_driver.Step(10);
    EXPECT_EQ(Open<Scrimlands::MentorUnlockPopup>().size(), 1u) << Report();
    m_driver.Step(60);
    Picture("mentor-unlock");
}

}  // namespace
}  // namespace Journeys
