#pragma once

#include "engine/entities/Transforms.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"
#include "framework/levels/model/LevelComponents.h"

namespace Tolvex {

class LevelBase;
class StoredComponent;

/// One placed thing in a level file.
struct LevelPlacement {
    std::string identifier;
    engine::LocalTransform transform = {};
    /// Those of the handle's components that have a name in documents.
    std::vector<std::shared_ptr<StoredComponent>> components = {};

    void Serialize(engine::Archive& archive);
};

/// One kind of thing that a level holds. It is a member of its level, and finds its handles again by their tags.
class LevelFeature {
public:
    LevelFeature(const LevelFeature&) = delete;
    LevelFeature& operator=(const LevelFeature&) = delete;

protected:
    explicit LevelFeature(LevelBase& level) : m_level(level) {}
    ~LevelFeature() = default;

    /// A new entity below the level's root, with a new identity.
    template <class Tag>
    engine::Entity CreateHandle(std::string_view name) const {
        const engine::Entity handle = CreateUntaggedHandle(name);
        Ecs::Entities().Add<Tag>(handle);
        return handle;
    }

    /// In a template level, makes a handle a part of the template. False in a live level.
    bool JoinTemplate(engine::Entity handle) const;

    /// The live handles of this level that have the tag.
    template <class Tag>
    std::vector<engine::Entity> Handles() const {
        return Ecs::Entities().Query<Tag, engine::LocalTransform>().Where(TagOfLevel()).Entities();
    }

    LevelBase& m_level;

private:
    LevelTag TagOfLevel() const;
    engine::Entity CreateUntaggedHandle(std::string_view name) const;
};

/// A feature that places things by name, each with a transform. It is stored as its `Data`.
class PlacementFeature : public LevelFeature {
public:
    using SerializationData = LevelPlacement;

    /// The live handles, so nothing of a template itself.
    virtual std::vector<LevelPlacement> Data() const = 0;
    /// Places each entry, and gives its handle the stored components.
    void SetData(std::span<const LevelPlacement> data);

    void Serialize(engine::Archive& archive);

protected:
    using LevelFeature::LevelFeature;
    ~PlacementFeature() = default;

    /// Answers the handle, or the null entity for something that cannot be placed.
    virtual engine::Entity Place(const std::string& identifier, const engine::LocalTransform& transform) = 0;

    /// A handle that is a part of a template level, and selectable in a live one.
    template <class Tag, class Identifier>
    engine::Entity CreatePlacedHandle(std::string_view name, const Identifier& identifier,
                                      const engine::LocalTransform& transform, float selectionRadius) const {
        const engine::Entity handle = CreateHandle<Tag>(name);
        Ecs::Entities().Add(handle, identifier);
        Ecs::Entities().Add(handle, transform);
        if (!JoinTemplate(handle)) Ecs::Entities().Add(handle, EditorSelectable{selectionRadius});
        return handle;
    }

    /// What `Data` answers for the handles that `CreatePlacedHandle` has made.
    template <class Tag, class Identifier>
    std::vector<LevelPlacement> CollectPlacements() const {
        std::vector<LevelPlacement> placements;
        for (const engine::Entity handle : Handles<Tag>()) {
            // A thing replaced in this frame is gone, though its handle lasts until the frame ends: a level saved at
            // once would otherwise keep both the old thing and the new.
            if (Ecs::Entities().Has<DestroyTag>(handle)) continue;
            placements.push_back(PlacementOf(handle, Ecs::Entities().Get<Identifier>(handle).value));
        }
        return placements;
    }

private:
    static LevelPlacement PlacementOf(engine::Entity handle, const std::string& identifier);
};

}  // namespace Tolvex
