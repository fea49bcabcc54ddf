#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routines.h"
#include "engine/tween/tween.h"
#include "game/pools/pool_return.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
struct Sprite;
}  // namespace engine

namespace UISystem {

// The fill dialog over a character doing a timed interaction: an icon inside a ring that fills up
// over the load time with light haptic ticks, then shrinks away, sinking, and calls its completion
// action at the start of the shrink. Pooled; it gives itself back when the shrink ends.
class UIInteractionDialog : public engine::Component {
 public:
  engine::Transform* worldTarget = nullptr;  // followed every frame, yOffset above it

  // Set by the template.
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::RectTransform* rectTransform = nullptr;
  engine::RectTransform* mainRectTransform = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* fill = nullptr;
  float yOffset = 3;
  float hapticDelay = 0.075f;

  void Update() override;

  // Shown at full size, facing the camera; the fill starts and runs for `time` seconds.
  void Initialize(std::function<void()> callback, float time);
  void SetIcon(const engine::Sprite* sprite);
  void SetTarget(engine::Transform* transform);
  void Fill(float value);
  void Load(std::function<void()> onLoaded);
  void OpenAnimation();
  // Stops the fill (its action is then not called), shrinks and sinks, then goes back to the pool.
  void CloseAnimation();
  void UpdatePosition();
  // Run by its pool when it takes the dialog back: it follows no one and no animation of its last use
  // goes on (a close still running would give it back again later).
  void ResetForPool();
  // The way back to the pool that made it (set by that pool).
  PoolSystem::PoolReturn poolReturn;

 private:
  engine::Routine LoadRoutine(std::function<void()> onLoaded);
  void HapticTick();

  engine::Sequence openSequence;
  engine::Sequence closeSequence;
  engine::RoutineHandle loadCoroutine;
  float hapticTime = 0;
  float loadTime = 0.75f;
};

}  // namespace UISystem
