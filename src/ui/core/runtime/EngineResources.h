#pragma once

#include "ui/core/runtime/IResourceProvider.h"

namespace Pravix {

/// The UI's assets among the engine's resources. A file that is damaged is logged, and counts as missing.
class EngineResources final : public Object, public IResourceProvider {
public:
    /// The folders of the layout documents and of the text-style documents.
    explicit EngineResources(std::string uiaPath = "UIA", std::string tspPath = "TSP")
        : m_uiaPath(std::move(uiaPath)), m_tspPath(std::move(tspPath)) {}

    std::string Identifier() const override { return "resources"; }
    std::optional<std::string> LoadDocument(const std::string& path) override;
    Ptr<ITexture> LoadTexture(const std::string& path) override;
    Ptr<IMaterial> LoadMaterial(const std::string& path) override;
    Ptr<FontData> LoadFontData(const std::string& path) override;
    Ptr<Font> LoadLegacyFont(const std::string& path) override;
    void RegisterResources(PravixCore& core) override;

private:
    std::string m_uiaPath;
    std::string m_tspPath;
};

}  // namespace Pravix
