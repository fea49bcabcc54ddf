#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Engine;
class WalkableArea;

struct NavMeshHit {
  glm::vec3 position{0};
  float distance = 0;
  bool hit = false;
};

// The walkable ground of one engine's scene: the union of its enabled WalkableAreas.
class WalkableAreas final : public EngineService {
 public:
  // The walkable point nearest to sourcePosition, if one lies within maxDistance.
  bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) const;
  std::size_t count() const { return areas_.size(); }

 private:
  friend class WalkableArea;
  std::vector<WalkableArea*> areas_;
};

// The walkable ground of the current engine.
class NavMesh {
 public:
  static bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance);
};

}  // namespace engine
