/*
 * Turns a template's JSON description into trees of scene objects. A build has two phases: the
 * first creates the objects and their behaviours with no fields loaded, the second loads the
 * fields. Fields may name objects anywhere in the tree, so the whole tree has to exist before the
 * first Load. Constructing a template already runs one build and drops its result, which brings
 * errors out at that point.
 */
#include "engine/scene/SceneTemplate.h"

#include "engine/scene/TemplateDescription.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

namespace {

// Both pointers are borrowed: the behaviour belongs to the new tree, the description to the
// template. Neither may go away before the fields are loaded.
struct UnloadedBehaviour {
    Behaviour* behaviour;
    const BehaviourDescription* description;
};

Ptr<SceneObject> CreateTree(const ObjectDescription& description, const BehaviourRegistry& registry,
                            std::vector<UnloadedBehaviour>& unloaded) {
    auto object = New<SceneObject>(description.name);
    object->SetLocalPosition(description.position);
    object->SetLocalRotation(description.rotation);
    object->SetLocalScale(description.scale);
    object->SetActive(description.active);
    object->SetLayer(description.layer);
    for (const BehaviourDescription& behaviour : description.behaviours) {
        unloaded.push_back({&object->AddBehaviour(registry.Create(behaviour.type)), &behaviour});
    }
    for (const ObjectDescription& child : description.children) object->AddChild(CreateTree(child, registry, unloaded));
    return object;
}

void LoadFields(Behaviour& behaviour, const BehaviourDescription& description, const ArchiveOptions& options) {
    // Stands in for null fields, because an archive that reads members fails on a node that is not
    // an object.
    static const Json NO_FIELDS{Json::Members()};
    try {
        Archive archive = Archive::Reader(description.fields.IsNull() ? NO_FIELDS : description.fields, options);
        behaviour.Load(archive);
    } catch (const FormatError& error) {
        // The archive knows only the path within the fields, so the behaviour's type and its
        // object's name are put in front.
        throw FormatError(fmt::format("{} of \"{}\": {}", description.type, behaviour.Owner().Name(), error.what()));
    }
}

}  // namespace

Ptr<SceneTemplate> SceneTemplate::Decode(const AssetFile& file) {
    const Json document = Json::Parse(AsText(file.bytes));
    // Absent members are skipped in reading, so without this check an unrelated JSON object could
    // pass as a nameless template.
    if (!document.Find("name")) throw FormatError("not a template");
    return New<SceneTemplate>(Read<ObjectDescription>(document), file.source);
}

SceneTemplate::SceneTemplate(ObjectDescription description, AssetSource& assets)
    : m_description(std::make_unique<ObjectDescription>(std::move(description))), m_assets(&assets) {
    Build();
}

// Defined here, where ObjectDescription is complete, as the unique_ptr needs that to delete it.
SceneTemplate::~SceneTemplate() = default;

const std::string& SceneTemplate::Name() const {
    return m_description->name;
}

Ptr<SceneObject> SceneTemplate::Build() const {
    std::vector<UnloadedBehaviour> unloaded;
    Ptr<SceneObject> root = CreateTree(*m_description, m_assets->Behaviours(), unloaded);
    // The context holds plain pointers, which suffice because the archives are used only within
    // this call.
    const ArchiveOptions options{.context = TemplateContext{root.Get(), m_assets.Get()}};
    for (const auto& [behaviour, description] : unloaded) LoadFields(*behaviour, *description, options);
    return root;
}

}  // namespace engine
