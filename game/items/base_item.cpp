#include "game/items/base_item.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/interpolation.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/pools/pool_controller.h"

namespace ItemSystem {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kDefaultFlightSeconds = 0.5f;
constexpr float kHopStepSeconds = 0.1f;
constexpr float kBaseHopPeak = 1.0f;
constexpr float kBaseHopRest = 0.5f;
constexpr float kPopupSeconds = 0.5f;

// Flight progress 0..1 after `elapsed` of `timer` seconds.
float Progress(float elapsed, float timer) { return engine::Clamp01(elapsed / timer); }

void Complete(MoveCallback& onMoveCompleted) {
  // The callback is optional; an empty one must not be called.
  if (onMoveCompleted) onMoveCompleted();
}

}  // namespace

void BaseItem::Awake() {
  baseCollider = gameObject().GetComponent<engine::Collider>();
  if (baseCollider) {
    templateTrigger_ = baseCollider->isTrigger();
    baseCollider->SetEnabled(false);
  }
  if (visual) templateVisualPosition_ = visual->localPosition();
}

void BaseItem::Initialize() {
  isInitialized = true;
  // The visual rises to 1.0 and settles at 0.5, each in 0.1 seconds.
  PlayHop(kBaseHopPeak, kBaseHopRest);
}

void BaseItem::Return() { ResetForPool(); }

void BaseItem::ResetForPool() {
  floatAnimation.Kill();
  isInitialized = false;
  EnableCollider(false, templateTrigger_);
  SetVisualPosition(templateVisualPosition_);
}

void BaseItem::PlayHop(float peak, float rest) {
  floatAnimation.Kill();
  if (!visual) return;
  // A model already at rest (landing debris) hops with one move up played there and back: a
  // blast lands hundreds at once, and a sequence of two moves costs twice as much to start and run.
  if (visual->localPosition().y == rest) {
    floatAnimation = engine::Tweens::MoveLocalY(*visual, peak, kHopStepSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(2, engine::LoopType::Yoyo);
    return;
  }
  floatAnimation =
      engine::Tweens::CreateSequence()
          .Append(engine::Tweens::MoveLocalY(*visual, peak, kHopStepSeconds).SetEase(engine::Ease::Linear))
          .Append(engine::Tweens::MoveLocalY(*visual, rest, kHopStepSeconds).SetEase(engine::Ease::Linear));
}

void BaseItem::MoveToTargetVelocity(engine::Transform& target, glm::vec3 offset, float time, float delay,
                                    float velocity, float targetScale, MoveCallback onMoveCompleted) {
  StartRoutine(*this, MoveTargetAnimation(&target.gameObject(), offset, time, delay, true, velocity, targetScale,
                                          std::move(onMoveCompleted)));
}

void BaseItem::MoveToTargetDirectVelocity(engine::Transform& target, glm::vec3 offset, float time, float delay,
                                          float velocity, float targetScale, MoveCallback onMoveCompleted) {
  StartRoutine(*this, MoveTargetDirectAnimation(&target.gameObject(), offset, time, delay, velocity, targetScale,
                                                std::move(onMoveCompleted)));
}

void BaseItem::MoveToTarget(engine::Transform& target, glm::vec3 offset, float targetScale,
                            MoveCallback onMoveCompleted) {
  StartRoutine(*this, MoveTargetAnimation(&target.gameObject(), offset, kDefaultFlightSeconds, 0, false, 0, targetScale,
                                          std::move(onMoveCompleted)));
}

void BaseItem::MoveToTarget(engine::Transform& target, glm::vec3 offset, float time, float delay,
                            MoveCallback onMoveCompleted) {
  StartRoutine(*this,
               MoveTargetAnimation(&target.gameObject(), offset, time, delay, false, 0, 1, std::move(onMoveCompleted)));
}

void BaseItem::MoveToPosition(glm::vec3 position, glm::vec3 offset, MoveCallback onMoveCompleted) {
  StartRoutine(*this,
               MovePositionAnimation(position, offset, kDefaultFlightSeconds, 0, false, 1, std::move(onMoveCompleted)));
}

void BaseItem::MoveToPosition(glm::vec3 position, glm::vec3 offset, float time, float delay, bool needScale,
                              float scale, MoveCallback onMoveCompleted) {
  StartRoutine(*this,
               MovePositionAnimation(position, offset, time, delay, needScale, scale, std::move(onMoveCompleted)));
}

glm::vec3 BaseItem::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
  const float u = 1 - t;
  // The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so a flight between
  // two points at height 0, with control heights 3 and 2, passes its middle at 1.875.
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

engine::Routine BaseItem::MoveTargetAnimation(engine::Ref<engine::GameObject> target, glm::vec3 offset, float time,
                                              float delay, bool accelerating, float velocity, float targetScale,
                                              MoveCallback onMoveCompleted) {
  float t = 0;
  const float timer = time;
  // t is a flight clock that runs at this speed. Unaccelerated it follows real time; accelerated
  // it starts at rest and gains velocity per second, so with velocity 4 and frames of 0.1 seconds
  // t goes 0, 0.04, 0.12, 0.24. An accelerated flight needs a velocity above 0, or the clock never
  // reaches its end.
  float speed = accelerating ? 0.0f : 1.0f;
  // The start point is taken before the delay, while the control points above the target and the
  // start scale are read after it.
  const glm::vec3 p0 = transform().position();
  if (delay > 0) co_await engine::WaitSeconds(delay);
  const glm::vec3 p1 = p0 + 3.0f * kUp;
  const glm::vec3 p2 = target ? target->transform().position() + offset + 2.0f * kUp : p1;
  const glm::vec3 startScale = transform().localScale();
  // A time of 0 or less skips the loop, which also keeps Progress from dividing by zero.
  while (t < timer && target) {
    // The end point is read anew each frame so that the curve follows a moving target; p1 and p2
    // stay as they were at take-off.
    const glm::vec3 p3 = target->transform().position() + offset;
    const float a = Progress(t, timer);
    transform().SetPosition(CalculateCubicBezierPoint(a, p0, p1, p2, p3));
    transform().SetLocalScale(startScale + (glm::vec3(targetScale) - startScale) * a);
    const float dt = engine::Time::deltaTime();
    t += dt * speed;
    if (accelerating) speed += dt * velocity;
    co_await engine::WaitFrame();
  }
  // Reached both when the time is up and when the target is gone, so the callback runs in either
  // case and must not assume the target still exists. Only the scale is set exactly; the item
  // stays at its last point on the curve.
  transform().SetLocalScale(glm::vec3(targetScale));
  Complete(onMoveCompleted);
}

engine::Routine BaseItem::MoveTargetDirectAnimation(engine::Ref<engine::GameObject> target, glm::vec3 offset,
                                                    float time, float delay, float velocity, float targetScale,
                                                    MoveCallback onMoveCompleted) {
  float t = 0;
  const float timer = time;
  // The same accelerated clock as in MoveTargetAnimation, but without a constant-speed choice, so
  // velocity must be above 0 here.
  float speed = 0;
  const glm::vec3 p0 = transform().position();
  if (delay > 0) co_await engine::WaitSeconds(delay);
  const glm::vec3 startScale = transform().localScale();
  while (t < timer && target) {
    const float a = Progress(t, timer);
    // A straight line from the fixed start to the target's current place: at half progress the
    // item is halfway to where the target is now.
    transform().SetPosition(p0 + (target->transform().position() + offset - p0) * a);
    transform().SetLocalScale(startScale + (glm::vec3(targetScale) - startScale) * a);
    const float dt = engine::Time::deltaTime();
    t += dt * speed;
    speed += dt * velocity;
    co_await engine::WaitFrame();
  }
  transform().SetLocalScale(glm::vec3(targetScale));
  Complete(onMoveCompleted);
}

engine::Routine BaseItem::MovePositionAnimation(glm::vec3 position, glm::vec3 offset, float time, float delay,
                                                bool needScale, float scale, MoveCallback onMoveCompleted) {
  // Shrunk before the delay, so the item has no size while it waits and then grows during the
  // flight.
  if (needScale) transform().SetLocalScale(glm::vec3(0));
  float t = 0;
  const float timer = time;
  const glm::vec3 p0 = transform().position();
  const glm::vec3 p1 = p0 + 3.0f * kUp;
  const glm::vec3 p2 = position + offset + 2.0f * kUp;
  // The destination is a plain point, so the whole curve can be fixed once, before the delay.
  const glm::vec3 p3 = position + offset;
  if (delay > 0) co_await engine::WaitSeconds(delay);
  while (t < timer) {
    const float a = Progress(t, timer);
    transform().SetPosition(CalculateCubicBezierPoint(a, p0, p1, p2, p3));
    if (needScale) transform().SetLocalScale(glm::vec3(scale * a));
    t += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  // The last step in the loop falls short of the end: with 0.5 seconds and frames of 0.2, progress
  // goes 0, 0.4, 0.8 and the loop stops at 0.6 seconds. This puts the item exactly on its
  // destination.
  transform().SetPosition(p3);
  if (needScale) transform().SetLocalScale(glm::vec3(scale));
  Complete(onMoveCompleted);
}

void BaseItem::EnableCollider(bool value, bool isTrigger) {
  // Items without a collider are allowed; the lookup in Awake may have found none.
  if (!baseCollider) return;
  baseCollider->SetEnabled(value);
  baseCollider->SetIsTrigger(isTrigger);
}

void BaseItem::SetVisualPosition(glm::vec3 localPosition) {
  if (visual) visual->SetLocalPosition(localPosition);
}

void BaseItem::RotateAnimation() {
  floatAnimation.Kill();
  if (!visual) return;
  // Each loop adds another quarter turn to the last instead of jumping back, so four loops make a
  // full circle. It runs until floatAnimation is killed.
  floatAnimation = engine::Tweens::RotateLocal(*visual, visual->localRotation() * engine::Euler(0, 90, 0), 1)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Incremental);
}

void BaseItem::Popup(glm::vec3 position, int value, engine::Color color) {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  UISystem::UIWorldPopup* popup = pools ? pools->GetPopup() : nullptr;
  // Without a pool controller or a popup from it, the value is simply not shown.
  if (!popup) return;
  // Detached first, so that the popup does not move along with a former parent.
  popup->transform().SetParent(nullptr);
  popup->transform().SetPosition(position);
  // The longest text, a plus sign and the lowest 32-bit int, takes 12 characters and fits.
  // format_to_n adds no terminating zero, so the length is passed along with the buffer.
  char text[16];
  const auto written = fmt::format_to_n(text, sizeof text, "+{}", value);
  popup->SetText({text, written.size}, color);
  popup->Initialize(kPopupSeconds);
}

}  // namespace ItemSystem
