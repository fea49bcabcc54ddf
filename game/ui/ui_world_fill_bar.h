#pragma once

#include "engine/core/component.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routines.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace UISystem {

// A fill bar over a station, coloured by a gradient of its value, facing the game camera.
class UIWorldFillBar : public engine::Component {
 public:
  // Set by the template.
  engine::Canvas* _canvas = nullptr;
  float _updateTime = 0.2f;
  engine::Transform* _fillBar = nullptr;
  engine::Image* _fillImage = nullptr;
  engine::Gradient _gradient;

  void SetValue(float value);
  void UpdateValue(float value);
  void EnableBar(bool enable);
  void LateUpdate() override;
  void OnDisable() override;

  bool filling() const { return fillCoroutine != engine::RoutineHandle{}; }
  bool hiding() const { return disableCoroutine != engine::RoutineHandle{}; }

 private:
  engine::Routine FillRoutine(float newValue);
  engine::Routine DisableRoutine();

  engine::RoutineHandle fillCoroutine;
  engine::RoutineHandle disableCoroutine;
};

}  // namespace UISystem
