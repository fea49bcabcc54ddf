/*
 * Answers nearest-point queries by asking the registered areas in turn; the static form forwards
 * to the current engine's set and finds nothing without an engine.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/core/engine.h"
#include "engine/nav/walkable_area.h"

namespace engine {

bool WalkableAreas::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) const {
  hit = NavMeshHit{};
  for (const WalkableArea* area : areas_) {
    glm::vec3 nearest;
    if (!area->NearestPoint(sourcePosition, nearest)) continue;
    const float distance = glm::distance(nearest, sourcePosition);
    // A later area must be strictly nearer, so the earlier one wins a tie.
    if (distance <= maxDistance && (!hit.hit || distance < hit.distance)) hit = {nearest, distance, true};
  }
  return hit.hit;
}

bool NavMesh::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) {
    hit = NavMeshHit{};
    return false;
  }
  return engine->service<WalkableAreas>().SamplePosition(sourcePosition, hit, maxDistance);
}

}  // namespace engine
