#pragma once

#include "ui/core/runtime/AssemblyId.h"

namespace Pravix {

/// Records which layout classes a run made, and writes the list when the core is destroyed. Off unless enabled.
class RuntimeAnalyzer {
public:
    static constexpr std::string_view FILE_EXTENSION = ".analysis";

    /// The default place of the files, below the user's application data.
    static std::filesystem::path Folder();

    static void Enable(std::filesystem::path folder = Folder());
    static void Disable();
    static bool IsEnabled();

    static void OnInstantiateAssembly(const std::type_info& layoutClass, const AssemblyIdAttribute& id);
    /// Writes what was recorded to a new file, and forgets it.
    static void Save();
};

}  // namespace Pravix
