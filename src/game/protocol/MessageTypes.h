#pragma once

namespace engine {
class TypeRegistry;
}

namespace Scrimlands {

/// Names every kind that travels with a "$type" between the game and its backend, the framework's among them:
/// resources, items, mission logic, progression branches and mail entries.
void RegisterMessageTypes(engine::TypeRegistry& types);

}  // namespace Scrimlands
