/*
 * Gives the neutral answers that hold unless a subclass overrides them: empty looks and paths, no
 * sound, level 0 and no drink. Riders can thus run without the game's managers. `RunSound` is
 * equally silent here.
 */
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/riders/RiderSurroundings.h"

// What riders ask of the game's managers.

namespace Scrimlands {

CharacterVisualAsset RiderSurroundings::VisualAsset(CharacterVisualSlot, const VisualCosmeticSet*) {
    return {};
}

std::string RiderSurroundings::OwnBody(Sport) {
    return {};
}

std::vector<float3> RiderSurroundings::Waypoints() {
    return {};
}

void RiderSurroundings::PlaySound(const std::string&) {}

Ptr<SoundEvent> RiderSurroundings::FindSound(const std::string&) {
    return nullptr;
}

void RiderSurroundings::MuffleMusic() {}

int RiderSurroundings::SportLevel() {
    return 0;
}

// True, unlike the other neutral answers, so that a rider is told there is no tutorial to follow.
bool RiderSurroundings::IsTutorialDisabled() {
    return true;
}

void RiderSurroundings::ShowPrompt(const TutorialPrompt&) {}

bool RiderSurroundings::EarnsDrink(int) {
    return false;
}

void RiderSurroundings::ReportDrink(const std::string&) {}

}  // namespace Scrimlands

#include "game/riders/players/RunSound.h"

namespace Scrimlands {

void RunSound::Play(SoundEvent&) const {}

// `Play` starts nothing here, so dropping the event is all there is to do; a second call changes
// nothing.
void RunSound::Stop() {
    m_event = nullptr;
}

void RunSound::SetParameter(const std::string&, float) const {}

}  // namespace Scrimlands
