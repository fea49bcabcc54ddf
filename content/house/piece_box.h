#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "engine/render/color.h"
#include "game/items/item_system.h"

namespace content {

// One box-shaped piece of a pre-cut building, in the building's own space.
struct PieceBox {
  glm::vec3 position{0};
  glm::vec3 size{1};
  glm::quat rotation{1, 0, 0, 0};
  engine::Color color{1, 1, 1, 1};
};

// The colours of one building material.
struct Palette {
  engine::Color wall[3];  // varied from piece to piece
  engine::Color roof[2];
  engine::Color floor;
};

// Stone bricks, Wood planks or Metal panels (a kind that is no resource looks like stone).
const Palette& PaletteOf(ItemSystem::CollectableType resource);

}  // namespace content
