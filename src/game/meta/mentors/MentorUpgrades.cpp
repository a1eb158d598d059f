#include "game/menus/popups/PopupManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/meta/sports/SportManager.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

// Unlocking and upgrading mentors: the checks against the player's progress, and the calls to the backend.

namespace Scrimlands {

bool Mentor::IsUnlockAvailable() const {
    return IsUnlockAvailable(Game::SportManager().GetLevel(m_sport), Game::MentorsManager().GetTokenCount(m_sport));
}

bool MentorsManager::IsUnlockAvailable(Sport sport) const {
    auto found = m_mentors.find(sport);
    if (found == m_mentors.end()) return false;
    const int sportLevel = Game::SportManager().GetLevel(sport);
    return std::any_of(found->second.begin(), found->second.end(), [&](const auto& entry) {
        return entry.second->IsUnlockAvailable(sportLevel, GetTokenCount(sport));
    });
}

void MentorsManager::UnlockMentor(const std::string& mentorId, Action callback) {
    Routes::UnlockMentor({.mentorId = mentorId}, Bind(this, [this, callback](const UnlockMentorResponse& response) {
                             OnUnlocked(response, callback);
                         }));
}

void MentorsManager::OnUnlocked(const UnlockMentorResponse& response, const Action& callback) {
    Game::Instance().ApplyResources(&response.resources);
    if (Scrimlands::MentorsOverlay* overlay = Game::MentorsOverlay()) overlay->UpdateMentors(Game::SelectedSport());
    if (callback) callback();
}

void MentorsManager::UpgradeMentor(const Mentor& mentor, Action callback) {
    if (StreetCred() < GetRequiredStreetCred(mentor.m_level)) {
        Game::Popups().OpenOutOfStreetCred();
        return;
    }
    // The callback runs when the reward popup closes, once the new level's rewards have been shown; the grant is
    // applied exactly once, also when the popup has gone meanwhile.
    const Ptr<RewardClaim> claim = RewardClaim::Open(std::move(callback));
    Routes::UpgradeMentor(
        {.mentorId = mentor.m_mentorId, .level = mentor.m_level + 1},
        Bind(this, [claim](const UpgradeMentorResponse& response) { claim->Deliver(response.resources); }),
        claim->Failure());
}

}  // namespace Scrimlands
