#pragma once

#include "ui/core/documents/DocumentModel.h"

namespace Pravix {

class AssemblyManager;
class UIInstance;

/// One registered "uia" document. Its text is read when it is first needed.
class AssemblyData : public Object {
public:
    // The metadata that an editor writes.
    static constexpr std::string_view METADATA_KEY_CREATED = "created";
    static constexpr std::string_view METADATA_KEY_COMPANY = "company";
    static constexpr std::string_view METADATA_KEY_GROUP = "group";
    static constexpr std::string_view METADATA_KEY_COLOR = "color";
    static constexpr std::string_view METADATA_KEY_NAMESPACE = "namespace";
    static constexpr std::string_view METADATA_KEY_PREFIX = "prefix";
    static constexpr std::string_view METADATA_KEY_SUFFIX = "suffix";
    static constexpr std::string_view METADATA_KEY_OBSOLETE = "obsolete";

    AssemblyData(std::string guid, std::string_view name, AssemblyManager& manager);

    const std::string& Id() const { return m_id; }
    const std::string& Name() const { return m_name.Value(); }
    const std::string& SimplifiedName() const { return m_name.SimplifiedValue(); }
    /// The revision of its text.
    int Version() const { return m_version; }

    /// Replaces the text, and forgets what was read from the previous one.
    void SetRawData(std::string data, int version);

    /// Reads the text unless that has been done. A corrupt one is logged, and gives an empty model.
    const AssemblyModel& Deserialize();
    void SetMetadata(const std::string& key, std::string value) { m_model.metadata[key] = std::move(value); }

    /// Builds the layout. Null, after an error, unless the document begins with an element of its own.
    Ptr<UIInstance> CreateInstance(UIElement parent = {}, const ParameterValues& parameters = {});

    void Destroy() { SetRawData({}, m_version); }

private:
    Ptr<UIInstance> CreateEmbedded(UIElement parent, const InstanceData& instance, const ParameterValues& parameters);
    /// The values for an embedded layout, with the bound ones taken from this layout's parameters.
    ParameterValues Resolve(const InstanceData& instance, const ParameterValues& parameters) const;

    std::string m_id;
    SimplifiedString m_name;
    int m_version = 0;
    std::string m_rawData;
    AssemblyModel m_model;
    Weak<AssemblyManager> m_assemblyManager;
    bool m_isBuilding = false;
};

}  // namespace Pravix
