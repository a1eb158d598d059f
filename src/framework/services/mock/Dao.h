/*
 * Stores typed documents in memory and writes the whole collection to its file after each change
 * made through `Insert` or `Update`. `Dao` loads the collection when constructed, and derived
 * stores choose which operations to make public. `Load` and `Save` meet on the collection's name,
 * which serves as the file name.
 */
#pragma once

#include "framework/app/App.h"
#include "framework/services/files/FileManager.h"

namespace Tolvex {

namespace Mock {

template <class T>
struct Collection {
    std::string name;
    std::vector<T> documents;

    void Serialize(engine::Archive& archive) { archive("name", name)("documents", documents); }
};

struct Player {
    std::string loginId;
    std::string id;

    void Serialize(engine::Archive& archive) { archive("loginId", loginId)("id", id); }
};

}  // namespace Mock

/// Collections as encrypted files.
namespace MockDatabase {

inline constexpr std::string_view FOLDER = "Database";

template <class T>
std::optional<Mock::Collection<T>> Load(const std::string& collectionName) {
    return App::FileManager().LoadCompressedJson<Mock::Collection<T>>(FOLDER, collectionName);
}

template <class T>
void Save(const Mock::Collection<T>& collection) {
    // The file is chosen by the name inside the collection, so that name must stay the one it is
    // loaded by.
    App::FileManager().SaveCompressedJson(collection, FOLDER, collection.name, true);
}

}  // namespace MockDatabase

/// Base of a store of documents, which is saved at every change.
template <class T>
class Dao {
public:
    Event<const T&> OnDocumentAdded;

protected:
    // When nothing can be loaded, the store starts with an empty collection of that name, and the
    // save below writes it out at once.
    explicit Dao(const std::string& collectionName)
        : m_collection(MockDatabase::Load<T>(collectionName).value_or(Mock::Collection<T>{collectionName})) {
        CollectionModified();
    }

    void Insert(const T& document) {
        m_collection.documents.push_back(document);
        CollectionModified();
        // Raised last, so that listeners find the document already stored and saved.
        OnDocumentAdded.Raise(document);
    }

    /// Replaces the first document that matches, if any does.
    void Update(const std::function<bool(const T&)>& query, T document) {
        const auto found = std::ranges::find_if(m_collection.documents, query);
        // Without a match nothing is saved; a replacement does not raise `OnDocumentAdded` either.
        if (found == m_collection.documents.end()) return;
        *found = std::move(document);
        CollectionModified();
    }

    void CollectionModified() { MockDatabase::Save(m_collection); }

    Mock::Collection<T> m_collection;
};

class PlayerDao : public Dao<Mock::Player> {
public:
    PlayerDao() : Dao("player") {}

    using Dao::Insert;

    /// Good until the next insertion; null for an unknown login.
    const Mock::Player* GetPlayerByLoginId(const std::string& loginId) const {
        // Logins are not checked for duplicates on insertion; the earliest one wins here.
        const auto found = std::ranges::find(m_collection.documents, loginId, &Mock::Player::loginId);
        return found == m_collection.documents.end() ? nullptr : &*found;
    }
};

}  // namespace Tolvex
