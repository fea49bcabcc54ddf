#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class WalkableAreas;

// Walks its object along a straight path over the walkable ground at `speed`, every frame.
// The path ends (and is cleared) on arrival within stoppingDistance or by ResetPath.
class NavMeshAgent final : public Component {
 public:
  // How far from the walkable ground a point may lie and still count as on it.
  static constexpr float kOnMeshTolerance = 0.5f;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = glm::max(0.0f, speed); }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = glm::max(0.0f, distance); }
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }

  bool isOnNavMesh() const;
  bool hasPath() const { return hasPath_; }
  glm::vec3 destination() const { return destination_; }
  float remainingDistance() const;
  glm::vec3 velocity() const { return velocity_; }

  // Heads for the walkable point nearest to target (within searchDistance); false if there is none.
  bool SetDestination(glm::vec3 target, float searchDistance = 5.0f);
  void ResetPath();
  // Moves by offset at once, staying on the walkable ground; nothing happens off it.
  void Move(glm::vec3 offset);
  // Teleports to the walkable point nearest to position (within searchDistance); clears the path.
  bool Warp(glm::vec3 position, float searchDistance = 5.0f);

  void Update() override;

 private:
  const WalkableAreas& Ground() const;
  bool PlaceOnGround(glm::vec3 wanted, float searchDistance);

  float speed_ = 3.5f;
  float stoppingDistance_ = 0;
  bool isStopped_ = false;
  bool hasPath_ = false;
  glm::vec3 destination_{0};
  glm::vec3 velocity_{0};
};

}  // namespace engine
