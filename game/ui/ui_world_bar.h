#pragma once

#include "engine/core/component.h"
#include "engine/routine/routines.h"

namespace engine {
class Transform;
}

namespace UISystem {

// What the bars over stations share: an animated change that a delayed hide waits for, the hide
// itself, and turning their face to the game camera after all updates.
class UIWorldBar : public engine::Component {
 public:
  void LateUpdate() override;
  // Hiding stops the bar's routines; their handles must not keep a later hide waiting.
  void OnDisable() override;

  bool filling() const { return fillCoroutine != engine::RoutineHandle{}; }
  bool hiding() const { return disableCoroutine != engine::RoutineHandle{}; }

 protected:
  // Shows the bar at once, dropping a pending hide; or, for a bar that is shown with no hide
  // pending, starts the delayed hide. False when a hide was asked for and none was started.
  bool ShowOrHideLater(bool enable);
  // The part that turns to the camera.
  virtual engine::Transform* face() const = 0;

  engine::RoutineHandle fillCoroutine;
  engine::RoutineHandle disableCoroutine;

 private:
  // Waits for a running change, then a tenth of a second of real time.
  engine::Routine DisableRoutine();
};

}  // namespace UISystem
