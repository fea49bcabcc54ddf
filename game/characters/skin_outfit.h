#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// One look of a character rig: while its object is shown it paints the rig's body parts in its
// colours and shows its own pieces of outfit (hats, helmets, hair), which it hides again when it goes.
class SkinOutfit : public engine::Component {
 public:
  struct Paint {
    engine::MeshRenderer* part = nullptr;
    engine::Color color;
  };
  std::vector<Paint> paints;
  std::vector<engine::GameObject*> pieces;

  void OnEnable() override;
  void OnDisable() override;
};
