/*
 * Collects the addresses of built assets, gives each a file name, and at the end writes the
 * catalog that maps one to the other. Planning code first reserves an address, with labels or as a
 * template of a collection, and jobs later write the bytes under that same address. Both sides
 * derive the file name from the address through FileOf, so they agree without passing it along.
 * PlanCatalog takes the reservations as they stand, so it has to come after all of them.
 */
#include "content/world/Catalog.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ContentScene.h"
#include "engine/scene/TemplateDescription.h"
#include "engine/serialization/Archive.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/managers/AddressableManager.h"

namespace Content {
namespace {

constexpr std::string_view DOWNLOADS = "downloads/";
constexpr std::string_view CATALOG_FILE = "catalog.pack";
constexpr std::string_view CONTENT_SCENE = "content";

}  // namespace

// Flattens an address into a single file name: "RemoteAssets/Ui/Box.prefab" becomes
// "Ui-Box_prefab.pack".
std::string CatalogPlan::FileOf(std::string_view address) {
    std::string name(address);
    if (name.starts_with("RemoteAssets/")) name.erase(0, std::string_view("RemoteAssets/").size());
    for (char& c : name) {
        if (c == '/') c = '-';
        if (c == '.') c = '_';
    }
    return name + ".pack";
}

std::string CatalogPlan::Reserve(std::string address, std::vector<std::string> labels) {
    // The labels are filed before the address is moved into `m_files` below.
    if (!labels.empty()) m_labels[address] = std::move(labels);
    std::string file = FileOf(address);
    // Different addresses can flatten to the same name, as "a/b" and "a-b" do. The map is keyed by
    // address, so the files have to be compared one by one.
    for (const auto& [other, otherFile] : m_files) {
        if (otherFile == file) throw FormatError(fmt::format("\"{}\" and \"{}\" would share a file", address, other));
    }
    if (!m_files.emplace(std::move(address), file).second) throw FormatError("an address is given twice");
    return file;
}

std::string CatalogPlan::ReserveTemplate(std::string collection, std::string address) {
    // Copies the address into its collection first, because the next line moves it away.
    m_templates[std::move(collection)].push_back(address);
    return Reserve(std::move(address));
}

// Does not test whether the address was reserved; bytes under an unreserved one would be written
// but not listed.
void CatalogPlan::Write(Output& output, std::string_view address, Bytes bytes) {
    output.Add(std::string(DOWNLOADS) + FileOf(address), std::move(bytes));
}

void CatalogPlan::PlanCatalog(Step& step) const {
    engine::CatalogDescription catalog;
    for (const auto& [address, file] : m_files) {
        const auto labels = m_labels.find(address);
        catalog.entries.push_back(
            {address, file, labels == m_labels.end() ? std::vector<std::string>{} : labels->second});
    }
    const std::string config(Tolvex::AddressableManager::BUILD_CONFIG_ADDRESS);
    // The build config is listed here directly and not through Reserve, because its contents are
    // made below, from the scene's id.
    catalog.entries.push_back({config, FileOf(config)});

    Tolvex::PrefabAuthoringDescription prefabs;
    for (const auto& [collection, addresses] : m_templates)
        prefabs.prefabsCollections.push_back({collection, addresses});
    // The id is derived from a fixed name, so the config and the scene's file name refer to the
    // same scene in every build.
    const engine::Guid scene = engine::Guid::FromName(CONTENT_SCENE);
    const std::string sceneText =
        engine::Write(engine::ObjectDescription{.name = std::string(CONTENT_SCENE)}.Add(prefabs)).ToString();
    const std::string configText =
        engine::Write(Tolvex::ECSContentBuildConfig{.ecsSceneReferences = {engine::Guid(), scene}}).ToString();
    const std::string catalogText = engine::Write(catalog).ToString();

    // All three files come from one job with all three texts as inputs, so the catalog, the scene
    // and the config are written together.
    step.Add("catalog", {catalogText, sceneText, configText}, [=](Output& output) {
        output.Add(std::string(DOWNLOADS) + std::string(CATALOG_FILE), ToBytes(catalogText));
        output.Add(std::string(DOWNLOADS) + engine::ContentScene::FileName(scene), ToBytes(sceneText));
        Write(output, config, ToBytes(configText));
    });
}

}  // namespace Content
