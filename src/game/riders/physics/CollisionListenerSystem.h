#pragma once

#include "engine/entities/System.h"

namespace engine {
struct BodyLeaf;
struct CollisionEvent;
}  // namespace engine

namespace Scrimlands {

/// After each physics step, fills every `CollisionData` buffer with its body's contacts of that step.
class CollisionListenerSystem : public engine::System {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Record(const engine::CollisionEvent& event, const engine::BodyLeaf& own, const engine::BodyLeaf& other);
};

}  // namespace Scrimlands
