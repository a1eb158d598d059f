/*
 * Resolves template fields that refer to assets or objects, using the context that the template's
 * build puts into the archive's options.
 */
#include "engine/scene/TemplateFields.h"

namespace engine {

namespace {

const TemplateContext& ContextOf(const Archive& archive) {
    // The cast throws std::bad_any_cast if the archive carries any other context.
    return std::any_cast<const TemplateContext&>(archive.Options().context);
}

}  // namespace

AssetSource& AssetsOf(const Archive& archive) {
    return *ContextOf(archive).assets;
}

SceneObject& ObjectAt(const Archive& archive, std::string_view path) {
    SceneObject* object = ContextOf(archive).root->Resolve(path);
    if (!object) archive.Fail(fmt::format("the template has no object \"{}\"", path));
    return *object;
}

void SerializeValue(Archive& archive, Weak<SceneObject>& object) {
    std::string path;
    archive.Value(path);
    // An empty path gives the template's root; a path that leads nowhere fails in ObjectAt, before
    // the assignment.
    object = &ObjectAt(archive, path);
}

}  // namespace engine
