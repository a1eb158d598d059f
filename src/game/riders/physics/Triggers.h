#pragma once

#include "engine/entities/System.h"

// Snapshots of the overlaps of the last physics step. Who needs to know of entering and leaving compares two of them.

namespace Scrimlands {

/// An element of the buffer of what a body overlaps.
struct TriggerData {
    /// The entity that has the buffer.
    engine::Entity listener;
    engine::Entity trigger;

    bool operator==(const TriggerData&) const = default;
};

/// The number of overlaps of the bodies that report to this entity.
struct SimpleTriggerCounter {
    int32_t value = 0;
};

/// Makes a body report its overlaps to a `SimpleTriggerCounter`.
struct SimpleTriggerListener {
    engine::Entity listener;

    void RemapEntities(const engine::EntityRemap& remap) { remap(listener); }
};

/// Fills the `TriggerData` buffers.
class TriggerSystem : public engine::System {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Record(engine::Entity listener, engine::Entity trigger);
};

/// Sets the `SimpleTriggerCounter`s.
class SimpleTriggerSystem : public engine::System {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Count(engine::Entity body);
};

}  // namespace Scrimlands
