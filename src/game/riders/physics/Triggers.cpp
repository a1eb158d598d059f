/*
 * Turns the trigger events of the last physics step into data on entities: one system lists the
 * overlaps, the other counts them. Both wipe the old result and rebuild it, and treat the two
 * bodies of an event alike.
 */
#include "game/riders/physics/Triggers.h"

#include "engine/physics/PhysicsSystems.h"

namespace Scrimlands {

using Overlaps = engine::DynamicBuffer<TriggerData>;

void TriggerSystem::OnCreate() {
    RequireForUpdate<Overlaps>();
}

void TriggerSystem::OnUpdate() {
    Entities().Query<Overlaps>().ForEach([](engine::Entity, Overlaps& overlaps) { overlaps.clear(); });
    for (const engine::TriggerEvent& event : engine::GetPhysicsWorld(GetWorld()).TriggerEvents()) {
        Record(event.a.entity, event.b.entity);
        Record(event.b.entity, event.a.entity);
    }
}

void TriggerSystem::Record(engine::Entity listener, engine::Entity trigger) {
    // The pair is seen from the listener's side, so two bodies with buffers each list the other.
    if (Overlaps* overlaps = Entities().TryGet<Overlaps>(listener)) overlaps->push_back({listener, trigger});
}

void SimpleTriggerSystem::OnCreate() {
    RequireForUpdate<SimpleTriggerListener>();
    RequireForUpdate<SimpleTriggerCounter>();
}

void SimpleTriggerSystem::OnUpdate() {
    // Several bodies may share a counter, so all are reset before any counting starts.
    Entities().Query<SimpleTriggerCounter>().ForEach(
        [](engine::Entity, SimpleTriggerCounter& counter) { counter = {}; });
    for (const engine::TriggerEvent& event : engine::GetPhysicsWorld(GetWorld()).TriggerEvents()) {
        Count(event.a.entity);
        Count(event.b.entity);
    }
}

void SimpleTriggerSystem::Count(engine::Entity body) {
    const auto* reporter = Entities().TryGet<SimpleTriggerListener>(body);
    if (!reporter) return;
    // The counter is on the entity reported to, not on the body: two bodies reporting to it with
    // one overlap each make 2.
    if (auto* counter = Entities().TryGet<SimpleTriggerCounter>(reporter->listener)) ++counter->value;
}

}  // namespace Scrimlands
