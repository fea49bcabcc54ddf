/*
 * Walks an object straight at a stored goal, pulling each intermediate position back onto the
 * walkable ground. SetDestination stores a point already found on that ground, so arrival can
 * write it directly, while Update, Move and Warp otherwise go through PlaceOnGround.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

const WalkableAreas& NavMeshAgent::Ground() const { return scene().engine().service<WalkableAreas>(); }

bool NavMeshAgent::isOnNavMesh() const {
  NavMeshHit hit;
  return Ground().SamplePosition(transform().position(), hit, kOnMeshTolerance);
}

float NavMeshAgent::remainingDistance() const {
  return hasPath_ ? glm::distance(transform().position(), destination_) : 0.0f;
}

bool NavMeshAgent::SetDestination(glm::vec3 target, float searchDistance) {
  NavMeshHit hit;
  if (!Ground().SamplePosition(target, hit, searchDistance)) return false;
  destination_ = hit.position;
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  velocity_ = glm::vec3(0);
}

void NavMeshAgent::Move(glm::vec3 offset) {
  if (!isOnNavMesh()) return;
  // The radius covers the whole offset, so a target beyond the edge can still find ground near the
  // start: an offset of 2 searches 2.5.
  PlaceOnGround(transform().position() + offset, glm::length(offset) + kOnMeshTolerance);
}

bool NavMeshAgent::Warp(glm::vec3 position, float searchDistance) {
  ResetPath();
  return PlaceOnGround(position, searchDistance);
}

bool NavMeshAgent::PlaceOnGround(glm::vec3 wanted, float searchDistance) {
  NavMeshHit hit;
  if (!Ground().SamplePosition(wanted, hit, searchDistance)) return false;
  transform().SetPosition(hit.position);
  return true;
}

void NavMeshAgent::Update() {
  velocity_ = glm::vec3(0);
  if (!hasPath_ || isStopped_) return;
  const glm::vec3 from = transform().position();
  const glm::vec3 toGoal = destination_ - from;
  const float distance = glm::length(toGoal);
  const float step = speed_ * Time::deltaTime();
  // Also catches a distance of zero, which would break the division below. At speed 3.5 and 0.02
  // seconds a step is 0.07, so a goal 0.05 away is reached exactly.
  if (distance <= stoppingDistance_ || distance <= step) {
    if (distance > stoppingDistance_) transform().SetPosition(destination_);
    hasPath_ = false;
    return;
  }
  // Straight on; where the line leaves the walkable ground, the agent slides along its edge.
  if (PlaceOnGround(from + toGoal / distance * step, step + kOnMeshTolerance) && Time::deltaTime() > 0) {
    // Measured from the actual displacement, so sliding along an edge shows in it.
    velocity_ = (transform().position() - from) / Time::deltaTime();
  }
}

}  // namespace engine
