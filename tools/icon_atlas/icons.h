#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "painter.h"

namespace icons {

struct IconDrawing {
  std::string name;
  std::function<void(Cell&)> draw;
  glm::vec4 border{0};  // pixels kept unstretched when the sprite is sliced
};

// Every sprite of the game's icon atlas, in atlas order.
std::vector<IconDrawing> GameIcons(int cellPixels);

}  // namespace icons
