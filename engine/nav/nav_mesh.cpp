#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <vector>

#include "engine/nav/walkable_area.h"

namespace engine {
namespace {

std::vector<WalkableArea*>& Areas() {
  static std::vector<WalkableArea*> areas;
  return areas;
}

}  // namespace

bool NavMesh::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) {
  hit = NavMeshHit{};
  for (const WalkableArea* area : Areas()) {
    glm::vec3 nearest;
    if (!area->NearestPoint(sourcePosition, nearest)) continue;
    const float distance = glm::distance(nearest, sourcePosition);
    if (distance <= maxDistance && (!hit.hit || distance < hit.distance)) hit = {nearest, distance, true};
  }
  return hit.hit;
}

void NavMesh::Register(WalkableArea& area) { Areas().push_back(&area); }

void NavMesh::Unregister(WalkableArea& area) { std::erase(Areas(), &area); }

}  // namespace engine
