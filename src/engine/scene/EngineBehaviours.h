#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers the engine's own behaviours, each under the `TYPE` of its description.
void RegisterEngineBehaviours(BehaviourRegistry& registry);

}  // namespace engine
