/*
 * Groups the sub-levels of a loaded level into lanes by sport, and carries tricks between the
 * spots of those lanes and a deck. The constructor builds the lanes first and then files the
 * blocks under the sport named in their id component. GetDeck reads tricks out by position (block,
 * spot, slot) within a sport, and SetDeck finds its targets by the same positions, so the order of
 * blocks and spots is part of what a deck means.
 */
#include "game/hometrack/model/TrackControl.h"

#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "game/hometrack/model/LaneLayout.h"
#include "game/runs/level/Level.h"
#include "game/runs/scoring/TrickManager.h"

namespace Scrimlands {

TrackControl::TrackControl(Ptr<Scrimlands::Level> level) : m_level(std::move(level)) {
    for (const LaneLayout& layout : LANE_LAYOUTS)
        m_lanes.push_back(New<LaneControl>(*this, layout.sport, layout.origin));
    engine::EntityManager& entities = Ecs::Entities();
    // The lanes have to exist before this loop, because Lane() throws for a sport that has none.
    for (const engine::Entity handle : m_level->SubLevels().GetAll(true)) {
        const SportIdComponent* id = entities.TryGet<SportIdComponent>(handle);
        const std::optional<Sport> sport = id ? engine::ParseEnum<Sport>(id->value) : std::nullopt;
        // Comparing the name once more accepts only the exact spelling of the enum's name. A
        // sub-level without the component, with NONE, or with any other spelling joins no lane.
        if (!sport || *sport == Sport::NONE || engine::EnumName(*sport) != id->value) continue;
        LaneControl& lane = Lane(*sport);
        lane.Blocks().push_back(New<LevelControl>(lane, handle));
    }
}

LaneControl& TrackControl::Lane(Sport sport) const {
    for (const Ptr<LaneControl>& lane : m_lanes) {
        if (lane->Sport() == sport) return *lane;
    }
    throw std::out_of_range("A track has no lane for " + engine::EnumName(sport));
}

DeckData TrackControl::GetDeck() const {
    Log::Error("GET DECK FROM SPOTS");
    DeckData deck;
    for (const Ptr<LaneControl>& lane : m_lanes) {
        Log::Error("GETTING TRICKS FROM SPOTS ON LANE: " + engine::EnumName(lane->Sport()));
        DeckData::SportData sportData;
        for (size_t block = 0; block < lane->Blocks().size(); ++block) {
            Log::Error(fmt::format("GETTING TRICKS FROM BLOCK: {}", block));
            DeckData::BlockData blockData;
            for (const Ptr<Spot>& spot : lane->Blocks()[block]->Spots()) {
                DeckData::SpotData spotData;
                for (size_t slot = 0; slot < spot->Tricks().size(); ++slot) {
                    const Ptr<Trick>& trick = spot->Tricks()[slot];
                    if (trick) {
                        Log::Error(
                            fmt::format("GETTING TRICK {} FROM SPOT: {} - SLOT: {}", trick->id, spot->Index(), slot));
                        spotData.emplace_back(trick->id);
                    } else {
                        // An empty slot is stored as a blank entry so that later slots keep their
                        // index: a spot with nothing in slot 0 and a trick in slot 1 gives two
                        // entries, the blank one first.
                        spotData.emplace_back(std::nullopt);
                    }
                }
                blockData.push_back(std::move(spotData));
            }
            sportData.push_back(std::move(blockData));
        }
        // A lane without blocks still adds its sport, with an empty list.
        deck.AddSport(lane->Sport(), std::move(sportData));
    }
    return deck;
}

void TrackControl::SetDeck(const std::optional<DeckData>& deck) {
    const TrickManager* catalogue = App::GetManager<TrickManager>();
    if (!catalogue) return Log::Error("SET DECK: no trick catalogue");
    SetDeck(deck, *catalogue);
}

void TrackControl::SetDeck(const std::optional<DeckData>& deck, const TrickManager& catalogue) {
    Log::Error("SET DECK: ");
    // Having no deck at all leaves the track as it is.
    if (!deck) return;
    for (const Ptr<LaneControl>& lane : m_lanes) {
        Log::Error("SETTING TRICKS TO SPOTS ON LANE: " + engine::EnumName(lane->Sport()));
        // A stored deck may come from another shape of the track, or name tricks that are gone: what does not fit
        // is skipped.
        const auto sportData = deck->sports.find(lane->Sport());
        if (sportData == deck->sports.end()) continue;
        // The loop stops at the shorter side: three stored blocks on a lane of two set blocks 0
        // and 1, and the third is ignored.
        for (size_t block = 0; block < lane->Blocks().size() && block < sportData->second.size(); ++block) {
            const DeckData::BlockData& blockData = sportData->second[block];
            const std::vector<Ptr<Spot>>& spots = lane->Blocks()[block]->Spots();
            // With another number of spots the stored positions cannot be matched to this block,
            // so the whole block is passed over instead of being filled in part.
            if (blockData.size() != spots.size()) continue;
            Log::Error(fmt::format("SETTING TRICKS TO BLOCK: {}", block));
            for (size_t spot = 0; spot < spots.size(); ++spot) {
                const DeckData::SpotData& slots = blockData[spot];
                for (size_t slot = 0; slot < slots.size() && slot < size_t(spots[spot]->SlotCount()); ++slot) {
                    // A blank entry leaves the slot's present trick in place, so a caller that
                    // wants an exact copy has to empty the spots first.
                    if (!slots[slot]) continue;
                    const Ptr<Trick> trick = catalogue.FindTrick(*slots[slot]);
                    if (!trick) continue;
                    Log::Error(
                        fmt::format("SETTING TRICK {} TO SPOT: {} - SLOT: {}", trick->id, spots[spot]->Index(), slot));
                    // The best tricks and exchanges between spots put air tricks on air spots of another style
                    // too: what the lane held comes back.
                    const bool fits =
                        spots[spot]->Fits(*trick) || (spots[spot]->Type() == SpotType::AIR && trick->IsAirTrick());
                    if (fits) spots[spot]->SetTrick(int(slot), trick);
                }
            }
        }
    }
}

}  // namespace Scrimlands
