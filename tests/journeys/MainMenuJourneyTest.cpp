#include "backend/LocalBackend.h"
#include "engine/serialization/EnumNames.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/mentors/Mentor.h"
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

    // The four faces come with a word of what a mentor does, and each card's style is the one its mentor teaches,
    // named as the rest of the game names it.
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    const std::string info = Scrimlands::Localized("mentor_unlock_info");
    EXPECT_NE(std::ranges::find(texts, info), texts.end()) << Report();
    EXPECT_NE(info.find("style"), std::string::npos) << info;
    const auto upper = [](std::string text) {
        for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    for (const Scrimlands::Sport shown : {Scrimlands::Sport::BMX, Scrimlands::Sport::SKATE, Scrimlands::Sport::FREERUN})
        for (const auto& [style, mentor] : Game::MentorsManager().GetMentors(shown)) {
            if (style == Scrimlands::TrickStyle::NONE) continue;
            const std::string name = upper(Scrimlands::Localized(engine::EnumName(style) + "_style"));
            const std::string label =
                upper(Scrimlands::Localized(engine::EnumName(style) + "_" + engine::EnumName(shown)));
            const std::string teaches = upper(Scrimlands::Localized(mentor->UnlockInfoTextId()));
            EXPECT_NE(label.find(name), std::string::npos) << label << " for " << name;
            EXPECT_NE(teaches.find(name), std::string::npos) << mentor->m_name << ": " << teaches << " for " << name;
        }
}

}  // namespace
}  // namespace Journeys
