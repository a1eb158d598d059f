/*
 * Runs systems behind their guards and keeps the members of a group in order. A group is itself a
 * system, so its `Update` passes the same checks before `OnUpdate` starts, and groups can nest.
 * With a rate manager, a group makes one pass for each yes, and the outer clock is put back
 * afterwards.
 */
#include "engine/entities/System.h"

#include "engine/entities/World.h"
#include "foundation/util/TypeName.h"

namespace engine {

void System::Update() {
    if (!m_enabled || m_destroyed || std::ranges::any_of(m_requirements, &EntityQuery::IsEmpty)) return;
    RunGuarded(m_name, [&] { OnUpdate(); });
}

World& System::GetWorld() const {
    if (!m_world) throw InvalidOperationError("The system is in no world");
    return *m_world;
}

EntityManager& System::Entities() const {
    return GetWorld().Entities();
}

void System::RequireForUpdate(EntityQuery query) {
    m_requirements.push_back(std::move(query));
}

float System::DeltaTime() const {
    return GetWorld().Time().deltaTime;
}

// Alternates between yes and no: the first call advances the clock and allows a pass, the second
// ends the group's loop and leaves the flag ready for the next update.
bool FixedRateManager::ShouldGroupUpdate(SystemGroup& group) {
    m_hasRun = !m_hasRun;
    if (m_hasRun) {
        m_elapsedTime += m_timestep;
        group.GetWorld().SetTime({m_timestep, m_elapsedTime});
    }
    return m_hasRun;
}

void SystemGroup::Add(Ptr<System> system, SystemOrder order) {
    using Place = SystemOrder::Place;
    if (!order.sibling) {
        // Members stay sorted by band, and a new one goes behind its equals: MIDDLE added to
        // FIRST, MIDDLE, LAST lands at index 2.
        const auto end = std::ranges::upper_bound(m_members, order.place, {}, &Member::band);
        m_members.insert(end, {std::move(system), order.place, nullptr});
        return;
    }

    auto position = std::ranges::find_if(m_members, [&](const Member& member) {
        const System& candidate = *member.system;
        return typeid(candidate) == *order.sibling;
    });
    if (position == m_members.end()) {
        throw InvalidOperationError(fmt::format("The group has no system {}", TypeName(*order.sibling)));
    }
    const Member member{std::move(system), position->band, order.place == Place::AFTER ? order.sibling : nullptr};
    if (member.follows) {
        // Passes over those already placed after the same sibling, so adding B and then C after A
        // gives A, B, C.
        position = std::find_if(position + 1, m_members.end(), [&](const Member& other) {
            return !other.follows || *other.follows != *member.follows;
        });
    }
    m_members.insert(position, member);
}

std::vector<Ptr<System>> SystemGroup::Systems() const {
    std::vector<Ptr<System>> systems;
    for (const Member& member : m_members) systems.push_back(member.system);
    return systems;
}

void SystemGroup::OnUpdate() {
    // Held here so that a system may replace the manager without destroying the one this loop
    // uses.
    const std::shared_ptr<RateManager> rate = m_rateManager;
    if (!rate) return UpdateSystems();

    const WorldTime outerTime = GetWorld().Time();
    while (rate->ShouldGroupUpdate(*this)) UpdateSystems();
    GetWorld().SetTime(outerTime);
}

void SystemGroup::UpdateSystems() {
    // Collected first: a system may add or remove others.
    std::vector<Ptr<System>> systems = std::move(m_passSystems);
    systems.clear();
    for (const Member& member : m_members) systems.push_back(member.system);
    for (const Ptr<System>& system : systems) system->Update();
    systems.clear();
    m_passSystems = std::move(systems);
}

}  // namespace engine
