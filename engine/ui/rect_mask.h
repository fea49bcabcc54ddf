#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_structure.h"

namespace engine {

// Clips everything below it to its rectangle, for drawing and for the pointer alike.
class RectMask final : public Component {
 public:
  void OnEnable() override { MarkUiStructureChanged(*this); }
  void OnDisable() override { MarkUiStructureChanged(*this); }
};

}  // namespace engine
