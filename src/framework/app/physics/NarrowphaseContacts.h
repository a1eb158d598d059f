#pragma once

#include "engine/entities/System.h"
#include "engine/physics/simulation/Contacts.h"
#include "framework/app/entities/Authoring.h"

namespace Tolvex {

/// Marks a body whose triangles `NarrowphaseContactsSystem` watches.
struct NarrowphaseContactsTag {};

class NarrowphaseContactsAuthoring : public TagBaker<NarrowphaseContactsTag> {
public:
    static constexpr std::string_view TYPE = "NarrowphaseContactsAuthoring";
};

/// Turns each contact with a tagged mesh to the normal of the triangle's face, and disables those that come from
/// behind it or glance off its edge, so that riders do not snag on terrain.
class NarrowphaseContactsSystem : public engine::System {
public:
    /// The rule for one contact. `velocity` is that of the pair's first body.
    static void AlignWithFace(engine::ContactManifold& contact, float3 faceNormal, float3 velocity);

    /// The outward normal of a body's sphere or triangle at a point; zero for any other leaf.
    float3 ColliderNormal(engine::Entity entity, engine::ColliderKey key, float3 contactPoint) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Filter(engine::ContactManifold& contact) const;
};

}  // namespace Tolvex
