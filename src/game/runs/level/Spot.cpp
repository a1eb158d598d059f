/*
 * Holds the tricks in a spot's slots and reads the spot's fixed traits from its entity. The
 * constructor takes style, type, slot count and sport once, while the position is refreshed on
 * demand. Changes to the slots go through SetTrick, which tells the listeners.
 */
#include "game/runs/level/Spot.h"

#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"
#include "game/runs/scoring/TrickManager.h"

namespace Scrimlands {

namespace {

/// The most time slots that an air spot shows.
constexpr int MAX_AIR_CLOCKS = 9;

// The stored name may be in any case: "bmx" is looked up as "BMX". An unknown name gives the
// fallback, just as a missing component does.
Sport SportOf(engine::Entity entity, Sport fallback) {
    const SportIdComponent* sport = Ecs::Entities().TryGet<SportIdComponent>(entity);
    if (!sport) return fallback;
    std::string upper = sport->value;
    for (char& letter : upper) letter = char(std::toupper(letter));
    return engine::ParseEnum<Sport>(upper).value_or(fallback);
}

}  // namespace

Spot::Spot(int index, engine::Entity entity, std::string levelId, SpotType spotType, Scrimlands::Sport laneSport)
    : m_index(index), m_entity(entity), m_levelId(std::move(levelId)) {
    engine::EntityManager& entities = Ecs::Entities();
    UpdatePosition();
    const SpotData& data = entities.Get<SpotData>(entity);
    m_style = data.style;
    m_type = data.type == SpotType::UNKNOWN ? spotType : data.type;
    // A slotCount of 0, the default of SpotData, still yields one empty slot.
    m_tricks.resize(size_t(std::max(1, data.slotCount)));
    m_sport = SportOf(entity, laneSport);
    entities.Add(entity, SpotIndex{index});
}

void Spot::UpdatePosition() {
    const engine::LocalToWorld* toWorld = Ecs::Entities().TryGet<engine::LocalToWorld>(m_entity);
    // Without a LocalToWorld the last known position stays.
    if (toWorld) m_position = toWorld->Position();
}

void Spot::SetTrick(int slot, Ptr<Trick> trick) {
    // A slot out of range throws here, before the event is raised.
    m_tricks.at(size_t(slot)) = std::move(trick);
    OnTrickChanged.Raise(*this, slot);
}

int Spot::HasTrick(const Ptr<Trick>& trick) const {
    for (size_t slot = 0; slot < m_tricks.size(); ++slot) {
        // Compares pointers, not contents. The first test keeps a null trick from matching an
        // empty slot, so asking for null gives -1.
        if (m_tricks[slot] && m_tricks[slot] == trick) return int(slot);
    }
    return -1;
}

void Spot::RemoveTricks() {
    // The event is raised for every slot, even one that was empty already.
    for (int slot = 0; slot < SlotCount(); ++slot) SetTrick(slot, nullptr);
}

AirSpot::AirSpot(int index, engine::Entity entity, std::string levelId, Scrimlands::Sport laneSport)
    : Spot(index, entity, std::move(levelId), SpotType::AIR, laneSport),
      m_data(Ecs::Entities().Get<AirSpotData>(entity)) {}

float AirSpot::AirTime() const {
    return m_data.airTime - TrickManager::SPOT_AIR_TIME_MARGIN;
}

int AirSpot::GetClockCount() const {
    const float clocks = std::floor(AirTime() * 2);
    // NaN or infinity would pass through to an undefined int conversion or a full count, so both
    // give 1. Otherwise 1.7 seconds make floor(3.4) = 3 clocks, 0.3 seconds are raised from 0 to
    // 1, and 6 seconds are cut from 12 to 9.
    if (!std::isfinite(clocks)) return 1;
    return int(std::clamp(clocks, 1.0f, float(MAX_AIR_CLOCKS)));
}

GrindSpot::GrindSpot(int index, engine::Entity entity, std::string levelId, Scrimlands::Sport laneSport)
    : Spot(index, entity, std::move(levelId), SpotType::GRIND, laneSport),
      m_data(Ecs::Entities().Get<GrindSpotData>(entity)) {}

}  // namespace Scrimlands
