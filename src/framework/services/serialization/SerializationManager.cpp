/*
 * Answers questions about the registered type names and uses them to turn an entity's components
 * into storable copies. Current and deprecated names share one registry, and lookups and listings
 * tell them apart by the entry's flag.
 */
#include "framework/services/serialization/SerializationManager.h"

#include "foundation/util/TypeName.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/services/serialization/StoredComponent.h"

namespace Tolvex {

std::vector<std::shared_ptr<StoredComponent>> SerializationManager::GetSerializableComponents(
    engine::Entity entity) const {
    engine::EntityManager& entities = App::EntityManager();
    if (entities.Has<SyncGameObject>(entity)) Log::Warning("skipping SyncGameObject from serialisation");

    std::vector<std::shared_ptr<StoredComponent>> components;
    for (const engine::BoxedComponent& component : GetComponentData(entities, entity)) {
        for (const auto& [name, entry] : m_types.Entries()) {
            if (entry.deprecated) continue;
            // Each try needs a fresh object, since a match is kept in the result. The cast gives
            // null for registered types that are not components, such as messages, and a component
            // that no entry accepts is left out without a log line.
            auto stored = std::dynamic_pointer_cast<StoredComponent>(entry.create());
            if (stored && stored->TryAssign(component)) components.push_back(std::move(stored));
        }
    }
    return components;
}

void SerializationManager::LogTypeRegister() const {
    std::string text = "Type register:";
    for (const auto& [name, entry] : m_types.Entries()) {
        if (!entry.deprecated) text += fmt::format("\n - {:<30}  >  {}", name, TypeName(entry.type));
    }
    Log::AppInfo(text);
}

std::optional<std::string> SerializationManager::GetTypeName(std::type_index type) const {
    const std::string* name = m_types.NameOf(type);
    return name ? std::optional(*name) : std::nullopt;
}

std::optional<std::type_index> SerializationManager::Find(std::string_view name, bool deprecated) const {
    const engine::TypeRegistry::Entry* entry = m_types.Find(name);
    // The flag must match as well as the name: for a name registered as deprecated, GetType gives
    // none and GetTypeDeprecated gives the type.
    return entry && entry->deprecated == deprecated ? std::optional(entry->type) : std::nullopt;
}

}  // namespace Tolvex
