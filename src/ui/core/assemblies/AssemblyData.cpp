/*
 * Turns the text of a layout document into a model on first use, and builds element trees from
 * that model. CreateInstance walks the flat hierarchy in order and uses each entry's level to find
 * its parent. Embedded layouts are built by the same method of their own AssemblyData, with
 * parameters that Resolve works out first.
 */
#include "ui/core/assemblies/AssemblyData.h"

#include "ui/core/assemblies/AssemblyManager.h"
#include "ui/core/assemblies/UIInstance.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/documents/RuntimeDeserializer.h"

namespace Pravix {

namespace {

/// Keeps a flag raised for as long as it exists.
struct RaisedFlag {
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    ~RaisedFlag() { flag = false; }

    bool& flag;
};

}  // namespace

AssemblyData::AssemblyData(std::string guid, std::string_view name, AssemblyManager& manager)
    : m_id(std::move(guid)), m_name(name), m_assemblyManager(&manager) {}

void AssemblyData::SetRawData(std::string data, int version) {
    m_rawData = std::move(data);
    m_version = version;
    // This also drops metadata that was set by hand.
    m_model = {};
}

const AssemblyModel& AssemblyData::Deserialize() {
    if (m_rawData.empty()) return m_model;
    try {
        // The text is taken out before it is read, so a corrupt one is tried and logged once, and
        // later calls return the model as it stands.
        AssemblyModel model = RuntimeDeserializer::Deserialize(std::exchange(m_rawData, {}));
        // Merging adds only the missing keys: metadata set before the first read survives, but the
        // document's own value wins.
        model.metadata.merge(m_model.metadata);
        m_model = std::move(model);
    } catch (const FormatError& error) {
        D::E("Failed to read the layout " + Name(), error);
    }
    return m_model;
}

Ptr<UIInstance> AssemblyData::CreateInstance(UIElement parent, const ParameterValues& parameters) {
    const std::vector<HierarchyData>& hierarchy = Deserialize().hierarchy;
    if (hierarchy.empty() || !std::holds_alternative<ElementData>(hierarchy.front().content)) {
        D::E("instanceData == null", m_id);
        return nullptr;
    }
    // The flag is still raised if an embedded layout, directly or through others, leads back here.
    // Without this check the recursion would not end.
    if (m_isBuilding) {
        D::E("A layout cannot embed itself", m_id);
        return nullptr;
    }
    const RaisedFlag building(m_isBuilding);

    // The parent for each level, down to the entry that was built last.
    std::vector<UIElement> parents{parent};
    std::vector<UIElement> topLevel;
    std::vector<Ptr<UIInstance>> embedded;
    for (const HierarchyData& entry : hierarchy) {
        // An entry that could not be built leaves no parent for its children, so they are skipped
        // too. If one at level 0 fails, the list holds one parent, and a child at level 1 finds 1
        // >= 1.
        if (entry.level >= std::ssize(parents)) continue;
        // After A at level 0 and B at level 1 the list is parent, A, B. Another entry at level 1
        // cuts it to parent, A, and so goes under A.
        parents.resize(entry.level + 1);
        if (const auto* element = std::get_if<ElementData>(&entry.content)) {
            parents.push_back(element->CreateInstance(parents.back(), entry.name, parameters));
        } else if (auto layout = CreateEmbedded(parents.back(), std::get<InstanceData>(entry.content), parameters)) {
            parents.push_back(layout->BaseElement());
            embedded.push_back(std::move(layout));
        } else {
            continue;
        }
        if (entry.level == 0) topLevel.push_back(parents.back());
    }

    auto instance = New<UIInstance>(m_id, Name(), topLevel.front(), std::vector(topLevel.begin() + 1, topLevel.end()));
    // The listener can be set only now, as the outer instance needs the finished elements.
    for (const Ptr<UIInstance>& layout : embedded) layout->SetActionListener(instance.Get());
    return instance;
}

Ptr<UIInstance> AssemblyData::CreateEmbedded(UIElement parent, const InstanceData& instance,
                                             const ParameterValues& parameters) {
    AssemblyData* data = m_assemblyManager ? m_assemblyManager->FindAssemblyDataWithId(instance.assemblyGuid) : nullptr;
    if (data) return data->CreateInstance(parent, Resolve(instance, parameters));
    D::E("assemblyData == null", instance.assemblyGuid);
    return nullptr;
}

ParameterValues AssemblyData::Resolve(const InstanceData& instance, const ParameterValues& parameters) const {
    ParameterValues outer = parameters;
    // Emplacing keeps the values that were passed in, and fills in defaults only for the rest. The
    // model must have been read before, as CreateInstance does.
    for (const auto& [key, parameter] : m_model.parameters)
        outer.emplace(Simplify(parameter.name), parameter.defaultValue);

    ParameterValues values;
    for (const auto& [name, data] : instance.parameters) {
        if (!data.hasParameter) {
            values.emplace(name, data.value);
        } else if (const auto found = outer.find(Simplify(data.value)); found != outer.end()) {
            values.emplace(name, found->second);
        }
    }
    return values;
}

}  // namespace Pravix
