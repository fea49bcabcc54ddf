#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace UISystem {

// An icon and a text on a world panel, with the counters' pulse.
class UIInfoPanel : public engine::Component {
 public:
  // Set by the template.
  engine::Image* Image = nullptr;
  engine::Text* Text = nullptr;

  void PopAnimation();
  void OnDisable() override;

 private:
  engine::Sequence sequence;
};

}  // namespace UISystem
