#pragma once

#include "engine/entities/Entity.h"
#include "engine/serialization/TypeRegistry.h"
#include "framework/app/Manager.h"

namespace Tolvex {

class StoredComponent;

/// The application's stable type names: the only types that a "$type" member can name.
class SerializationManager : public Manager {
public:
    SerializationManager() { s_current = this; }

    /// The names of the running application; null without one. Main thread only.
    static const engine::TypeRegistry* CurrentTypes() { return s_current ? &s_current->m_types : nullptr; }

    /// What functions such as `RegisterMailTypes` fill.
    engine::TypeRegistry& Types() { return m_types; }

    /// A deprecated name is read but never written. Throws `std::invalid_argument` for a name or type given twice.
    template <class T>
    void RegisterType(std::string name, bool deprecated = false) {
        m_types.Register<T>(std::move(name), deprecated);
    }

    std::optional<std::type_index> GetType(std::string_view name) const { return Find(name, false); }
    std::optional<std::type_index> GetTypeDeprecated(std::string_view name) const { return Find(name, true); }
    std::optional<std::string> GetTypeName(std::type_index type) const;

    /// Copies of those components of an entity of the default world that `RegisterComponent` has named.
    std::vector<std::shared_ptr<StoredComponent>> GetSerializableComponents(engine::Entity entity) const;

    void LogTypeRegister() const;

protected:
    void OnDispose() override { m_types = {}; }

private:
    std::optional<std::type_index> Find(std::string_view name, bool deprecated) const;

    static inline Weak<SerializationManager> s_current;

    engine::TypeRegistry m_types;
};

}  // namespace Tolvex
