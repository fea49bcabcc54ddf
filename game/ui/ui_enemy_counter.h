#pragma once

#include "engine/core/component.h"
#include "engine/routine/routines.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIProgressBar;

namespace UISystem {

// A counter of things left (a count, a fill), shown on a quest-style bar.
class UIEnemyCounter : public engine::Component {
 public:
  // Set by the template.
  engine::Text* countText = nullptr;
  engine::Image* fillImage = nullptr;
  UIProgressBar* uiQuest = nullptr;     // the bar that shows the count over its target
  engine::Text* uiQuestText = nullptr;  // the text on that bar
  float fillVelocity = 10;

  void UpdateCounter(int count, int max, float fill);
  void SetCounter(int value);
  void SetFill(float value);
  void Enable(bool value);
  void UpdateWithDelay(float newValue);

 private:
  engine::Routine FillRoutine();

  float targetValue = 0;
  engine::RoutineHandle fillCoroutine;
};

}  // namespace UISystem
