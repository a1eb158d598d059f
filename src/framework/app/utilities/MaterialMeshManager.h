#pragma once

#include "framework/app/Manager.h"
#include "framework/app/entities/CatalogLoader.h"

namespace engine {
class Mesh;
}

namespace Tolvex {

/// Plain numbers, which data for jobs can hold in place of the objects.
enum class BatchMaterialID : uint32_t { NONE };
enum class BatchMeshID : uint32_t { NONE };

/// Keeps the materials and meshes that entities are drawn with, by identifier and by id.
class MaterialMeshManager : public Manager {
public:
    explicit MaterialMeshManager(CatalogLoader catalog) : m_catalog(std::move(catalog)) {}

    /// Registers a copy of a material of the catalog under its address, once. `NONE` when it cannot be loaded.
    BatchMaterialID LoadMaterial(const std::string& resourcePath);

    /// An identifier that is taken is logged, and keeps what it has.
    BatchMaterialID RegisterMaterial(const std::string& identifier, Ptr<engine::Material> material);
    BatchMeshID RegisterMesh(const std::string& identifier, Ptr<engine::Mesh> mesh);

    /// An unknown identifier is logged, and gives `NONE`.
    BatchMaterialID GetBatchMaterialID(const std::string& identifier) const;
    BatchMeshID GetBatchMeshID(const std::string& identifier) const;

    /// None for an id that is not registered.
    Ptr<engine::Material> GetMaterial(BatchMaterialID id) const { return m_materials.Get(id); }
    Ptr<engine::Mesh> GetMesh(BatchMeshID id) const { return m_meshes.Get(id); }
    Ptr<engine::Material> GetMaterial(const std::string& identifier) const;
    Ptr<engine::Mesh> GetMesh(const std::string& identifier) const;

    void UnregisterAllMaterialsAndMeshes();

protected:
    void OnDispose() override { UnregisterAllMaterialsAndMeshes(); }

private:
    template <class Id, class T>
    struct Register {
        Id Add(const std::string& identifier, Ptr<T> object);
        Id IdOf(const std::string& identifier) const;
        void Clear();

        Ptr<T> Get(Id id) const {
            const auto found = objects.find(id);
            return found == objects.end() ? nullptr : found->second;
        }

        /// What the log calls a `T`.
        std::string_view kind;
        std::map<std::string, Id> ids = {};
        std::map<Id, Ptr<T>> objects = {};
        /// Goes on counting after `Clear`, so that an old id never finds a new object.
        uint32_t lastId = 0;
    };

    CatalogLoader m_catalog;
    Register<BatchMaterialID, engine::Material> m_materials{"material"};
    Register<BatchMeshID, engine::Mesh> m_meshes{"mesh"};
};

}  // namespace Tolvex
