#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct ObjectDescription;

/// An asset from which trees of scene objects are made. Its file is an `ObjectDescription` in JSON.
class SceneTemplate : public Object {
public:
    static constexpr std::string_view EXTENSION = ".prefab";
    static Ptr<SceneTemplate> Decode(const AssetFile& file);

    /// Builds the tree once, which loads what it refers to. Raises `FormatError` for an unknown behaviour, a bad field
    /// or a reference that leads nowhere.
    SceneTemplate(ObjectDescription description, AssetSource& assets);
    ~SceneTemplate() override;

    /// The name of the root object.
    const std::string& Name() const;

    /// A new tree that is in no scene; `Scene::Instantiate` makes one that is. The template's source must still exist.
    Ptr<SceneObject> Build() const;

private:
    std::unique_ptr<const ObjectDescription> m_description;
    Weak<AssetSource> m_assets;
};

}  // namespace engine
