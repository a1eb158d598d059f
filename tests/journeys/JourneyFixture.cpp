#include "journeys/JourneyFixture.h"

#include "framework/app/App.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Journeys {

Journey::Journey(std::string platform)
    : m_host({.dataFolder = m_folder.Path(), .platform = std::move(platform), .randomSeed = 1}) {}

bool Journey::TapIfShown(std::string_view what) {
    const std::optional<Scrimlands::Driver::Button> button = m_driver.FindButton(what);
    if (button) m_driver.TapAt(button->center);
    return button.has_value();
}

void Journey::Picture(std::string_view name) {
    if (const char* folder = std::getenv("SCRIMLANDS_PICTURES"))
        m_driver.Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
}

bool Journey::ReachHomeTrack(double limitSeconds) {
    return m_driver.RunUntil(
        [this] {
            // The terms after the login, and the download of the content.
            TapIfShown("button_consent");
            TapIfShown("download_button");
            const Scrimlands::Game* game = Scrimlands::Game::TryInstance();
            const Scrimlands::RootState* root = game ? Scrimlands::Game::RootState() : nullptr;
            return root && root->EnteredMainMenu();
        },
        limitSeconds);
}

}  // namespace Journeys
