/*
 * Gives physics tests an engine with a PhysicsWorld and short builders for objects with colliders.
 * The builders put the object in place and on its layer before the collider is added, and return
 * references so that a test can go on changing them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::testing {

// An engine with a physics world, stepped one fixed step (0.02 s) per frame.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() : world(engine.AddSystem(std::make_unique<PhysicsWorld>())) {}

  // Each frame lasts exactly one fixed step, so count is the number of physics steps and 50 of
  // them make one second.
  void Steps(int count) { Frames(count, 0.02f); }

  GameObject& Object(const std::string& name, glm::vec3 position, int layer = 0) {
    GameObject& object = scene().CreateObject(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    return object;
  }
  BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1), int layer = 0) {
    auto& box = Object(name, position, layer).AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  SphereCollider& Sphere(const std::string& name, glm::vec3 position, float radius = 0.5f, int layer = 0) {
    auto& sphere = Object(name, position, layer).AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }
  // A 40 x 40 floor whose top is at y = 0.
  BoxCollider& Ground(int layer = 0) { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, layer); }

  // Owned by the engine, which the constructor hands it to.
  PhysicsWorld& world;
};

}  // namespace engine::testing
