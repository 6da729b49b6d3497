#pragma once
// The anchor side of the physics comparison: a Bullet world holding the same scene as ours, built from the same
// shape list. Bullet is used as configured out of the box (dynamic AABB tree broad phase, sequential impulse
// solver), one fixed step per frame.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "physics_scenes.h"

namespace bench {

class bullet_side {
public:
    bullet_side() : dispatcher_(&config_), world_(&dispatcher_, &broad_phase_, &solver_, &config_) {
        world_.setGravity({0, -9.81f, 0});
    }
    ~bullet_side() {
        // Bodies first, each the first of Bullet's list of moving bodies (which it searches from the front).
        for (auto& moving = world_.getNonStaticRigidBodies(); moving.size() > 0;) world_.removeRigidBody(moving[0]);
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* o = world_.getCollisionObjectArray()[i];
            world_.removeCollisionObject(o);
        }
    }
    bullet_side(const bullet_side&) = delete;
    bullet_side& operator=(const bullet_side&) = delete;

    // mass 0: static; kinematic: moved by set_pose.
    btRigidBody& add(const scene_item& item, float mass = 0, bool kinematic = false) {
        shapes_.push_back(make_shape(item));
        btCollisionShape* shape = shapes_.back().get();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        motions_.push_back(std::make_unique<btDefaultMotionState>(transform_of(item.position, item.rotation)));
        btRigidBody::btRigidBodyConstructionInfo info(mass, motions_.back().get(), shape, inertia);
        info.m_friction = 0.6f;
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& b = *bodies_.back();
        if (kinematic) {
            b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.setActivationState(DISABLE_DEACTIVATION);
        }
        world_.addRigidBody(&b);
        return b;
    }
    static void set_pose(btRigidBody& b, engine::vec3 position, engine::quat rotation) {
        b.getMotionState()->setWorldTransform(transform_of(position, rotation));
    }
    void step(float dt) { world_.stepSimulation(dt, 0, dt); }
    bool ray_cast(engine::vec3 origin, engine::vec3 direction, float length) {
        const btVector3 from = to_bt(origin), to = to_bt(origin + direction * length);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        world_.rayTest(from, to, hit);
        return hit.hasHit();
    }
    int sleeping() const {
        int n = 0;
        for (const auto& b : bodies_) n += b->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        return n;
    }
    btDiscreteDynamicsWorld& world() { return world_; }
    // Ghost objects (the kinematic character controller's) keep their overlapping pairs from here on.
    void keep_ghost_pairs() { broad_phase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghost_pairs_); }

private:
    static btVector3 to_bt(engine::vec3 v) { return {v.x, v.y, v.z}; }
    static btTransform transform_of(engine::vec3 p, engine::quat q) {
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), to_bt(p));
    }
    static std::unique_ptr<btCollisionShape> make_shape(const scene_item& item) {
        switch (item.kind) {
        case engine::shape_kind::box:
            // Bullet takes half extents: a size of 2 x 1 x 4 becomes 1, 0.5, 2.
            return std::make_unique<btBoxShape>(to_bt(item.size * 0.5f));
        case engine::shape_kind::sphere:
            return std::make_unique<btSphereShape>(item.radius);
        case engine::shape_kind::capsule:
        case engine::shape_kind::height_field: // the comparison scenes hold no terrain
            break;
        }
        // Bullet's capsule height runs between the cap centres: height 2 with radius 0.5 gives 1.
        return std::make_unique<btCapsuleShape>(item.radius, item.height - 2.0f * item.radius);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broad_phase_;
    btGhostPairCallback ghost_pairs_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

} // namespace bench
