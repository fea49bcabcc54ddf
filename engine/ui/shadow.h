#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_structure.h"

namespace engine {

// Draws its object's image or text a second time behind itself, moved and recoloured: a drop
// shadow under a button face or a caption. The shadow's alpha follows the element's.
class Shadow final : public Component {
 public:
  glm::vec4 effectColor{0, 0, 0, 0.5f};
  glm::vec2 effectDistance{4, -4};  // canvas units

  void OnEnable() override { MarkUiStructureChanged(*this); }
  void OnDisable() override { MarkUiStructureChanged(*this); }
};

}  // namespace engine
