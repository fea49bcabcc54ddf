#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "content/house/piece_box.h"

namespace content {

// A small building that stands whole until an explosion reaches it: an intact look of a few boxes
// and the pre-cut pieces it falls apart into, both on y = 0 and centred, front facing -z.
struct SmallBuilding {
  std::vector<PieceBox> intact;
  std::vector<PieceBox> pieces;
  glm::vec3 boundsCentre{0};
  glm::vec3 boundsSize{1};
};

// "shed", "garage", "fence", "water_tank" or "outhouse", sized [width, height, depth].
SmallBuilding CutSmallBuilding(const std::string& look, glm::vec3 size, const Palette& palette);

}  // namespace content
