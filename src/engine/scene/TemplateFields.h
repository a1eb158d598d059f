#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/serialization/Archive.h"

// What `Behaviour::Load` can read besides plain values. A field that refers to an object of the same template, or to
// a behaviour on one, is the object's path from the template's root (see `SceneObject::Resolve`):
//
//     void Load(engine::Archive& archive) override { archive("head", head)("animator", animator); }

namespace engine {

class AssetSource;

/// The context of the archive that `Behaviour::Load` gets.
struct TemplateContext {
    SceneObject* root;
    AssetSource* assets;
};

/// Where the addresses in the template's fields lead.
AssetSource& AssetsOf(const Archive& archive);

/// The object of the template at a path. Fails the archive when there is none.
SceneObject& ObjectAt(const Archive& archive, std::string_view path);

void SerializeValue(Archive& archive, Weak<SceneObject>& object);

template <std::derived_from<Behaviour> T>
void SerializeValue(Archive& archive, Weak<T>& behaviour) {
    Weak<SceneObject> object;
    SerializeValue(archive, object);
    behaviour = object->GetBehaviour<T>();
    if (!behaviour) archive.Fail("the object lacks the behaviour");
}

}  // namespace engine
