/*
 * Measures two cores against each other with Bullet's GJK and EPA routines. Both shapes are
 * wrapped in an adapter that answers Bullet's support queries, shifted so that one point of the
 * first shape becomes the origin. The answer comes back in that shifted space, and its point is
 * moved into the world before it is returned. Radii play no part here: `Separate` takes them off
 * afterwards.
 */
#include "engine/physics/geometry/GeneralSeparation.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

namespace {

btVector3 ToBullet(float3 vector) {
    return {vector.x, vector.y, vector.z};
}

float3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A shape's core as Bullet sees it. It is measured from a nearby origin, which keeps the numbers small.
class BulletCore final : public btConvexInternalShape {
public:
    BulletCore(const ConvexShape& shape, float3 origin) : m_shape(shape.Moved(-origin)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // With a margin Bullet could count the core as thicker than it is, on top of the radius
        // that `Separate` subtracts.
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(m_shape.Support(FromBullet(direction)));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    ConvexShape m_shape;
};

}  // namespace

Separation SeparateAnyCores(const ConvexShape& a, const ConvexShape& b) {
    // Both cores shift by the same amount, so distance and normal hold as they are; only the
    // witness point needs the origin added back.
    const float3 origin = a.Support(-UP);
    const BulletCore coreA(a, origin);
    const BulletCore coreB(b, origin);
    const btTransform& identity = btTransform::getIdentity();
    const btVector3 guess = ToBullet(UP);

    btGjkEpaSolver2::sResults found;
    // Distance fails for cores that overlap, and only then does Penetration run, which gives the
    // depth as a negative distance.
    if (btGjkEpaSolver2::Distance(&coreA, identity, &coreB, identity, guess, found) ||
        btGjkEpaSolver2::Penetration(&coreA, identity, &coreB, identity, guess, found, false)) {
        return {found.distance, NormalizeSafe(FromBullet(found.normal), UP), origin + FromBullet(found.witnesses[1])};
    }
    // Neither apart nor into each other: the cores just touch.
    const float3 normal = b.FacetToward(a.Bounds().Center() - b.Bounds().Center()).normal;
    return {0, NormalizeSafe(normal, UP), a.Support(-normal)};
}

}  // namespace engine
