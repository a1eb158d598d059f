#pragma once

namespace engine {

class Archive;

/// Base of values that travel behind a `shared_ptr` to a base class, with a "$type" member that says their kind.
struct Serializable {
    virtual ~Serializable() = default;
    virtual void Serialize(Archive& archive) = 0;
};

/// The stable names of `Serializable` kinds. A document can name no type but these.
class TypeRegistry {
public:
    using Factory = std::shared_ptr<Serializable> (*)();

    struct Entry {
        std::type_index type;
        Factory create;
        /// A deprecated name is still read, but never written.
        bool deprecated;
    };

    /// Raises `std::invalid_argument` for a name, or the current name of a type, that is given twice.
    template <class T>
    void Register(std::string name, bool deprecated = false) {
        Register(std::move(name),
                 {typeid(T), []() -> std::shared_ptr<Serializable> { return std::make_shared<T>(); }, deprecated});
    }
    void Register(std::string name, Entry entry);

    /// Null for an unknown name.
    const Entry* Find(std::string_view name) const;
    /// The current name of a type; null when it has none.
    const std::string* NameOf(std::type_index type) const;
    const std::map<std::string, Entry, std::less<>>& Entries() const { return m_entries; }

private:
    std::map<std::string, Entry, std::less<>> m_entries;
    std::unordered_map<std::type_index, std::string> m_names;
};

}  // namespace engine
