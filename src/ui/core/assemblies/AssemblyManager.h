#pragma once

namespace Pravix {

class AssemblyData;
struct AssemblyInfo;

/// The "uia" documents of a core.
class AssemblyManager : public Object {
public:
    /// Registers a document by its header, and ignores one whose header cannot be read or names a format that the
    /// reader does not know.
    void AddAssemblyData(std::string data);

    /// A known guid gets the new text unless its revision is lower, and keeps its name.
    void AddAssemblyData(const AssemblyInfo& info, std::string data);

    /// Each is null when there is none. Names are compared by their letters and digits.
    AssemblyData* FindAssemblyDataWithId(std::string_view guid) const;
    AssemblyData* FindAssemblyDataWithName(std::string_view name) const;

    void Destroy();

private:
    std::vector<Ptr<AssemblyData>> m_assemblies;
    std::map<std::string, AssemblyData*, std::less<>> m_idLookup;
};

}  // namespace Pravix
