// The lane's two autofills, over what the player owns.

#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

/// The owned tricks of a kind are pooled at this level or above.
constexpr int MINIMUM_LEVEL = 1;

// Each score is read once and kept beside its trick, so sorting does not compute it again. Scores
// of 5, 9 and 5 give 9 first, then the two fives in their former order.
Tricks BestFirst(Tricks tricks) {
    std::vector<std::pair<float, Ptr<Trick>>> scored;
    for (Ptr<Trick>& trick : tricks) scored.emplace_back(trick->GetScore().score, std::move(trick));
    std::ranges::stable_sort(scored, std::greater<>(), &std::pair<float, Ptr<Trick>>::first);
    Tricks sorted;
    for (auto& [score, trick] : scored) sorted.push_back(std::move(trick));
    return sorted;
}

}  // namespace

std::optional<std::vector<LaneControl::BlockInfo>> LaneControl::GetAutoFilledTrackPieces() const {
    const PlayerDataManager& player = Game::PlayerData();
    // Wild and fresh are counted from air tricks, dark from grind tricks. Vault tricks have no
    // part in the choice of pieces.
    const std::map<TrickStyle, int> trickCounts{
        {TrickStyle::WILD, int(player.GetUnlockedAirTricks(m_sport, MINIMUM_LEVEL, TrickStyle::WILD).size())},
        {TrickStyle::FRESH, int(player.GetUnlockedAirTricks(m_sport, MINIMUM_LEVEL, TrickStyle::FRESH).size())},
        {TrickStyle::DARK, int(player.GetUnlockedGrindTricks(m_sport).size())},
    };
    return AutoFill::ChoosePieces(Game::HomeTrackManager().GetUnlockedTrackPieces(m_sport), trickCounts);
}

// Works on the spots that `UpdateSpotLists` last collected, so the lists must be current after a
// change of blocks. Each kind of spot gets its own sorted pool, and the air pool takes tricks of
// any style.
void LaneControl::AutoFillDeck() {
    const PlayerDataManager& player = Game::PlayerData();
    AutoFill::PlaceTricks(
        m_allSpots,
        {
            {SpotType::AIR, BestFirst(player.GetUnlockedAirTricks(m_sport, MINIMUM_LEVEL, TrickStyle::ANY))},
            {SpotType::GRIND, BestFirst(player.GetUnlockedGrindTricks(m_sport))},
            {SpotType::VAULT, BestFirst(player.GetUnlockedVaultTricks(m_sport))},
        });
}

}  // namespace Scrimlands
