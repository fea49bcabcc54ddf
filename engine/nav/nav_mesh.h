#pragma once

#include <glm/glm.hpp>

namespace engine {

class WalkableArea;

struct NavMeshHit {
  glm::vec3 position{0};
  float distance = 0;
  bool hit = false;
};

// The walkable ground of the loaded scene: the union of its enabled WalkableAreas.
class NavMesh {
 public:
  // The walkable point nearest to sourcePosition, if one lies within maxDistance.
  static bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance);

 private:
  friend class WalkableArea;
  static void Register(WalkableArea& area);
  static void Unregister(WalkableArea& area);
};

}  // namespace engine
