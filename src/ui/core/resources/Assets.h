#pragma once

#include "ui/core/runtime/IResourceProvider.h"

namespace Pravix {

/// A resource as a document refers to it.
class Asset {
public:
    Asset(std::string guid, std::string path) : m_guid(std::move(guid)), m_path(std::move(path)) {}

    const std::string& GUID() const { return m_guid; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_guid;
    std::string m_path;
};

/// The resources that a document may load for itself: textures only.
class Assets {
public:
    explicit Assets(Ptr<IResourceProvider> loader) : m_loader(std::move(loader)) {}

    Ptr<ITexture> LoadTexture(const std::string& path) const { return m_loader->LoadTexture(path); }
    Ptr<IMaterial> LoadMaterial(const std::string&) const { return {}; }
    Ptr<Font> LoadFont(const std::string&) const { return {}; }

private:
    Ptr<IResourceProvider> m_loader;
};

}  // namespace Pravix
