#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/autoplay/walk_planner.h"

#include "engine/physics/physics_world.h"

namespace engine {
class Transform;
}

// How the bot gets somewhere: along a planned way around walls, fences and stations, corner by
// corner, and out of trouble when it stops getting closer (back off, map the ground again,
// plan again). It only says which way to push the stick; nothing is moved by it.
class BotWalker {
 public:
  enum class Step { Arrived, Walking, Stuck };

  // Maps the ground of [low, high] and what earlier maps covered (what is on `solid` layers is in
  // the way, except the walker's own colliders under `self`) and marks what can be walked to from `from`.
  void Survey(const engine::PhysicsWorld& world, glm::vec2 low, glm::vec2 high, engine::LayerMask solid,
              const engine::Transform& self, glm::vec3 from, float now);
  // Ground the ways keep off where they can, from the next survey on (discs of x, z, radius).
  void Avoid(std::span<const glm::vec3> discs) { planner_.Avoid(discs); }
  float lastSurvey() const { return lastSurvey_; }
  const WalkPlanner& planner() const { return planner_; }

  // A new errand: forget the way and the troubles of the last one.
  void Reset(float now);

  // One frame of walking from `position` to within `radius` of `target`. `move` is the stick's
  // world direction, its length the push (0 on arrival). Stuck: the target cannot be reached,
  // or the walk got nowhere several times over.
  Step Walk(glm::vec3 position, glm::vec3 target, float radius, float speed, float now, glm::vec3& move);

 private:
  void Replan(glm::vec3 position, glm::vec3 target, float radius, float now);

  // Everything but the walker's own colliders.
  struct Others final : engine::QueryFilter {
    const engine::Transform* self = nullptr;
    bool Accepts(engine::Collider& collider) const override;
  };

  WalkPlanner planner_;
  const engine::PhysicsWorld* world_ = nullptr;
  glm::vec2 low_{0}, high_{0};
  engine::LayerMask solid_ = engine::kAllLayers;
  Others others_;
  float lastSurvey_ = -1e9f;

  std::vector<glm::vec3> route_;
  std::size_t corner_ = 0;
  glm::vec3 routeTarget_{0};
  bool planned_ = false;
  bool unreachable_ = false;

  glm::vec3 lastPosition_{0};
  float lastProgress_ = 0;
  float backOffUntil_ = 0;
  glm::vec3 backOff_{0};
  float side_ = 1;
  int troubles_ = 0;
};
