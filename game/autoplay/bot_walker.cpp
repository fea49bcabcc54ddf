#include "game/autoplay/bot_walker.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kCornerReached = 0.35f;
constexpr float kApproach = 1.0f;   // how near a target the way may end when the target itself is in a wall
constexpr float kRetarget = 0.4f;   // a target that moved this far gets a new way
constexpr float kProgress = 0.15f;  // metres that count as getting somewhere
constexpr float kStuckTime = 1.0f;  // seconds without them count as trouble
constexpr float kBackOffTime = 0.4f;
constexpr int kTroublesToGiveUp = 3;
constexpr float kFreshMap = 2.0f;  // seconds a map counts as fresh when a plan fails on it
constexpr float kMapStep = 4.0f;   // metres the map's edges are rounded out to

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

bool BotWalker::Others::Accepts(engine::Collider& collider) const {
  return !self || !collider.transform().IsChildOf(*self);
}

void BotWalker::Survey(const engine::PhysicsWorld& world, glm::vec2 low, glm::vec2 high, engine::LayerMask solid,
                       const engine::Transform& self, glm::vec3 from, float now) {
  // The map only grows, in whole steps: the same rectangle lets the planner keep what did not change.
  low = glm::floor(low / kMapStep) * kMapStep;
  high = glm::ceil(high / kMapStep) * kMapStep;
  if (planner_.surveyed()) {
    low = glm::min(low, low_);
    high = glm::max(high, high_);
  }
  world_ = &world;
  low_ = low;
  high_ = high;
  solid_ = solid;
  others_.self = &self;
  planner_.Survey(world, low, high, solid, &others_);
  planner_.Flood(from);
  lastSurvey_ = now;
  planned_ = false;
}

void BotWalker::Reset(float now) {
  planned_ = false;
  unreachable_ = false;
  troubles_ = 0;
  backOffUntil_ = 0;
  lastProgress_ = now;
}

void BotWalker::Replan(glm::vec3 position, glm::vec3 target, float radius, float now) {
  planned_ = true;
  routeTarget_ = target;
  corner_ = 0;
  unreachable_ = false;
  if (planner_.Plan(position, target, std::max(radius, kApproach), route_)) return;
  // The map may be out of date (pieces that lay in the way are gone): once more on a fresh one.
  if (world_ && now - lastSurvey_ > kFreshMap) {
    Survey(*world_, low_, high_, solid_, *others_.self, position, now);
    planned_ = true;
    if (planner_.Plan(position, target, std::max(radius, kApproach), route_)) return;
  }
  // Off the map the bot walks straight; on it, no way means none.
  unreachable_ = planner_.Contains({position.x, position.z});
  route_.assign(1, target);
}

BotWalker::Step BotWalker::Walk(glm::vec3 position, glm::vec3 target, float radius, float speed, float now,
                                glm::vec3& move) {
  move = glm::vec3(0);
  const float distance = FlatDistance(position, target);
  if (distance <= radius) {
    lastProgress_ = now;
    troubles_ = 0;
    return Step::Arrived;
  }
  if (!planned_ || FlatDistance(target, routeTarget_) > kRetarget) Replan(position, target, radius, now);
  if (unreachable_) return Step::Stuck;

  if (FlatDistance(position, lastPosition_) > kProgress) {
    lastPosition_ = position;
    lastProgress_ = now;
  } else if (now - lastProgress_ > kStuckTime) {
    // Getting nowhere: something fell in the way, or the plan clips a corner. Back off a little,
    // map the ground again and plan again; give up after a few tries.
    lastProgress_ = now;
    if (++troubles_ >= kTroublesToGiveUp) {
      troubles_ = 0;
      return Step::Stuck;
    }
    side_ = -side_;
    const glm::vec3 ahead = Flat(route_[std::min(corner_, route_.size() - 1)] - position);
    const glm::vec3 forward = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    backOff_ = glm::normalize(-forward + glm::vec3(-forward.z, 0, forward.x) * side_);
    backOffUntil_ = now + kBackOffTime;
    if (world_) Survey(*world_, low_, high_, solid_, *others_.self, position, now);
    Replan(position, target, radius, now);
    if (unreachable_) return Step::Stuck;
  }
  if (now < backOffUntil_) {
    move = backOff_;
    return Step::Walking;
  }

  while (corner_ + 1 < route_.size() && FlatDistance(position, route_[corner_]) < kCornerReached) ++corner_;
  // Past the way's last corner (the target lies in a wall): straight at it.
  const bool last = corner_ + 1 >= route_.size();
  const glm::vec3 aim = last && FlatDistance(position, route_[corner_]) < kCornerReached ? target : route_[corner_];
  const glm::vec3 to = Flat(aim - position);
  const float length = glm::length(to);
  if (length < 1e-4f) return Step::Walking;
  // Slow down on the last stretch, so the player stops on the point.
  const float strength = last ? std::clamp(distance * 60.0f / std::max(speed, 0.1f), 0.4f, 1.0f) : 1.0f;
  move = to / length * strength;
  return Step::Walking;
}
