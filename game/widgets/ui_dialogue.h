#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/pools/pool_return.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace engine

namespace UISystem {

// A speech bubble of the intro characters. Its owner places it, opens and closes it and gives it
// back to the pool.
class UIDialogue : public engine::Component {
 public:
  // Set by the template.
  engine::RectTransform* main = nullptr;
  engine::RectTransform* holder = nullptr;  // the body: panel and text, the tail stays outside it
  engine::Text* quoteText = nullptr;
  engine::GameObject* quoteTextObject = nullptr;
  engine::Image* quoteImage = nullptr;
  engine::GameObject* quoteImageObject = nullptr;
  engine::LayoutElement* layoutElement = nullptr;  // limits long quotes (over 20 characters)

  // Full size, centred over its point and facing the camera; stays hidden until Open.
  void Initialize();
  // Slides the body sideways (-1 fully left, 1 fully right, 0 centred) while the tail keeps
  // pointing at the speaker, so the bubble can lean away from someone standing beside them.
  void Lean(float side);
  // Leans the body towards the middle of the screen while its point shows near a side edge, so the
  // quote is not cut off there; call it each frame the view may move.
  void LeanIntoScreen();
  float lean() const { return lean_; }
  void SetText(std::string_view value);
  // Shows the bubble, growing in over 0.15 s.
  void Open();
  void Close();
  void Return();
  // Run by its pool when it takes the bubble back: its growing in stops.
  void ResetForPool() { openSequence.Kill(); }
  // The way back to the pool that made it (set by that pool).
  PoolSystem::PoolReturn poolReturn;

 private:
  engine::Sequence openSequence;
  float lean_ = 0;
};

}  // namespace UISystem
