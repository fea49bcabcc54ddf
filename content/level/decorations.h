#pragma once

#include "content/level/level_file.h"

namespace engine {
class Transform;
}

namespace content {

// The grass, the plot and the things that only dress it: trees, bushes, rocks, paths, fences.
void BuildGround(engine::Transform& parent, const LevelFile& level);
void BuildDecoration(engine::Transform& parent, const DecorationFile& decoration);

}  // namespace content
