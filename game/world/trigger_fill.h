#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/routine/routines.h"

namespace engine {
class Image;
class MeshRenderer;
class Text;
}  // namespace engine

// A fill indicator for a station's trigger: a mesh whose material shows the "_Fill" fraction, and
// a text.
class TriggerFill : public engine::Component {
 public:
  engine::Image* fillImage = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* tmpText = nullptr;
  engine::MeshRenderer* fillRect = nullptr;
  float smoothTime = 0.05f;

  void SetFill(float value) { UpdateMaterial(value); }
  void UpdateMaterial(float value);
  // Eases from the last smoothed value to newValue over smoothTime.
  void SmoothFill(float newValue);
  void SetText(std::string_view text);

  float LastValue() const { return lastValue; }

 private:
  float lastValue = 0;
  engine::RoutineHandle smoothCoroutine;

  engine::Routine SmoothRoutine(float newValue);
};
