#pragma once

namespace engine {
class Material;
class SceneTemplate;
class Texture2D;
}  // namespace engine

namespace Tolvex {

/// How the entity bridge reaches the remote asset catalog, whose manager is created after it. Each function loads by
/// address, and answers a fallback asset or none when there is no such address.
struct CatalogLoader {
    std::function<Ptr<engine::SceneTemplate>(const std::string&)> loadTemplate;
    std::function<Ptr<engine::Material>(const std::string&)> loadMaterial;
    std::function<Ptr<engine::Texture2D>(const std::string&)> loadTexture;
};

}  // namespace Tolvex
