#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace physics_detail {

// Every Bullet object of the world carries its collider as user pointer.
inline Collider* ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

inline Collider* ColliderOf(const btBroadphaseProxy* proxy) {
  return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

}  // namespace physics_detail

// Reused by the broadphase walks of the queries, so they allocate nothing.
struct PhysicsWorld::QueryStack {
  btNodeStack nodes;
};

}  // namespace engine
