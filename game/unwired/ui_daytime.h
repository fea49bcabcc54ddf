#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The day counter with its day-and-night picture, switched by the animator's "DayNight" state.
class UIDaytime : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  engine::Text* dayText = nullptr;

  void SetTime(int value);
  void SetDay(int value);
};
