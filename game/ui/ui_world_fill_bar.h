#pragma once

#include "engine/render/particle_system.h"
#include "engine/routine/routines.h"
#include "game/ui/ui_world_bar.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace UISystem {

// A fill bar over a station, coloured by a gradient of its value, facing the game camera.
class UIWorldFillBar : public UIWorldBar {
 public:
  // Set by the template.
  engine::Canvas* _canvas = nullptr;
  float _updateTime = 0.2f;
  engine::Transform* _fillBar = nullptr;
  engine::Image* _fillImage = nullptr;
  engine::Gradient _gradient;

  void SetValue(float value);
  void UpdateValue(float value);
  // A hide asked for while the bar is hidden or already hiding takes effect at once.
  void EnableBar(bool enable);

 protected:
  engine::Transform* face() const override { return _fillBar; }

 private:
  engine::Routine FillRoutine(float newValue);
};

}  // namespace UISystem
