#pragma once

#include <any>

namespace Pravix {

/// The handlers that one owner has bound to action keys: one without data for a key, and one for each type of data.
class ActionHelper {
public:
    using DataAction = std::function<void(const std::any&)>;

    /// Replacing a handler logs a warning.
    void SetAction(const std::string& key, Action action);
    void SetAction(const std::string& key, std::type_index type, DataAction action);

    template <class T>
    void SetAction(const std::string& key, std::function<void(const T&)> action) {
        SetAction(key, typeid(T),
                  [action = std::move(action)](const std::any& data) { action(std::any_cast<const T&>(data)); });
    }

    /// A copy of the handler, which may so remove itself as it runs; empty when there is none. Types match exactly.
    Action GetAction(const std::string& key) const;
    DataAction GetAction(const std::string& key, std::type_index type) const;

    /// Removes every handler of one key.
    void RemoveAction(const std::string& key);
    void RemoveActions();

private:
    std::map<std::string, Action> m_actions;
    std::map<std::pair<std::string, std::type_index>, DataAction> m_dataActions;
};

}  // namespace Pravix
