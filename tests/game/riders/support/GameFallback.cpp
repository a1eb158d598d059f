#include "framework/app/Manager.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/sound/FMODManager.h"
#include "game/shell/sound/SoundEvent.h"

// The riders ask these of the game's managers, which are built beside them. Until they are in the same build, these
// stand in for them so that the rider tests link; the rider tests ride without a game and never reach them. The real
// definitions replace them.

namespace Scrimlands {

namespace {

[[noreturn]] void Missing() {
    throw std::logic_error("the game's managers are not in this build");
}

}  // namespace

__attribute__((weak)) SoundEvent* FMODManager::GetOrCreateSoundEvent(const std::string&) {
    Missing();
}
__attribute__((weak)) bool FTUEManager::IsDisabled(Sport) const {
    Missing();
}
__attribute__((weak)) void Game::PlaySound(std::string_view) {
    Missing();
}
__attribute__((weak)) Sport Game::SelectedSport() {
    Missing();
}
__attribute__((weak)) void Game::SetMusicLowPass(float) {
    Missing();
}
__attribute__((weak)) VisualCosmeticSet& PlayerCustomizationsManager::GetCharacterVisualSet(Sport) {
    Missing();
}
__attribute__((weak)) CharacterVisualAsset PlayerCustomizationsManager::GetVisibleCharacterAsset(
    Sport, CharacterVisualSlot, const VisualCosmeticSet*) const {
    Missing();
}
__attribute__((weak)) Weak<engine::SoundInstance> SoundEvent::Play(const std::string&, bool, bool) {
    Missing();
}
__attribute__((weak)) void SoundEvent::SetParameter(const std::string&, const std::string&, float) {
    Missing();
}
__attribute__((weak)) void SoundEvent::StopAllInstances() {
    Missing();
}
__attribute__((weak)) Challenge* SportManager::GetCurrentChallenge(Sport) const {
    Missing();
}
__attribute__((weak)) int SportManager::GetCurrentChallengeIndex(Sport) const {
    Missing();
}
__attribute__((weak)) int SportManager::GetLevel(Sport) const {
    Missing();
}
__attribute__((weak)) int SportManager::GetRank(Sport) const {
    Missing();
}
__attribute__((weak)) LaneControl& TrackControl::Lane(Sport) const {
    Missing();
}

}  // namespace Scrimlands
