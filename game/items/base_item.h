#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/routine/routines.h"
#include "engine/tween/inplace_function.h"
#include "engine/tween/tween.h"
#include "game/pools/pool_return.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace ItemSystem {

// Run once when a flight ends. Kept inline: starting a flight allocates nothing.
using MoveCallback = engine::InplaceFunction<void(), 48>;

// A small pooled object that travels through the world: it pops when it lands, flies on arcs or
// straight lines to a point or to a (moving) target, and spins. Every flight is a routine on the
// item itself that returns at once; callers start one flight per item at a time.
class BaseItem : public engine::Component {
 public:
  engine::Transform* visual = nullptr;       // the child with the model; the pop moves it
  engine::Collider* baseCollider = nullptr;  // the root's collider, off until a caller enables it
  float offsetY = 0.5f;                      // the height it takes in a stack
  engine::Tween floatAnimation;              // the running pop or spin
  bool isInitialized = false;

  void Awake() override;

  // Makes the item live and plays its pop.
  virtual void Initialize();
  // Gives the item up; the item kinds also hand it back to its pool.
  virtual void Return();
  // Run by its pool when it takes the item back: not live, no pop or spin, the collider off and the
  // model where the template put them. The kinds also forget their holders and values.
  virtual void ResetForPool();
  // The way back to the pool that made it (set by that pool).
  PoolSystem::PoolReturn poolReturn;
  // Arc to a target that speeds up from rest: progress grows by velocity per second each second.
  virtual void MoveToTargetVelocity(engine::Transform& target, glm::vec3 offset, float time, float delay,
                                    float velocity, float targetScale, MoveCallback onMoveCompleted = {});
  // Straight line to a target, speeding up the same way.
  virtual void MoveToTargetDirectVelocity(engine::Transform& target, glm::vec3 offset, float time, float delay,
                                          float velocity, float targetScale, MoveCallback onMoveCompleted = {});
  // Arc to a target in 0.5 s, scaling to targetScale on the way.
  virtual void MoveToTarget(engine::Transform& target, glm::vec3 offset, float targetScale,
                            MoveCallback onMoveCompleted = {});
  virtual void MoveToTarget(engine::Transform& target, glm::vec3 offset, float time, float delay,
                            MoveCallback onMoveCompleted = {});
  // Arc to a point in 0.5 s.
  virtual void MoveToPosition(glm::vec3 position, glm::vec3 offset, MoveCallback onMoveCompleted = {});
  // Arc to a point; with needScale the item is invisible during the delay and grows to `scale`.
  virtual void MoveToPosition(glm::vec3 position, glm::vec3 offset, float time, float delay, bool needScale,
                              float scale, MoveCallback onMoveCompleted = {});

  // The arc of MoveToPosition as a routine of the item, for a caller's routine to await.
  engine::Routine MovePositionAnimation(glm::vec3 position, glm::vec3 offset, float time, float delay, bool needScale,
                                        float scale, MoveCallback onMoveCompleted);

  static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);

  // Does nothing for an item without a collider.
  void EnableCollider(bool value, bool isTrigger);
  void SetVisualPosition(glm::vec3 localPosition);
  // A steady spin of the model, 90 degrees a second.
  void RotateAnimation();
  // "+value" floating up from a world point for half a second.
  void Popup(glm::vec3 position, int value, engine::Color color);

  static constexpr int kHopTweens = 3;  // a hop is a sequence of two moves

 protected:
  // Kills the running pop or spin and starts a hop of the model: up to `peak`, down to `rest`.
  void PlayHop(float peak, float rest);

  // Arc to a target (accelerating when `accelerating`); the end point follows the target.
  engine::Routine MoveTargetAnimation(engine::Ref<engine::GameObject> target, glm::vec3 offset, float time, float delay,
                                      bool accelerating, float velocity, float targetScale,
                                      MoveCallback onMoveCompleted);
  engine::Routine MoveTargetDirectAnimation(engine::Ref<engine::GameObject> target, glm::vec3 offset, float time,
                                            float delay, float velocity, float targetScale,
                                            MoveCallback onMoveCompleted);

 private:
  // As the template made them, read at creation.
  bool templateTrigger_ = false;
  glm::vec3 templateVisualPosition_{0};
};

}  // namespace ItemSystem
