/*
 * Keeps the listeners and command providers of the bus, filed under the type of their token or
 * command. The templates in the header turn each type into a `std::type_index` and call down to
 * these untyped functions, casting the tokens back afterwards. Listening goes through the static
 * `s_instance`, while providers are looked up on the object itself.
 */
#include "framework/services/messages/MessageManager.h"

#include "foundation/util/TypeName.h"
#include "framework/app/Log.h"

namespace Tolvex {

MessageManager::MessageManager() {
    if (s_instance) Log::Info("An instance of MessageManager already exists.");
    s_instance = this;
}

void MessageManager::OnDispose() {
    // A bus that has since been replaced must not clear the pointer to its successor.
    if (s_instance == this) s_instance.Reset();
    m_listeners.clear();
    m_providers.clear();
}

bool MessageManager::Remove(std::type_index tokenType, const Object* token) {
    if (!s_instance) return true;
    std::vector<Ptr<Object>>* tokens = TokensOf(tokenType);
    if (!tokens) return false;
    // The list stays in the map even when it becomes empty, so stopping a second token of this
    // type does not count as an unknown type.
    std::erase(*tokens, token);
    return true;
}

// Dereferences `s_instance`, so callers check it first.
std::vector<Ptr<Object>>* MessageManager::TokensOf(std::type_index tokenType) {
    const auto found = s_instance->m_listeners.find(tokenType);
    return found == s_instance->m_listeners.end() ? nullptr : &found->second;
}

std::vector<Ptr<Object>> MessageManager::Listeners(std::type_index tokenType) {
    if (!s_instance || !s_instance->m_listeners.contains(tokenType)) return {};
    // Returned by value: callbacks may add or remove listeners while the caller walks this copy,
    // whose pointers keep the tokens alive.
    return s_instance->m_listeners.at(tokenType);
}

void MessageManager::Refuse(std::string_view pattern, std::type_index type) {
    throw std::out_of_range(fmt::format(fmt::runtime(pattern), TypeName(type)));
}

bool MessageManager::AddProvider(std::type_index command, Ptr<Object> token) {
    if (m_providers.try_emplace(command, std::move(token)).second) return true;
    Log::Error(
        fmt::format("A provider for type {} is already registered. Only one provider can be registered at a time.",
                    TypeName(command)));
    return false;
}

void MessageManager::RemoveProvider(std::type_index command, const Object* token) {
    const Ptr<Object> provider = FindProvider(command);
    if (!provider) Refuse("No token is listening to the command of type {}.", command);
    if (provider != token) {
        throw std::invalid_argument(
            fmt::format("The provided token is not the token registered to MessageManager for command type {}.",
                        TypeName(command)));
    }
    m_providers.erase(command);
}

Ptr<Object> MessageManager::FindProvider(std::type_index command) const {
    const auto found = m_providers.find(command);
    return found == m_providers.end() ? nullptr : found->second;
}

std::string MessageManager::NoProviderError(std::type_index command) {
    return fmt::format("No provider for command of type {}.", TypeName(command));
}

}  // namespace Tolvex
