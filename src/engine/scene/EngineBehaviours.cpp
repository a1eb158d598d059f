/*
 * Binds type names to factories, which must happen before a template that uses one of these names
 * is loaded.
 */
#include "engine/scene/EngineBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SoftBone.h"
#include "engine/physics/authoring/BodyAuthoring.h"
#include "engine/scene/MergedRenderers.h"
#include "engine/scene/Renderers.h"

namespace engine {

void RegisterEngineBehaviours(BehaviourRegistry& registry) {
    registry.Register<MeshRenderer>(MeshRendererDescription::TYPE);
    registry.Register<SkinnedMeshRenderer>(SkinnedMeshRendererDescription::TYPE);
    // This one has no description: the name sits on the class itself, which keeps the empty `Load`
    // of `Behaviour`.
    registry.Register<MergedRenderers>(MergedRenderers::TYPE);
    registry.Register<Animator>(AnimatorDescription::TYPE);
    registry.Register<SoftBone>(SoftBoneDescription::TYPE);
    registry.Register<SoftBoneForceField>(SoftBoneForce::TYPE);
    RegisterPhysicsBehaviours(registry);
}

}  // namespace engine
