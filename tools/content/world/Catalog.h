#pragma once

#include "content/builder/Step.h"

// The asset catalog that the game downloads after its login: a file for each asset beside one list of them all, and
// the content scene that names the entity templates.

namespace Content {

/// Collects, while a step is planned, every address that its jobs will write into the catalog.
class CatalogPlan {
public:
    /// The download that holds the asset: its address with "/" and "." made "-" and "_", and ".pack" added.
    static std::string FileOf(std::string_view address);

    /// Reserves an address, and answers its file. Raises `FormatError` for an address given twice.
    std::string Reserve(std::string address, std::vector<std::string> labels = {});
    /// Also lists an entity template under a collection of the content scene ("spot", "player", "prop"...).
    std::string ReserveTemplate(std::string collection, std::string address);

    /// Writes the asset that `Reserve` has made room for.
    static void Write(Output& output, std::string_view address, Bytes bytes);

    /// Plans the job that writes the catalog, the build configuration and the content scene.
    void PlanCatalog(Step& step) const;

private:
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::vector<std::string>> m_labels;
    std::map<std::string, std::vector<std::string>> m_templates;
};

}  // namespace Content
