#pragma once

#include "engine/assets/Resources.h"

namespace engine {

class AssetSource;
class BehaviourRegistry;

/// The file of an asset that is being loaded.
struct AssetFile {
    /// The last step of its address, without the extension.
    std::string name;
    Bytes bytes;
    /// Where the addresses inside it lead.
    AssetSource& source;
};

/// How a kind of asset is loaded. By default the type says so itself, with an `EXTENSION` and a `Decode` that raises
/// `FormatError` for a bad file. "GraphicsAssets.h" adds meshes, materials and textures.
template <class T>
struct AssetFormat {
    static constexpr std::string_view EXTENSION = T::EXTENSION;
    static Ptr<T> Decode(const AssetFile& file) { return T::Decode(file); }
};

/// Assets by address. Each is loaded once and then shared: copy one before changing it.
class AssetSource : public Object {
public:
    /// Null when there is no such asset, or when it is unreadable or corrupt, which is logged with the cause.
    template <class T>
    Ptr<T> Load(std::string_view address) {
        return static_cast<T*>(LoadOrLog(address, KindOf<T>()));
    }

    /// For an asset that another depends on: raises `FormatError` where `Load` answers null.
    template <class T>
    Ptr<T> Require(std::string_view address) {
        return static_cast<T*>(&LoadOrThrow(address, KindOf<T>()));
    }

    /// Forgets the loaded assets. Those still in use live on.
    void ReleaseAll() { m_loaded.clear(); }

    /// What the templates of this source may name.
    const BehaviourRegistry& Behaviours() const { return m_behaviours; }

protected:
    /// The registry outlives the source's use.
    explicit AssetSource(const BehaviourRegistry& behaviours) : m_behaviours(behaviours) {}

    /// None when there is no such asset. May raise `IOError`.
    virtual std::optional<Bytes> Read(std::string_view address, std::string_view extension) const = 0;

private:
    struct Kind {
        std::type_index type;
        std::string_view extension;
        Ptr<Object> (*decode)(const AssetFile&);
    };

    template <class T>
    static Kind KindOf() {
        return {typeid(T), AssetFormat<T>::EXTENSION,
                [](const AssetFile& file) -> Ptr<Object> { return AssetFormat<T>::Decode(file); }};
    }

    Object* LoadOrLog(std::string_view address, const Kind& kind);
    Object& LoadOrThrow(std::string_view address, const Kind& kind);
    /// Null for a missing asset; throws for a bad one.
    Object* Find(std::string_view address, const Kind& kind);

    const BehaviourRegistry& m_behaviours;
    /// An entry is empty while its asset is being decoded.
    std::map<std::pair<std::string, std::type_index>, Ptr<Object>> m_loaded;
};

/// The assets among the program's resources. An address is a resource path; the kind's extension may be left out.
class ResourceAssets : public AssetSource {
public:
    ResourceAssets(Resources resources, const BehaviourRegistry& behaviours)
        : AssetSource(behaviours), m_resources(std::move(resources)) {}

protected:
    std::optional<Bytes> Read(std::string_view address, std::string_view extension) const override;

private:
    Resources m_resources;
};

/// Any file, as it is.
class RawAsset : public Object {
public:
    static constexpr std::string_view EXTENSION{};
    static Ptr<RawAsset> Decode(const AssetFile& file) { return New<RawAsset>(file.bytes); }

    explicit RawAsset(Bytes content) : bytes(std::move(content)) {}

    const Bytes bytes;
};

}  // namespace engine
