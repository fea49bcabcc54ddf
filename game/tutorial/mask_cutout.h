#pragma once

#include <vector>

#include "engine/ui/image.h"

// A plain-coloured image with a hole where its parent rectangle (the mask) lies: it draws its
// whole rectangle except a rounded cut-out the size of the mask, and catches the pointer only
// outside the cut-out, so what shows through the hole can still be pressed. A child of the mask,
// centred on it; after resizing the mask, call MarkGraphicDirty.
class MaskCutout : public engine::Image {
 public:
  static constexpr float kCornerRadius = 36;

  void Populate(std::vector<engine::UiLocalVertex>& triangles) const override;
  bool Raycast(glm::vec2 localPoint) const override;

 private:
  // The mask's rectangle in this image's local space, kept inside this image's rectangle.
  engine::UiRect Hole() const;
};
