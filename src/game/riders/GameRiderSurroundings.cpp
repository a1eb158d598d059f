/*
 * Answers riders' questions and carries out their requests by passing them on to the managers
 * behind `Game`. It keeps no state: methods that depend on the selected sport read it afresh in
 * each call, so answers follow a change of selection. Sounds are reached by path through the FMOD
 * manager, and a single loop by path plus instance name. `Install` registers the object under its
 * base type, so callers need only `RiderSurroundings`.
 */
#include "game/riders/GameRiderSurroundings.h"

#include "engine/entities/World.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/states/HudState.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/TXAnalyticsManager.h"
#include "game/shell/sound/FMODManager.h"
#include "game/shell/sound/SoundEvent.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

/// The rank step on which the best runs earn a drink.
constexpr int DRINK_CHALLENGE_INDEX = 4;

}  // namespace

// Looks are chosen for the selected sport, whereas `OwnBody` takes its sport from the caller; the
// two can differ.
CharacterVisualAsset GameRiderSurroundings::VisualAsset(CharacterVisualSlot slot, const VisualCosmeticSet* look) {
    return Game::PlayerCustomizationsManager().GetVisibleCharacterAsset(Game::SelectedSport(), slot, look);
}

std::string GameRiderSurroundings::OwnBody(Sport sport) {
    return Game::PlayerCustomizationsManager().GetCharacterVisualSet(sport).body;
}

std::vector<float3> GameRiderSurroundings::Waypoints() {
    // The lane is reached through the track control, so this check must come first; without one
    // the caller gets an empty path.
    if (!Game::HomeTrackManager().HasTrackControl()) return {};
    return Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport()).Waypoints();
}

void GameRiderSurroundings::PlaySound(const std::string& path) {
    Game::PlaySound(path);
}

Ptr<SoundEvent> GameRiderSurroundings::FindSound(const std::string& path) {
    SoundEvent* event = nullptr;
    // The manager's boolean result decides whether the pointer that it filled in is used; a failed
    // lookup becomes null, which callers must expect.
    return Game::FMODManager().GetOrCreateSoundEvent(path, event) ? Ptr<SoundEvent>(event) : nullptr;
}

void GameRiderSurroundings::MuffleMusic() {
    Game::SetMusicLowPass(1);
}

int GameRiderSurroundings::SportLevel() {
    return Game::SportManager().GetLevel(Game::SelectedSport());
}

bool GameRiderSurroundings::IsTutorialDisabled() {
    return Game::FTUEManager().IsDisabled(Game::SelectedSport());
}

void GameRiderSurroundings::ShowPrompt(const TutorialPrompt& prompt) {
    Scrimlands::RootState* root = Game::RootState();
    // The prompt is drawn by the UI of a `HudState`. With no root state, or with another state
    // active, the cast yields null and the prompt is dropped, not queued.
    auto* hud = root ? dynamic_cast<HudState*>(&root->ActiveState()) : nullptr;
    if (!hud) return;
    HudUIA& ui = hud->UIA();
    ui.SetParameterFTUEActive(prompt.visible && prompt.callsForAction);
    ui.SetParameterFTUEShowAction(prompt.visible && prompt.callsForAction);
    // An empty action text or image is not sent, so the value set by an earlier prompt stays.
    if (!prompt.actionText.empty()) ui.SetParameterFTUEActionLocalId(prompt.actionText);
    if (!prompt.actionImage.empty()) ui.SetParameterActionImage(prompt.actionImage);
    ui.SetParameterTutorialVisible(prompt.visible);
    // The mentor's picture and text are touched only for a visible prompt with text. Hiding a
    // prompt therefore changes its visibility and leaves the mentor's last words in place.
    if (!prompt.visible || prompt.text.empty()) return;
    const Sport sport = Game::SelectedSport();
    ui.ZVContainerTutorialMentorPop().SetParameterMentorImage(
        Game::MentorsManager().GetMentorData(sport, TrickStyle::NONE).m_image);
    ui.ZVContainerTutorialMentorPop().SetParameterTutorialText(prompt.text);
}

bool GameRiderSurroundings::EarnsDrink(int score) {
    const Sport sport = Game::SelectedSport();
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    // The null test guards the read of `requiredScore`. With 5000 required at index 4, a score of
    // 5000 earns the drink and 4999 does not; at index 3 no score does.
    return challenge && score >= challenge->requiredScore &&
           Game::SportManager().GetCurrentChallengeIndex(sport) == DRINK_CHALLENGE_INDEX;
}

void GameRiderSurroundings::ReportDrink(const std::string& placement) {
    const std::string rank = std::to_string(Game::SportManager().GetRank(Game::SelectedSport()));
    Game::TXAnalyticsManager().CreateBrandImpressionCanEvent(placement, rank, 0);
}

// To reach this playback, `SetLoopParameter` needs the same path and instance name; `StopLoop`
// needs only the path and ends every instance of it.
void GameRiderSurroundings::PlayLoop(const std::string& path, const std::string& instance) {
    SoundEvent* event = nullptr;
    if (Game::FMODManager().GetOrCreateSoundEvent(path, event)) event->Play(instance, false, false);
}

void GameRiderSurroundings::SetLoopParameter(const std::string& path, const std::string& instance,
                                             const std::string& name, float value) {
    SoundEvent* event = nullptr;
    if (Game::FMODManager().GetOrCreateSoundEvent(path, event)) event->SetParameter(instance, name, value);
}

void GameRiderSurroundings::StopLoop(const std::string& path) {
    SoundEvent* event = nullptr;
    if (Game::FMODManager().GetOrCreateSoundEvent(path, event)) event->StopAllInstances();
}

void GameRiderSurroundings::Install(engine::World& world) {
    Tolvex::SetSingleton<RiderSurroundings>(world.Entities(), New<GameRiderSurroundings>());
}

}  // namespace Scrimlands
