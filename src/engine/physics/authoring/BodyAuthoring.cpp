/*
 * Turns the body and joint behaviours of a template into components on entities. A body gathers
 * the colliders at and below its object, has `BakeColliders` make one collider of them, and adds
 * velocity, mass and damping only as far as its motion needs them. A joint looks up its other body
 * while loading; baking then expresses one world frame in the spaces of both bodies.
 */
#include "engine/physics/authoring/BodyAuthoring.h"

#include "engine/entities/Transforms.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/authoring/ColliderAuthoring.h"
#include "engine/scene/Baker.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

namespace {

// Goes depth first, an object's own colliders before those of its children. A child that is
// inactive or has a body of its own is skipped with everything below it.
void CollectColliders(const SceneObject& object, std::vector<const ColliderAuthoring*>& colliders) {
    std::ranges::copy(CollidersOf(object), std::back_inserter(colliders));
    for (const Ptr<SceneObject>& child : object.Children()) {
        if (child->IsActiveSelf() && !child->GetBehaviour<PhysicsBodyAuthoring>()) CollectColliders(*child, colliders);
    }
}

/// The joint's frame has the authored axis as its x axis.
std::vector<JointConstraint> ConstraintsOf(const PhysicsJointDescription& joint) {
    const AxisSet all(true);
    const AxisSet swing(false, true, true);
    const JointConstraint socket = JointConstraint::Linear(all);
    // The limits become radians: -30 and 30 degrees give about -0.52 and 0.52. Only x is set, the
    // axis that `PhysicsJointAuthoring::Bake` lays along the authored one.
    const JointConstraint twist =
        JointConstraint::Angular({true, false, false}, glm::radians(joint.minDegrees), glm::radians(joint.maxDegrees));
    switch (joint.kind) {
        case JointKind::FIXED: return {JointConstraint::Angular(all), socket};
        case JointKind::HINGE: return {twist, JointConstraint::Angular(swing), socket};
        case JointKind::RAGDOLL:
            return {twist, JointConstraint::Angular(swing, 0, glm::radians(joint.coneDegrees)), socket};
        case JointKind::BALL_AND_SOCKET: break;
    }
    return {socket};
}

RigidTransform InSpaceOf(const SceneObject& body, const RigidTransform& frame) {
    const LocalTransform transform = LocalTransform::FromMatrix(body.LocalToWorldMatrix());
    const Placement placement{transform.rotation, transform.position, transform.scale};
    // The conjugate takes the body's rotation out, so a frame turned exactly like its body gets
    // the identity.
    return {glm::conjugate(placement.rotation) * frame.rotation, placement.ToLocal(frame.position)};
}

}  // namespace

void RegisterPhysicsBehaviours(BehaviourRegistry& registry) {
    registry.Register<SphereColliderAuthoring>(SphereColliderDescription::TYPE);
    registry.Register<CapsuleColliderAuthoring>(CapsuleColliderDescription::TYPE);
    registry.Register<BoxColliderAuthoring>(BoxColliderDescription::TYPE);
    registry.Register<MeshColliderAuthoring>(MeshColliderDescription::TYPE);
    registry.Register<PhysicsBodyAuthoring>(PhysicsBodyDescription::TYPE);
    registry.Register<PhysicsJointAuthoring>(PhysicsJointDescription::TYPE);
}

void PhysicsBodyAuthoring::Bake(Baker& baker) {
    std::vector<const ColliderAuthoring*> parts;
    CollectColliders(Owner(), parts);
    const ColliderPtr collider = BakeColliders(baker, Owner(), parts);
    // A static body needs nothing beyond what `BakeColliders` added.
    if (description.motion == BodyMotion::STATIC) return;

    baker.Unparent(baker.GetEntity(*this));
    baker.Add<PhysicsVelocity>();
    // A kinematic body has a velocity but gets no mass, damping or gravity factor.
    if (description.motion == BodyMotion::KINEMATIC) return;

    // A body without colliders has a null collider here and starts from the default mass
    // properties.
    MassProperties properties = collider ? collider->GetMassProperties() : MassProperties();
    if (description.centerOfMass) properties = properties.CenteredAt(*description.centerOfMass);
    baker.Add(PhysicsMass::CreateDynamic(properties, description.mass));
    baker.Add(PhysicsDamping{description.linearDamping, description.angularDamping});
    baker.Add(PhysicsGravityFactor{description.gravityFactor});
}

void PhysicsJointAuthoring::Load(Archive& archive) {
    description.Serialize(archive);
    if (description.connectedBody) connectedBody = &ObjectAt(archive, *description.connectedBody);
}

void PhysicsJointAuthoring::Bake(Baker& baker) {
    const SceneObject& body = Owner();
    // Turns `RIGHT` onto the authored axis and then into the world. A zero axis falls back to
    // `RIGHT`, which leaves the body's own rotation.
    const RigidTransform frame{body.Rotation() * quaternion(RIGHT, NormalizeSafe(description.axis, RIGHT)),
                               TransformPoint(body.LocalToWorldMatrix(), description.anchor)};
    const Entity other = connectedBody ? baker.GetEntity(*connectedBody) : Entity();

    EntityManager& entities = baker.Entities();
    const Entity joint = baker.CreateAdditionalEntity(body.Name() + " joint");
    // Both sides describe the same world frame, so the two coincide in the template's pose.
    // Without another body the frame stays in world space.
    entities.Add(joint, PhysicsJoint{InSpaceOf(body, frame), other ? InSpaceOf(*connectedBody, frame) : frame,
                                     ConstraintsOf(description)});
    entities.Add(joint, PhysicsConstrainedBodyPair{baker.GetEntity(body), other, description.enableCollision});
    entities.Add<PhysicsWorldIndex>(joint);
}

}  // namespace engine
