/*
 * Drives one reusable arrow in two modes. The two-transform `Initialize` sets both references, and
 * `LateUpdate` then moves, turns and scales the arrow each frame; the marker `Initialize` clears
 * the followed object, so `LateUpdate` leaves the arrow where it was put. `Return` drops both
 * references and hides the arrow until the next `Initialize`.
 */
#include "game/tutorial/arrow_pointer.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace {

// Drops the height, so distance and direction are measured along the ground.
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// A near-zero vector gives zero instead of a division by zero; callers test for that and keep the
// previous facing.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec3(0);
}

}  // namespace

engine::Transform* ArrowPointer::parent() const {
  engine::GameObject* object = parentObject.Get();
  return object ? &object->transform() : nullptr;
}

engine::Transform* ArrowPointer::target() const {
  engine::GameObject* object = targetObject.Get();
  return object ? &object->transform() : nullptr;
}

// After every update, so the arrow sits where the player ended up this frame.
void ArrowPointer::LateUpdate() {
  engine::Transform* followed = parent();
  engine::Transform* aim = target();
  // Marker mode ends here, as does a follow whose player or target is gone.
  if (!followed || !aim || !holder) return;
  const glm::vec3 d = Flat(aim->position() - followed->position());
  const float m = glm::length(d);
  const glm::vec3 direction = NormalizedOrZero(d);
  const float dt = engine::Time::deltaTime();
  holder->SetLocalPosition(direction * radius);
  // The root trails the player by at most `speed * 2` units a second: 20 at the default speed of
  // 10.
  transform().SetPosition(engine::MoveTowards(transform().position(), followed->position() + offset, speed * 2 * dt));
  if (direction != glm::vec3(0)) {
    const glm::vec3 forward = engine::MoveTowards(holder->forward(), direction, speed * 0.5f * dt);
    // Stepping straight between two opposite directions can pass close to zero, which gives no
    // usable facing.
    if (glm::length(forward) > 1e-4f) holder->SetForward(forward);
  }
  // The root shrinks while the pulse scales the holder, so the two don't overwrite each other.
  // With the default threshold of 10, a target 8 away hides the arrow.
  const glm::vec3 scale = m < threshold ? glm::vec3(0) : glm::vec3(1);
  transform().SetLocalScale(engine::MoveTowards(transform().localScale(), scale, speed * dt));
}

void ArrowPointer::Initialize(engine::Transform& followed, engine::Transform& aim) {
  parentObject = &followed.gameObject();
  targetObject = &aim.gameObject();
  // Placed directly instead of gliding, since a reused arrow may still stand at its last position.
  transform().SetPosition(followed.position() + offset);
  transform().SetLocalScale(glm::vec3(1));
  if (holder) {
    const glm::vec3 direction = NormalizedOrZero(Flat(aim.position() - followed.position()));
    holder->SetLocalPosition(direction * radius);
    if (direction != glm::vec3(0)) holder->SetForward(direction);
  }
  gameObject().SetActive(true);
  Pulse();
}

void ArrowPointer::Initialize(engine::Transform& aim) { Initialize(aim, targetOffset); }

void ArrowPointer::Initialize(engine::Transform& aim, glm::vec3 markerOffset) {
  parentObject = nullptr;
  targetObject = &aim.gameObject();
  transform().SetPosition(aim.position() + markerOffset);
  transform().SetLocalScale(glm::vec3(1));
  // Undoes the `radius` offset that following mode leaves on the holder.
  if (holder) holder->SetLocalPosition(glm::vec3(0));
  gameObject().SetActive(true);
  if (holder) {
    holder->SetLocalScale(glm::vec3(1));
    glm::vec3 cameraForward(0, 0, 1);
    if (const engine::Camera* camera = engine::Camera::main()) cameraForward = camera->transform().forward();
    const glm::vec3 across = NormalizedOrZero(Flat(cameraForward));
    // A camera looking straight down has no ground direction, so no turn is applied then.
    const glm::quat facing = across == glm::vec3(0) ? glm::quat(1, 0, 0, 0) : engine::LookRotation(across);
    // The right-hand rotation applies first: the arrow is tipped to point down, then turned to
    // match the camera's heading.
    holder->SetRotation(facing * engine::LookRotation(glm::vec3(0, -1, 0)));
  }
  Pulse();
}

void ArrowPointer::Return() {
  parentObject = nullptr;
  targetObject = nullptr;
  // The pulse loops without end, so it is stopped before the scale is reset.
  sequence.Kill();
  if (holder) holder->SetLocalScale(glm::vec3(1));
  gameObject().SetActive(false);
}

void ArrowPointer::EnableHolder(bool enable) {
  if (holder) holder->gameObject().SetActive(enable);
}

void ArrowPointer::Pulse() {
  // Stops the earlier pulse, so a re-initialised arrow never has two sequences on one scale.
  sequence.Kill();
  if (!holder) return;
  holder->SetLocalScale(glm::vec3(1));
  sequence = engine::Tweens::CreateSequence()
                 .Append(engine::Tweens::Scale(*holder, glm::vec3(1.1f), 0.5f).SetEase(engine::Ease::Linear))
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(holder->gameObject());
}
